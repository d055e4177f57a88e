#include "platform/engine/layout/SnapshotJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/text/Utf8.h"

namespace numerale {
namespace {

// Builds one JSON object after the other, with commas where they belong.
class JsonWriter {
  public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    // A name of this writer's own, which needs no escaping.
    void key(std::string_view name) {
        comma();
        out_ += '"';
        out_ += name;
        out_ += "\":";
        afterKey_ = true;
    }
    void string(std::string_view text) {
        comma();
        quote(text);
    }
    // As %.7g writes it: most of a node's numbers (its size, its map, its colour's channels) without the
    // formatter, which would take longer than the rest of the node.
    void number(float value) {
        comma();
        const double finite = std::isfinite(value) ? static_cast<double>(value) : 0.0;
        char buffer[32];
        if (char* end = fixedSevenDigits(finite, buffer)) {
            out_.append(buffer, static_cast<size_t>(end - buffer));
            return;
        }
        // %g of a finite float never needs the locale's separator: it is "C" unless the program changes it,
        // which this one never does.
        std::snprintf(buffer, sizeof buffer, "%.7g", finite);
        out_ += buffer;
    }
    // "index.generation", quoted.
    void id(ObjectId id) {
        comma();
        out_ += '"';
        decimal(id.index);
        out_ += '.';
        decimal(id.generation);
        out_ += '"';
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
    void decimal(uint32_t value) {
        char digits[16];
        out_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }

    // %.7g of `value`, a float, into `out`, for magnitudes from 1e-4 up to what rounds below 1e7, which it
    // writes in fixed notation; the end of what was written, or null elsewhere. Scaled by a power of ten to
    // seven digits before the point, such a float is exact as a double (5^10 and its 24-bit significand fit
    // in 53 bits), so that rounding it to a whole number, ties to even, rounds as the formatter does.
    static char* fixedSevenDigits(double value, char* out) {
        constexpr double kSevenDigits = 1e7;
        constexpr int32_t kLowestLeadingPower = -4;
        constexpr int32_t kHighestLeadingPower = 6;
        const double magnitude = std::fabs(value);
        if (magnitude >= kSevenDigits) return nullptr;
        char* at = out;
        if (std::signbit(value)) *at++ = '-';
        if (magnitude == 0.0) {
            *at++ = '0';
            return at;
        }
        int32_t leading = kHighestLeadingPower;  // the power of ten of the leading digit
        double scaled = magnitude;
        for (; scaled < kSevenDigits / 10 && leading > kLowestLeadingPower; --leading) scaled *= 10;
        if (scaled < kSevenDigits / 10) return nullptr;
        double rounded = std::nearbyint(scaled);
        if (rounded == kSevenDigits) {
            rounded /= 10;
            ++leading;
        }
        if (leading > kHighestLeadingPower) return nullptr;
        char digits[8];
        std::to_chars(digits, digits + sizeof digits, static_cast<int32_t>(rounded));
        const char* wholeEnd = digits + std::max(leading + 1, 0);
        const char* end = digits + 7;
        while (end > wholeEnd && end[-1] == '0') --end;  // the fraction's trailing zeros
        if (leading < 0) {
            *at++ = '0';
            *at++ = '.';
            at = std::fill_n(at, -leading - 1, '0');
        } else {
            at = std::copy(static_cast<const char*>(digits), wholeEnd, at);
            if (end > wholeEnd) *at++ = '.';
        }
        return std::copy(wholeEnd, end, at);
    }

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
    if (node.romanianText) {
        json.key("lang");
        json.string("ro");
    }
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
        if (!node.valueText.empty()) {
            json.key("valueText");
            json.string(node.valueText);
        }
    }
}

void writePlacement(JsonWriter& json, const SnapshotNode& node) {
    json.key("m");
    json.open('[');
    const Affine& m = node.boxToScreen;
    for (const float entry : {m.a, m.b, m.c, m.d, m.e, m.f}) json.number(entry);
    json.close(']');
    json.key("opacity");
    json.number(node.opacity);
}

void writeNode(JsonWriter& json, const SnapshotNode& node) {
    json.open('{');
    json.key("id");
    json.id(node.id);
    json.key("parent");
    if (node.parent.isNone()) {
        json.string("");
    } else {
        json.id(node.parent);
    }
    json.key("index");
    json.integer(node.siblingIndex);
    json.key("name");
    json.string(node.name);
    json.key("w");
    json.number(node.boxSize.x);
    json.key("h");
    json.number(node.boxSize.y);
    writePlacement(json, node);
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

void writeMove(JsonWriter& json, const SnapshotNode& node) {
    json.open('{');
    json.key("id");
    json.id(node.id);
    writePlacement(json, node);
    json.close('}');
}

}  // namespace

std::string SnapshotJson::changes(const Snapshot& snapshot, Moves moves) {
    std::string out;
    const bool onlyMoves = moves == Moves::LeftOut && snapshot.changed.size() == snapshot.moved.size();
    if ((snapshot.changed.empty() || onlyMoves) && snapshot.removed.empty()) return out;
    JsonWriter json(out);
    json.open('{');
    json.key("frame");
    json.integer(static_cast<int64_t>(snapshot.frame));
    json.key("changed");
    json.open('[');
    size_t moved = 0;  // `moved` is part of `changed`, in the same order
    snapshot.forEachListed(snapshot.changed, [&](const SnapshotNode& node) {
        if (moved < snapshot.moved.size() && snapshot.moved[moved] == node.id) {
            ++moved;
        } else {
            writeNode(json, node);
        }
    });
    json.close(']');
    if (moves == Moves::Written) {
        json.key("moved");
        json.open('[');
        snapshot.forEachListed(snapshot.moved, [&](const SnapshotNode& node) { writeMove(json, node); });
        json.close(']');
    }
    json.key("removed");
    json.open('[');
    for (const ObjectId removed : snapshot.removed) json.id(removed);
    json.close(']');
    json.close('}');
    return out;
}

}  // namespace numerale
