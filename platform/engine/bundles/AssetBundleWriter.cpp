/*
 * Turns folders of files into zip bundles, one manifest bundle per root. PackFolder hands each
 * root to PackRoot, which first finds and checks all bundle folders, then fills one writer per
 * bundle, takes its hash and writes it, and writes the manifest last from the collected entries. A
 * writer keeps its assets sorted by path, so neither the hash nor the archive depends on the order
 * in which they were added. Scenes and assets must all be added before Hash and Write are called.
 * The first failure ends the pack, with its reason passed up through the error pointer.
 */
#include "engine/bundles/AssetBundleWriter.h"

#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/bundles/AssetBundle.h"
#include "intake/JsonDepth.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// 2020-01-01 00:00:00 UTC: entry times do not depend on when the bundle was built.
constexpr time_t kEntryTime = 1577836800;

// A null error means the caller wants no reason. Returning false lets a caller record the reason
// and leave in one statement.
bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// The ".." test compares whole path parts, so "a..b/c" passes while "x/../y" is refused, even
// though it would end up inside.
bool RelativeInside(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    for (const auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

// Both lanes read the same bytes from different starting values, with products wrapping at 64
// bits; b also folds its high bits down after each byte, so the lanes mix differently.
struct Fnv {
    std::uint64_t a = 14695981039346656037ull;
    std::uint64_t b = 0x84222325cbf29ce4ull;
    void Add(const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            a = (a ^ p[i]) * 1099511628211ull;
            b = (b ^ p[i]) * 1099511628211ull;
            b ^= b >> 29;
        }
    }
    void Add(const std::string& text) {
        Add(text.data(), text.size());
        // The zero byte marks where a text ends: without it "ab" then "c" would feed the same
        // bytes as "a" then "bc".
        Add("\0", 1);
    }
    std::string Hex() const {
        char buffer[33];
        // The padding to 16 digits keeps leading zeros, so the length is fixed at 32 and the
        // buffer needs one more for the terminator.
        std::snprintf(buffer, sizeof buffer, "%016llx%016llx", static_cast<unsigned long long>(a),
                      static_cast<unsigned long long>(b));
        return buffer;
    }
};

// Writes the named entries as a zip at `file`, through a temporary file.
bool WriteZip(const std::string& file, const std::vector<std::pair<std::string, const std::vector<std::uint8_t>*>>& entries,
              std::string* error) {
    static std::atomic<unsigned> s_Counter{0};
    std::error_code ec;
    const fs::path target(file);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // Process id and counter keep two writers of the same target apart, across processes and
    // threads. The name extends the target's own, as in "out/ui.tmp-4711-1", so the later rename
    // stays within one folder.
    const std::string temporary = file + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++s_Counter);
    int code = 0;
    zip_t* zip = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) return Fail(error, "cannot create " + temporary);
    for (const auto& [name, bytes] : entries) {
        // The last argument 0 leaves the buffer with the caller: libzip reads it as late as
        // zip_close, so the bytes behind entries must live until then.
        zip_source_t* source = zip_source_buffer(zip, bytes->data(), bytes->size(), 0);
        const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // A successful zip_file_add takes over the source; after a failed one it is still ours
            // to free.
            if (source) zip_source_free(source);
            const std::string why = zip_strerror(zip);
            zip_discard(zip);
            fs::remove(temporary, ec);
            return Fail(error, "cannot add " + name + " to " + file + ": " + why);
        }
        zip_file_set_mtime(zip, static_cast<zip_uint64_t>(index), kEntryTime, 0);
    }
    if (zip_close(zip) != 0) {
        // A failed zip_close leaves the archive open, so it must be discarded. The message is
        // copied first because zip_discard frees the handle it comes from.
        const std::string why = zip_strerror(zip);
        zip_discard(zip);
        fs::remove(temporary, ec);
        return Fail(error, "cannot write " + file + ": " + why);
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return Fail(error, "cannot rename " + temporary + " to " + file);
    }
    return true;
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

// An empty file gives an empty vector, and nullopt is kept for a file that cannot be opened.
std::optional<std::vector<std::uint8_t>> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Generic(const fs::path& path) { return path.generic_string(); }

// Bundles are written one by one, so a failure midway leaves the earlier ones in the output folder
// and the manifest bundle not yet written.
bool PackRoot(const fs::path& rootFolder, const fs::path& outputFolder, std::string* error) {
    const std::string rootName = rootFolder.filename().string();
    // Bundle folders, by name.
    std::map<std::string, fs::path> folders;
    std::error_code ec;
    // Incrementing with ec instead of ++ reports an error without throwing; the error ends the
    // loop and is returned after it.
    for (auto it = fs::recursive_directory_iterator(rootFolder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file() && it->path().filename() == AssetBundleWriter::SourceDescription)
            folders[Generic(fs::relative(it->path().parent_path(), rootFolder))] = it->path().parent_path();
    }
    if (ec) return Fail(error, "cannot read " + rootFolder.string() + ": " + ec.message());
    for (const auto& [name, folder] : folders) {
        // A description directly in the root folder gives the name ".". A bundle named like its
        // root would be written to the same file as the manifest bundle.
        if (name == "." || name == rootName) return Fail(error, "the bundle " + name + " of " + rootName + " is named like its root");
        // A bundle is a file in the output, so "ui" and "ui/icons" would need "ui" to be both file
        // and folder. The added slash keeps "ui2" from matching "ui".
        for (const auto& [other, otherFolder] : folders)
            if (other != name && other.rfind(name + "/", 0) == 0)
                return Fail(error, "the bundle " + other + " lies inside the bundle " + name);
    }

    std::vector<AssetBundleManifest::BundleInfo> infos;
    for (const auto& [name, folder] : folders) {
        const auto text = ReadFile(folder / AssetBundleWriter::SourceDescription);
        // An unreadable file becomes a null json, so it fails the object test below like any other
        // text that is not an object.
        const nlohmann::json description =
            text ? intake::TryParseJson(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()))
                 : nlohmann::json();
        if (!description.is_object()) return Fail(error, Generic(folder / "bundle.json") + " is not a JSON object");
        AssetBundleWriter writer(name);
        AssetBundleManifest::BundleInfo info;
        info.name = name;
        try {
            // A missing key gives an empty list; a value of the wrong type throws and is turned
            // into the error below.
            info.dependencies = description.value("dependencies", std::vector<std::string>{});
            for (std::string scene : description.value("scenes", std::vector<std::string>{})) writer.AddScene(std::move(scene));
        } catch (const nlohmann::json::exception&) {
            return Fail(error, Generic(folder / "bundle.json") + ": dependencies and scenes are lists of names");
        }
        // The map already holds all bundles of the root, so a bundle may depend on one that is
        // packed after it.
        for (const std::string& dependency : info.dependencies)
            if (!folders.count(dependency))
                return Fail(error, "the bundle " + name + " depends on " + dependency + ", which is not a bundle of " + rootName);
        // Only the folder's own description is left out. One deeper down would have made a nested
        // bundle, which was refused above.
        std::vector<fs::path> files;
        for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->is_regular_file() && it->path() != folder / AssetBundleWriter::SourceDescription)
                files.push_back(it->path());
        // Directory iteration has no fixed order; sorting makes the first file to be refused the
        // same one on each run.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            auto bytes = ReadFile(file);
            if (!bytes) return Fail(error, "cannot read " + file.string());
            // A name the archive cannot hold (a backslash, which readers take for a separator) stops
            // the pack rather than leaving the asset out unseen.
            const std::string path = Generic(fs::relative(file, folder));
            if (!writer.AddAsset(path, std::move(*bytes)))
                return Fail(error, "the file " + Generic(file) + " has a name an asset cannot have: " + path);
        }
        // The hash is taken once all scenes and files are in, since it covers what the writer
        // holds at this moment.
        info.hash = writer.Hash();
        if (!writer.Write((outputFolder / name).string(), error)) return false;
        infos.push_back(std::move(info));
    }
    return AssetBundleWriter::WriteManifestBundle((outputFolder / rootName).string(), rootName,
                                                  AssetBundleManifest(std::move(infos)), error);
}

}  // namespace

// Adding "b", "a" and then "b" again leaves a, b, with the second bytes for b. The binary search
// relies on m_Assets being sorted, which inserting at the found place preserves.
bool AssetBundleWriter::AddAsset(const std::string& path, std::vector<std::uint8_t> bytes) {
    if (!RelativeInside(path)) return false;
    auto at = std::lower_bound(m_Assets.begin(), m_Assets.end(), path,
                               [](const Asset& asset, const std::string& p) { return asset.path < p; });
    if (at != m_Assets.end() && at->path == path) {
        at->bytes = std::move(bytes);
    } else {
        m_Assets.insert(at, Asset{path, std::move(bytes)});
    }
    return true;
}

// Assets count in path order but scenes in the order they were added, so reordering the scenes
// changes the hash.
std::string AssetBundleWriter::Hash() const {
    Fnv fnv;
    fnv.Add(m_BundleName);
    for (const std::string& scene : m_Scenes) fnv.Add(scene);
    for (const Asset& asset : m_Assets) {
        fnv.Add(asset.path);
        fnv.Add(asset.bytes.data(), asset.bytes.size());
    }
    return fnv.Hex();
}

bool AssetBundleWriter::Write(const std::string& file, std::string* error) const {
    nlohmann::ordered_json description{{"format", AssetBundle::Format}, {"name", m_BundleName}, {"scenes", m_Scenes}};
    const std::vector<std::uint8_t> descriptionBytes = Bytes(description.dump(2) + "\n");
    // The entries only point at the bytes, so descriptionBytes and m_Assets must stay unchanged
    // until WriteZip returns.
    std::vector<std::pair<std::string, const std::vector<std::uint8_t>*>> entries;
    entries.emplace_back(AssetBundle::DescriptionEntry, &descriptionBytes);
    for (const Asset& asset : m_Assets) entries.emplace_back(std::string(AssetBundle::AssetsFolder) + asset.path, &asset.bytes);
    return WriteZip(file, entries, error);
}

bool AssetBundleWriter::WriteManifestBundle(const std::string& file, const std::string& rootName,
                                            const AssetBundleManifest& manifest, std::string* error) {
    AssetBundleWriter writer(rootName);
    // The result can be ignored because this fixed name passes the path check.
    writer.AddAsset(std::string(AssetBundleManifest::AssetName) + ".json", Bytes(manifest.ToJson()));
    return writer.Write(file, error);
}

bool AssetBundleWriter::PackFolder(const std::string& sourceRoot, const std::string& outputRoot, std::string* error) {
    std::error_code ec;
    if (!fs::is_directory(sourceRoot, ec)) return Fail(error, "there is no folder " + sourceRoot);
    std::vector<fs::path> roots;
    // Files lying directly in the source folder belong to no root and are passed over.
    for (const auto& entry : fs::directory_iterator(sourceRoot, ec))
        if (entry.is_directory()) roots.push_back(entry.path());
    std::sort(roots.begin(), roots.end());
    for (const fs::path& root : roots)
        if (!PackRoot(root, fs::path(outputRoot) / root.filename(), error)) return false;
    return true;
}

}  // namespace engine
