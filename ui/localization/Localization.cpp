#include "ui/localization/Localization.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/ui/text/Font.h"
#include "foundation/logging/ZVLogger.h"
#include "ui/localization/ILocalizationTarget.h"
#include "ui/localization/LanguageData.h"
#include "intake/JsonDepth.h"

namespace dirudu {
namespace {

const char* const s_LatinFont = "Fonts/SDF/Inter-VariableFont_slnt_wght SDF";
const char* const s_KoreanFont = "Fonts/SDF/NotoSansCJKkr-Regular SDF";

struct State {
    const LanguageData* current = nullptr;
    // Tables by the code asked for; the tables themselves never move, so references into them hold.
    std::map<std::string, std::unique_ptr<LanguageData>, std::less<>> tables;
    std::map<std::string, std::string, std::less<>> fontPaths{
        {"en", s_LatinFont}, {"zh", s_LatinFont}, {"ja", s_LatinFont}, {"ko", s_KoreanFont}, {"de", s_LatinFont}};
    std::map<std::string, engine::Ref<engine::Font>, std::less<>> fonts;
    // Removal during a refresh pass leaves a hole that the pass's end closes.
    std::vector<ILocalizationTarget*> targets;
    int walking = 0;
    bool holes = false;
};

State& S() {
    static State s_State;
    return s_State;
}

const std::string s_Empty;
const std::string s_FallBack = Localization::FALL_BACK_LANGUAGE_TYPE;

}  // namespace

void Localization::SetLanguage(std::string_view languageType) {
    std::string code(languageType);
    if (code.empty()) {
        ZVLogger::Error("Language type is null or empty, will use default");
        code = "en";
    }
    State& s = S();
    if (s.current != nullptr && s.current->languageType == code) return;
    const LanguageData* data = GetLanguageData(code);
    if (data == nullptr) {
        ZVLogger::Error("Get language data failed, language type = " + code);
        return;
    }
    s.current = data;
    UpdateLocalizationTargets();
}

const std::string& Localization::GetText(std::string_view languageKey) {
    if (languageKey.empty()) return s_Empty;
    State& s = S();
    if (s.current == nullptr) {
        SetLanguage(CurrentLanguageType());
        if (s.current == nullptr) {
            ZVLogger::Warning("Get localization text failed, language key = " + std::string(languageKey));
            return s_Empty;
        }
    }
    const auto found = s.current->dataDict.find(languageKey);
    if (found != s.current->dataDict.end()) return found->second;
    ZVLogger::Warning("Get localization text failed, language key = " + std::string(languageKey));
    return s_Empty;
}

const std::string& Localization::CurrentLanguageType() {
    const State& s = S();
    if (s.current != nullptr) return s.current->languageType;
    ZVLogger::Warning("Localization is not inited, please set language first!");
    return s_FallBack;
}

bool Localization::IsInited() { return S().current != nullptr; }

const LanguageData* Localization::GetLanguageData(const std::string& languageType) {
    State& s = S();
    if (const auto cached = s.tables.find(languageType); cached != s.tables.end()) return cached->second.get();
    const std::string path = std::string(DATA_PATH) + "/" + languageType;
    const engine::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) {
        ZVLogger::Error("No language data file exist at path:" + path);
        return nullptr;
    }
    const std::string text = asset->text();
    if (text.empty()) {
        ZVLogger::Error("Language data is null at path:" + path);
        return nullptr;
    }
    auto data = std::make_unique<LanguageData>();
    try {
        intake::ParseJson(text).get_to(*data);
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("Language data process failed, error: ") + error.what());
        return nullptr;
    }
    const LanguageData* table = data.get();
    s.tables.emplace(languageType, std::move(data));
    return table;
}

engine::Ref<engine::Font> Localization::GetTextMeshFont() {
    const std::string code = CurrentLanguageType();
    State& s = S();
    if (const auto cached = s.fonts.find(code); cached != s.fonts.end() && cached->second) return cached->second;
    auto row = s.fontPaths.find(code);
    if (row == s.fontPaths.end()) row = s.fontPaths.find(FALL_BACK_LANGUAGE_TYPE);
    engine::Ref<engine::Font> font = engine::Font::Load(row->second);
    if (!font) {
        ZVLogger::Error("Load text mesh font failed, the font of language type " + code + " could not be loaded: " +
                        row->second);
        return nullptr;
    }
    s.fonts[code] = font;
    return font;
}

void Localization::AddTarget(ILocalizationTarget* target) {
    State& s = S();
    if (target == nullptr || std::find(s.targets.begin(), s.targets.end(), target) != s.targets.end()) return;
    s.targets.push_back(target);
}

void Localization::RemoveTarget(ILocalizationTarget* target) {
    State& s = S();
    const auto found = std::find(s.targets.begin(), s.targets.end(), target);
    if (target == nullptr || found == s.targets.end()) return;
    if (s.walking > 0) {
        *found = nullptr;
        s.holes = true;
    } else {
        s.targets.erase(found);
    }
}

void Localization::UpdateLocalizationTargets() {
    State& s = S();
    struct Pass {
        State& s;
        explicit Pass(State& state) : s(state) { ++s.walking; }
        ~Pass() {
            if (--s.walking == 0 && s.holes) {
                std::erase(s.targets, nullptr);
                s.holes = false;
            }
        }
    } pass(s);
    // By index: targets added during the pass join it at the end.
    for (std::size_t i = 0; i < s.targets.size(); ++i)
        if (ILocalizationTarget* target = s.targets[i]) target->Onlocalization();
}

void Localization::Reset() {
    State& s = S();
    s.current = nullptr;
    s.tables.clear();
    s.fonts.clear();
    s.targets.clear();
    s.holes = false;
}

}  // namespace dirudu
