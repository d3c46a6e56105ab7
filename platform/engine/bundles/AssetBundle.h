#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundles/AssetType.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"

struct zip;

namespace engine {

class AssetBundleRequest;
class AsyncOperation;

// An opened asset bundle: a zip archive that holds
//   "AssetBundle.json"   its description: {"format": 1, "name": "<bundle name>", "scenes": [...]}
//   "assets/<path>"      its assets, by asset path ("assets/configs/app.json")
// An asset is asked for by its path under assets/ with or without the extension
// ("configs/app.json", "configs/app") or by its file name without the extension ("app"), compared
// without regard to case, and only files whose extension the asked type reads can answer
// (TextAsset: .json, .txt, .bytes, ...; Texture2D: .png, .jpg; TemplateAsset: .template, naming a
// registered view template). The scenes a bundle lists are scenes registered with SceneManager;
// loading one from the bundle loads it by name.
//
// Opening refuses, with a logged error and a null result, a file that is missing, is not a zip,
// has no valid description (one that is not JSON, nests too deeply or holds a field of the wrong
// type), or holds an entry whose path is absolute or climbs out with "..".
// The archive stays in memory until Unload. Main thread only.
class AssetBundle : public Object {
public:
    static constexpr const char* DescriptionEntry = "AssetBundle.json";
    static constexpr const char* AssetsFolder = "assets/";
    static constexpr int Format = 1;

    AssetBundle();
    ~AssetBundle() override;

    // `source` names the bytes in errors (a path or address). `error`, when given, gets the reason
    // of a refusal (also logged).
    static Ref<AssetBundle> LoadFromFile(const std::string& path, std::string* error = nullptr);
    static Ref<AssetBundle> LoadFromMemory(std::vector<std::uint8_t> bytes, const std::string& source = "memory",
                                           std::string* error = nullptr);

    // The bundle's name from its description ("configs/principal").
    const std::string& bundleName() const { return m_BundleName; }
    // Asset paths under assets/, with extensions, in archive order.
    std::vector<std::string> GetAllAssetNames() const;
    const std::vector<std::string>& GetAllScenePaths() const { return m_Scenes; }
    bool Contains(std::string_view name) const;
    bool isUnloaded() const { return m_Archive == nullptr; }

    // Null (the reason logged) when no asset of that name and type is in the bundle.
    Ref<Object> LoadAsset(std::string_view name, const AssetType& type);
    template <class T>
    Ref<T> LoadAsset(std::string_view name) {
        return LoadAsset(name, AssetType::Of<T>()).template As<T>();
    }
    // The asset is read now and made at the start of the next frame; the request always completes,
    // with a null asset when there is none of that name and type.
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name, const AssetType& type);
    template <class T>
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name) {
        return LoadAssetAsync(name, AssetType::Of<T>());
    }

    // A scene the bundle lists, loaded through SceneManager; nullptr (logged) for a scene the
    // bundle does not list or SceneManager does not know.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view sceneName, LoadSceneMode mode);

    // Closes the archive and destroys this object; with unloadAllLoadedObjects the assets loaded
    // from it are destroyed too, otherwise they stay.
    void Unload(bool unloadAllLoadedObjects);

private:
    struct Archive;
    struct Entry {
        std::string path;  // under assets/, with extension
        std::uint64_t index = 0;
        std::uint64_t size = 0;
    };

    const Entry* Find(std::string_view name, const AssetType& type) const;
    std::optional<std::vector<std::uint8_t>> Read(const Entry& entry) const;
    static std::optional<std::vector<std::uint8_t>> ReadEntry(zip* archive, const Entry& entry);
    Ref<Object> Make(const Entry& entry, const AssetType& type, std::vector<std::uint8_t> bytes);

    std::unique_ptr<Archive> m_Archive;
    std::string m_Source;
    std::string m_BundleName;
    std::vector<std::string> m_Scenes;
    std::vector<Entry> m_Entries;
    std::vector<Ref<Object>> m_Loaded;
};

}  // namespace engine
