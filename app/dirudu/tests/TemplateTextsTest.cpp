#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <DiruduSourceDir.h>

#include "app/dirudu/Registrations.h"
#include "apps/browser/BrowserRegistrations.h"
#include "apps/media/windows/MediaTemplates.h"
#include "apps/photos/PhotoRegistrations.h"
#include "apps/riding/RidingRegistrations.h"
#include "apps/share/ShareRegistrations.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/render/TextMesh.h"
#include "engine/templates/Templates.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/ui/Text.h"
#include "framework/uikit/LocalizedText.h"
#include "framework/views/RootView.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/ImuCalibrationModule.h"
#include "home/dialogs/NotificationModule.h"
#include "home/dialogs/messages/MessageBoxTemplates.h"
#include "home/dialogs/tutorial/SimulateNativeAppWidgetContent.h"
#include "home/dialogs/tutorial/TutorialTemplates.h"
#include "home/frame/layout/FrameLayoutTemplates.h"
#include "home/frame/views/FrameViewTemplates.h"
#include "home/icons/AppIconFactory.h"
#include "home/icons/AppIconNotificationTag.h"
#include "home/icons/bundles/BundleTemplates.h"
#include "home/icons/groups/IconGroupTemplates.h"
#include "home/icons/links/RecommendLinksTemplates.h"
#include "home/icons/pages/PageTemplates.h"
#include "home/icons/storage/StorageTemplates.h"
#include "home/shell/features/FeatureWindows.h"
#include "home/shell/features/magnifier/MagnifierView.h"
#include "home/shell/features/mrlab/RURirWidgetBottomUI.h"
#include "home/shell/main/MainScene.h"
#include "home/shell/startup/StartupScenes.h"
#include "home/shell/startup/StartupTemplates.h"
#include "home/shell/statusbar/StatusBarTemplates.h"
#include "home/shell/wheel/WheelTemplates.h"
#include "home/shell/window/MovableWidgetTemplates.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationTargetBehaviour.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;

// The languages the home ships, each a table of keys and their texts.
struct Table {
    std::set<std::string> keys, texts;
};

std::map<std::string, Table> Tables() {
    std::map<std::string, Table> tables;
    for (const fs::directory_entry& file : fs::directory_iterator(fs::path(DIRUDU_SOURCE_DIR) / "assets" / "LocalizationFiles")) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        const nlohmann::json table = nlohmann::json::parse(in);
        Table& t = tables[file.path().stem().string()];
        for (const auto& entry : table.at("dataDict").items()) {
            t.keys.insert(entry.key());
            t.texts.insert(entry.value().get<std::string>());
        }
    }
    return tables;
}

// Texts a template shows as they stand, in every language, and why.
const std::map<std::string, const char*> kLiterals = {
    {"0.5x", "a playback speed, a number with its times sign"},
    {"0.75x", "a playback speed, a number with its times sign"},
    {"1x", "a playback speed, a number with its times sign"},
    {"1.5x", "a playback speed, a number with its times sign"},
    {"2x", "a playback speed, a number with its times sign"},
    {"YouTube", "the online-video service's own name, on its tab of the media centre"},
    {"CONtv", "a video channel's own name"},
    {"Bloody Disgusting", "a video channel's own name, as the live channels' records name it"},
    {"Album", "a tab of the photo gallery, named as the gallery's view names it"},
    {"Location", "a tab of the photo gallery, named as the gallery's view names it"},
    {"People", "a tab of the photo gallery, named as the gallery's view names it"},
    {"Cycling", "the riding application's label, which its page's title shows"},
    {"Mute", "the living window's volume hint, which the window writes itself (\"Unmute\" while muted)"},
};

// A text shown as it stands that is no word of a language: numbers, times, counts.
bool IsNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789:.,%+-/ ") == std::string::npos;
}

// The templates of the framework's views, the home and its windows, and the applications, as the
// simulator registers them at its start and as the media centre and the home's features do when
// they first open; answers their paths. The SDK's and the developer tools' own templates, which
// the templates here may build in, are registered too but not walked.
std::set<std::string> RegisterAllTemplates() {
    const std::vector<std::string> known = engine::Templates::Paths();
    RootView::RegisterTemplates();
    AppIconFactory::RegisterTemplates();
    IconGroupTemplates::Register();
    BundleTemplates::Register();
    RecommendLinksTemplates::Register();
    StorageTemplates::Register();
    StartupTemplates::RegisterTemplates();
    MovableWidgetTemplates::Register();
    MainScene::RegisterTemplates();
    StartupScenes::Register();
    DialogTemplates::Register();
    NotificationModule::RegisterTemplates();
    ImuCalibrationModule::RegisterTemplates();
    TutorialTemplates::Register();
    MessageBoxTemplates::Register();
    FeatureWindows::RegisterTemplates();
    PhotoRegistrations::RegisterTemplates();
    RidingRegistrations::RegisterTemplates();
    BrowserRegistrations::RegisterTemplates();
    ShareRegistrations::RegisterTemplates();
    FrameLayoutTemplates::Register();
    FrameViewTemplates::Register();
    PageTemplates::Register();
    StatusBarTemplates::Register();
    MediaTemplates::Register();
    WheelTemplates::Register();
    MagnifierView::RegisterTemplate();
    RURirWidgetBottomUI::RegisterTemplate();
    AppIconNotificationTag::RegisterTemplate();
    SimulateNativeAppWidgetContent::RegisterTemplate();
    const std::vector<std::string> ours = engine::Templates::Paths();
    // Again in the simulator's order, which adds the templates of the layers below.
    Registrations::RegisterStartup();
    MediaTemplates::Register();
    std::set<std::string> walked(ours.begin(), ours.end());
    for (const std::string& path : known) walked.erase(path);
    return walked;
}

// Every text element of every template is bound to a key that every shipped language's table
// holds, or shows the English table's text its template looked up, or is empty until its view
// fills it, or shows a number or one of the literals above.
TEST(TemplateTextsTest, EveryTextElementHasATextKeyOrAKnownLiteral) {
    engine::HostOptions options;
    options.assetsFolder = (fs::path(DIRUDU_SOURCE_DIR) / "assets").string();
    options.streamingAssetsFolder = options.assetsFolder;
    engine::Host host(options);
    engine::testing::LogCapture log;
    Localization::SetLanguage("en");
    LocalizedText::Register([](const std::string& key) { return Localization::GetText(key); });
    const std::set<std::string> walked = RegisterAllTemplates();
    const std::map<std::string, Table> tables = Tables();
    ASSERT_TRUE(tables.count("en"));
    ASSERT_GE(tables.size(), 2u);
    const Table& english = tables.at("en");
    int templates = 0, texts = 0, keyed = 0;
    std::set<std::string> literalsSeen;
    for (const std::string& path : walked) {
        const engine::Ref<engine::SceneObject> root = engine::Templates::Instantiate(path);
        if (!root) continue;
        ++templates;
        const auto check = [&](const engine::Ref<engine::SceneObject>& object, const std::string& text) {
            ++texts;
            const engine::Ref<LocalizationTargetBehaviour> target = object->GetComponent<LocalizationTargetBehaviour>();
            if (target && !target->languageKey.empty()) {
                ++keyed;
                for (const auto& [language, table] : tables)
                    EXPECT_TRUE(table.keys.count(target->languageKey))
                        << path << ": " << object->name() << " is bound to " << target->languageKey << ", which " << language
                        << ".json lacks";
                return;
            }
            if (kLiterals.count(text)) literalsSeen.insert(text);
            EXPECT_TRUE(text.empty() || IsNumber(text) || english.texts.count(text) || kLiterals.count(text))
                << path << ": " << object->name() << " shows \"" << text << "\" without a key";
        };
        for (const engine::Ref<engine::Text>& text : root->GetComponentsInChildren<engine::Text>(true))
            check(text->sceneObject(), text->text());
        for (const engine::Ref<engine::TextMesh>& text : root->GetComponentsInChildren<engine::TextMesh>(true))
            check(text->sceneObject(), text->text());
        engine::Object::DestroyImmediate(root);
    }
    // Every literal of the list is one a template shows: the list holds no leftovers.
    for (const auto& [literal, reason] : kLiterals)
        EXPECT_TRUE(literalsSeen.count(literal)) << "no template shows the literal \"" << literal << "\" (" << reason << ")";
    LocalizedText::Register(nullptr);
    Localization::Reset();
    EXPECT_GT(templates, 150) << "the walk reached the home's, the windows' and the applications' templates";
    EXPECT_GT(texts, 400) << "and their texts";
    EXPECT_GT(keyed, 50) << "many of them bound to keys";
}

}  // namespace
}  // namespace dirudu
