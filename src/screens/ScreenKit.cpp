#include "screens/ScreenKit.h"

#include <utility>

#include "platform/engine/Engine.h"

namespace numerale::kit {

std::string_view localized(const ObjectRef& on, std::string_view key) { return texts(on).text(key); }

const Catalog& texts(const ObjectRef& on) { return on.engine()->texts(); }

RectLayout at(Vec2 anchor, Vec2 size, Vec2 offset) {
    RectLayout layout;
    layout.anchorMin = layout.anchorMax = layout.pivot = anchor;
    layout.sizeDelta = size;
    layout.anchoredPosition = offset;
    return layout;
}

RectLayout atTop(Vec2 size, float fromTop, float fromCentre) {
    return at({0.5f, 1.0f}, size, {fromCentre, -fromTop});
}

RectLayout atBottom(Vec2 size, float fromBottom, float fromCentre) {
    return at({0.5f, 0.0f}, size, {fromCentre, fromBottom});
}

RectLayout inset(float left, float bottom, float right, float top) {
    RectLayout layout = RectLayout::stretched();
    layout.setOffsetMin({left, bottom});
    layout.setOffsetMax({-right, -top});
    return layout;
}

ObjectRef box(const ObjectRef& parent, std::string_view name, const RectLayout& layout) {
    const ObjectRef made = parent.engine()->createObject(name, parent);
    made.setLayout(layout);
    return made;
}

ObjectRef holder(const ObjectRef& parent, std::string_view name) {
    return box(parent, name, at({0, 0}, {0, 0}));
}

Image& paint(const ObjectRef& object, Color color, std::string_view shape) {
    Image& image = object.addComponent<Image>();
    image.color = color;
    image.shape = std::string(shape);
    return image;
}

ObjectRef decoration(const ObjectRef& parent, std::string_view name, const RectLayout& layout, Color color,
                     std::string_view shape) {
    const ObjectRef made = box(parent, name, layout);
    paint(made, color, shape).blocksPointer = false;
    return made;
}

Label& text(const ObjectRef& parent, std::string_view name, std::string_view caption,
            const RectLayout& layout, TextStyle style) {
    Label& label = box(parent, name, layout).addComponent<Label>();
    label.text = std::string(caption);
    label.fontSize = style.size;
    label.color = style.color;
    label.bold = style.bold;
    label.wrap = style.wrap;
    label.alignment = style.alignment;
    label.verticalAlignment = style.verticalAlignment;
    return label;
}

namespace {

Button& shapedButton(const ObjectRef& parent, std::string_view name, const RectLayout& layout, Color color,
                     std::string_view shape, std::function<void()> onClick) {
    const ObjectRef made = box(parent, name, layout);
    paint(made, color, shape);
    Button& pressed = made.addComponent<Button>();
    if (onClick) pressed.onClick.bind(made, [onClick = std::move(onClick)](ObjectRef) { onClick(); });
    return pressed;
}

}  // namespace

Button& pressable(const ObjectRef& parent, std::string_view name, const RectLayout& layout, Color color,
                  std::function<void()> onClick) {
    return shapedButton(parent, name, layout, color, "rounded", std::move(onClick));
}

Label& caption(const Button& pressed, std::string_view words, float size) {
    return text(pressed.object(), "Caption", words, inset(6, 2, 6, 2), {size, Theme::kOnColour, true});
}

Button& button(const ObjectRef& parent, std::string_view name, std::string_view words,
               const RectLayout& layout, Color color, std::function<void()> onClick) {
    Button& pressed = pressable(parent, name, layout, color, std::move(onClick));
    caption(pressed, words);
    return pressed;
}

Button& iconButton(const ObjectRef& parent, std::string_view name, std::string_view picture,
                   std::string_view spokenName, const RectLayout& layout, Color color,
                   std::function<void()> onClick) {
    Button& pressed = shapedButton(parent, name, layout, color, "circle", std::move(onClick));
    pressed.accessibleName = std::string(spokenName);
    decoration(pressed.object(), "Icon",
               inset(layout.sizeDelta.x * 0.25f, layout.sizeDelta.y * 0.25f, layout.sizeDelta.x * 0.25f,
                     layout.sizeDelta.y * 0.25f),
               Theme::kOnColour, picture);
    return pressed;
}

Slider& slider(const ObjectRef& parent, std::string_view name, const RectLayout& layout, float lowest,
               float highest, float value, bool wholeNumbers) {
    Slider& made = box(parent, name, layout).addComponent<Slider>();
    made.setRange(lowest, highest);
    made.setWholeNumbers(wholeNumbers);
    made.setValue(value);
    return made;
}

ObjectRef cover(const ObjectRef& parent, std::string_view name, Color color, std::string_view dialogName) {
    const ObjectRef made = box(parent, name, RectLayout::stretched());
    paint(made, color);  // an image blocks the pointer
    accessible(made, "dialog", dialogName);
    return made;
}

Accessible& accessible(const ObjectRef& object, std::string_view role, std::string_view name) {
    Accessible& described = object.addComponent<Accessible>();
    described.role = std::string(role);
    described.name = std::string(name);
    return described;
}

Accessible& heading(const ObjectRef& object, int32_t level) {
    Accessible& described = accessible(object, "heading");
    described.level = level;
    return described;
}

}  // namespace numerale::kit
