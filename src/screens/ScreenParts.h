#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "screens/ScreenKit.h"
#include "shell/ScreenLoader.h"

namespace numerale {

struct Practice;

class Engine;
class HistoryNotice;

// What every screen has, built the same way on each.
namespace parts {

// The persistent sound object "SFX": the click on its own source, the music on its child's; it keeps the
// screen awake while the app is in front. Every screen carries one, so that the app has it whichever screen
// comes first; a later one removes itself at once.
void addSoundObject(Engine& engine, Practice& practice);
// The root "Canvas" that holds the screen, filled with the background colour.
ObjectRef addCanvas(Engine& engine);
// The fade panel, drawn over everything: it covers the screen when the screen comes and is uncovered by its
// scene loader, which the screen's controls use to go elsewhere. Made before those controls, so that they can
// be given its loader; each screen brings it to the front once it is built, so that it is on top.
ScreenLoader& addFadePanel(const ObjectRef& canvas, Practice& practice);
// The bar along the top: a back arrow that runs `back` (none: the caller gives it its handler) and the
// screen's title; gives the arrow.
Button& addTopBar(const ObjectRef& canvas, std::string_view title, std::function<void()> back);

// A button that turns the interface to its next language (LanguageKeeper::next), showing `caption`; named
// "Limba / Language: English" to screen readers, in both languages, so that whoever reads neither finds it.
Button& addLanguageButton(const ObjectRef& parent, std::string_view caption, const RectLayout& layout);
// The language button at the right of a screen's top bar `bar`, showing the language's code ("EN"): the way
// to another language in the middle of a level.
void addLanguageToTopBar(const ObjectRef& bar);

// The notice of what became of the history kept on the device, "HistoryNotice", hidden until the history's
// keeper tells it something: made after the screen's other panels, so that it is drawn over them.
HistoryNotice& addHistoryNotice(const ObjectRef& canvas);

// A handler that calls `operation` of `component` while the component lives.
template <typename T>
std::function<void()> calling(T& component, void (T::*operation)()) {
    return [live = ComponentRef<T>(component), operation] {
        if (T* target = live.get()) (target->*operation)();
    };
}

// A handler that calls `operation` of `component` with its own copy of `argument` while the component lives;
// `component` may be given as the component itself or as a ComponentRef to it.
template <typename T, typename Parameter, typename Argument>
std::function<void()> calling(const std::type_identity_t<ComponentRef<T>>& component,
                              void (T::*operation)(Parameter), Argument argument) {
    return [component, operation, argument = std::move(argument)] {
        if (T* target = component.get()) (target->*operation)(argument);
    };
}

// What the ways to a list's other pages say (their keys in the interface's catalog), how wide they are and
// how large their words.
struct PagerCaptions {
    std::string_view previous = "common.previous";
    std::string_view next = "common.next";
    float width = 96;
    float font = Theme::kButtonFont;
};

// The way to the other pages of `list` "Pages", in `parent` at `layout`: the way to the page before, the
// page's number and the way to the page after, which call the list's showPreviousPage and showNextPage and
// are kept in its fields of the same names.
template <typename List>
void addPager(const ObjectRef& parent, const RectLayout& layout, List& list,
              const PagerCaptions& captions = {}) {
    list.pager = kit::box(parent, "Pages", layout);
    const Button& previous =
        kit::pressable(list.pager, "PreviousPage", kit::at({0, 0.5f}, {captions.width, 48}), Theme::kPrimary,
                       calling(list, &List::showPreviousPage));
    kit::caption(previous, kit::localized(parent, captions.previous), captions.font);
    list.previousPage = previous.object();
    list.pageNumber = kit::text(list.pager, "PageNumber", "", kit::at({0.5f, 0.5f}, {116, 48}),
                                {Theme::kSmallFont, Theme::kText});
    const Button& next = kit::pressable(list.pager, "NextPage", kit::at({1, 0.5f}, {captions.width, 48}),
                                        Theme::kPrimary, calling(list, &List::showNextPage));
    kit::caption(next, kit::localized(parent, captions.next), captions.font);
    list.nextPage = next.object();
}

}  // namespace parts
}  // namespace numerale
