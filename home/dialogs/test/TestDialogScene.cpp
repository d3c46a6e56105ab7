/*
 * Sets up what the dialogs need and then steps through the samples by hand. Start launches the
 * Open coroutine, while Update polls the Home button on its own and calls ShowNext. The state
 * between two presses is m_DialogID, the sample to close next, and m_Counter, the sample to show
 * next. Nothing is shown until the first press.
 */
#include "home/dialogs/test/TestDialogScene.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "foundation/text/StringUtility.h"
#include "framework/modules/ModuleManager.h"
#include "framework/settings/SettingsManager.h"
#include "framework/settings/SharedSettings.h"
#include "home/dialogs/AlertDialog_Common.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogModule.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "home/dialogs/QuestionDialog_Common.h"
#include "home/dialogs/RenameDialogs.h"
#include "home/dialogs/SimpleDialog_Common.h"
#include "sdk/input/ZVInput.h"
#include "ui/localization/Localization.h"
#include "ui/themes/ThemeManager.h"

namespace dirudu {
namespace {

std::string Text(const char* key) { return Localization::GetText(key); }

// 0 stands for no dialog, which is also what m_DialogID starts with.
int IdOf(const engine::Ref<BaseDialog>& dialog) { return dialog ? dialog->id : 0; }

}  // namespace

engine::Ref<TestDialogScene> TestDialogScene::BuildScene() {
    return engine::SceneObject::Create("TestDialogScene")->AddComponent<TestDialogScene>();
}

void TestDialogScene::Start() { StartCoroutine(Open()); }

engine::Routine TestDialogScene::Open() {
    // The settings are initialised before the theme is read from SharedSettings below.
    if (engine::Ref<SettingsManager> settings = SettingsManager::Instance()) settings->Init();
    // The rest waits here until the themes are loaded, so SetTheme has them and the dialog module
    // comes up with the theme already chosen. Update may run in the meantime, so a press of Home
    // can come before the module is there.
    co_await ThemeManager::Instance().LoadAsync();
    ThemeManager::Instance().SetTheme(SharedSettings::Theme());
    if (engine::Ref<ModuleManager> modules = ModuleManager::Instance()) modules->LoadModule<DialogModule>();
}

void TestDialogScene::Update() {
    if (ZVInput::GetButtonDown(ControllerButton::HOME)) ShowNext();
}

void TestDialogScene::ShowNext() {
    // A sample with a timeout may have closed by itself before this press; its id is passed all
    // the same.
    if (engine::Ref<DialogContainer> container = DialogContainer::Instance()) container->CloseDialog(m_DialogID);
    m_DialogID = ShowSample(m_Counter);
    // Wraps after the last sample: (9 + 1) % 10 is 0. The counter moves on even if no dialog was
    // made and the id is 0.
    m_Counter = (m_Counter + 1) % SAMPLE_COUNT;
}

int TestDialogScene::ShowDialog(const std::string& iconPath, const std::string& title, const std::string& message,
                                DialogPriority priority, const std::string& label) {
    // With a timeout of -1 the alert does not close by itself; it stays until something closes it.
    return IdOf(AlertDialog_Common::Builder()
                    .SetIcon(iconPath)
                    .SetTitle(title)
                    .SetMessage(message)
                    .SetPriority(priority)
                    .SetAliveTimeout(-1.0f)
                    .SetLabel(label)
                    .Create());
}

// Returns the id of the new dialog, or 0. Indexes 0 to 8 have a case of their own; 9 takes the
// default, as would any index out of range.
int TestDialogScene::ShowSample(int index) {
    switch (index) {
        case 0:
            return ShowDialog("Views/Dialogs/Icons/GlassesTemperatureYellow", Text("dialog_glasses_temper_level2_title"),
                              Text("dialog_temper_level2"), DialogPriority::PRIORITY_0, "");
        case 1:
            // Unlike sample 0, this one formats a number into its localised text and has a label
            // and a higher-numbered priority.
            return ShowDialog("Views/Dialogs/Icons/GlassesTemperatureRed", Text("dialog_glasses_temper_level3_title"),
                              StringUtility::Format(Text("dialog_temper_level3"), 5), DialogPriority::PRIORITY_7,
                              "GlassesTemperatureLevel3");
        case 2: {
            std::string message = Text("dialog_message_low_battery_message");
            // Takes out the line breaks that the localised text may carry, so it wraps by width
            // alone. Nothing is put in their place: "a\nb" becomes "ab".
            std::erase_if(message, [](char c) { return c == '\n' || c == '\r'; });
            return IdOf(AlertDialog_Common::Builder()
                            .SetIcon("Views/Dialogs/Icons/BatteryYellow")
                            .SetTitle(Text("dialog_message_low_battery_title"))
                            .SetMessage(message)
                            .SetAliveTimeout(-1.0f)
                            .Create());
        }
        case 3:
            // Sets no priority, so the builder's default applies, as in sample 2. Line breaks in
            // the text are kept here.
            return IdOf(AlertDialog_Common::Builder()
                            .SetIcon("Views/Dialogs/Icons/BatteryRed")
                            .SetTitle(Text("dialog_low_battery_fatal_title"))
                            .SetMessage(StringUtility::Format(Text("dialog_low_battery_fatal_messge"), 5))
                            .SetLabel("BatteryRed")
                            .SetAliveTimeout(-1.0f)
                            .Create());
        case 4:
            // Both button actions are given but do nothing, so the sample shows the buttons
            // without any effect of their own.
            return IdOf(LaserLostDialog_Common::Builder()
                            .SetIcon("Views/Dialogs/Icons/LaserLost")
                            .SetTitle(Text("dialog_laser_lost_title"))
                            .SetMessage(Text("dialog_laser_lost_message"))
                            .SetAliveTimeout(-1.0f)
                            .SetOnDontShowAgainAction([] {})
                            .SetOnGotItAction([] {})
                            .SetLabel("LaserLost")
                            .Create());
        // The three strings are localisation keys, which goes with the true at the end; finished
        // text is passed with false.
        case 5: {
            // Labelled only once it is in the container, so it is placed as an unlabelled one.
            engine::Ref<QuestionDialog_Common> dialog =
                QuestionDialog_Common::Builder()
                    .SetTextContent("dialog_appstore_forward_message", "common_confirm", "common_cancel", true)
                    .SetOnConfirm([] {})
                    .Create();
            // Create can come back empty, so the label is set only on a dialog that exists.
            if (dialog) dialog->SetLabel("AppStore_GoToDownload");
            return IdOf(dialog);
        }
        case 6:
            // Closes by itself after 3 s, unlike the alerts above, so the next press may come when
            // it is already gone.
            return IdOf(
                MessageDialog_Common::Builder().SetMessage(Text("dialog_appstore_google_play_not_installed")).SetAliveTimeout(3.0f).Create());
        case 7:
            // The text is a literal, not a key, and the confirmed name is dropped.
            return IdOf(RenameGroupDialog_Common::Builder().SetText("GROUP NAME").SetOnConfirm([](const std::string&) {}).Create());
        case 8:
            // Another timed sample, with 3 formatted into its message; it leaves after 3.82 s if
            // no press comes first.
            return IdOf(SimpleDialog_Common::Builder()
                            .SetIcon("Views/Dialogs/Icons/AppLimit")
                            .SetMessage(StringUtility::Format(Text("dialog_app_limit_message_param_1"), 3))
                            .SetAliveTimeout(3.82f)
                            .SetLabel("WidgetManager")
                            .Create());
        default:
            // Sample 9, the last before the counter wraps. It stays, as the timeout is -1.
            return IdOf(AlertDialog_Common::Builder()
                            .SetIcon("Views/Dialogs/Icons/IncomingCall")
                            .SetTitle(Text("dialog_incoming_call_title"))
                            .SetMessage(Text("dialog_incoming_call_message"))
                            .SetLabel("IncomingCall")
                            .SetAliveTimeout(-1.0f)
                            .Create());
    }
}

}  // namespace dirudu
