#include "platform/widgets/Accessible.h"

#include "platform/engine/layout/Snapshot.h"

namespace numerale {

void Accessible::describe(SnapshotNode& node) const {
    node.accessibleRole = role;
    if (!name.empty()) node.accessibleName = name;
    node.accessibleLevel = level;
    node.announced = announce;
}

}  // namespace numerale
