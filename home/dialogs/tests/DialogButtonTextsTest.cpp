/*
 * Checks that the captions on the alert and call buttons come out right in English and Chinese.
 * The shipped language tables are copied into a temporary assets folder that the host reads, and
 * the text lookup is connected to Localization as in the app. Each row then creates its dialog
 * afresh in each language and compares the caption found under the button with the expected words.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/tests/support/TempFolder.h"
#include "engine/ui/Text.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/AlertDialog_Common.h"
#include "home/dialogs/BaseDialog.h"
#include "home/dialogs/CallDialogs.h"
#include "home/dialogs/DialogTemplates.h"
#include "ui/localization/Localization.h"

#include <DiruduSourceDir.h>

namespace dirudu {
namespace {

using engine::Ref;

constexpr const char* kIcon = "Views/Dialogs/Icons/BatteryRed";

// The buttons the dialog views make of their templates name keys of the shipped language
// tables: a key missing there would show as the key itself on the button.
class DialogButtonTextsTest : public ::testing::Test {
protected:
    // Static because it runs while the fixture is still being constructed, to produce the host's
    // options. The tables have to be in the folder before the host starts with it.
    static engine::HostOptions Options(const engine::testing::TempFolder& folder) {
        std::filesystem::copy(std::filesystem::path(DIRUDU_SOURCE_DIR) / "assets" / "LocalizationFiles",
                              folder.path / "LocalizationFiles", std::filesystem::copy_options::recursive);
        engine::HostOptions options;
        options.assetsFolder = folder.path.string();
        return options;
    }
    void SetUp() override {
        // The language and its tables are shared by the whole process, so they are cleared both
        // before and after each test.
        Localization::Reset();
        // As the app registers it at start-up.
        LocalizedText::Register([](const std::string& key) { return Localization::GetText(key); });
        DialogTemplates::Register();
    }
    void TearDown() override {
        // The lookup calls into Localization, so it is disconnected before that is reset.
        LocalizedText::Register(nullptr);
        Localization::Reset();
    }

    // Must stay above m_Host: members are initialised in order of declaration, and the host's
    // options are built from this folder.
    engine::testing::TempFolder m_Assets;
    engine::Host m_Host{Options(m_Assets)};
};

TEST_F(DialogButtonTextsTest, TheAlertAndCallButtonsShowTheTextsOfTheShippedTables) {
    struct Case {
        const char* dialog;
        std::function<Ref<BaseDialog>()> create;
        const char* button;
        const char* english;
        const char* chinese;
    };
    // A dialog with two buttons to check has two rows, each creating its own copy. The conversion
    // to Ref<BaseDialog> gives the builders' different results one type.
    const Case cases[] = {
        {"low battery", [] { return Ref<BaseDialog>(LowBatteryDialog_Common::Builder().SetIcon(kIcon).Create()); },
         LowBatteryDialog_Common::GOT_IT_BUTTON, "Got it", "知道了"},
        {"laser lost", [] { return Ref<BaseDialog>(LaserLostDialog_Common::Builder().SetIcon(kIcon).Create()); },
         LaserLostDialog_Common::GOT_IT_BUTTON, "Got it", "知道了"},
        {"laser lost", [] { return Ref<BaseDialog>(LaserLostDialog_Common::Builder().SetIcon(kIcon).Create()); },
         LaserLostDialog_Common::DONT_SHOW_AGAIN_BUTTON, "Do not show again", "不再提示"},
        {"call", [] { return Ref<BaseDialog>(PhoneCallDialog::Builder().SetNumber("5550100").Create()); },
         PhoneCallDialog::ACCEPT_BUTTON, "Accept", "接受"},
        {"call", [] { return Ref<BaseDialog>(PhoneCallDialog::Builder().SetNumber("5550100").Create()); },
         PhoneCallDialog::DECLINE_BUTTON, "Decline", "拒绝"},
    };
    for (const char* language : {"en", "zh"}) {
        // Set before the dialogs are created, so that their captions are made in this language.
        Localization::SetLanguage(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + " " + c.dialog + " " + c.button);
            Ref<BaseDialog> dialog = c.create();
            ASSERT_TRUE(dialog);
            Ref<engine::Transform> button = dialog->transform()->Find(c.button);
            ASSERT_TRUE(button);
            Ref<engine::Transform> label = button->Find("Text");
            ASSERT_TRUE(label);
            EXPECT_EQ(label->sceneObject()->GetComponent<engine::Text>()->text(),
                      std::string(language) == "en" ? c.english : c.chinese);
            // The dialog is destroyed directly instead of closed, since the test runs no frames in
            // which a close could play out.
            engine::Object::Destroy(dialog->sceneObject());
        }
    }
}

}  // namespace
}  // namespace dirudu
