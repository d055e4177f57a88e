/*
 * Copies the image's colour and shape into its snapshot node.
 */
#include "platform/Image.h"

#include "platform/Snapshot.h"

namespace numerale {

void Image::describe(SnapshotNode& node) const {
    node.hasImage = true;
    node.color = color;
    node.shape = shape;
}

}  // namespace numerale
