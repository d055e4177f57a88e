#include "platform/widgets/Label.h"

#include "platform/engine/Engine.h"
#include "platform/engine/layout/Snapshot.h"

namespace numerale {

TextSize Label::measure() const {
    const float wrapWidth = wrap ? object().resolvedSize().x : 0.0f;
    return engine().textMetrics().measure(text, fontSize, wrapWidth);
}

float Label::preferredWidth() const { return measure().width; }

float Label::preferredHeight() const { return measure().height; }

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
}

}  // namespace numerale
