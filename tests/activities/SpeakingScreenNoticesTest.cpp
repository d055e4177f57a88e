/*
 * Checks when the microphone dialog and the alert show, close and stay closed. open() builds bare
 * objects with the two components and runs one frame, in which the first permission check is made;
 * the tests then change the permission on the fixture's device and step frames to let the
 * components see it. A device state meant for the start must therefore be set before open().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "activities/MicrophoneNotice.h"
#include "activities/MicrophonePermission.h"
#include "content/Practice.h"
#include "platform/engine/time/Easing.h"
#include "platform/widgets/Label.h"
#include "support/EngineFixture.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;

constexpr const char* kMicrophone = "android.permission.RECORD_AUDIO";

// The permission dialog, the alert with its message and button, and the instruction by the speech button.
class SpeakingScreenNotices : public ::testing::Test {
  protected:
    Practice practice;

    void open() {
        fixture.show("vorbeste", [this](Engine& engine) {
            dialog = engine.createObject("Dialog");
            dialog.setActive(false);
            // The check sits on an object of its own, because it has to go on while the dialog is
            // inactive: a permission granted after the dialog was put aside must still end it.
            checker = engine.createObject("Checker");
            checker.addComponent<MicrophonePermission>().dialog = dialog;

            alert = engine.createObject("Alert");
            MicrophoneNotice& texts = alert.addComponent<MicrophoneNotice>();
            texts.messageLabel = engine.createObject("Msg", alert).addComponent<Label>();
            texts.buttonLabel = engine.createObject("Btn", alert).addComponent<Label>();
        });
        fixture.step();
    }

    // Null once the check has ended and removed its component; the tests read that as the sign
    // that it is over, so look before using the pointer.
    MicrophonePermission* check() { return checker.getComponent<MicrophonePermission>(); }

    EngineFixture fixture;
    ObjectRef dialog;
    ObjectRef checker;
    ObjectRef alert;
};

TEST_F(SpeakingScreenNotices, TheDialogStaysUntilThePermissionIsGrantedThenTheCheckStops) {
    open();
    EXPECT_TRUE(dialog.activeSelf());
    check()->askPermission();
    EXPECT_THAT(fixture.device().permissionRequests(), ElementsAre(kMicrophone));
    // Asking is not enough: with no grant, further frames leave the dialog open.
    fixture.step(3);
    EXPECT_TRUE(dialog.activeSelf());

    fixture.device().grant(kMicrophone);
    fixture.step();
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_EQ(check(), nullptr);
    // Nothing checks any more: a revoked permission does not bring the dialog back.
    fixture.device().revoke(kMicrophone);
    fixture.step();
    EXPECT_FALSE(dialog.activeSelf());
}

TEST_F(SpeakingScreenNotices, PutAsideTheDialogClosesAndStaysClosedWhileThePermissionIsMissing) {
    open();
    alert.setParent(dialog);
    dialog.addComponent<MicrophoneNotice>();
    check()->putAside();
    // The closing is animated, so the time runs 0.1 s past its end before the dialog is looked at.
    fixture.advance(AlertPanel::kCloseSeconds + 0.1);
    EXPECT_FALSE(dialog.activeSelf());
    fixture.step(5);
    EXPECT_FALSE(dialog.activeSelf()) << "not shown again, not even at scale 0";
    // The check outlives the closed dialog and goes only with the grant below.
    ASSERT_NE(check(), nullptr);
    fixture.device().grant(kMicrophone);
    fixture.step();
    EXPECT_EQ(check(), nullptr);
}

TEST_F(SpeakingScreenNotices, WithThePermissionAlreadyGrantedTheDialogNeverShows) {
    fixture.device().grant(kMicrophone);
    open();
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_EQ(check(), nullptr);
}

TEST_F(SpeakingScreenNotices, TheAlertAsksForTheMicrophoneEachTimeItShowsAndClosesWithABounce) {
    open();
    EXPECT_EQ(fixture.text("Msg"),
              "Această activitate are nevoie de microfon pentru a funcționa corect.\nTe rugăm să ne acorzi "
              "permisiunea!");
    EXPECT_EQ(fixture.text("Btn"), "Am înțeles");

    alert.getComponent<MicrophoneNotice>()->close();
    fixture.step(12);  // 0.2 s: half way, out-bounced
    // The scale falls from 1 by the eased share of the time. With the usual out-bounce curve, half
    // the time gives about 0.766, so the scale is near 0.234.
    EXPECT_NEAR(alert.scale().x, 1.0f - Easing::apply(Ease::OutBounce, 0.5f), 1e-3f);
    EXPECT_TRUE(alert.activeSelf());
    // 0.2 s and 0.25 s make 0.45 s, just past the 0.4 s that the closing takes.
    fixture.advance(0.25);
    EXPECT_EQ(alert.scale(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(alert.activeSelf());

    // The closing left the alert at scale 0, so the scale is put back by hand. No frame runs
    // between the activation and the last check: the message must be written by the activation
    // itself, not by a later update.
    alert.child("Msg").getComponent<Label>()->text = "";
    alert.setScale({1, 1, 1});
    alert.setActive(true);
    EXPECT_EQ(fixture.text("Msg"), Languages::romanian().text(MicrophoneNotice::kMessage));
}

}  // namespace
}  // namespace numerale
