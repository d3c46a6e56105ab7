/*
 * Opens zip archives held in memory as asset bundles and makes assets from their entries.
 * LoadFromFile reads the file and passes it to LoadFromMemory, which checks the entry names, sizes
 * and description before it creates a bundle. A load then goes through Find, which picks an entry
 * by name and type, Read, which unpacks and verifies it, and Make, which runs the type's loader
 * and records the result. The asynchronous load does the first two steps at once and posts the
 * last to the main thread. Unload uses the recorded assets, drops the archive and destroys the
 * bundle.
 */
#include "engine/bundles/AssetBundle.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/Debug.h"
#include "engine/bundles/AssetBundleRequest.h"
#include "engine/host/MainThread.h"
#include "engine/routine/AsyncOperation.h"
#include "intake/AsciiCase.h"
#include "intake/JsonDepth.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Larger entries are refused rather than trusted: a damaged archive may claim any size.
constexpr std::uint64_t kMaxEntrySize = 256ull * 1024 * 1024;

// An entry path stays inside the bundle: relative, '/'-separated, no ".." part, no drive.
bool EntryStaysInside(std::string_view name) {
    // A backslash is refused outright because some platforms treat it as a separator, which would
    // hide parts from the '/' split below.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    if (name.size() >= 2 && name[1] == ':') return false;
    std::size_t begin = 0;
    // Looks at whole parts only: "a/../b" is refused, while "a..b" passes. The <= lets the loop
    // finish on the empty part after a trailing '/'.
    while (begin <= name.size()) {
        std::size_t end = name.find('/', begin);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(begin, end - begin) == "..") return false;
        begin = end + 1;
    }
    return true;
}

std::string Refusal(const std::string& source, const std::string& why) {
    return "AssetBundle: '" + source + "' is refused: " + why;
}

// The description as a typed record, read without anything that throws: the reason it does not read,
// empty when it does.
std::string ReadDescription(const std::optional<std::vector<std::uint8_t>>& bytes, std::string& name,
                            std::vector<std::string>& scenes) {
    if (!bytes) return "its description cannot be read";
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    // The depth is checked on the raw text, before a tree is built from it.
    if (!intake::JsonDepthWithin(text)) return "its description nests too deeply";
    const nlohmann::json json = intake::TryParseJson(text);
    if (!json.is_object()) return "its description is not a JSON object";
    const auto format = json.find("format");
    // The type test comes first because get throws on a mismatch. Comparing as double accepts 1.0
    // and refuses 1.5, which a conversion to int would have cut to 1.
    if (format == json.end() || !format->is_number() || format->get<double>() != AssetBundle::Format)
        return "its format is not " + std::to_string(AssetBundle::Format);
    const auto named = json.find("name");
    if (named == json.end() || !named->is_string() || named->get<std::string>().empty())
        return "its description names no bundle";
    const auto listed = json.find("scenes");
    // The list is optional: a bundle without "scenes" simply has none.
    if (listed != json.end()) {
        if (!listed->is_array()) return "its scenes are not a list";
        for (const auto& scene : *listed) {
            if (!scene.is_string()) return "its scenes are not names";
            // Names are appended as they are checked, so after a refusal the list may be partly
            // filled and the caller must discard it.
            scenes.push_back(scene.get<std::string>());
        }
    }
    name = named->get<std::string>();
    return {};
}

// Turns a loader's exception into a logged null, so nothing thrown there reaches the caller or a
// posted callback. It needs no bundle object, only the bundle's name for messages, which lets an
// asynchronous load finish without one.
Ref<Object> MakeAsset(const std::string& path, const AssetType& type, std::vector<std::uint8_t> bytes,
                      const std::string& bundleName) {
    Ref<Object> asset;
    try {
        asset = type.loader(path, std::move(bytes));
    } catch (const std::exception& error) {
        Debug::LogError("AssetBundle: the asset '" + path + "' of '" + bundleName + "' could not be loaded: " +
                        error.what());
        return {};
    } catch (...) {
        Debug::LogError("AssetBundle: the asset '" + path + "' of '" + bundleName + "' could not be loaded");
        return {};
    }
    // Assets are named by their file name, whatever the decoder chose.
    if (asset) asset->SetName(fs::path(path).stem().string());
    return asset;
}

}  // namespace

// Keeps the zip handle together with the bytes it reads from. The destructor body runs before the
// members are destroyed, so the handle is closed while the bytes still exist; zip_discard closes
// it without writing anything.
struct AssetBundle::Archive {
    std::vector<std::uint8_t> bytes;
    zip_t* zip = nullptr;
    ~Archive() {
        if (zip) zip_discard(zip);
    }
};

AssetBundle::AssetBundle() = default;
// Defined here, where Archive is a complete type, because the unique_ptr has to be able to delete
// it.
AssetBundle::~AssetBundle() = default;

Ref<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::string* error) {
    std::error_code ec;
    // The error_code overload reports a path that cannot be examined as false instead of throwing.
    // A directory is turned away here as well.
    if (!fs::is_regular_file(path, ec)) {
        const std::string message = Refusal(path, "there is no such file");
        Debug::LogError(message);
        if (error) *error = message;
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed open leaves the stream in a failed state with no bytes. Testing it here gives that
    // case its own reason instead of "it is empty".
    if (!in && !in.eof()) {
        const std::string message = Refusal(path, "the file cannot be read");
        Debug::LogError(message);
        if (error) *error = message;
        return {};
    }
    return LoadFromMemory(std::move(bytes), path, error);
}

Ref<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes, const std::string& source,
                                             std::string* error) {
    // Logs, fills the caller's error and yields the null result in one place. Returning early also
    // frees the archive through its unique_ptr.
    auto refuse = [&](const std::string& why) {
        const std::string message = Refusal(source, why);
        Debug::LogError(message);
        if (error) *error = message;
        return Ref<AssetBundle>();
    };
    if (bytes.empty()) return refuse("it is empty");

    auto archive = std::make_unique<Archive>();
    // Moved into place before the source is created, because the source keeps a pointer to this
    // buffer. The 0 passed below leaves ownership of the buffer with Archive.
    archive->bytes = std::move(bytes);
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* zipSource = zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, &zipError);
    if (!zipSource) {
        // Copied before zip_error_fini, which may release the text.
        const std::string why = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return refuse("it is not a zip archive (" + why + ")");
    }
    // ZIP_CHECKCONS adds libzip's stricter consistency checks, so a damaged structure can be
    // refused at opening and not first at a load.
    archive->zip = zip_open_from_source(zipSource, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
    if (!archive->zip) {
        const std::string why = zip_error_strerror(&zipError);
        // libzip takes over the source only when opening succeeds; after a failure it still has to
        // be freed here.
        zip_source_free(zipSource);
        zip_error_fini(&zipError);
        return refuse("it is not a zip archive (" + why + ")");
    }
    zip_error_fini(&zipError);

    std::vector<Entry> entries;
    std::optional<Entry> description;
    const zip_int64_t count = zip_get_num_entries(archive->zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive->zip, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            return refuse("its entry " + std::to_string(i) + " cannot be read");
        const std::string name = stat.name;
        // Applies to all entries, including those the bundle would otherwise ignore, so one bad
        // path refuses the whole archive.
        if (!EntryStaysInside(name)) return refuse("the entry '" + name + "' leaves the bundle");
        // Folder entries hold no data. back() needs a non-empty name, which the check above has
        // ensured.
        if (name.back() == '/') continue;
        // ReadEntry allocates the size recorded here, so the limit has to hold before an entry is
        // kept.
        if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > kMaxEntrySize)
            return refuse("the entry '" + name + "' is too large");
        Entry entry{name, static_cast<std::uint64_t>(i), stat.size};
        // These names are matched with exact case. An entry that is neither the description nor
        // under assets/ is skipped without an error.
        if (name == DescriptionEntry) {
            description = entry;
        } else if (name.rfind(AssetsFolder, 0) == 0 && name.size() > std::string_view(AssetsFolder).size()) {
            // "assets/configs/app.json" is kept as "configs/app.json". The archive index stays in
            // the entry, so reading does not depend on the shortened path.
            entry.path = name.substr(std::string_view(AssetsFolder).size());
            entries.push_back(std::move(entry));
        }
    }
    if (!description) {
        std::string why = "it has no ";
        return refuse(why.append(DescriptionEntry).append(" description"));
    }

    // The description is read before the bundle object exists, so a refusal leaves nothing behind.
    std::string bundleName;
    std::vector<std::string> scenes;
    const std::string why = ReadDescription(ReadEntry(archive->zip, *description), bundleName, scenes);
    if (!why.empty()) return refuse(why);

    Ref<AssetBundle> bundle = Object::New<AssetBundle>();
    // Only the pointer moves; the Archive object stays where it is, along with the buffer libzip
    // reads from.
    bundle->m_Archive = std::move(archive);
    bundle->m_Source = source;
    bundle->m_BundleName = std::move(bundleName);
    bundle->m_Scenes = std::move(scenes);
    bundle->m_Entries = std::move(entries);
    bundle->SetName(bundle->m_BundleName);
    return bundle;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    names.reserve(m_Entries.size());
    for (const Entry& entry : m_Entries) names.push_back(entry.path);
    return names;
}

// Ignores the asset type, unlike Find: true means that some entry has this name, not that a given
// type can load it.
bool AssetBundle::Contains(std::string_view name) const {
    std::string wanted = intake::ToLowerAscii(name);
    // "Assets/Configs/App" becomes "configs/app", so callers may give the folder or leave it out.
    if (intake::StartsWithIgnoreCaseAscii(wanted, AssetsFolder)) wanted.erase(0, std::string_view(AssetsFolder).size());
    for (const Entry& entry : m_Entries) {
        const std::string path = intake::ToLowerAscii(entry.path);
        const fs::path p(path);
        if (path == wanted || (p.parent_path() / p.stem()).string() == wanted || p.stem().string() == wanted)
            return true;
    }
    return false;
}

const AssetBundle::Entry* AssetBundle::Find(std::string_view name, const AssetType& type) const {
    std::string wanted = intake::ToLowerAscii(name);
    if (intake::StartsWithIgnoreCaseAscii(wanted, AssetsFolder)) wanted.erase(0, std::string_view(AssetsFolder).size());
    if (wanted.empty()) return nullptr;
    // Extensions are compared with their leading dot, as path::extension returns it, so a type has
    // to list ".json" and not "json".
    auto readable = [&](const std::string& path) {
        const std::string extension = intake::ToLowerAscii(fs::path(path).extension().string());
        return std::any_of(type.extensions.begin(), type.extensions.end(),
                           [&](const std::string& e) { return intake::ToLowerAscii(e) == extension; });
    };
    // A whole path wins over a file name shared by several folders.
    for (const Entry& entry : m_Entries) {
        if (!readable(entry.path)) continue;
        const std::string path = intake::ToLowerAscii(entry.path);
        const fs::path p(path);
        if (path == wanted || (p.parent_path() / p.stem()).string() == wanted) return &entry;
    }
    // Reached only when no path matched. Asking for "app" with "a/app.json" and "b/app.json"
    // present gives the one that comes first in the archive. The returned pointer refers into
    // m_Entries and is valid only as long as the bundle is.
    for (const Entry& entry : m_Entries)
        if (readable(entry.path) && intake::ToLowerAscii(fs::path(entry.path).stem().string()) == wanted) return &entry;
    return nullptr;
}

std::optional<std::vector<std::uint8_t>> AssetBundle::Read(const Entry& entry) const {
    if (!m_Archive) return std::nullopt;
    return ReadEntry(m_Archive->zip, entry);
}

// Static, so that LoadFromMemory can read the description before a bundle exists. The result is
// either the complete, verified content or nullopt.
std::optional<std::vector<std::uint8_t>> AssetBundle::ReadEntry(zip_t* zip, const Entry& entry) {
    zip_file_t* file = zip_fopen_index(zip, entry.index, 0);
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(entry.size));
    std::size_t done = 0;
    bool failed = false;
    while (done < bytes.size()) {
        const zip_int64_t read = zip_fread(file, bytes.data() + done, bytes.size() - done);
        // Zero means the data ended before the recorded size and a negative value is a read error;
        // both make the entry damaged. A short positive read just continues the loop.
        if (read <= 0) {
            failed = true;
            break;
        }
        done += static_cast<std::size_t>(read);
    }
    // Reading to the end checks the entry's CRC.
    std::uint8_t extra = 0;
    // This read must return 0: a 1 means more data than recorded, a negative value a failed check.
    // For an empty entry it is the only read.
    if (!failed && zip_fread(file, &extra, 1) != 0) failed = true;
    zip_fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

// Records the asset so that Unload can destroy it later. Nothing is looked up here first, so
// loading a name twice runs the loader twice.
Ref<Object> AssetBundle::Make(const Entry& entry, const AssetType& type, std::vector<std::uint8_t> bytes) {
    Ref<Object> asset = MakeAsset(entry.path, type, std::move(bytes), m_BundleName);
    if (asset) m_Loaded.push_back(asset);
    return asset;
}

Ref<Object> AssetBundle::LoadAsset(std::string_view name, const AssetType& type) {
    if (!m_Archive) {
        Debug::LogError("AssetBundle: '" + m_BundleName + "' is unloaded; cannot load '" + std::string(name) + "'");
        return {};
    }
    if (!type) return {};
    const Entry* entry = Find(name, type);
    if (!entry) return {};
    auto bytes = Read(*entry);
    if (!bytes) {
        Debug::LogError("AssetBundle: the asset '" + entry->path + "' of '" + m_BundleName + "' is damaged");
        return {};
    }
    return Make(*entry, type, std::move(*bytes));
}

// Finding and unpacking happen during this call, and only the loader waits for the posted
// callback. Failures are logged now, but the request still finishes through the queue.
std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view name, const AssetType& type) {
    auto request = std::make_shared<AssetBundleRequest>();
    const Entry* entry = m_Archive && type ? Find(name, type) : nullptr;
    if (!m_Archive)
        Debug::LogError("AssetBundle: '" + m_BundleName + "' is unloaded; cannot load '" + std::string(name) + "'");
    std::optional<std::vector<std::uint8_t>> bytes = entry ? Read(*entry) : std::nullopt;
    if (entry && !bytes) Debug::LogError("AssetBundle: the asset '" + entry->path + "' of '" + m_BundleName + "' is damaged");
    if (!bytes) {
        // Posted instead of finished here, so the caller gets a request in the same state whether
        // or not the asset was found.
        MainThread::Post([request] { request->Finish(nullptr); });
        return request;
    }
    // The entry is copied, not pointed to, and the bytes are already unpacked, so an Unload before
    // the callback runs takes away nothing it needs. The lambda is mutable so that it can move the
    // bytes on to the loader.
    MainThread::Post([request, self = Ref<AssetBundle>(this), entry = *entry, type, bundleName = m_BundleName,
                      bytes = std::move(*bytes)]() mutable {
        if (self) {
            request->Finish(self->Make(entry, type, std::move(bytes)));
        } else {
            // Without a bundle the asset is still made, but no m_Loaded list records it, so its
            // lifetime is up to whoever receives it.
            request->Finish(MakeAsset(entry.path, type, std::move(bytes), bundleName));
        }
    });
    return request;
}

std::shared_ptr<AsyncOperation> AssetBundle::LoadSceneAsync(std::string_view sceneName, LoadSceneMode mode) {
    if (!m_Archive) {
        Debug::LogError("AssetBundle: '" + m_BundleName + "' is unloaded; cannot load the scene '" +
                        std::string(sceneName) + "'");
        return nullptr;
    }
    // Scene names must match exactly, including case, unlike asset names.
    if (std::find(m_Scenes.begin(), m_Scenes.end(), sceneName) == m_Scenes.end()) {
        Debug::LogError("AssetBundle: '" + m_BundleName + "' has no scene '" + std::string(sceneName) + "'");
        return nullptr;
    }
    // Only the name is passed on; nothing is read from the archive for a scene.
    return SceneManager::LoadSceneAsync(sceneName, mode);
}

// The order matters: the assets are destroyed while m_Loaded still lists them, then the list and
// the archive go, and the bundle itself comes last. With false, clearing the list only drops the
// bundle's own references.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects)
        for (const Ref<Object>& asset : m_Loaded)
            if (asset) Object::DestroyImmediate(asset);
    m_Loaded.clear();
    m_Archive.reset();
    // Nothing of this object may be touched after this line.
    Object::DestroyImmediate(Ref<Object>(this));
}

}  // namespace engine
