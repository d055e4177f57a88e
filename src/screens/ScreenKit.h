#pragma once

#include <functional>
#include <string_view>

#include "platform/widgets/Accessible.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "screens/Theme.h"

namespace numerale {

// The pieces screens are built of, so that each screen's data reads top to bottom as the screen looks.
// Layout boxes are given in the parent's box, y up from its lower-left corner.
namespace kit {

// The interface's text of `key` in the language the app speaks now (the engine's catalog, which `on`'s screen
// is built with).
std::string_view localized(const ObjectRef& on, std::string_view key);
const Catalog& texts(const ObjectRef& on);

// Boxes placed by an anchor point of the parent and the same point of the box (0, 0 the lower left, 1, 1 the
// upper right), moved by `offset`.
RectLayout at(Vec2 anchor, Vec2 size, Vec2 offset = {});
RectLayout atTop(Vec2 size, float fromTop, float fromCentre = 0);
RectLayout atBottom(Vec2 size, float fromBottom, float fromCentre = 0);
// The parent's box less `left`, `bottom`, `right` and `top`.
RectLayout inset(float left, float bottom, float right, float top);

ObjectRef box(const ObjectRef& parent, std::string_view name, const RectLayout& layout);
// An object that only holds an activity's components: it takes no room, so that no box of its own lies over
// what the learner sees (checkers of a text's contrast take any box drawn over it for one that may hide it).
ObjectRef holder(const ObjectRef& parent, std::string_view name);
// A coloured shape filling `object` ("rect", "rounded", "pill", "circle" or a picture: "heart", "star", ...).
Image& paint(const ObjectRef& object, Color color, std::string_view shape = "rect");
// A box that is only a shape, letting the pointer through.
ObjectRef decoration(const ObjectRef& parent, std::string_view name, const RectLayout& layout, Color color,
                     std::string_view shape);

struct TextStyle {
    float size = Theme::kBodyFont;
    Color color = Theme::kText;
    bool bold = false;
    bool wrap = false;
    HorizontalAlignment alignment = HorizontalAlignment::Centre;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
};
Label& text(const ObjectRef& parent, std::string_view name, std::string_view caption,
            const RectLayout& layout, TextStyle style = {});

// A rounded coloured box that runs `onClick` on each click, for the caller to fill with what it shows.
Button& pressable(const ObjectRef& parent, std::string_view name, const RectLayout& layout,
                  Color color = Theme::kPrimary, std::function<void()> onClick = {});
// The caption "Caption" that fills the pressable box `pressed`: `words` in bold, `size` high.
Label& caption(const Button& pressed, std::string_view words, float size = Theme::kButtonFont);
// A pressable box with its caption: the usual button.
Button& button(const ObjectRef& parent, std::string_view name, std::string_view words,
               const RectLayout& layout, Color color = Theme::kPrimary, std::function<void()> onClick = {});
// A round button that shows a picture; `name` says what it does to screen readers.
Button& iconButton(const ObjectRef& parent, std::string_view name, std::string_view picture,
                   std::string_view spokenName, const RectLayout& layout, Color color = Theme::kPrimary,
                   std::function<void()> onClick = {});

// A slider of whole numbers (or not) from `lowest` to `highest` at `value`: a track the learner drags along.
Slider& slider(const ObjectRef& parent, std::string_view name, const RectLayout& layout, float lowest,
               float highest, float value, bool wholeNumbers);

// A full-screen panel that covers what lies beneath and takes every touch while it is shown; a dialog named
// `dialogName` to screen readers.
ObjectRef cover(const ObjectRef& parent, std::string_view name, Color color, std::string_view dialogName);
// What an object is to screen readers: `role` ("list", "listitem", "dialog"...), with a name if it needs one.
Accessible& accessible(const ObjectRef& object, std::string_view role, std::string_view name = {});
// A heading to screen readers: level 1 for a screen's title, 2 for what is asked under it.
Accessible& heading(const ObjectRef& object, int32_t level);

}  // namespace kit
}  // namespace numerale
