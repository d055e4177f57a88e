#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "content/Practice.h"
#include "platform/engine/Engine.h"
#include "screens/AppScreens.h"
#include "screens/Theme.h"
#include "support/EngineFixture.h"

namespace numerale {
namespace {

// Holds nothing: the placeholders that put the components' ids far above the objects'.
class Placeholder : public ComponentOf<Placeholder> {};

// More components than any screen has objects: with this many made first, an object's id and a component's
// never share their slot's index, so that a handle found in memory names one kind of thing only.
constexpr int kPlaceholders = 5000;

void collect(const ObjectRef& object, std::set<SlotId>& ids) {
    ids.insert(object.id());
    for (const Component* component : object.components()) ids.insert(component->id());
    for (const ObjectRef& child : object.children()) collect(child, ids);
}

// Every handle that `component`'s own bytes hold (a member ObjectRef or ComponentRef, kept in place or in
// an optional: the engine's address, then an id) and that names one of `ids`.
std::vector<std::string> handlesInto(const Component& component, const Engine& engine,
                                     const std::set<SlotId>& ids) {
    std::vector<std::string> found;
    const auto* bytes = static_cast<const unsigned char*>(dynamic_cast<const void*>(&component));
    const auto engineAddress = reinterpret_cast<std::uintptr_t>(&engine);
    for (size_t at = 0; at + sizeof engineAddress + sizeof(SlotId) <= component.byteSize();
         at += alignof(std::uintptr_t)) {
        std::uintptr_t held = 0;
        std::memcpy(&held, bytes + at, sizeof held);
        if (held != engineAddress) continue;
        SlotId id;
        std::memcpy(static_cast<void*>(&id), bytes + at + sizeof held, sizeof id);
        if (ids.contains(id)) {
            found.push_back(std::string(typeid(component).name()) + " at byte " + std::to_string(at) +
                            " on \"" + component.object().name() + "\"");
        }
    }
    return found;
}

void listInto(const ObjectRef& copy, const Engine& engine, const std::set<SlotId>& original,
              std::vector<std::string>& found) {
    for (const Component* component : copy.components()) {
        for (std::string& handle : handlesInto(*component, engine, original))
            found.push_back(std::move(handle));
    }
    for (const ObjectRef& child : copy.children()) listInto(child, engine, original, found);
}

// Each screen of the app is copied whole, as the engine copies a template: no copy of any of its components
// holds a handle into the original. A handle that a component leaves out of its remapReferences fails here.
TEST(TemplateCopies, NoCopyOfAnyComponentOfAnyScreenPointsIntoItsTemplate) {
    EngineFixture names;
    Practice practice;
    AppScreens::registerAll(names.engine(), practice);
    ASSERT_GT(names.engine().screenCount(), 5);
    for (int32_t screen = 0; screen < names.engine().screenCount(); ++screen) {
        const std::string name = names.engine().screenName(screen);
        SCOPED_TRACE(name);
        EngineFixture fixture;
        Engine& engine = fixture.engine();
        engine.setScreenSize(Theme::kStage);
        const ObjectRef placeholders = engine.createObject("Placeholders");
        placeholders.keepAliveAcrossLoads();
        for (int i = 0; i < kPlaceholders; ++i) placeholders.addComponent<Placeholder>();
        AppScreens::registerAll(engine, practice);
        ASSERT_TRUE(engine.buildScreen(name));
        // Copied inactive, so that no copy awakes and changes what it holds.
        const ObjectRef copies = engine.createObject("Copies");
        copies.setActive(false);
        std::vector<std::string> found;
        for (const ObjectRef& root : engine.roots()) {
            if (root == copies || root == placeholders) continue;
            std::set<SlotId> original;
            collect(root, original);
            listInto(engine.instantiate(root, copies), engine, original, found);
        }
        EXPECT_EQ(found, std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace numerale
