// The speaking screen as the host reaches it: the real screen on a headless engine gets any run of host
// messages (results of "~"-joined alternatives in any bytes, invalid UTF-8 included, mistakes, logs, and
// messages for methods or objects that do not exist), presses and releases of the speech button, with frames
// and pauses between them. A result is examined only for a listening of the current item, as the activity's
// rules say: a final one up to the first alternative that names the item's value, which is shown as heard
// (else the best guess, shortened), a partial one shown (its best guess) and never judged, unless it is the
// last heard when the final result is no longer awaited; a failure of the recogniser judges nothing; the
// scores stay consistent; nothing is logged as an error.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzApp.h"
#include "FuzzCheck.h"
#include "activities/HostCalls.h"
#include "activities/SpeakingActivity.h"
#include "content/CategoryReader.h"
#include "content/NumeralReader.h"
#include "content/Practice.h"
#include "platform/engine/Engine.h"
#include "platform/services/headless/HeadlessHostActivity.h"
#include "platform/text/Utf8.h"
#include "platform/widgets/Label.h"
#include "screens/AppScreens.h"
#include "shell/ScreenNames.h"

namespace numerale {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Longer than the longest feedback clip and its pause, with the while that an answer said in the other gender
// shows its words: whatever was waiting has run. Pauses of lengths that no sum of others meets, so that no
// report falls on the moment a listening stops awaiting its final result.
constexpr float kPastAnyFeedback = 1.5371f + SpeakingActivity::kCorrectionSeconds;
constexpr float kShortPause = 0.5137f;
constexpr size_t kMostMessages = 48;

struct Message {
    std::string_view object;
    std::string_view method;
};
constexpr std::array<Message, 7> kMessages = {{{SpeakingActivity::kObjectName, "OnResult"},
                                               {SpeakingActivity::kObjectName, "OnPartialResult"},
                                               {SpeakingActivity::kObjectName, "OnMistake"},
                                               {SpeakingActivity::kObjectName, "OnLog"},
                                               {SpeakingActivity::kObjectName, "onResult"},
                                               {"Bridge", "OnResult"},
                                               {"Nimeni", "OnPartialResult"}}};

bool examines(const Message& message) {
    return message.object == SpeakingActivity::kObjectName &&
           (message.method == "OnResult" || message.method == "OnPartialResult");
}

// The alternatives as the wire format defines them: split at every '~', empty ones kept.
std::vector<std::string> alternativesOf(std::string_view text) {
    std::vector<std::string> alternatives(1);
    for (const char byte : text) {
        if (byte == HostCalls::kAlternativeSeparator) {
            alternatives.emplace_back();
        } else {
            alternatives.back() += byte;
        }
    }
    return alternatives;
}

class SpeakingSession {
  public:
    SpeakingSession(Practice practice, uint64_t seed)
        : practice_(std::move(practice)), engine_(quietServices(), seed) {
        AppScreens::registerAll(engine_, practice_);
        engine_.loadScreen(ScreenNames::speaking);
        engine_.step(kFrame);
        bridge_ = engine_.find(SpeakingActivity::kObjectName).getComponent<SpeakingActivity>();
        results_ = engine_.find("Results").getComponent<Label>();
        require(bridge_ != nullptr && results_ != nullptr, "the speaking screen has its bridge and results");
        checkScores();
    }

    // The message is delivered at the start of the next frame, before the feedback waiting may end in it.
    void send(const Message& message, const std::string& text) {
        const Before before{results_->text, bridge_->turn.scoring, rightAnswers(), practice_.itemsPresented,
                            hears()};
        host().clear();
        engine_.deliverHostMessage(std::string(message.object), std::string(message.method), text);
        engine_.step(kFrame);
        checkScores();
        checkMessage(message, text, before);
        settleTheWait(before.right, before.scoring);
        noteNextItem(before.items, false);
    }

    // The learner presses the speech button (or lifts the finger), as the button itself would tell the
    // bridge.
    void press() {
        bridge_->startListening();
        forgetHostCalls();
        listening_ = Listening::Held;
        listeningFor_ = practice_.itemsPresented;
        lastPartial_.reset();
    }
    void release() {
        bridge_->stopListening();
        forgetHostCalls();
        if (listening_ != Listening::Held) return;
        listening_ = Listening::AwaitingFinal;
        deadline_ = engine_.time() + SpeakingActivity::kFinalResultSeconds;
    }

    // Frames pass, and the feedback waiting may end.
    void pause(float seconds) {
        const int32_t itemsBefore = practice_.itemsPresented;
        const int32_t rightBefore = rightAnswers();
        const bool scoringBefore = bridge_->turn.scoring;
        host().clear();
        engine_.step(seconds);
        checkScores();
        // A last partial result judged in these frames starts its feedback in them.
        const bool judgedNow = settleTheWait(rightBefore, scoringBefore);
        noteNextItem(itemsBefore, seconds >= kPastAnyFeedback && !judgedNow);
    }

  private:
    enum class Listening { No, Held, AwaitingFinal };

    struct Before {
        std::string results;
        bool scoring;
        int32_t right;
        int32_t items;
        bool hears;
    };

    // Whether a report delivered in the next frame belongs to a listening of the current item: the frames so
    // far have not yet ended the wait for its final result.
    bool hears() const {
        const bool open = listening_ == Listening::Held ||
                          (listening_ == Listening::AwaitingFinal && engine_.time() < deadline_);
        return open && listeningFor_ == practice_.itemsPresented && !answered_;
    }
    struct Examination {
        std::string shown;
        bool matched = false;
    };

    void checkMessage(const Message& message, const std::string& text, const Before& before) {
        const bool examined = examines(message) && before.hears;
        if (!examined) {
            const bool nextItem = practice_.itemsPresented != before.items;
            require(results_->text == (nextItem ? "" : before.results),
                    "only a result of a listening of the item is examined; the next item clears it");
            require(rightAnswers() == before.right, "only a match scores");
            if (message.method == "OnMistake" && message.object == SpeakingActivity::kObjectName &&
                before.hears) {
                require(bridge_->turn.scoring == before.scoring,
                        "a failure of the recogniser judges nothing");
                listening_ = Listening::No;
            }
            return;
        }
        const bool final = message.method == "OnResult";
        const Examination seen = final ? examine(text) : Examination{alternativesOf(text).front(), false};
        require(results_->text == Utf8::shortened(seen.shown, SpeakingActivity::kShownResultCodePoints),
                "the match is shown as heard, else the best guess, shortened");

        host().runPostedTasks();
        const bool stoppedListening = !host().calledMethods().empty();
        if (!final) lastPartial_ = text;
        if (seen.matched) {
            answered_ = true;
            require(rightAnswers() == before.right + (before.scoring ? 1 : 0),
                    "a match scores once, if it may");
            require(stoppedListening == (listening_ == Listening::Held),
                    "a match stops the host listening while the button is held");
        } else {
            require(rightAnswers() == before.right, "no match, no score");
            require(stoppedListening == final, "a final result without a match stops the host listening");
            if (final) require(!bridge_->turn.scoring, "a final result without a match fails the item");
        }
        if (seen.matched || final) {
            listening_ = Listening::No;
            lastPartial_.reset();
        }
    }

    // Once the final result is no longer awaited, the last partial result heard is judged as one would be,
    // and the host, told to stop at the release, is told nothing. Whether one was judged.
    bool settleTheWait(int32_t rightBefore, bool scoringBefore) {
        if (listening_ != Listening::AwaitingFinal || engine_.time() < deadline_) return false;
        listening_ = Listening::No;
        const std::optional<std::string> heard = std::exchange(lastPartial_, std::nullopt);
        if (!heard || answered_ || listeningFor_ != practice_.itemsPresented) return false;
        host().runPostedTasks();
        require(host().calledMethods().empty(), "the last partial result is judged without telling the host");
        if (examine(*heard).matched) {
            answered_ = true;
            require(rightAnswers() == rightBefore + (scoringBefore ? 1 : 0),
                    "the last partial result heard scores once, if it may");
        } else {
            require(rightAnswers() == rightBefore, "no match, no score");
            require(!bridge_->turn.scoring, "the last partial result heard, without a match, fails");
        }
        return true;
    }

    // An answered item gives way to the next once its feedback has passed, and only then.
    void noteNextItem(int32_t itemsBefore, bool feedbackHasPassed) {
        if (practice_.itemsPresented == itemsBefore) {
            require(!answered_ || !feedbackHasPassed, "an answered item is followed by the next");
            return;
        }
        require(answered_ && practice_.itemsPresented == itemsBefore + 1,
                "only an answer brings the next item");
        require(bridge_->turn.scoring, "a new item scores again");
        answered_ = false;
    }

    // What the activity's rules make of a result: each alternative up to the first that names the item's
    // value in its category.
    Examination examine(std::string_view text) const {
        Examination seen;
        const ExerciseTurn& turn = bridge_->turn;
        const std::vector<std::string> alternatives = alternativesOf(text);
        require(HostCalls::splitAlternatives(text) == alternatives, "alternatives split at every '~'");
        seen.shown = alternatives.front();
        for (const std::string& alternative : alternatives) {
            if (CategoryReader::heard(turn.category, alternative) == turn.item.written) {
                seen.shown = alternative;
                seen.matched = true;
                break;
            }
        }
        return seen;
    }

    void checkScores() {
        require(engine_.log().errorCount() == 0, "nothing is logged as an error");
        int32_t presented = 0;
        for (const std::string& key : practice_.scores.keys()) {
            const CategoryScore* score = practice_.scores.find(key);
            require(score->rightFirstTry >= 0 && score->rightFirstTry <= score->presented,
                    "a category's right answers <= its items");
            presented += score->presented;
        }
        require(practice_.itemsPresented == presented, "the level's items are its categories' items");
    }

    int32_t rightAnswers() const {
        int32_t right = 0;
        for (const std::string& key : practice_.scores.keys())
            right += practice_.scores.find(key)->rightFirstTry;
        return right;
    }

    HeadlessHostActivity& host() { return static_cast<HeadlessHostActivity&>(engine_.host()); }
    // The press's or release's own call, run and forgotten: what a report makes the activity post is apart.
    void forgetHostCalls() {
        host().runPostedTasks();
        host().clear();
    }

    Practice practice_;
    Engine engine_;
    SpeakingActivity* bridge_ = nullptr;
    Label* results_ = nullptr;
    bool answered_ = false;
    Listening listening_ = Listening::No;
    int32_t listeningFor_ = 0;  // the item, by its count in the level, that the listening is for
    double deadline_ = 0;
    std::optional<std::string> lastPartial_;  // of the listening still open
};

}  // namespace
}  // namespace numerale

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace numerale;
    FuzzedDataProvider input(data, size);
    Practice practice;
    chooseLevel(practice, input);
    SpeakingSession session(std::move(practice), input.ConsumeIntegral<uint8_t>());
    for (size_t sent = 0; sent < kMostMessages && input.remaining_bytes() > 0; ++sent) {
        const Message& message = input.PickValueInArray(kMessages);
        session.send(message, input.ConsumeRandomLengthString());
        switch (input.ConsumeIntegralInRange<int>(0, 4)) {
            case 0:
                break;
            case 1:
                session.pause(kShortPause);
                break;
            case 2:
                session.pause(kPastAnyFeedback);
                break;
            case 3:
                session.press();
                break;
            default:
                session.release();
                break;
        }
    }
    return 0;
}
