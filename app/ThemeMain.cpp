// Prints the theme's table as one line of JSON, {"colours": {"primary": "#2866a5", ...}, "sizes": {...}}, for
// the web build, which writes it out into the page's style sheet, manifest and icons (web/build-theme.mjs).
#include <cmath>
#include <cstdio>

#include "screens/Theme.h"

namespace {

int byte(float channel) {
    return static_cast<int>(std::lround(std::fmin(std::fmax(channel, 0.0f), 1.0f) * 255));
}

void printColour(const numerale::Color& colour) {
    std::printf("\"#%02x%02x%02x", byte(colour.r), byte(colour.g), byte(colour.b));
    if (colour.a < 1) std::printf("%02x", byte(colour.a));
    std::printf("\"");
}

}  // namespace

int main() {
    using numerale::Theme;
    std::printf("{\"colours\": {");
    const char* separator = "";
    for (const numerale::ThemeColour& colour : Theme::kColours) {
        std::printf("%s\"%.*s\": ", separator, static_cast<int>(colour.name.size()), colour.name.data());
        printColour(colour.value);
        separator = ", ";
    }
    std::printf("}, \"sizes\": {");
    separator = "";
    for (const numerale::ThemeSize& size : Theme::kSizes) {
        std::printf("%s\"%.*s\": %g", separator, static_cast<int>(size.name.size()), size.name.data(),
                    static_cast<double>(size.value));
        separator = ", ";
    }
    std::printf("}}\n");
}
