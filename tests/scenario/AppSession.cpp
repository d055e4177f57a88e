#include "scenario/AppSession.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/widgets/Slider.h"
#include "screens/AppScreens.h"

namespace numerale {

AppSession::AppSession(uint64_t seed) : fixture_(seed) {
    fixture_.device().grant(kMicrophone);
    AppScreens::registerAll(engine(), practice);
}

void AppSession::open() {
    engine().loadScreen(AppScreens::firstScreen(engine(), practice));
    fixture_.step();
    wait(kTransitionSeconds);
}

bool AppSession::drawn(std::string_view name) { return engine().snapshot().find(name) != nullptr; }

bool AppSession::drawn(const ObjectRef& object) { return engine().snapshot().find(object.id()) != nullptr; }

void AppSession::tapAt(const std::vector<Vec2>& points) {
    for (const Vec2& at : points) {
        engine().pointerPress(0, at);
        engine().pointerRelease(0, at);
    }
    fixture_.step();
}

void AppSession::tap(const std::vector<ObjectRef>& objects) {
    std::vector<Vec2> centres;
    for (const ObjectRef& object : objects) {
        const SnapshotNode* shown = engine().snapshot().find(object.id());
        EXPECT_NE(shown, nullptr) << object.name() << " was not drawn on " << screen();
        if (shown != nullptr) centres.push_back(shown->bounds.center());
    }
    tapAt(centres);
}

void AppSession::tap(std::string_view name) {
    const SnapshotNode* shown = engine().snapshot().find(name);
    EXPECT_NE(shown, nullptr) << name << " was not drawn on " << screen();
    if (shown != nullptr) tapAt({shown->bounds.center()});
}

void AppSession::tapAndSettle(std::string_view name) {
    tap(name);
    wait(kTransitionSeconds);
}

void AppSession::hold(std::string_view name, double seconds) {
    fixture_.press(name);
    wait(seconds);
    fixture_.release(name);
}

void AppSession::slide(const ObjectRef& slider, float value) {
    const Slider* track = slider.getComponent<Slider>();
    const SnapshotNode* shown = engine().snapshot().find(slider.id());
    EXPECT_TRUE(track != nullptr && shown != nullptr) << slider.name() << " is no slider that was drawn";
    if (track == nullptr || shown == nullptr) return;
    // The track runs inside the drawn box, the thumb's radius in from each side.
    const float inset = track->thumbRadius * shown->bounds.width / slider.resolvedSize().x;
    const float along = (value - track->minValue()) / (track->maxValue() - track->minValue());
    tapAt({{shown->bounds.x + inset + along * (shown->bounds.width - 2 * inset), shown->bounds.center().y}});
}

void AppSession::send(std::string_view object, std::string_view method, std::string text) {
    engine().deliverHostMessage(std::string(object), std::string(method), std::move(text));
}

std::vector<std::string> AppSession::hostCalls() {
    fixture_.host().runPostedTasks();
    std::vector<std::string> called = fixture_.host().calledMethods();
    fixture_.host().clear();
    return called;
}

void AppSession::forgetRecordings() {
    hostCalls();
    fixture_.speech().clear();
    fixture_.audio().clear();
}

}  // namespace numerale
