/*
 * Measures the text afresh on each size request, and copies text, font size and colour into the
 * snapshot node.
 */
#include "platform/Label.h"

#include "platform/Engine.h"
#include "platform/Snapshot.h"

namespace numerale {

float Label::preferredWidth() const { return engine().textMetrics().measure(text, fontSize).width; }

float Label::preferredHeight() const { return engine().textMetrics().measure(text, fontSize).height; }

void Label::describe(SnapshotNode& node) const {
    node.hasText = true;
    node.text = text;
    node.fontSize = fontSize;
    node.textColor = color;
}

}  // namespace numerale
