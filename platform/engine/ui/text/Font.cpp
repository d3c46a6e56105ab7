/*
 * Turns a font name into a shared Font and picks the face that can draw a given character. Names
 * pass through the alias table and family list read from fonts.json, then candidate files are
 * tried until a face opens. Lists are kept per assets folder for the life of the process, while
 * loaded fonts and resolved fallbacks live in a service of the current host. Character lookup
 * reuses the same loading path for a font's own fallback names.
 */
#include "engine/ui/text/Font.h"

#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/app/Debug.h"
#include "engine/host/Host.h"
#include "engine/ui/text/FontFace.h"
#include "intake/JsonDepth.h"
#include <DiruduSourceDir.h>

namespace engine {

namespace {

struct FamilyEntry {
    std::vector<std::string> files[4]; // candidate paths per style, the first that opens wins
};

struct FontList {
    // Base for the relative candidate paths in the list.
    std::filesystem::path folder;
    std::map<std::string, FamilyEntry> families;
    std::map<std::string, std::string> aliases;
    std::vector<std::string> fallbacks;
    std::string defaultName;
};

// Fonts loaded in the running host.
struct FontCache : HostService {
    // Keyed by family name after alias resolution, so an alias and its family share one Font.
    std::map<std::string, Ref<Font>> loaded;
    std::vector<Ref<Font>> fallbackFonts;
    bool fallbacksResolved = false;
};

// Without a running host the folder comes from the source tree, so the list can still be read
// although Load refuses to work.
std::filesystem::path FontsFolder()
{
    if (Host* host = Host::Current())
        return std::filesystem::path(host->options().assetsFolder) / "fonts";
    return std::filesystem::path(DIRUDU_SOURCE_DIR) / "assets" / "fonts";
}

// Accepts a single string or an array of strings. Other types give an empty list, and array items
// that are not strings are dropped.
std::vector<std::string> ReadPaths(const nlohmann::json& value)
{
    std::vector<std::string> paths;
    if (value.is_string()) {
        paths.push_back(value.get<std::string>());
    } else if (value.is_array()) {
        for (const auto& p : value)
            if (p.is_string())
                paths.push_back(p.get<std::string>());
    }
    return paths;
}

FontList ReadList(const std::filesystem::path& folder)
{
    FontList list;
    list.folder = folder;
    const auto file = folder / "fonts.json";
    std::ifstream in(file, std::ios::binary);
    const std::string text = in ? std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())
                                : std::string();
    nlohmann::json doc = intake::TryParseJson(text);
    // A missing file leaves the text empty and ends up here too. The returned list then has just
    // its folder, and since List caches it, the file is not read again for that folder.
    if (!doc.is_object()) {
        Debug::LogError("[Font] Font list missing or unreadable: " + file.string());
        return list;
    }
    static const char* kStyleKeys[4] = {"regular", "bold", "italic", "boldItalic"};
    if (auto families = doc.find("families"); families != doc.end() && families->is_object()) {
        for (auto it = families->begin(); it != families->end(); ++it) {
            // One malformed family is skipped without losing the others.
            if (!it.value().is_object())
                continue;
            FamilyEntry entry;
            for (int s = 0; s < 4; ++s)
                if (auto f = it.value().find(kStyleKeys[s]); f != it.value().end())
                    entry.files[s] = ReadPaths(*f);
            list.families[it.key()] = std::move(entry);
        }
    }
    if (auto aliases = doc.find("aliases"); aliases != doc.end() && aliases->is_object())
        for (auto it = aliases->begin(); it != aliases->end(); ++it)
            if (it.value().is_string())
                list.aliases[it.key()] = it.value().get<std::string>();
    if (auto fallbacks = doc.find("fallbacks"); fallbacks != doc.end())
        list.fallbacks = ReadPaths(*fallbacks);
    if (auto def = doc.find("default"); def != doc.end() && def->is_string())
        list.defaultName = def->get<std::string>();
    return list;
}

// The list of the current assets folder; read once per folder.
const FontList& List()
{
    // References handed out stay valid when another folder is added, because map insertion does
    // not move existing entries.
    static std::map<std::string, FontList> lists;
    const auto folder = FontsFolder();
    auto it = lists.find(folder.string());
    if (it == lists.end())
        it = lists.emplace(folder.string(), ReadList(folder)).first;
    return it->second;
}

std::shared_ptr<FontFace> OpenFirst(const std::filesystem::path& folder, const std::vector<std::string>& candidates)
{
    for (const auto& candidate : candidates) {
        // "file.ttc#1" selects a face of a collection.
        std::string path = candidate;
        int faceIndex = 0;
        // "file.ttc#1" gives face 1 of "file.ttc". The last # splits, so a file name containing #
        // needs an explicit index after it. The number must be read before the path is cut, and
        // text that is not a number gives 0.
        if (auto hash = path.rfind('#'); hash != std::string::npos) {
            faceIndex = std::atoi(path.c_str() + hash + 1);
            path.resize(hash);
        }
        std::filesystem::path p(path);
        if (p.is_relative())
            p = folder / p;
        // The error_code overload reports failure as false instead of throwing, so an unreadable
        // path just moves on to the next candidate.
        std::error_code ec;
        if (!std::filesystem::exists(p, ec))
            continue;
        if (auto face = FontFace::Open(p.string(), faceIndex))
            return face;
    }
    return nullptr;
}

const std::vector<Ref<Font>>& FallbackFonts()
{
    static const std::vector<Ref<Font>> none;
    FontCache* cache = Host::CurrentService<FontCache>();
    if (!cache)
        return none;
    if (!cache->fallbacksResolved) {
        // Resolved once per host: a fallback that fails to load now is not tried again.
        cache->fallbacksResolved = true;
        for (const auto& name : List().fallbacks)
            if (auto f = Font::Load(name))
                cache->fallbackFonts.push_back(f);
    }
    // Fonts destroyed since the last call leave empty Refs, which FaceFor would otherwise
    // dereference.
    std::erase_if(cache->fallbackFonts, [](const Ref<Font>& f) { return !f; });
    return cache->fallbackFonts;
}

} // namespace

Font::Font(std::string name, const std::shared_ptr<FontFace> faces[4])
{
    SetName(std::move(name));
    for (int i = 0; i < 4; ++i)
        m_Faces[i] = faces[i];
}

Font::~Font() = default;

Ref<Font> Font::Load(const std::string& name)
{
    FontCache* cache = Host::CurrentService<FontCache>();
    if (!cache) {
        Debug::LogError("[Font] Fonts need a running host: " + name);
        return Ref<Font>();
    }
    const FontList& list = List();
    std::string family = name;
    // One alias step is taken; an alias that names another alias is not followed further.
    if (auto alias = list.aliases.find(name); alias != list.aliases.end())
        family = alias->second;
    // An entry whose font has been destroyed is passed over, and the new font replaces it below.
    if (auto it = cache->loaded.find(family); it != cache->loaded.end() && it->second)
        return it->second;
    auto entry = list.families.find(family);
    if (entry == list.families.end())
        return Ref<Font>();
    std::shared_ptr<FontFace> faces[4];
    faces[0] = OpenFirst(list.folder, entry->second.files[0]);
    // The regular face is mandatory because it stands in for every missing style. As a result all
    // four faces are set, and PrimaryFace callers can use the result without a null check.
    if (!faces[0]) {
        Debug::LogError("[Font] No file of the font could be opened: " + family);
        return Ref<Font>();
    }
    for (int s = 1; s < 4; ++s) {
        faces[s] = OpenFirst(list.folder, entry->second.files[s]);
        if (!faces[s])
            faces[s] = faces[0];
    }
    Ref<Font> font = Object::New<Font>(family, faces);
    cache->loaded[family] = font;
    return font;
}

Ref<Font> Font::GetDefault()
{
    const FontList& list = List();
    if (!list.defaultName.empty())
        if (auto f = Load(list.defaultName))
            return f;
    // Used when the default is unset or does not load: the first fallback that loads wins, and the
    // result is empty if none does.
    for (const auto& name : list.fallbacks)
        if (auto f = Load(name))
            return f;
    return Ref<Font>();
}

std::vector<std::string> Font::GetInstalledFontNames()
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : List().families)
        names.push_back(name);
    return names;
}

// The mask keeps the index within the four faces.
FontFace* Font::PrimaryFace(FontStyle style) const { return m_Faces[static_cast<int>(style) & 3].get(); }

// Search order is the family's own face, then m_FontNames, then the global fallbacks. The style is
// kept throughout, so a bold text gets the fallback's bold face, or its regular one if it has no
// bold file.
FontFace* Font::FaceFor(char32_t c, FontStyle style) const
{
    FontFace* own = PrimaryFace(style);
    if (own->HasCharacter(c))
        return own;
    for (const auto& name : m_FontNames) {
        Ref<Font> f = Load(name);
        // Skipping this font avoids repeating a check that has already failed.
        if (f && f.Get() != this && f->PrimaryFace(style)->HasCharacter(c))
            return f->PrimaryFace(style);
    }
    for (const auto& f : FallbackFonts())
        if (f.Get() != this && f->PrimaryFace(style)->HasCharacter(c))
            return f->PrimaryFace(style);
    return own;
}

// Asks the family's regular face alone, so false does not mean FaceFor finds no fallback.
bool Font::HasCharacter(char32_t c) const { return m_Faces[0]->HasCharacter(c); }

} // namespace engine
