#pragma once

// How the app starts on a stage of a given size, the same in the page (WebApp.cpp) and in the build's writer
// of the page's first screen (FirstScreenMain.cpp), so that the screen the build writes into the page is the
// one the program shows, node for node and id for id.

#include "content/Practice.h"
#include "platform/engine/Engine.h"
#include "screens/AppScreens.h"
#include "shell/ScreenLoader.h"

namespace numerale {

// Registers the screens and builds the first one (a load in two halves: `startBuiltScreen` starts it),
// uncovered.
inline void buildFirstScreen(Engine& engine, Practice& practice, Vec2 stage) {
    engine.setScreenSize(stage);
    // Everything the page changes reaches the app as input for its next frame.
    engine.setKeepsSnapshotWhenQuiet(true);
    AppScreens::registerAll(engine, practice);
    engine.buildScreen(AppScreens::firstScreen(engine, practice));
    if (ScreenLoader* loader = ScreenLoader::of(engine)) loader->uncoverAtOnce();
}

}  // namespace numerale
