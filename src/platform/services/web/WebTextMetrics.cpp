#include "platform/services/web/WebTextMetrics.h"

#include <emscripten/emscripten.h>

#include <string>

namespace numerale {
namespace {

// Writes the width and the height into `size`, two floats.
EM_JS(void, hostMeasureText, (const char* text, float fontSize, float wrapWidth, float* size), {
    const measured = numeraleHost.measureText(UTF8ToString(text), fontSize, wrapWidth);
    HEAPF32[size >> 2] = measured.width;
    HEAPF32[(size >> 2) + 1] = measured.height;
});

}  // namespace

TextSize WebTextMetrics::measure(std::string_view utf8Text, float fontSize, float wrapWidth) const {
    float size[2] = {0.0f, 0.0f};
    hostMeasureText(std::string(utf8Text).c_str(), fontSize, wrapWidth, size);
    return {size[0], size[1]};
}

}  // namespace numerale
