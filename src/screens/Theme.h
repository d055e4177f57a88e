#pragma once

#include <array>
#include <string_view>

#include "platform/engine/layout/Geometry.h"

namespace numerale {

// A colour or a size of the theme by the name the page knows it by: the web build writes each one out as a
// CSS custom property (`--primary: #2866a5`, `--smallest-font: 14px`), and the primary, background and
// on-colour into the manifest and the icons (web/build-theme.mjs), so that the page holds no colour of its
// own.
struct ThemeColour {
    std::string_view name;
    Color value;
};
struct ThemeSize {
    std::string_view name;
    float value;  // in the stage's units, CSS pixels on the page
};

// The one look of every screen: colours, sizes and the type scale, in the stage's units (a 360 × 640 screen,
// where a unit is a CSS pixel on a phone held upright). Every colour a text is drawn in contrasts with what
// it is drawn on by at least 4.5 : 1, whatever its size: white on the strong colours, kText and kMutedText on
// the light ones, kPrimary on the light ones too.
struct Theme {
    static constexpr Vec2 kStage{360, 640};

    static constexpr Color kBackground{0.933f, 0.957f, 0.984f, 1};
    static constexpr Color kCard{1, 1, 1, 1};
    static constexpr Color kPrimary{0.157f, 0.400f, 0.647f, 1};
    static constexpr Color kPrimaryLight{0.851f, 0.906f, 0.965f, 1};
    static constexpr Color kStart{0.153f, 0.510f, 0.220f, 1};
    static constexpr Color kSpeak{0.780f, 0.294f, 0.153f, 1};
    static constexpr Color kWrite{0.467f, 0.298f, 0.690f, 1};
    static constexpr Color kHeart{0.808f, 0.239f, 0.259f, 1};
    static constexpr Color kHeartEmpty{0.827f, 0.851f, 0.882f, 1};
    static constexpr Color kStar{0.965f, 0.722f, 0.102f, 1};
    static constexpr Color kStarEmpty{0.827f, 0.851f, 0.882f, 1};
    static constexpr Color kText{0.110f, 0.169f, 0.227f, 1};
    static constexpr Color kMutedText{0.310f, 0.376f, 0.447f, 1};
    static constexpr Color kOnColour{1, 1, 1, 1};
    static constexpr Color kShade{0.04f, 0.08f, 0.16f, 0.55f};
    static constexpr Color kClear{0, 0, 0, 0};
    // The page's own parts: the keyboard's focus ring, a slider's track, the recogniser's notice and the
    // shadow under a dialog.
    static constexpr Color kFocusRing{1, 0.549f, 0, 1};
    static constexpr Color kTrack{0.725f, 0.796f, 0.878f, 1};
    static constexpr Color kNotice{1, 0.957f, 0.839f, 1};
    static constexpr Color kOnNotice{0.353f, 0.231f, 0, 1};
    static constexpr Color kShadow{0, 0, 0, 0.3f};

    // `colour` letting through what lies beneath it, to `alpha` opaque (the speech button's halo).
    static constexpr Color faded(Color colour, float alpha) { return {colour.r, colour.g, colour.b, alpha}; }

    static constexpr float kTitleFont = 28;
    static constexpr float kHeadingFont = 22;
    static constexpr float kButtonFont = 20;
    static constexpr float kBodyFont = 18;
    static constexpr float kSmallFont = 15;
    // What a learner still reads at ease: the page fits no text smaller.
    static constexpr float kSmallestFont = 14;

    static constexpr float kTouch = 48;  // the smallest side of anything touched
    static constexpr float kButtonHeight = 56;
    static constexpr float kMargin = 12;
    static constexpr float kGap = 8;

    static constexpr std::array kColours{
        ThemeColour{"background", kBackground},
        ThemeColour{"card", kCard},
        ThemeColour{"primary", kPrimary},
        ThemeColour{"primary-light", kPrimaryLight},
        ThemeColour{"start", kStart},
        ThemeColour{"speak", kSpeak},
        ThemeColour{"write", kWrite},
        ThemeColour{"heart", kHeart},
        ThemeColour{"heart-empty", kHeartEmpty},
        ThemeColour{"star", kStar},
        ThemeColour{"star-empty", kStarEmpty},
        ThemeColour{"text", kText},
        ThemeColour{"muted-text", kMutedText},
        ThemeColour{"on-colour", kOnColour},
        ThemeColour{"shade", kShade},
        ThemeColour{"focus-ring", kFocusRing},
        ThemeColour{"track", kTrack},
        ThemeColour{"notice", kNotice},
        ThemeColour{"on-notice", kOnNotice},
        ThemeColour{"shadow", kShadow},
    };
    static constexpr std::array kSizes{
        ThemeSize{"title-font", kTitleFont},
        ThemeSize{"heading-font", kHeadingFont},
        ThemeSize{"button-font", kButtonFont},
        ThemeSize{"body-font", kBodyFont},
        ThemeSize{"small-font", kSmallFont},
        ThemeSize{"smallest-font", kSmallestFont},
        ThemeSize{"touch", kTouch},
        ThemeSize{"button-height", kButtonHeight},
        ThemeSize{"margin", kMargin},
        ThemeSize{"gap", kGap},
    };
};

}  // namespace numerale
