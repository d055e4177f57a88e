/*
 * Tests how instantiate copies a subtree: layout, components, references between objects, click
 * handlers and the moment at which the copy wakes. The fixture builds a template whose parts refer
 * both to one another and to an object outside it, and the tests check that the first kind of
 * reference leads into the copy while the second stays put. Recorders write their life-cycle calls
 * into a shared journal, which is cleared once the scene has settled, so its entries come from
 * what a test does.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ComponentRef.h"
#include "platform/engine/Recorder.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "support/EngineFixture.h"

namespace numerale {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Holds every kind of reference a component can keep, and what its references were when it woke.
class Linker : public ComponentOf<Linker> {
  public:
    ObjectRef inside;
    ObjectRef outside;
    ComponentRef<Recorder> insideRecorder;
    ComponentRef<Recorder> outsideRecorder;
    std::vector<ObjectRef> objects;
    std::vector<ComponentRef<Recorder>> recorders;
    // Filled in by awake, so it tells whether the references had already been redirected by the
    // time the copy woke.
    ObjectRef insideWhenAwake;

    void awake() override { insideWhenAwake = inside; }
    // A new reference field must be passed to remap here as well; one left out would not be
    // redirected, and in a copy it would go on pointing into the original.
    void remapReferences(ReferenceRemap& remap) override {
        remap(inside);
        remap(outside);
        remap(insideRecorder);
        remap(outsideRecorder);
        remap(objects);
        remap(recorders);
    }
};

class EngineTemplateCopy : public ::testing::Test {
  protected:
    // Builds Template with the children Caption, Icon and Switch, beside the separate roots
    // Outside and Container. Every kind of reference in Linker is set once to something within the
    // template and once to Outside.
    void SetUp() override {
        fixture.show("Menu", [&](Engine& engine) {
            const ObjectRef outside = engine.createObject("Outside");
            Recorder& outsideRecorder = outside.addComponent<Recorder>("Outside", &journal);

            const ObjectRef original = engine.createObject("Template");
            original.setLayout(RectLayout::centred({300, 120}, {0, 400}));
            original.setScale({1.5f, 1.5f, 1});
            original.setRotation(10);
            original.setOpacity(0.75f);
            const ObjectRef caption = engine.createObject("Caption", original);
            caption.setLayout(RectLayout::stretched());
            caption.addComponent<Label>().text = "Hello";
            Recorder& captionRecorder = caption.addComponent<Recorder>("Caption", &journal);
            const ObjectRef icon = engine.createObject("Icon", original);
            icon.setLayout(RectLayout::centred({40, 40}, {-100, 0}));
            icon.addComponent<Image>().color = {1, 0, 0, 1};

            Linker& linker = original.addComponent<Linker>();
            linker.inside = caption;
            linker.outside = outside;
            linker.insideRecorder = captionRecorder;
            linker.outsideRecorder = outsideRecorder;
            linker.objects = {icon, outside};
            linker.recorders = {captionRecorder, outsideRecorder};

            const ObjectRef toggle = engine.createObject("Switch", original);
            toggle.setLayout(RectLayout::centred({40, 40}, {100, 0}));
            toggle.addComponent<Toggle>().graphic = icon;

            Button& button = original.addComponent<Button>();
            // The target is handed over as an argument instead of being captured, which lets a
            // copy's handler act on the copy's own caption.
            button.onClick.bind(caption,
                                [](ObjectRef target) { target.getComponent<Label>()->text = "Clicked"; });
            // A plain listener hides what it captures inside the closure, where no reference can
            // be redirected. It is expected to stay with the original.
            button.onClick.addListener([&] { journal.push_back("listener"); });

            // Covers the whole screen, so a copy placed in it with the template's own layout lands
            // exactly where the template is.
            engine.createObject("Container").setLayout(RectLayout::stretched());
        });
        // Lets the originals wake, start and update first, then drops those entries so that the
        // journal begins empty for the test.
        fixture.step();
        journal.clear();
    }

    ObjectRef copyTemplate() {
        const ObjectRef container = fixture.object("Container");
        const ObjectRef copy = fixture.engine().instantiate(fixture.object("Template"), container);
        // The new name lets lookups and clicks by name tell the copy from the template. The new
        // position, 800 units below the original, keeps the two from overlapping, so a click on
        // one cannot land on the other.
        copy.setName("Copy");
        copy.setAnchoredPosition({0, -400});
        return copy;
    }

    EngineFixture fixture;
    std::vector<std::string> journal;
};

TEST_F(EngineTemplateCopy, CopiesTheSubtreeWithItsComponentsAndLocalLayout) {
    const ObjectRef original = fixture.object("Template");
    // Calls instantiate directly, because copyTemplate would change the very name and position
    // that are compared here.
    const ObjectRef copy = fixture.engine().instantiate(original, fixture.object("Container"));

    EXPECT_EQ(copy.parent(), fixture.object("Container"));
    EXPECT_EQ(copy.name(), "Template");
    EXPECT_EQ(copy.scale(), (Vec3{1.5f, 1.5f, 1}));
    EXPECT_EQ(copy.rotation(), 10.0f);
    EXPECT_EQ(copy.opacity(), 0.75f);
    for (const char* path : {"", "Caption", "Icon", "Switch"}) {
        SCOPED_TRACE(path);
        // The root is read directly, since child looks only below an object.
        const RectLayout from = *path ? original.child(path).layout() : original.layout();
        const RectLayout to = *path ? copy.child(path).layout() : copy.layout();
        EXPECT_EQ(to.anchorMin, from.anchorMin);
        EXPECT_EQ(to.anchorMax, from.anchorMax);
        EXPECT_EQ(to.pivot, from.pivot);
        EXPECT_EQ(to.anchoredPosition, from.anchoredPosition);
        EXPECT_EQ(to.sizeDelta, from.sizeDelta);
    }
    ASSERT_NE(copy.child("Caption").getComponent<Label>(), nullptr);
    EXPECT_EQ(copy.child("Caption").getComponent<Label>()->text, "Hello");
    ASSERT_NE(copy.child("Icon").getComponent<Image>(), nullptr);
    EXPECT_EQ(copy.child("Icon").getComponent<Image>()->color, (Color{1, 0, 0, 1}));
    EXPECT_NE(copy.getComponent<Button>(), nullptr);
    // An active copy wakes and is enabled within instantiate, before any step. Outside is not part
    // of the template, so its recorder is not copied and writes nothing.
    EXPECT_THAT(journal, ElementsAre("Caption.awake", "Caption.enable"));

    // The copy enters the snapshot only with a step. Equal bounds then show that scale, rotation
    // and offsets combine in the copy as they do in the template.
    fixture.step();
    const SnapshotNode* copiedIcon = fixture.engine().snapshot().find(copy.child("Icon").id());
    const SnapshotNode* originalIcon = fixture.engine().snapshot().find(original.child("Icon").id());
    ASSERT_NE(copiedIcon, nullptr);
    ASSERT_NE(originalIcon, nullptr);
    EXPECT_EQ(copiedIcon->bounds, originalIcon->bounds);
}

TEST_F(EngineTemplateCopy, ReferencesIntoTheTemplatePointIntoTheCopyAndOthersStay) {
    const Linker& original = *fixture.object("Template").getComponent<Linker>();
    const ObjectRef copy = copyTemplate();
    const Linker& copied = *copy.getComponent<Linker>();
    const ObjectRef outside = fixture.object("Outside");
    const Recorder* copiedCaptionRecorder = copy.child("Caption").getComponent<Recorder>();
    const Recorder* outsideRecorder = outside.getComponent<Recorder>();

    EXPECT_EQ(copied.inside, copy.child("Caption"));
    // Had the references been redirected only after awake, this would still hold the template's
    // caption.
    EXPECT_EQ(copied.insideWhenAwake, copy.child("Caption"));
    EXPECT_EQ(copied.outside, outside);
    EXPECT_EQ(copied.insideRecorder.get(), copiedCaptionRecorder);
    EXPECT_EQ(copied.outsideRecorder.get(), outsideRecorder);
    EXPECT_THAT(copied.objects, ElementsAre(copy.child("Icon"), outside));
    ASSERT_EQ(copied.recorders.size(), 2u);
    EXPECT_EQ(copied.recorders[0].get(), copiedCaptionRecorder);
    EXPECT_EQ(copied.recorders[1].get(), outsideRecorder);
    // A widget's own reference is redirected too, not only those of the test component.
    EXPECT_EQ(copy.child("Switch").getComponent<Toggle>()->graphic, copy.child("Icon"));

    // Copying must leave the template's references as they were.
    EXPECT_EQ(original.inside, fixture.object("Template").child("Caption"));
    EXPECT_EQ(original.insideRecorder.get(),
              fixture.object("Template").child("Caption").getComponent<Recorder>());
}

TEST_F(EngineTemplateCopy, BoundClickHandlersTravelIntoTheCopyAndRunTimeListenersDoNot) {
    copyTemplate();
    fixture.step();

    // The copy is clicked first, while the journal cannot yet contain the original's listener
    // entry; the other order would spoil the check that follows.
    fixture.click("Copy");
    EXPECT_EQ(fixture.object("Copy").child("Caption").getComponent<Label>()->text, "Clicked");
    EXPECT_EQ(fixture.object("Template").child("Caption").getComponent<Label>()->text, "Hello");
    EXPECT_THAT(journal, Not(Contains("listener")));

    fixture.click("Template");
    EXPECT_EQ(fixture.object("Template").child("Caption").getComponent<Label>()->text, "Clicked");
    EXPECT_THAT(journal, Contains("listener"));
}

TEST_F(EngineTemplateCopy, TheCopyOfAnInactiveTemplateIsInactiveAndWakesWhenShown) {
    fixture.show("Shelf", [&](Engine& engine) {
        const ObjectRef shelved = engine.createObject("Shelved");
        shelved.addComponent<Recorder>("Shelved", &journal);
        engine.createObject("Inside", shelved).addComponent<Recorder>("Inside", &journal);
        shelved.setActive(false);
    });
    journal.clear();
    // Taken from the roots, because a lookup by name among the shown objects would pass over an
    // inactive one.
    const ObjectRef shelved = fixture.engine().roots().front();

    const ObjectRef copy = fixture.engine().instantiate(shelved, {});
    fixture.step(2);
    EXPECT_FALSE(copy.activeSelf());
    // Inside was never switched off itself; it is inactive through its parent.
    EXPECT_FALSE(copy.child("Inside").activeInHierarchy());
    EXPECT_THAT(journal, IsEmpty());

    copy.setActive(true);
    fixture.step();
    // Waking goes object by object, parent first, with awake and enable together. Start then runs
    // for both objects before either gets its first update.
    EXPECT_THAT(journal, ElementsAre("Shelved.awake", "Shelved.enable", "Inside.awake", "Inside.enable",
                                     "Shelved.start", "Inside.start", "Shelved.update", "Inside.update"));
    EXPECT_FALSE(shelved.activeSelf());
}

TEST_F(EngineTemplateCopy, ALargeTemplateKeepsEveryName) {
    const ObjectRef list = fixture.engine().createObject("List");
    for (int i = 0; i < 64; ++i) fixture.engine().createObject("Row " + std::to_string(i), list);

    const ObjectRef copy = fixture.engine().instantiate(list, {});
    const std::vector<ObjectRef> rows = copy.children();
    // Stops the test here if rows are missing. The loop then compares names by position, so a
    // swapped row fails as well as a damaged name.
    ASSERT_EQ(rows.size(), 64u);
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].name(), "Row " + std::to_string(i));
}

// The names of an object's subtree in tree order, with its depth.
std::vector<std::string> outline(const ObjectRef& object, const std::string& indent = "") {
    std::vector<std::string> lines{indent + object.name()};
    for (const ObjectRef& child : object.children()) {
        // Each level adds two spaces, so the same name at another depth makes a different line and
        // the outlines compare shape as well as names.
        for (const std::string& line : outline(child, indent + "  ")) lines.push_back(line);
    }
    return lines;
}

TEST_F(EngineTemplateCopy, ACopyIntoTheOriginalsOwnSubtreeCopiesTheOriginalAsItWas) {
    const ObjectRef original = fixture.object("Template");
    const ObjectRef inside = original.child("Caption");
    // Recorded before the copy is made, because the original's own outline grows once the copy
    // hangs below its Caption.
    const std::vector<std::string> before = outline(original);

    const ObjectRef copy = fixture.engine().instantiate(original, inside);
    ASSERT_TRUE(copy.alive());
    EXPECT_EQ(copy.parent(), inside);
    EXPECT_EQ(outline(copy), before);
    // The copied Caption has no Template beneath it: the copy must not take itself in while it is
    // being attached inside the subtree it is made from.
    EXPECT_THAT(outline(inside),
                ElementsAre("Caption", "  Template", "    Caption", "    Icon", "    Switch"));
    // References into the original point into the copy, not into the copy's own copy.
    EXPECT_EQ(copy.getComponent<Linker>()->inside, copy.child("Caption"));
}

}  // namespace
}  // namespace numerale
