/*
 * Packs named sprite rectangles and their picture into one block of bytes, and turns such a block
 * back into live objects. Loading splits the bytes at the first NUL, validates the JSON before it,
 * decodes the picture after it and cuts each sprite with Sprite::Create. A failure at any of these
 * steps logs the reason and returns an empty Ref, after destroying whatever was already made. The
 * finished atlas owns the texture and the sprites, which do not own the texture themselves.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/app/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "intake/JsonDepth.h"

namespace engine {

namespace {

// The array must have exactly count elements. On failure out may already be partly overwritten, so
// callers give up on the whole description rather than use it.
bool ReadNumbers(const nlohmann::json& value, std::size_t count, float* out)
{
    if (!value.is_array() || value.size() != count)
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!value[i].is_number())
            return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

// The sprites the description lists, or nothing when it is not a valid one.
std::optional<std::vector<SpriteAtlas::Entry>> ReadDescription(const nlohmann::json& description, float& pixelsPerUnit,
                                                               std::string& why)
{
    // The order of the tests matters: on a const json value, operator[] needs an object that has
    // the key, so contains comes first.
    if (!description.is_object() || !description.contains("sprites") || !description["sprites"].is_array()) {
        why = "its description has no list of sprites";
        return std::nullopt;
    }
    pixelsPerUnit = 100.0f;
    if (description.contains("pixelsPerUnit")) {
        if (!description["pixelsPerUnit"].is_number()) {
            why = "its pixelsPerUnit is not a number";
            return std::nullopt;
        }
        // The sign is not looked at here; LoadResource refuses zero and negative values.
        pixelsPerUnit = description["pixelsPerUnit"].get<float>();
    }
    std::vector<SpriteAtlas::Entry> entries;
    std::set<std::string> names;
    for (const nlohmann::json& item : description["sprites"]) {
        SpriteAtlas::Entry entry;
        float rect[4] = {};
        float pivot[2] = {0.5f, 0.5f};
        // A missing pivot leaves the centre set above, but one that is present and malformed
        // refuses the whole description. Whether the rectangle fits the picture is left to
        // Sprite::Create, since the picture is not decoded yet.
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string() ||
            item["name"].get_ref<const std::string&>().empty() || !item.contains("rect") ||
            !ReadNumbers(item["rect"], 4, rect) || (item.contains("pivot") && !ReadNumbers(item["pivot"], 2, pivot))) {
            why = "a sprite lacks its name or rectangle";
            return std::nullopt;
        }
        entry.name = item["name"].get<std::string>();
        // GetSprite returns the first match, so a second sprite of the same name could not be
        // reached by it.
        if (!names.insert(entry.name).second) {
            why = "the sprite '" + entry.name + "' is listed twice";
            return std::nullopt;
        }
        entry.rect = engine::Rect(rect[0], rect[1], rect[2], rect[3]);
        entry.pivot = Vector2(pivot[0], pivot[1]);
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

SpriteAtlas::SpriteAtlas(Ref<Texture2D> texture, std::vector<Ref<Sprite>> sprites)
    : m_Texture(std::move(texture)), m_Sprites(std::move(sprites))
{
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view name) const
{
    // This compares the sprites' current names, so a sprite renamed after loading is found under
    // its new name.
    for (const Ref<Sprite>& sprite : m_Sprites)
        if (sprite && sprite->name() == name)
            return sprite;
    return nullptr;
}

std::vector<std::uint8_t> SpriteAtlas::Encode(const std::vector<Entry>& entries, const std::vector<std::uint8_t>& picture,
                                              float pixelsPerUnit)
{
    // The ordered variant writes keys in the order they are added. Entries are not validated here,
    // so duplicate names or bad rectangles only surface when the bytes are loaded.
    nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
    for (const Entry& entry : entries)
        sprites.push_back({{"name", entry.name},
                           {"rect", {entry.rect.x, entry.rect.y, entry.rect.width, entry.rect.height}},
                           {"pivot", {entry.pivot.x, entry.pivot.y}}});
    const std::string description =
        nlohmann::ordered_json{{"pixelsPerUnit", pixelsPerUnit}, {"sprites", sprites}}.dump();
    std::vector<std::uint8_t> bytes(description.begin(), description.end());
    // JSON output escapes control characters, so a NUL inside a name is written as text and this
    // is the first zero byte in the block.
    bytes.push_back(0);
    bytes.insert(bytes.end(), picture.begin(), picture.end());
    return bytes;
}

Ref<Object> SpriteAtlas::LoadResource(const std::string& path, std::vector<std::uint8_t> bytes)
{
    auto refuse = [&](const std::string& why) {
        Debug::LogError("SpriteAtlas: '" + path + "' is refused: " + why);
        return Ref<Object>();
    };
    // Only the first zero counts; the picture's own zero bytes come later and are left alone.
    const auto separator = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    if (separator == bytes.end())
        return refuse("it holds no picture after its description");
    const nlohmann::json description = intake::TryParseJson(intake::AsText(bytes.data(), static_cast<std::size_t>(separator - bytes.begin())));
    float pixelsPerUnit = 100.0f;
    std::string why;
    std::optional<std::vector<Entry>> entries = ReadDescription(description, pixelsPerUnit, why);
    if (!entries)
        return refuse(why);
    if (pixelsPerUnit <= 0.0f)
        return refuse("its pixelsPerUnit is not positive");

    // separator points into bytes, so bytes must stay unchanged until the picture has been copied
    // out here.
    Ref<Texture2D> texture =
        Texture2D::LoadResource(path, std::vector<std::uint8_t>(separator + 1, bytes.end())).As<Texture2D>();
    if (!texture)
        return refuse("its picture does not decode");
    std::vector<Ref<Sprite>> sprites;
    // The captures are by reference, so this covers the sprites made up to the moment of the call.
    // The texture needs its own call because sprites from Sprite::Create do not destroy it.
    auto destroyAll = [&] {
        for (const Ref<Sprite>& sprite : sprites)
            Object::DestroyImmediate(sprite);
        Object::DestroyImmediate(texture);
    };
    for (const Entry& entry : *entries) {
        Ref<Sprite> sprite = Sprite::Create(texture, entry.rect, entry.pivot, pixelsPerUnit);
        if (!sprite) {
            destroyAll();
            return refuse("the sprite '" + entry.name + "' does not fit the picture");
        }
        // Create has named the sprite after the texture; GetSprite needs the entry's name instead.
        sprite->SetName(entry.name);
        sprites.push_back(sprite);
    }
    // The sprite list is moved away here, so destroyAll must not be relied on after this point.
    Ref<SpriteAtlas> atlas = Object::New<SpriteAtlas>(texture, std::move(sprites));
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind(".spriteatlas");
    // The suffix is removed only at the very end: "ui/birds.spriteatlas" gives "birds", while
    // "birds.spriteatlas.bak" keeps its full name.
    if (dot != std::string::npos && dot + std::string_view(".spriteatlas").size() == name.size())
        name.erase(dot);
    atlas->SetName(name);
    return atlas;
}

void SpriteAtlas::OnObjectDestroyed()
{
    // The sprites go before the texture they refer to.
    for (const Ref<Sprite>& sprite : m_Sprites)
        if (sprite)
            Object::DestroyImmediate(sprite);
    if (m_Texture)
        Object::DestroyImmediate(m_Texture);
}

}  // namespace engine
