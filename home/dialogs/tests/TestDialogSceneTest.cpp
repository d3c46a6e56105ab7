/*
 * Drives the dialog test scene through its samples and checks which dialog the container holds
 * after a press. The fixture switches the common design on, registers the templates, builds the
 * scene and waits for the container before a test body runs. Both tests press with ShowNext and
 * read the outcome back through Shown, so the scene is judged by what the container holds and not
 * by its own word alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/settings/AppSettings.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/dialogs/AlertDialog_Common.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "home/dialogs/QuestionDialog_Common.h"
#include "home/dialogs/RenameDialogs.h"
#include "home/dialogs/SimpleDialog_Common.h"
#include "home/dialogs/test/TestDialogScene.h"

namespace dirudu {
namespace {

using engine::Ref;

// The dialog test scene on a host with the phone, in the common design, once its dialog module
// is loaded.
class TestDialogSceneTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Start(true);
        // UseCommonDesign hands out a reference to a setting that outlives the test, so the old
        // value is kept here and put back in TearDown.
        m_Common = AppSettings::UseCommonDesign();
        AppSettings::UseCommonDesign() = true;
        DialogTemplates::Register();
        Scene = TestDialogScene::BuildScene();
        // Shown dereferences the container's instance unchecked, so no test may begin before it
        // exists.
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(DialogContainer::Instance()); }));
    }
    void TearDown() override {
        AppSettings::UseCommonDesign() = m_Common;
        SettingsFixture::TearDown();
    }
    Ref<BaseDialog> Shown() {
        Settle(2);
        return DialogContainer::Instance()->GetCurrentDialog();
    }

    Ref<TestDialogScene> Scene;

private:
    bool m_Common = false;
};

// Each press closes the sample on show and shows the next, of its class and label; after the
// tenth the first comes again.
TEST_F(TestDialogSceneTest, EachPressShowsTheNextSampleInTurnAndTheEleventhTheFirstAgain) {
    struct Sample {
        bool (*isClass)(const BaseDialog&);
        const char* label;
    };
    // typeid of a reference gives the dynamic type, so the match is exact: a class derived from
    // the expected one fails.
    const auto alert = [](const BaseDialog& d) { return typeid(d) == typeid(AlertDialog_Common); };
    const Sample samples[] = {
        {alert, ""},
        {alert, "GlassesTemperatureLevel3"},
        {alert, ""},
        {alert, "BatteryRed"},
        {[](const BaseDialog& d) { return typeid(d) == typeid(LaserLostDialog_Common); }, "LaserLost"},
        {[](const BaseDialog& d) { return typeid(d) == typeid(QuestionDialog_Common); }, "AppStore_GoToDownload"},
        {[](const BaseDialog& d) { return typeid(d) == typeid(MessageDialog_Common); }, ""},
        {[](const BaseDialog& d) { return typeid(d) == typeid(RenameGroupDialog_Common); }, ""},
        {[](const BaseDialog& d) { return typeid(d) == typeid(SimpleDialog_Common); }, "WidgetManager"},
        {alert, "IncomingCall"},
    };
    int previous = 0;
    for (int press = 0; press < 11; ++press) {
        // The table needs at least SAMPLE_COUNT rows. With ten, press 10 reads row 0 again.
        const Sample& sample = samples[press % TestDialogScene::SAMPLE_COUNT];
        Scene->ShowNext();
        Ref<BaseDialog> shown = Shown();
        ASSERT_TRUE(shown) << "press " << press;
        EXPECT_TRUE(sample.isClass(*shown)) << "press " << press << ": " << typeid(*shown).name();
        EXPECT_EQ(shown->Label(), sample.label) << "press " << press;
        EXPECT_EQ(shown->id, Scene->DialogID());
        // Zero means no dialog has been shown yet, so the first press has no predecessor to check.
        if (previous != 0) {
            EXPECT_FALSE(DialogContainer::Instance()->GetDialog(previous)) << "press " << press << " closed the one before";
        }
        previous = shown->id;
    }
    // The counter wraps along with the samples: eleven presses leave 11 - 10 = 1.
    EXPECT_EQ(Scene->Counter(), 1);
}

TEST_F(TestDialogSceneTest, APressAfterTheTimedSampleClosedItselfShowsTheNext) {
    // The seventh press lands on index 6 of the order above, the message dialog.
    for (int i = 0; i < 7; ++i) Scene->ShowNext();
    ASSERT_TRUE(Shown().As<MessageDialog_Common>());
    // At 60 steps a second this is four seconds, one more than the dialog stays up.
    Settle(4 * 60);
    EXPECT_FALSE(DialogContainer::Instance()->GetDialog(Scene->DialogID())) << "closed after 3 s";
    // DialogID still names the dialog that has gone, so this press has nothing left to close and
    // must still move on.
    Scene->ShowNext();
    EXPECT_TRUE(Shown().As<RenameGroupDialog_Common>());
}

}  // namespace
}  // namespace dirudu
