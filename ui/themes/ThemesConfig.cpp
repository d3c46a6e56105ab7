/*
 * Turns a JSON theme list into ThemeData objects held by a ThemesConfig. LoadResource parses the
 * bytes and hands the document to FromJson, which builds a theme for each usable list item and
 * passes its entries to a single EntryReader. The reader finds an entry's concrete type by trying
 * casts, fills a copy from the fields present and writes the copy back. Helpers report bad input
 * by throwing, and FromJson catches that around each entry, so the rest of the theme still loads.
 * The reader's sprite cache serves all themes of one FromJson call.
 */
#include "ui/themes/ThemesConfig.h"

#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/text/Font.h"
#include "foundation/logging/ZVLogger.h"
#include "ui/themes/ButtonData.h"
#include "ui/themes/ColorData.h"
#include "ui/themes/ColorsData.h"
#include "ui/themes/DiruduThemeData.h"
#include "ui/themes/ExampleThemeData.h"
#include "ui/themes/ImageData.h"
#include "ui/themes/InputFieldData.h"
#include "ui/themes/SpriteRendererData.h"
#include "ui/themes/TextData.h"
#include "intake/JsonDepth.h"

namespace dirudu {
namespace {

using nlohmann::json;

// Matches the kind exactly, case included. Any other text gives null, which FromJson tests before
// it uses the theme.
std::shared_ptr<ThemeData> MakeTheme(const std::string& kind) {
    if (kind == "DiruduThemeData") return std::make_shared<DiruduThemeData>();
    if (kind == "ExampleThemeData") return std::make_shared<ExampleThemeData>();
    return nullptr;
}

// Gives 0 to 15 for one hexadecimal digit of either case and throws for any other character.
// ReadColor relies on that throw for its own format errors too.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::runtime_error("a colour is \"#RRGGBB\" or \"#RRGGBBAA\"");
}

engine::Color ReadColor(const json& value) {
    const std::string text = value.get<std::string>();
    // 'x' is no hexadecimal digit, so this call does nothing but throw the colour format error.
    // The length check comes first, which makes text[0] and the digit pairs below valid to index.
    if (text.size() != 7 && text.size() != 9) Hex('x');
    if (text[0] != '#') Hex('x');
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Seven characters give i = 0 to 2, nine give i = 0 to 3. For "#FF8000" the pairs are 255, 128
    // and 0, which become 1.0, about 0.502 and 0.0, while alpha keeps its starting 1.0.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i)
        channels[i] = static_cast<float>(Hex(text[1 + i * 2]) * 16 + Hex(text[2 + i * 2])) / 255.0f;
    return {channels[0], channels[1], channels[2], channels[3]};
}

// Compares the text with the listed names exactly, case included. A value that is not a string
// throws from get and an unlisted name throws at the end, so no default is substituted.
template <class Enum>
Enum ReadEnum(const json& value, std::initializer_list<std::pair<const char*, Enum>> names) {
    const std::string name = value.get<std::string>();
    for (const auto& [text, item] : names)
        if (name == text) return item;
    throw std::runtime_error("unknown value \"" + name + "\"");
}

// Reads the theme entries of one config, sharing one sprite per resource path.
class EntryReader {
public:
    void Read(ThemeData& theme, const std::string& entryName, const json& value) {
        if (theme.GetFlag(entryName)) {
            if (!theme.SetFlag(entryName, value.get<bool>())) throw std::runtime_error("not a flag");
            return;
        }
        ThemeEntry* entry = theme.GetEntry<ThemeEntry>(entryName);
        if (entry == nullptr) throw std::runtime_error("the theme kind has no such entry");
        if (!value.is_object()) throw std::runtime_error("an entry is an object of its fields");
        // The most derived kinds first: a button and an input field are images too.
        if (!(Apply<ButtonData>(entry, value) || Apply<InputFieldData>(entry, value) ||
              Apply<ImageData>(entry, value) || Apply<ColorData>(entry, value) || Apply<ColorsData>(entry, value) ||
              Apply<SpriteRendererData>(entry, value) || Apply<TextData>(entry, value)))
            throw std::runtime_error("the entry's kind cannot be read");
    }

private:
    // Reads into a copy, so a bad field leaves the whole entry at its earlier values.
    template <class T>
    bool Apply(ThemeEntry* entry, const json& value) {
        T* typed = dynamic_cast<T*>(entry);
        if (typed == nullptr) return false;
        T copy = *typed;
        Fill(copy, value);
        *typed = copy;
        return true;
    }

    // In the Fill overloads a missing key leaves its member alone. The contains test has to come
    // before operator[], because on a const json that operator must not be given an absent key.
    void Fill(ColorData& data, const json& value) {
        if (value.contains("color")) data.color = ReadColor(value["color"]);
    }
    void Fill(ColorsData& data, const json& value) {
        if (value.contains("colors")) data.colors = ReadBlock(value["colors"], data.colors);
    }
    void Fill(ImageData& data, const json& value) {
        // A JSON null counts as present for contains, and ReadSprite and ReadMaterial turn it into
        // an empty Ref. So null clears the member, while a missing key keeps it.
        if (value.contains("sourceImage")) data.sourceImage = ReadSprite(value["sourceImage"]);
        if (value.contains("material")) data.material = ReadMaterial(value["material"]);
        if (value.contains("color")) data.color = ReadColor(value["color"]);
        if (value.contains("type"))
            data.type = ReadEnum<engine::Image::Type>(value["type"], {{"Simple", engine::Image::Type::Simple},
                                                                      {"Sliced", engine::Image::Type::Sliced},
                                                                      {"Tiled", engine::Image::Type::Tiled},
                                                                      {"Filled", engine::Image::Type::Filled}});
        if (value.contains("setNativeSize")) data.setNativeSize = value["setNativeSize"].get<bool>();
    }
    void Fill(ButtonData& data, const json& value) {
        // The cast picks the ImageData overload; without it this call would resolve to the
        // ButtonData overload again and recurse without end.
        Fill(static_cast<ImageData&>(data), value);
        using Transition = engine::Selectable::Transition;
        if (value.contains("transition"))
            data.transition = ReadEnum<Transition>(value["transition"], {{"None", Transition::None},
                                                                         {"ColorTint", Transition::ColorTint},
                                                                         {"SpriteSwap", Transition::SpriteSwap},
                                                                         {"Animation", Transition::Animation}});
        if (value.contains("colors")) data.colors = ReadBlock(value["colors"], data.colors);
        if (const auto state = value.find("spriteState"); state != value.end()) {
            const auto sprite = [&](const char* name, engine::Ref<engine::Sprite>& out) {
                if (state->contains(name)) out = ReadSprite((*state)[name]);
            };
            sprite("highlightedSprite", data.spriteState.highlightedSprite);
            sprite("pressedSprite", data.spriteState.pressedSprite);
            sprite("selectedSprite", data.spriteState.selectedSprite);
            sprite("disabledSprite", data.spriteState.disabledSprite);
        }
    }
    void Fill(InputFieldData& data, const json& value) {
        Fill(static_cast<ImageData&>(data), value);
        if (value.contains("selectionColor")) data.selectionColor = ReadColor(value["selectionColor"]);
    }
    void Fill(SpriteRendererData& data, const json& value) {
        if (value.contains("sprite")) data.sprite = ReadSprite(value["sprite"]);
        if (value.contains("material")) data.material = ReadMaterial(value["material"]);
        if (value.contains("color")) data.color = ReadColor(value["color"]);
        if (value.contains("drawMode"))
            data.drawMode = ReadEnum<engine::SpriteDrawMode>(value["drawMode"],
                                                             {{"Simple", engine::SpriteDrawMode::Simple},
                                                              {"Sliced", engine::SpriteDrawMode::Sliced},
                                                              {"Tiled", engine::SpriteDrawMode::Tiled}});
    }
    void Fill(TextData& data, const json& value) {
        if (value.contains("font")) {
            const std::string name = value["font"].get<std::string>();
            // The font may be assigned before it is tested because data is Apply's copy: the throw
            // drops that copy and the entry keeps its earlier font.
            data.font = engine::Font::Load(name);
            if (!data.font) throw std::runtime_error("no font " + name);
        }
        if (value.contains("fontSize")) data.fontSize = value["fontSize"].get<int>();
        if (value.contains("fontStyle"))
            data.fontStyle = ReadEnum<engine::FontStyle>(value["fontStyle"], {{"Normal", engine::FontStyle::Normal},
                                                                              {"Bold", engine::FontStyle::Bold},
                                                                              {"Italic", engine::FontStyle::Italic},
                                                                              {"BoldAndItalic", engine::FontStyle::BoldAndItalic}});
        if (value.contains("color")) data.color = ReadColor(value["color"]);
        if (value.contains("material")) data.material = ReadMaterial(value["material"]);
    }

    // The block arrives by value with the entry's present colours, and the changed copy is
    // returned. A value of {"pressedColor": "#000000"} therefore replaces that one colour and
    // keeps the other four, the multiplier and the fade time.
    static engine::ColorBlock ReadBlock(const json& value, engine::ColorBlock block) {
        const auto color = [&](const char* name, engine::Color& out) {
            if (value.contains(name)) out = ReadColor(value[name]);
        };
        color("normalColor", block.normalColor);
        color("highlightedColor", block.highlightedColor);
        color("pressedColor", block.pressedColor);
        color("selectedColor", block.selectedColor);
        color("disabledColor", block.disabledColor);
        if (value.contains("colorMultiplier")) block.colorMultiplier = value["colorMultiplier"].get<float>();
        if (value.contains("fadeDuration")) block.fadeDuration = value["fadeDuration"].get<float>();
        return block;
    }

    // A resource path, or {"path": ..., "border": [left, bottom, right, top], "pixelsPerUnit": n}.
    engine::Ref<engine::Sprite> ReadSprite(const json& value) {
        if (value.is_null()) return nullptr;
        const std::string path = value.is_object() ? value.at("path").get<std::string>() : value.get<std::string>();
        engine::Vector4 border;
        float pixelsPerUnit = 100.0f;
        if (value.is_object()) {
            // Only the object form can change the border and pixelsPerUnit; a plain path keeps the
            // initial values above. The at calls throw when the border is not an array or has
            // fewer than four elements.
            if (const auto b = value.find("border"); b != value.end())
                border = {b->at(0).get<float>(), b->at(1).get<float>(), b->at(2).get<float>(), b->at(3).get<float>()};
            pixelsPerUnit = value.value("pixelsPerUnit", pixelsPerUnit);
        }
        // The key is the text of the whole value, not just the path, since border and
        // pixelsPerUnit shape the sprite as well: one picture with two borders gives two sprites.
        // json keeps object keys sorted, so the order of fields in the document does not matter,
        // but a plain path and an object holding just that path are separate keys.
        const std::string key = value.dump();
        if (const auto cached = m_Sprites.find(key); cached != m_Sprites.end() && cached->second) return cached->second;
        const engine::Ref<engine::Texture2D> texture = engine::Resources::Load<engine::Texture2D>(path);
        if (!texture) throw std::runtime_error("no picture " + path);
        engine::Ref<engine::Sprite> sprite =
            engine::Sprite::Create(texture, engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                                                         static_cast<float>(texture->height())),
                                   engine::Vector2(0.5f, 0.5f), pixelsPerUnit, border);
        if (!sprite) throw std::runtime_error("the sprite of " + path + " is refused");
        sprite->SetName(path);
        // Stored only once creation has succeeded, so a path that failed is tried again when
        // another entry names it.
        m_Sprites[key] = sprite;
        return sprite;
    }

    // {"shader": name}.
    static engine::Ref<engine::Material> ReadMaterial(const json& value) {
        if (value.is_null()) return nullptr;
        const std::string name = value.at("shader").get<std::string>();
        const engine::Ref<engine::Shader> shader = engine::Shader::Find(name);
        if (!shader) throw std::runtime_error("no shader " + name);
        // Made anew on each call, so two entries naming the same shader do not share a material
        // the way they share sprites.
        return engine::Object::New<engine::Material>(shader);
    }

    std::map<std::string, engine::Ref<engine::Sprite>> m_Sprites;
};

}  // namespace

engine::Ref<ThemesConfig> ThemesConfig::FromJson(const json& document) {
    engine::Ref<ThemesConfig> config = engine::Object::New<ThemesConfig>();
    // find is used only on an object; any other document takes end() and ends in the same branch
    // as a missing or non-array themeList. The caller then gets a config with an empty list, not
    // null.
    const auto list = document.is_object() ? document.find("themeList") : document.end();
    if (list == document.end() || !list->is_array()) {
        ZVLogger::Error("[ThemesConfig] The config has no themeList.");
        return config;
    }
    EntryReader reader;
    for (const json& item : *list) {
        const std::string name = item.is_object() ? item.value("name", std::string()) : std::string();
        const std::string kind = item.is_object() ? item.value("kind", std::string()) : std::string();
        std::shared_ptr<ThemeData> theme = MakeTheme(kind);
        if (name.empty() || !theme) {
            ZVLogger::Error("[ThemesConfig] A theme without a name or of an unknown kind is left out: " + item.dump());
            continue;
        }
        theme->SetName(name);
        // A theme without an entries object is still added and keeps the values it was constructed
        // with.
        if (const auto entries = item.find("entries"); entries != item.end() && entries->is_object()) {
            for (auto it = entries->begin(); it != entries->end(); ++it) {
                // The try sits inside the loop so that after a bad entry is logged the next one is
                // still read. JSON type errors are caught here as well, since the library's
                // exceptions derive from std::exception.
                try {
                    reader.Read(*theme, it.key(), it.value());
                } catch (const std::exception& error) {
                    ZVLogger::Error("[ThemesConfig] The entry " + it.key() + " of the theme " + name +
                                    " is left at its earlier value: " + error.what());
                }
            }
        }
        config->themeList.push_back(std::move(theme));
    }
    return config;
}

std::vector<std::string> ThemesConfig::ResourceExtensions() { return {".json"}; }

engine::Ref<engine::Object> ThemesConfig::LoadResource(const std::string& path, std::vector<std::uint8_t> bytes) {
    const json document = intake::TryParseJson(intake::AsText(bytes.data(), bytes.size()));
    // Text that does not parse gives null, whereas valid JSON of the wrong shape gives a config
    // with no themes, so a caller has two outcomes to tell apart.
    if (document.is_discarded()) {
        ZVLogger::Error("[ThemesConfig] " + path + " is not valid JSON.");
        return nullptr;
    }
    return FromJson(document);
}

}  // namespace dirudu
