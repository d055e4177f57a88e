/*
 * Tests how messages from the host reach components by object name and method name. A message
 * waits until the next frame starts, then goes to the components of the shown object of that name,
 * ahead of the updates. One that finds no answer, or exceeds the limit on waiting messages, is
 * dropped and accounted for in a plain log line. Receivers write accepted messages and updates
 * into one journal, whose order shows both timing and targets.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/EngineFixture.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Answers the host's methods it knows and notes them, and its updates, in a shared journal.
class Receiver : public ComponentOf<Receiver> {
  public:
    Receiver(std::string name, std::set<std::string> methods, std::vector<std::string>* journal)
        : name_(std::move(name)), methods_(std::move(methods)), journal_(journal) {}

    bool receiveMessage(std::string_view method, const std::string& text) override {
        // False means the method is not known here; the engine reports a message as dropped when
        // no component of the object returns true.
        if (methods_.count(std::string(method)) == 0) return false;
        journal_->push_back(name_ + "." + std::string(method) + " " + text);
        return true;
    }
    void update() override { journal_->push_back(name_ + ".update"); }

  private:
    std::string name_;
    std::set<std::string> methods_;
    std::vector<std::string>* journal_;
};

class EngineHostMessage : public ::testing::Test {
  protected:
    void SetUp() override {
        fixture.show("Menu", [&](Engine& engine) {
            // A hidden object with the same name is created first, so a lookup that stopped at the
            // first Speaker would pick the wrong one. No "Hidden" entry may turn up in the
            // journal.
            const ObjectRef hidden = engine.createObject("Speaker");
            hidden.addComponent<Receiver>("Hidden", std::set<std::string>{"Say"}, &journal);
            hidden.setActive(false);
            const ObjectRef speaker = engine.createObject("Speaker");
            speaker.addComponent<Receiver>("Words", std::set<std::string>{"Say"}, &journal);
            speaker.addComponent<Receiver>("Voice", std::set<std::string>{"Say", "Mute"}, &journal);
            engine.createObject("Silent").addComponent<Receiver>("Silent", std::set<std::string>{}, &journal);
        });
        fixture.step();
        journal.clear();
    }

    EngineFixture fixture;
    std::vector<std::string> journal;
};

TEST_F(EngineHostMessage, AMessageReachesTheShownObjectAtTheStartOfTheNextFrame) {
    fixture.engine().deliverHostMessage("Speaker", "Say", "unu");
    fixture.engine().deliverHostMessage("Speaker", "Mute", "");
    EXPECT_THAT(journal, IsEmpty());
    fixture.step();
    // Messages go out in the order sent, and each is offered to the components in the order they
    // were added. "Voice.Mute " ends in a space because its text is empty. Words refusing Mute
    // causes no log line, as Voice took it.
    EXPECT_THAT(journal, ElementsAre("Words.Say unu", "Voice.Say unu", "Voice.Mute ", "Words.update",
                                     "Voice.update", "Silent.update"));
    EXPECT_THAT(fixture.engine().log().lines(), IsEmpty());
}

TEST_F(EngineHostMessage, AMessageSentDuringAFrameWaitsForTheNextOne) {
    Receiver& silent = *fixture.object("Silent").getComponent<Receiver>();
    // The wait of zero ends within the next frame, and the place of "sent" in the journal shows
    // that sequences run after the updates.
    fixture.engine().sequences().start(silent, Sequence().wait(0.0f).then([&] {
        fixture.engine().deliverHostMessage("Speaker", "Say", "doi");
        journal.push_back("sent");
    }));
    fixture.step();
    EXPECT_THAT(journal, ElementsAre("Words.update", "Voice.update", "Silent.update", "sent"));
    journal.clear();
    fixture.step();
    EXPECT_THAT(journal, ElementsAre("Words.Say doi", "Voice.Say doi", "Words.update", "Voice.update",
                                     "Silent.update"));
}

TEST_F(EngineHostMessage, ABurstBetweenTwoFramesDeliversTheFirstOnesUpToTheLimitAndSaysHowManyWent) {
    const std::string longResult(2000, 'a');
    // The number at the end tells the long texts apart, so the comparison proves that the earliest
    // messages are kept and the later ones dropped.
    for (int i = 0; i < 5000; ++i)
        fixture.engine().deliverHostMessage("Speaker", "Say", longResult + std::to_string(i));
    fixture.step();
    std::vector<std::string> expected;
    for (size_t i = 0; i < Engine::kMostWaitingHostMessages; ++i) {
        for (const char* receiver : {"Words", "Voice"})
            expected.push_back(std::string(receiver) + ".Say " + longResult + std::to_string(i));
    }
    for (const char* receiver : {"Words", "Voice", "Silent"})
        expected.push_back(std::string(receiver) + ".update");
    EXPECT_EQ(journal, expected);
    const std::string dropped = std::to_string(5000 - Engine::kMostWaitingHostMessages);
    EXPECT_THAT(fixture.engine().log().plainLines(),
                ElementsAre(dropped + " host messages dropped: more than " +
                            std::to_string(Engine::kMostWaitingHostMessages) + " came between two frames"));

    journal.clear();
    // The limit applies to one gap between frames: with the queue emptied, a new message gets
    // through again.
    fixture.engine().deliverHostMessage("Speaker", "Mute", "");
    fixture.step();
    EXPECT_THAT(journal, ElementsAre("Voice.Mute ", "Words.update", "Voice.update", "Silent.update"));
}

struct Dropped {
    const char* object;
    const char* method;
    // a piece of text the log line must contain
    const char* because;
};

class EngineHostMessageDropped : public EngineHostMessage, public ::testing::WithParamInterface<Dropped> {};

TEST_P(EngineHostMessageDropped, AMessageNobodyAnswersIsDroppedWithAPlainLine) {
    fixture.engine().deliverHostMessage(GetParam().object, GetParam().method, "trei");
    fixture.step();
    EXPECT_THAT(journal, ElementsAre("Words.update", "Voice.update", "Silent.update"));
    EXPECT_THAT(fixture.engine().log().plainLines(), ElementsAre(HasSubstr(GetParam().because)));
    EXPECT_THAT(fixture.engine().log().errorLines(), IsEmpty());
}

// Three ways to miss: no object of that name, an object whose components lack the method, and one
// whose component answers nothing at all.
INSTANTIATE_TEST_SUITE_P(EngineMessages, EngineHostMessageDropped,
                         ::testing::Values(Dropped{"Nobody", "Say", "Nobody"},
                                           Dropped{"Speaker", "Sing", "Sing"},
                                           Dropped{"Silent", "Say", "Say"}));

TEST_F(EngineHostMessage, ALineAboutADroppedMessageQuotesHugeNamesCutShortAtALetter) {
    std::string huge;
    for (int i = 0; i < 1'000'000; ++i) huge += "ș";
    fixture.engine().deliverHostMessage(huge, huge, huge);
    fixture.engine().deliverHostMessage("Speaker", huge + "x", huge);
    fixture.step();
    const std::vector<std::string> lines = fixture.engine().log().plainLines();
    ASSERT_EQ(lines.size(), 2u);
    // The letter takes two bytes, so this plain substr ends between letters as long as
    // kQuotedBytes is even; a limit of 5 would keep half of the third letter.
    const std::string quoted = huge.substr(0, DebugLog::kQuotedBytes) + "…";
    EXPECT_EQ(lines[0], "Host message " + quoted + " dropped: no object named " + quoted);
    EXPECT_EQ(lines[1], "Host message " + quoted + " dropped: Speaker has no such method");
    EXPECT_THAT(journal, ElementsAre("Words.update", "Voice.update", "Silent.update"));
}

TEST(DebugLogQuoted, KeepsShortTextsAndCutsLongOnesBetweenCodePoints) {
    const std::string limit(DebugLog::kQuotedBytes, 'a');
    EXPECT_EQ(DebugLog::quoted(""), "");
    EXPECT_EQ(DebugLog::quoted(limit), limit);
    // One byte over the limit is enough to cut, and the ellipsis comes on top of the limit.
    EXPECT_EQ(DebugLog::quoted(limit + "b"), limit + "…");
    // A letter of two bytes that would end past the limit is left out whole.
    const std::string oneShort(DebugLog::kQuotedBytes - 1, 'a');
    EXPECT_EQ(DebugLog::quoted(oneShort + "șb"), oneShort + "…");
    // Bytes that are no UTF-8 count one each.
    EXPECT_EQ(DebugLog::quoted(oneShort + "\xC8\xC8"), oneShort + "\xC8…");
}

}  // namespace
}  // namespace numerale
