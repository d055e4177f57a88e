#include "platform/text/Utf8.h"

namespace numerale {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

bool isContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

// How many bytes a sequence with this lead byte has; 0 for a byte that cannot start one.
uint32_t sequenceLength(unsigned char lead) {
    if (lead < 0x80u) return 1;
    if ((lead & 0xE0u) == 0xC0u) return 2;
    if ((lead & 0xF0u) == 0xE0u) return 3;
    if ((lead & 0xF8u) == 0xF0u) return 4;
    return 0;
}

// The smallest code point that needs `length` bytes; anything below it in that many bytes is overlong.
char32_t smallestOfLength(uint32_t length) {
    switch (length) {
        case 2:
            return 0x80;
        case 3:
            return 0x800;
        case 4:
            return 0x10000;
        default:
            return 0;
    }
}

bool isScalarValue(char32_t codePoint) {
    return codePoint <= kLastCodePoint && (codePoint < kFirstSurrogate || codePoint > kLastSurrogate);
}

constexpr Utf8::Decoded kInvalid{Utf8::kReplacement, 1, false};

}  // namespace

Utf8::Decoded Utf8::decode(std::string_view text, size_t offset) {
    if (offset >= text.size()) return {kReplacement, 0, false};
    const auto lead = static_cast<unsigned char>(text[offset]);
    const uint32_t length = sequenceLength(lead);
    if (length == 0 || text.size() - offset < length) return kInvalid;
    if (length == 1) return {lead, 1, true};

    char32_t codePoint = lead & (0x7Fu >> length);  // the payload bits of the lead byte
    for (uint32_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!isContinuation(byte)) return kInvalid;
        codePoint = (codePoint << 6) | (byte & 0x3Fu);
    }
    if (codePoint < smallestOfLength(length) || !isScalarValue(codePoint)) return kInvalid;
    return {codePoint, length, true};
}

void Utf8::append(std::string& out, char32_t codePoint) {
    if (!isScalarValue(codePoint)) codePoint = kReplacement;
    auto put = [&out](char32_t bits) { out.push_back(static_cast<char>(static_cast<unsigned char>(bits))); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

size_t Utf8::lastCodePointStart(std::string_view text) {
    if (text.empty()) return 0;
    const size_t lastByte = text.size() - 1;
    // A left-to-right decode starts a sequence at every byte that is not a continuation byte, so the last
    // code point starts at the nearest such byte if its sequence reaches exactly to the end.
    size_t start = lastByte;
    while (start > 0 && lastByte - start < 3 && isContinuation(static_cast<unsigned char>(text[start])))
        --start;
    const Decoded last = decode(text, start);
    return last.valid && start + last.length == text.size() ? start : lastByte;
}

bool Utf8::isValid(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const Decoded next = decode(text, at);
        if (!next.valid) return false;
        at += next.length;
    }
    return true;
}

std::string Utf8::shortened(std::string_view text, size_t limit) {
    size_t end = 0;
    for (size_t kept = 0; kept < limit && end < text.size(); ++kept) end += decode(text, end).length;
    return end < text.size() ? std::string(text.substr(0, end)) + "…" : std::string(text);
}

}  // namespace numerale
