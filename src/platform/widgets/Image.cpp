#include "platform/widgets/Image.h"

#include "platform/engine/layout/Snapshot.h"

namespace numerale {

void Image::describe(SnapshotNode& node) const {
    node.hasImage = true;
    node.color = color;
    node.shape = shape;
}

}  // namespace numerale
