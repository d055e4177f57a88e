#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/widgets/Label.h"
#include "progress/ProgressView.h"

namespace numerale {

struct Practice;

// The progress screen's way to move a learner's history to another device, or to give it to a teacher: the
// history saved as a file of the text the app stores (which `numerale progress` reads), and the file of
// another device taken in, once it reads as a history (HistoryKeeper::takeIn). Its panel says what came of
// each. The device's answer to a file asked for comes as a host message to the object kObjectName.
class HistoryFiles : public ComponentOf<HistoryFiles> {
  public:
    explicit HistoryFiles(Practice& practice) : practice_(&practice) {}
    static constexpr std::string_view kObjectName = "HistoryFiles";
    // What the panel says, by its key in the interface's catalog.
    static constexpr std::string_view kTakenIn = "files.takenIn";
    static constexpr std::string_view kNotAHistory = "files.notAHistory";
    static constexpr std::string_view kTooLong = "files.tooLong";
    static constexpr std::string_view kNewer = "files.newer";
    static constexpr std::string_view kKeptHereAlone = "files.keptHereAlone";

    // Set by the screen's data.
    ObjectRef panel;
    ComponentRef<Label> status;       // what came of the last save or file taken in
    ComponentRef<ProgressView> view;  // shown again once a history is taken in

    // The file's name for the history saved on `day`: "numerale-istoric-2027-01-04.txt".
    static std::string fileName(int32_t day);

    void Open();
    void Close();
    void Save();
    void Load();
    bool receiveMessage(std::string_view method, const std::string& text) override;
    void remapReferences(ReferenceRemap& remap) override;

  private:
    void say(std::string_view text);
    void takeIn(const std::string& text);
    Practice* practice_;
};

}  // namespace numerale
