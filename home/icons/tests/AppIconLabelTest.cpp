#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/TextMesh.h"
#include "framework/applist/AppInfo.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/icons/AppIconLabelLocalizationTarget.h"
#include "phone/Phone.h"
#include "phone/PhoneControl.h"
#include "phone/app/PackageRegistry.h"
#include "ui/localization/Localization.h"

namespace dirudu {
namespace {

using engine::LogType;

class AppIconLabelTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Start(true);
        phone::PackageRecord record;
        record.packageName = "com.example.labels";
        record.label = "Notes";
        record.labels = {{"en", "Notes"}, {"de", "Notizen"}};
        Phone().Control().InstallPackage(record);
        Phone().Sync();
        Language("en");
    }
    void TearDown() override {
        Language("en");
        SettingsFixture::TearDown();
    }
    static void Language(const std::string& code) {
        SharedSettings::SetLanguage(code);
        Localization::SetLanguage(code);
    }
};

TEST_F(AppIconLabelTest, TheLabelFollowsEachLanguageChangeOnceAndALabellessObjectSwitchesItOff) {
    engine::Ref<engine::SceneObject> icon = engine::SceneObject::Create("Label");
    engine::Ref<engine::TextMesh> text = icon->AddComponent<engine::TextMesh>();
    engine::Ref<AppIconLabelLocalizationTarget> target = icon->AddComponent<AppIconLabelLocalizationTarget>();
    target->appInfo = std::make_shared<AppInfo>("Notes", "com.example.labels");
    ASSERT_EQ(target->m_TxtPro.Get(), text.Get());

    Language("de");
    EXPECT_EQ(text->text(), "Notizen");
    EXPECT_EQ(target->appInfo->label, "Notizen");
    EXPECT_TRUE(text->font()) << "the language's font";

    text->SetText("kept");
    target->SetEnabled(false);
    target->SetEnabled(true);
    EXPECT_EQ(text->text(), "kept") << "enabled again in the same language: no refresh";
    Language("en");
    EXPECT_EQ(text->text(), "Notes");

    engine::Ref<AppIconLabelLocalizationTarget> bare =
        engine::SceneObject::Create("Bare")->AddComponent<AppIconLabelLocalizationTarget>();
    Settle(1);
    EXPECT_FALSE(bare->enabled());
    EXPECT_EQ(Log().Count(LogType::Error, "[AppIconLabelLocalizationTarget] No TextMeshPro component!"), 1);
    Language("de");
    EXPECT_EQ(Log().Count(LogType::Error, "[AppIconLabelLocalizationTarget] No TextMeshPro component!"), 1);
}

}  // namespace
}  // namespace dirudu
