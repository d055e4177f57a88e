#pragma once

#include <string>

#include "platform/engine/layout/Snapshot.h"

namespace numerale {

// A snapshot's changes as JSON, for a host that draws the nodes itself: the nodes that are new or changed,
// in drawing order, each whole, but for those that only moved, turned or faded, which follow with their
// placement alone (a map and an opacity), and the ids of the nodes no longer shown. Ids are
// "slot.generation" texts.
//   {"frame":7,"changed":[{"id":"4.0","parent":"1.0","index":2,"name":"Title","w":300,"h":80,
//     "m":[1,0,0,1,30,40],"opacity":1,"text":"Ora unu","font":40,"textColor":[0,0,0,1],"align":"centre",
//     "valign":"middle","wrap":false,"bold":false,"image":{"color":[1,1,1,1],"shape":"rect"},
//     "control":"button","interactable":true,"input":true}],
//    "moved":[{"id":"5.0","m":[0.5,0.8660254,-0.8660254,0.5,14,14],"opacity":1}],"removed":["9.2"]}
// Texts are escaped so that any bytes give valid JSON; numbers that are not finite are written as 0. When
// nothing changed the answer is an empty text, so that a frame at rest costs the host nothing to read.
// With the moves left out (for a host that reads them as SnapshotMoves), there is no "moved", and a frame
// whose only changes are moves answers an empty text too.
class SnapshotJson {
  public:
    enum class Moves { Written, LeftOut };
    static std::string changes(const Snapshot& snapshot, Moves moves = Moves::Written);
};

}  // namespace numerale
