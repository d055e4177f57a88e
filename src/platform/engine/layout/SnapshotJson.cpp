#include "platform/engine/layout/SnapshotJson.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/text/Utf8.h"

namespace numerale {
namespace {

// Builds one JSON object after the other, with commas where they belong.
class JsonWriter {
  public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    void key(std::string_view name) {
        comma();
        quote(name);
        out_ += ':';
        afterKey_ = true;
    }
    void string(std::string_view text) {
        comma();
        quote(text);
    }
    // As %.7g writes it. Most of a node's numbers (its size, its place, its colour's channels) are whole and
    // of at most seven digits, which %.7g writes as the digits alone: those are written without the
    // formatter, which would take longer than the rest of the node.
    void number(float value) {
        comma();
        const double finite = std::isfinite(value) ? static_cast<double>(value) : 0.0;
        const bool negativeZero = finite == 0.0 && std::signbit(finite);  // "-0"
        if (finite == std::trunc(finite) && std::fabs(finite) < kSevenDigits && !negativeZero) {
            char digits[16];
            out_.append(digits,
                        std::to_chars(digits, digits + sizeof digits, static_cast<int32_t>(finite)).ptr);
            return;
        }
        char buffer[32];
        // %g of a finite float never needs the locale's separator: it is "C" unless the program changes it,
        // which this one never does.
        std::snprintf(buffer, sizeof buffer, "%.7g", finite);
        out_ += buffer;
    }
    void integer(int64_t value) {
        comma();
        out_ += std::to_string(value);
    }
    void boolean(bool value) {
        comma();
        out_ += value ? "true" : "false";
    }
    void open(char bracket) {
        comma();
        out_ += bracket;
        first_ = true;
    }
    void close(char bracket) {
        out_ += bracket;
        first_ = false;
    }

  private:
    static constexpr double kSevenDigits = 1e7;

    void comma() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (!first_) out_ += ',';
        first_ = false;
    }
    void quote(std::string_view text) {
        out_ += '"';
        appendEscaped(text);
        out_ += '"';
    }
    // Valid UTF-8 goes through; quotes, backslashes and control characters are escaped, and a byte that is
    // not valid UTF-8 becomes U+FFFD, so the text is always valid JSON.
    void appendEscaped(std::string_view text) {
        for (size_t at = 0; at < text.size();) {
            const Utf8::Decoded next = Utf8::decode(text, at);
            if (!next.valid) {
                out_ += "\\ufffd";
            } else if (next.codePoint == '"' || next.codePoint == '\\') {
                out_ += '\\';
                out_ += static_cast<char>(next.codePoint);
            } else if (next.codePoint < 0x20 || next.codePoint == 0x2028 || next.codePoint == 0x2029) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(next.codePoint));
                out_ += buffer;
            } else {
                out_.append(text.substr(at, next.length));
            }
            at += next.length;
        }
    }

    std::string& out_;
    bool first_ = true;
    bool afterKey_ = false;
};

void color(JsonWriter& json, std::string_view name, const Color& value) {
    json.key(name);
    json.open('[');
    for (const float channel : {value.r, value.g, value.b, value.a}) json.number(channel);
    json.close(']');
}

std::string_view alignmentName(HorizontalAlignment alignment) {
    switch (alignment) {
        case HorizontalAlignment::Left:
            return "left";
        case HorizontalAlignment::Centre:
            return "centre";
        case HorizontalAlignment::Right:
            return "right";
    }
    return "centre";
}

std::string_view alignmentName(VerticalAlignment alignment) {
    switch (alignment) {
        case VerticalAlignment::Top:
            return "top";
        case VerticalAlignment::Middle:
            return "middle";
        case VerticalAlignment::Bottom:
            return "bottom";
    }
    return "middle";
}

std::string_view controlName(ControlKind control) {
    switch (control) {
        case ControlKind::None:
            return "";
        case ControlKind::Button:
            return "button";
        case ControlKind::Toggle:
            return "toggle";
        case ControlKind::Slider:
            return "slider";
    }
    return "";
}

void writeText(JsonWriter& json, const SnapshotNode& node) {
    json.key("text");
    json.string(node.text);
    json.key("font");
    json.number(node.fontSize);
    color(json, "textColor", node.textColor);
    json.key("align");
    json.string(alignmentName(node.textAlignment));
    json.key("valign");
    json.string(alignmentName(node.textVerticalAlignment));
    json.key("wrap");
    json.boolean(node.wrap);
    json.key("bold");
    json.boolean(node.bold);
    json.key("fit");
    json.boolean(node.shrinkToFit);
}

void writeControl(JsonWriter& json, const SnapshotNode& node) {
    json.key("control");
    json.string(controlName(node.control));
    if (!node.shortcut.empty()) {
        json.key("key");
        json.string(node.shortcut);
    }
    json.key("interactable");
    json.boolean(node.interactable);
    if (node.control == ControlKind::Toggle) {
        json.key("on");
        json.boolean(node.isOn);
    }
    if (node.control == ControlKind::Slider) {
        json.key("value");
        json.number(node.value);
        json.key("min");
        json.number(node.minValue);
        json.key("max");
        json.number(node.maxValue);
        json.key("whole");
        json.boolean(node.wholeNumbers);
        json.key("thumb");
        json.number(node.thumbRadius);
    }
}

void writeNode(JsonWriter& json, const SnapshotNode& node) {
    json.open('{');
    json.key("id");
    json.string(SnapshotJson::id(node.id));
    json.key("parent");
    json.string(node.parent.isNone() ? std::string() : SnapshotJson::id(node.parent));
    json.key("index");
    json.integer(node.siblingIndex);
    json.key("name");
    json.string(node.name);
    json.key("w");
    json.number(node.boxSize.x);
    json.key("h");
    json.number(node.boxSize.y);
    json.key("m");
    json.open('[');
    const Affine& m = node.boxToScreen;
    for (const float entry : {m.a, m.b, m.c, m.d, m.e, m.f}) json.number(entry);
    json.close(']');
    json.key("opacity");
    json.number(node.opacity);
    if (node.hasText) writeText(json, node);
    if (node.hasImage) {
        json.key("image");
        json.open('{');
        color(json, "color", node.color);
        json.key("shape");
        json.string(node.shape);
        json.close('}');
    }
    if (node.control != ControlKind::None) writeControl(json, node);
    if (!node.accessibleName.empty()) {
        json.key("label");
        json.string(node.accessibleName);
    }
    if (!node.accessibleRole.empty()) {
        json.key("role");
        json.string(node.accessibleRole);
    }
    if (node.accessibleLevel > 0) {
        json.key("level");
        json.integer(node.accessibleLevel);
    }
    if (node.announced) {
        json.key("announce");
        json.boolean(true);
    }
    json.key("input");
    json.boolean(node.takesInput);
    json.key("blocks");
    json.boolean(node.blocksPointer);
    json.close('}');
}

}  // namespace

std::string SnapshotJson::id(ObjectId id) {
    return std::to_string(id.index) + "." + std::to_string(id.generation);
}

std::string SnapshotJson::changes(const Snapshot& snapshot) {
    std::string out;
    if (snapshot.changed.empty() && snapshot.removed.empty()) return out;
    JsonWriter json(out);
    json.open('{');
    json.key("frame");
    json.integer(static_cast<int64_t>(snapshot.frame));
    json.key("changed");
    json.open('[');
    size_t next = 0;  // `changed` follows the drawing order of `nodes`
    for (const SnapshotNode& node : snapshot.nodes) {
        if (next < snapshot.changed.size() && snapshot.changed[next] == node.id) {
            writeNode(json, node);
            ++next;
        }
    }
    json.close(']');
    json.key("removed");
    json.open('[');
    for (const ObjectId removed : snapshot.removed) json.string(id(removed));
    json.close(']');
    json.close('}');
    return out;
}

}  // namespace numerale
