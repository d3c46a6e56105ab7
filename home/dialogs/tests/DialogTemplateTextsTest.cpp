#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/render/TextMesh.h"
#include "engine/templates/Templates.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/ui/Text.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/ImuCalibrationModule.h"
#include "home/dialogs/NotificationModule.h"
#include "home/dialogs/messages/MessageBoxTemplates.h"
#include "home/dialogs/tutorial/TutorialTemplates.h"
#include "framework/uikit/LocalizedText.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationTargetBehaviour.h"
#include <DiruduSourceDir.h>

namespace dirudu {
namespace {

// The English table's keys and texts.
void EnglishTable(std::set<std::string>& keys, std::set<std::string>& texts) {
    std::ifstream in(std::filesystem::path(DIRUDU_SOURCE_DIR) / "assets" / "LocalizationFiles" / "en.json");
    const nlohmann::json table = nlohmann::json::parse(in);
    for (const auto& entry : table.at("dataDict").items()) {
        keys.insert(entry.key());
        texts.insert(entry.value().get<std::string>());
    }
}

// A text a view may show as it stands: numbers and times, which are no words of a language.
bool IsNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789:.,%+- ") == std::string::npos;
}

// Every text element of every view of the dialogs, the notices, the message box and the tutorial
// is bound to a key of the language table, or shows the table's text its template looked up, or is
// empty until its view fills it, or shows a number.
TEST(DialogTemplateTextsTest, EveryTextElementHasATextKeyOrTheTablesText) {
    engine::HostOptions options;
    options.assetsFolder = (std::filesystem::path(DIRUDU_SOURCE_DIR) / "assets").string();
    engine::Host host(options);
    engine::testing::LogCapture log;
    Localization::SetLanguage("en");
    LocalizedText::Register([](const std::string& key) { return Localization::GetText(key); });
    const std::vector<std::string> known = engine::Templates::Paths();
    const std::set<std::string> before(known.begin(), known.end());
    DialogTemplates::Register();
    NotificationModule::RegisterTemplates();
    ImuCalibrationModule::RegisterTemplates();
    TutorialTemplates::Register();
    MessageBoxTemplates::Register();
    std::set<std::string> keys, tableTexts;
    EnglishTable(keys, tableTexts);
    int templates = 0, texts = 0;
    for (const std::string& path : engine::Templates::Paths()) {
        if (before.count(path)) continue;
        const engine::Ref<engine::SceneObject> root = engine::Templates::Instantiate(path);
        if (!root) continue;
        ++templates;
        const auto check = [&](const engine::Ref<engine::SceneObject>& object, const std::string& text) {
            ++texts;
            const engine::Ref<LocalizationTargetBehaviour> target = object->GetComponent<LocalizationTargetBehaviour>();
            if (target && !target->languageKey.empty()) {
                EXPECT_TRUE(keys.count(target->languageKey))
                    << path << ": " << object->name() << " is bound to the unknown key " << target->languageKey;
                return;
            }
            EXPECT_TRUE(text.empty() || IsNumber(text) || tableTexts.count(text))
                << path << ": " << object->name() << " shows \"" << text << "\" without a key";
        };
        for (const engine::Ref<engine::Text>& text : root->GetComponentsInChildren<engine::Text>(true))
            check(text->sceneObject(), text->text());
        for (const engine::Ref<engine::TextMesh>& text : root->GetComponentsInChildren<engine::TextMesh>(true))
            check(text->sceneObject(), text->text());
        engine::Object::DestroyImmediate(root);
    }
    LocalizedText::Register(nullptr);
    Localization::Reset();
    EXPECT_GT(templates, 40) << "the walk reached the views";
    EXPECT_GT(texts, 80) << "and their texts";
}

}  // namespace
}  // namespace dirudu
