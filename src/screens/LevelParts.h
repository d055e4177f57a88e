#pragma once

#include <string_view>

#include "activities/ItemSource.h"
#include "progress/LevelSummary.h"
#include "progress/LivesController.h"
#include "screens/ScreenKit.h"
#include "shell/ScreenLoader.h"

namespace numerale {

class Engine;

// The parts of a level that the activity screens share.
namespace parts {

// What every activity screen starts with, in this order: the sound object, the canvas, the generator of the
// items, the fade panel and the bar under `title`, whose back arrow the activity makes end the level.
struct ActivityFrame {
    Practice* practice;
    ObjectRef canvas;
    ItemSource* items;       // made first, so that it starts before the activity
    ScreenLoader* loader;    // may be none: the summary's way to the menu then leads nowhere
    Button* back = nullptr;  // none on a canvas without the bar
};
ActivityFrame addActivityFrame(Engine& engine, Practice& practice, std::string_view title);
// The generator of the items, on a box of its own.
ItemSource& addGenerator(const ObjectRef& canvas, Practice& practice);
// The card that shows the item, `fromTop` below the screen's top: its words, in `style`, are at scale 0 until
// the activity shows them, and screen readers announce them as a heading.
Label& addTitleCard(const ObjectRef& canvas, Vec2 size, float fromTop, kit::TextStyle style);

// The row of hearts, `fromTop` below the screen's top.
LivesController& addLives(const ObjectRef& canvas, Practice& practice, float fromTop);
// The end-of-level summary, closed until the level ends, over the whole screen once it is shown: times,
// items and a row of stars per category, and controls to see the missed items ("MistakesPanel"), practise
// them, play again, see the chart or go back to the menu.
LevelSummary& addSummary(const ObjectRef& canvas, Practice& practice,
                         const ComponentRef<ScreenLoader>& loader);
// The chart of first-try percentages "ChartPanel", closed until the summary opens it: its chart object
// "ChartCard/Chart" draws itself anew each time it opens.
ObjectRef addChartPanel(const ObjectRef& canvas, Practice& practice);

}  // namespace parts
}  // namespace numerale
