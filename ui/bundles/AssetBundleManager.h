#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/bundles/AssetType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class AssetBundleDownloadOperation;
class AssetBundleLoadAssetOperation;
class AssetBundleLoadManifestOperation;
class AssetBundleLoadOperation;
class LoadedAssetBundle;

// Loads asset bundles with their dependencies and variants under a root (a folder of bundles with
// its manifest bundle of the same name, "main" by default) and hands out their assets and scenes
// through operations stepped once per frame by the hidden scene object "AssetBundleManager"
// (kept across scene loads, made by Initialize or the first queued operation).
//
// Bundle names are one set for all roots: a bundle loaded under one root answers for that name
// under every root.
//
// Its state is per engine host (a host service): every host, and so every test, starts with a
// fresh manager. Main thread only.
class AssetBundleManager : public engine::Behaviour {
public:
    enum class LogMode { All = 0, JustErrors = 1 };
    enum class LogType { Info = 0, Warning = 1, Error = 2 };

    // (bundle name) -> base address, or nothing to leave it to the next handler.
    using BaseDownloadingURLOverride = std::function<std::optional<std::string>(const std::string& bundleName)>;
    // (root, bundle name) -> the operation that brings the bundle, or nullptr.
    using DownloadOperationOverride =
        std::function<std::shared_ptr<AssetBundleDownloadOperation>(const std::string& root, const std::string& bundleName)>;

    static LogMode logMode();
    static void SetLogMode(LogMode mode);
    static std::string BaseDownloadingURL();
    static void SetBaseDownloadingURL(std::string url);
    static std::vector<std::string> ActiveVariants();
    static void SetActiveVariants(std::vector<std::string> variants);
    static void SetAssetBundleManifestObject(engine::Ref<engine::AssetBundleManifest> manifest);
    static engine::Ref<engine::AssetBundleManifest> AssetBundleManifestObject();

    static engine::EventToken SubscribeOverrideBaseDownloadingURL(BaseDownloadingURLOverride handler);
    static bool UnsubscribeOverrideBaseDownloadingURL(engine::EventToken token);
    static engine::EventToken SubscribeOverrideAssetBundleDownloadOperation(DownloadOperationOverride handler);
    static bool UnsubscribeOverrideAssetBundleDownloadOperation(engine::EventToken token);

    // Errors always reach the error log as "[AssetBundleManager] " + text; warnings and
    // information only in LogMode::All.
    static void Log(LogType type, const std::string& text);

    // Base address = the path with "/" appended when missing, then the platform name and "/".
    static void SetSourceAssetBundleURL(const std::string& absolutePath);
    // The streaming-assets folder (as a "file://" address) joined with the relative path.
    static void SetSourceAssetBundleDirectory(const std::string& relativePath);
    // The address in the text resource "AssetBundleServerURL".
    static void SetDevelopmentAssetBundleServer();

    // Creates the per-frame object when missing and starts loading the manifest of the root
    // "main" from the bundle manifestAssetBundleName; the operation installs it once loaded.
    static std::shared_ptr<AssetBundleLoadManifestOperation> Initialize();
    static std::shared_ptr<AssetBundleLoadManifestOperation> Initialize(const std::string& manifestAssetBundleName);

    // Remaps the bundle name to the best active variant, loads it and its dependencies, and loads
    // the asset once they are there.
    static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(const std::string& root,
                                                                         const std::string& assetBundleName,
                                                                         const std::string& assetName,
                                                                         const engine::AssetType& type);
    template <class T>
    static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(const std::string& root,
                                                                         const std::string& assetBundleName,
                                                                         const std::string& assetName) {
        return LoadAssetAsync(root, assetBundleName, assetName, engine::AssetType::Of<T>());
    }
    // The same without variant remapping.
    static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetImmediateAsync(const std::string& root,
                                                                                  const std::string& assetBundleName,
                                                                                  const std::string& assetName,
                                                                                  const engine::AssetType& type);
    template <class T>
    static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetImmediateAsync(const std::string& root,
                                                                                  const std::string& assetBundleName,
                                                                                  const std::string& assetName) {
        return LoadAssetImmediateAsync(root, assetBundleName, assetName, engine::AssetType::Of<T>());
    }
    static std::shared_ptr<AssetBundleLoadOperation> LoadLevelAsync(const std::string& root,
                                                                    const std::string& assetBundleName,
                                                                    const std::string& levelName, bool isAdditive);

    // The loaded bundle when it and every dependency are loaded; nullptr otherwise, with `error`
    // set when the bundle or a dependency failed.
    static std::shared_ptr<LoadedAssetBundle> GetLoadedAssetBundle(const std::string& assetBundleName, std::string& error);
    static void UnloadAssetBundle(const std::string& assetBundleName);
    static bool IsAssetBundleDownloaded(const std::string& assetBundleName);
    static std::string RemapVariantName(const std::string& assetBundleName);

    // Steps the queued operations; the per-frame object calls it.
    void Update() override;

private:
    struct State;
    static State* CurrentState();
    static void LoadAssetBundle(State& state, const std::string& root, const std::string& name, bool isManifest);
    static bool LoadAssetBundleInternal(State& state, const std::string& root, const std::string& name, bool isManifest);
    static void LoadDependencies(State& state, const std::string& root, const std::string& name);
    // True when this was the bundle's last reference and it went.
    static bool UnloadAssetBundleInternal(State& state, const std::string& name);
    static void UnloadDependencies(State& state, const std::string& name);
    static void ProcessFinishedOperation(State& state, const std::shared_ptr<AssetBundleLoadOperation>& operation);
    static void EnsureObject(State& state);
};

}  // namespace dirudu
