#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/engine/layout/SnapshotJson.h"
#include "platform/widgets/Accessible.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "support/EngineFixture.h"
#include "support/StrictJson.h"

namespace numerale {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(EngineSnapshotJson, WritesEachChangedNodeWholeAndTheRemovedIdsAndNothingWhenNothingChanged) {
    EngineFixture fixture;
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
              "\"removed\":[]}");

    fixture.object("Caption").destroy();
    fixture.step();
    EXPECT_EQ(SnapshotJson::changes(fixture.engine().snapshot()),
              "{\"frame\":1,\"changed\":[],\"removed\":[\"1.0\"]}");

    fixture.step();
    EXPECT_EQ(SnapshotJson::changes(fixture.engine().snapshot()), "");
}

// Whole numbers of up to seven digits are written by a path of their own: every number reads as %.7g writes
// it.
TEST(EngineSnapshotJson, WritesEveryNumberAsSevenSignificantDigits) {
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
        EXPECT_THAT(SnapshotJson::changes(fixture.engine().snapshot()),
                    HasSubstr(std::string("\"font\":") + number.written + ","))
            << number.written;
    }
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
    EXPECT_THAT(json, HasSubstr(R"("name":"Title")"));
    EXPECT_THAT(json, HasSubstr(R"("label":"Numerale","role":"heading","level":1,"input")"));
    EXPECT_THAT(json, HasSubstr(R"("role":"list","input")"));
}

}  // namespace
}  // namespace numerale
