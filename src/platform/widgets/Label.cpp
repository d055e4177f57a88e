#include "platform/widgets/Label.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/layout/Snapshot.h"

namespace numerale {

TextSize Label::preferredSize() const {
    const float wrapWidth = wrap ? object().resolvedSize().x : 0.0f;
    return engine().textMetrics().measure(text, fontSize, wrapWidth);
}

void Label::describe(SnapshotNode& node) const {
    node.hasText = true;
    node.text = text;
    node.fontSize = fontSize;
    node.textColor = color;
    node.textAlignment = alignment;
    node.textVerticalAlignment = verticalAlignment;
    node.wrap = wrap;
    node.bold = bold;
    node.shrinkToFit = shrinkToFit;
    node.romanianText = romanian;
}

void setFirstLabelText(const ObjectRef& labelled, std::string_view text) {
    const std::vector<Label*> labels = labelled.componentsInChildren<Label>(true);
    if (!labels.empty()) labels.front()->text = text;
}

}  // namespace numerale
