/*
 * Checks what a snapshot turns into on its way to the page: JSON text that lists the nodes
 * changed, moved and removed in a frame, or the same text without the moves next to a list of
 * plain numbers for them. The tests build a small screen, step the engine and compare the text, in
 * full or by telling pieces. They also hold numbers to the form that %.7g gives, numbers that are
 * not finite to 0, and any string to valid JSON.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/layout/SnapshotJson.h"
#include "platform/engine/layout/SnapshotMoves.h"
#include "platform/widgets/Accessible.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "support/EngineFixture.h"
#include "support/StrictJson.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(EngineSnapshotJson, WritesEachChangedNodeWholeAndTheRemovedIdsAndNothingWhenNothingChanged) {
    EngineFixture fixture;
    // The screen size fixes the positions expected below. Play is centred at (360 - 200) / 2 = 80
    // and (640 - 60) / 2 = 290; Caption, 100 by 100, sits in the middle of Play at 80 + 50 = 130
    // and 290 - 20 = 270.
    fixture.engine().setScreenSize({360, 640});
    fixture.show("Menu", [](Engine& engine) {
        const ObjectRef play = engine.createObject("Play");
        play.setLayout(RectLayout::centred({200, 60}));
        play.addComponent<Image>().color = {0, 0.5f, 1, 1};
        play.addComponent<Button>();
        Label& caption = engine.createObject("Caption", play).addComponent<Label>();
        caption.text = "Începe";
        caption.fontSize = 24;
    });
    const std::string first = SnapshotJson::changes(fixture.engine().snapshot());
    EXPECT_EQ(first,
              "{\"frame\":0,\"changed\":["
              "{\"id\":\"0.0\",\"parent\":\"\",\"index\":0,\"name\":\"Play\",\"w\":200,\"h\":60,"
              "\"m\":[1,0,0,1,80,290],\"opacity\":1,\"image\":{\"color\":[0,0.5,1,1],\"shape\":\"rect\"},"
              "\"control\":\"button\",\"interactable\":true,\"input\":true,\"blocks\":true},"
              "{\"id\":\"1.0\",\"parent\":\"0.0\",\"index\":0,\"name\":\"Caption\",\"w\":100,\"h\":100,"
              "\"m\":[1,0,0,1,130,270],\"opacity\":1,\"text\":\"Începe\",\"font\":24,\"textColor\":[0,0,0,1],"
              "\"align\":\"centre\",\"valign\":\"middle\",\"wrap\":false,\"bold\":false,\"fit\":true,"
              "\"input\":false,\"blocks\":false}],"
              "\"moved\":[],\"removed\":[]}");

    // A removed node is told by its id alone, and its parent Play is not written again for losing
    // it.
    fixture.object("Caption").destroy();
    fixture.step();
    EXPECT_EQ(SnapshotJson::changes(fixture.engine().snapshot()),
              "{\"frame\":1,\"changed\":[],\"moved\":[],\"removed\":[\"1.0\"]}");

    fixture.step();
    // A quiet frame gives an empty string and not an object with empty lists, so a reader must
    // expect text that is not JSON.
    EXPECT_EQ(SnapshotJson::changes(fixture.engine().snapshot()), "");
}

// Whole numbers of up to seven digits are written by a path of their own: every number reads as %.7g writes
// it.
TEST(EngineSnapshotJson, WritesEveryNumberAsSevenSignificantDigits) {
    // The sign of -0 is kept. 9999999 is the last whole number written in full: 1e7 has eight
    // digits and goes over to an exponent, where 16777216 is rounded to 1.677722e+07. JSON has no
    // NaN or infinity, so both become 0.
    const struct {
        float value;
        const char* written;
    } cases[] = {{24.0f, "24"},
                 {0.0f, "0"},
                 {-0.0f, "-0"},
                 {-45.0f, "-45"},
                 {9999999.0f, "9999999"},
                 {-9999999.0f, "-9999999"},
                 {1e7f, "1e+07"},
                 {16777216.0f, "1.677722e+07"},
                 {0.5f, "0.5"},
                 {-0.25f, "-0.25"},
                 {14.00002f, "14.00002"},
                 {1e-7f, "1e-07"},
                 {std::numeric_limits<float>::quiet_NaN(), "0"},
                 {std::numeric_limits<float>::infinity(), "0"}};
    for (const auto& number : cases) {
        EngineFixture fixture;
        fixture.show("Menu", [&](Engine& engine) {
            Label& label = engine.createObject("Caption").addComponent<Label>();
            label.text = "x";
            label.fontSize = number.value;
        });
        // The comma closes the number: without it an expected "0" would also be found in "0.5".
        EXPECT_THAT(SnapshotJson::changes(fixture.engine().snapshot()),
                    HasSubstr(std::string("\"font\":") + number.written + ","))
            << number.written;
    }
}

// Puts the map and the opacity into one list, the opacity last, so that a single matcher can check
// them.
std::vector<float> numbersOf(const MovedPlacement& placement) {
    std::vector<float> numbers(std::begin(placement.boxToScreen), std::end(placement.boxToScreen));
    numbers.push_back(placement.opacity);
    return numbers;
}

class EngineSnapshotOfASunAndACaption : public ::testing::Test {
  protected:
    EngineSnapshotOfASunAndACaption() {
        fixture.engine().setScreenSize({360, 640});
        fixture.show("Menu", [](Engine& engine) {
            const ObjectRef sun = engine.createObject("Sun");
            sun.setLayout(RectLayout::centred({40, 40}));
            sun.addComponent<Image>();
            engine.createObject("Caption").addComponent<Label>().text = "Unu";
        });
    }

    // Empty when the frame brought nothing but moves; otherwise the text has no "moved" key.
    std::string textLeavingMovesOut() {
        return SnapshotJson::changes(fixture.engine().snapshot(), SnapshotJson::Moves::LeftOut);
    }
    // Each call reads the current snapshot into a fresh SnapshotMoves, so asking twice in one
    // frame gives the same answer.
    std::vector<MovedPlacement> moves() {
        SnapshotMoves moves;
        moves.take(fixture.engine().snapshot());
        return moves.placements();
    }

    EngineFixture fixture;
};

// Read together, as the page reads them: the text tells what is new, changed or gone, the numbers where each
// node that only moved is now; a frame of moves alone has no text to read.
TEST_F(EngineSnapshotOfASunAndACaption, GivesEachMovedNodeByItsNumbersWhileTheTextTellsTheRest) {
    fixture.object("Sun").setScale({2, -0.5f, 1});
    fixture.object("Sun").setOpacity(0.25f);
    fixture.step();
    EXPECT_EQ(textLeavingMovesOut(), "");
    const std::vector<MovedPlacement> moved = moves();
    ASSERT_EQ(moved.size(), 1U);
    EXPECT_EQ(moved[0].slot, 0U);
    EXPECT_EQ(moved[0].generation, 0U);
    // The Sun's box is 40 by 40 around the middle of the screen, (180, 320), and is scaled about
    // that point: its corner lands at 180 - 2 * 20 = 140 and 320 + 0.5 * 20 = 330.
    EXPECT_THAT(numbersOf(moved[0]), ElementsAre(2, 0, 0, -0.5f, 140, 330, 0.25f));

    fixture.object("Sun").setOpacity(0.5f);
    fixture.object("Caption").getComponent<Label>()->text = "Doi";
    fixture.step();
    const std::string text = textLeavingMovesOut();
    EXPECT_THAT(text, HasSubstr(R"("changed":[{"id":"1.0","parent":"","index":1,"name":"Caption",)"));
    EXPECT_THAT(text, Not(HasSubstr(R"("moved")")));
    EXPECT_TRUE(StrictJson::isValid(text)) << text;
    // The Sun only faded in this frame, which counts as a move, and it stays out of the text while
    // Caption is written whole.
    ASSERT_EQ(moves().size(), 1U);
    EXPECT_EQ(moves()[0].opacity, 0.5f);

    fixture.object("Caption").destroy();
    fixture.step();
    EXPECT_EQ(textLeavingMovesOut(), R"({"frame":3,"changed":[],"removed":["1.0"]})");
    EXPECT_TRUE(moves().empty());
}

// A map that is not finite reaches the page as nothing it cannot draw, as in the text.
TEST_F(EngineSnapshotOfASunAndACaption, GivesMovedNumbersThatAreNotFiniteAsZero) {
    // Both kinds are tried, and they mix in the map: infinity times zero is itself NaN.
    fixture.object("Sun").setScale({std::numeric_limits<float>::infinity(), std::nanf(""), 1});
    fixture.step();
    const std::vector<MovedPlacement> moved = moves();
    ASSERT_EQ(moved.size(), 1U);
    for (const float number : numbersOf(moved[0])) EXPECT_TRUE(std::isfinite(number)) << number;
}

// A node that only moved, turned or faded is written by its placement alone, after the nodes written whole;
// one that changed in anything else besides is written whole.
TEST_F(EngineSnapshotOfASunAndACaption, WritesANodeThatOnlyMovedByItsPlacement) {
    fixture.object("Sun").setScale({2, -0.5f, 1});
    fixture.object("Sun").setOpacity(0.25f);
    fixture.object("Caption").getComponent<Label>()->text = "Doi";
    fixture.step();
    const std::string json = SnapshotJson::changes(fixture.engine().snapshot());
    EXPECT_THAT(json, HasSubstr(R"("changed":[{"id":"1.0","parent":"","index":1,"name":"Caption",)"));
    // The bracket in front closes the list of changed nodes, so this also checks that the
    // placements come after it.
    EXPECT_THAT(json, HasSubstr(R"(],"moved":[{"id":"0.0","m":[2,0,0,-0.5,140,330],"opacity":0.25}],)"
                                R"("removed":[]})"));
    EXPECT_TRUE(StrictJson::isValid(json)) << json;
}

// The floats on either side of where the fast path hands over to the formatter and of where rounding
// carries into a new digit and of ties, and the bit patterns stepped through the whole range, as %.7g
// writes them.
TEST(EngineSnapshotJson, WritesNumbersAsTheFormatterWouldAcrossTheRange) {
    std::vector<float> values;
    // For %.7g, 1e-4 and 1e7 are where the exponent form begins and ends. 9.9999995 and its
    // neighbours lie where rounding carries into "10". 1234567.5 and 1234568.5 are exact halves at
    // the seventh digit; rounded to even, both give 1234568.
    for (const float edge : {1e-4f, 1e7f, 9.9999995f, 0.99999995f, 999999.94f, 9999999.0f, 1.0000005f, 0.5f,
                             1234567.5f, 1234568.5f}) {
        for (const float value : {std::nextafter(edge, 0.0f), edge, std::nextafter(edge, 1e30f)}) {
            values.push_back(value);
            values.push_back(-value);
        }
    }
    constexpr uint32_t kStep = 262147;  // a prime, so that the low bits take every pattern in turn
    // The counter has 64 bits because one of 32 could not pass UINT32_MAX and the loop would not
    // end. The step gives 16384 patterns.
    for (uint64_t bits = 0; bits <= UINT32_MAX; bits += kStep) {
        const auto pattern = static_cast<uint32_t>(bits);
        float value = 0;
        std::memcpy(&value, &pattern, sizeof value);
        values.push_back(value);
    }
    EngineFixture fixture;
    Label* label = nullptr;
    fixture.show("Menu", [&](Engine& engine) {
        label = &engine.createObject("Caption").addComponent<Label>();
        label->text = "x";
    });
    int32_t mismatches = 0;
    for (const float value : values) {
        // Patterns for NaN and infinity come up in the sweep too; they are written as 0, unlike
        // what the formatter gives, so they are left out here.
        if (!std::isfinite(value)) continue;
        // The new size makes the label a changed node, which is written whole with its "font" in
        // that frame's text.
        label->fontSize = value;
        fixture.step();
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.7g", static_cast<double>(value));
        const std::string json = SnapshotJson::changes(fixture.engine().snapshot());
        // Every mismatch is counted, but only the first five are printed, so that a broken writer
        // does not flood the log.
        if (json.find(std::string("\"font\":") + expected + ",") == std::string::npos && ++mismatches <= 5) {
            ADD_FAILURE() << expected << " in " << json;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(EngineSnapshotJson, AnyTextGivesValidJsonAndMarkupStaysText) {
    EngineFixture fixture;
    fixture.show("Menu", [](Engine& engine) {
        engine.createObject("Heard").addComponent<Label>().text =
            std::string("<b>\"a\\b\"\n\t\x01\xff\xe2\x80\xa8ș");
    });
    const std::string json = SnapshotJson::changes(fixture.engine().snapshot());
    EXPECT_THAT(json, HasSubstr(R"("text":"<b>\"a\\b\"\u000a\u0009\u0001\ufffd\u2028ș")"));
    EXPECT_THAT(json, Not(HasSubstr("\n")));
    EXPECT_TRUE(StrictJson::isValid(json)) << json;
}

// What screen readers are told of an object goes with it: a heading's role and level, a list's role alone.
TEST(EngineSnapshotJson, WritesWhatAnObjectIsToScreenReaders) {
    EngineFixture fixture;
    fixture.show("Menu", [](Engine& engine) {
        Accessible& title = engine.createObject("Title").addComponent<Accessible>();
        title.role = "heading";
        title.level = 1;
        title.name = "Numerale";
        engine.createObject("Rows").addComponent<Accessible>().role = "list";
    });
    const std::string json = SnapshotJson::changes(fixture.engine().snapshot());
    // The key "name" carries the object's name; the name set on the Accessible goes under "label".
    EXPECT_THAT(json, HasSubstr(R"("name":"Title")"));
    // Ending each piece with the next key, "input", shows that nothing comes between: the list,
    // which sets no level, gets no "level" key.
    EXPECT_THAT(json, HasSubstr(R"("label":"Numerale","role":"heading","level":1,"input")"));
    EXPECT_THAT(json, HasSubstr(R"("role":"list","input")"));
}

}  // namespace
}  // namespace numerale
