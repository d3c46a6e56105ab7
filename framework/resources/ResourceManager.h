#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/bundles/AssetType.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/singleton/Singleton.h"
#include "ui/bundles/AssetBundleLoadAssetOperation.h"
#include "ui/bundles/AssetBundleManager.h"
#include "ui/bundles/Utility.h"

namespace dirudu {

class AssetBundleLoadManifestOperation;
class AssetBundleRepository;

// The application's entry to the asset-bundle manager. Initialize configures the manager once
// per run: bundle files are opened from the repository's folders (the resources folder of the
// persistent data, and before it, in developer mode only, the external developer folder), the
// variants "boys" then "girls" are active, and the manifest of the root "main" is loaded. The
// other operations load an asset or a scene from a named bundle, as an operation to wait for or
// with a completion callback run on this component. Main thread only.
class ResourceManager : public Singleton<ResourceManager> {
public:
    // Where the manager would download bundles itself; the repository override means it never does.
    static constexpr const char* DevelopmentServerURL = "http://127.0.0.1:7888/Windows/";

    // The start-up routine. Only the first run configures anything; a run started while the first
    // is still waiting for the manifest waits for it too, later runs end at once.
    engine::Routine Initialize();
    bool inited() const { return m_Inited; }
    const std::shared_ptr<AssetBundleRepository>& repository() const { return m_Respository; }

    // With variant remapping, under the default root.
    static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(const std::string& assetBundleName,
                                                                         const std::string& assetName,
                                                                         const engine::AssetType& type);
    template <class T>
    static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(const std::string& assetBundleName,
                                                                         const std::string& assetName) {
        return LoadAssetAsync(assetBundleName, assetName, engine::AssetType::Of<T>());
    }
    // Without remapping, under the given root.
    template <class T>
    static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(const std::string& rootName,
                                                                         const std::string& assetBundleName,
                                                                         const std::string& assetName) {
        return AssetBundleManager::LoadAssetImmediateAsync<T>(rootName, assetBundleName, assetName);
    }
    // Runs CoLoadAssetAsync on this component; onFinish gets the asset, or null when it is missing
    // or not a T.
    template <class T>
    static void LoadAssetAsync(const std::string& assetBundleName, const std::string& assetName,
                               std::function<void(engine::Ref<T>)> onFinish) {
        LoadAssetAsync<T>(AssetBundles::Utility::AssetBundlesDefaultRootName, assetBundleName, assetName,
                          std::move(onFinish));
    }
    template <class T>
    static void LoadAssetAsync(const std::string& rootName, const std::string& assetBundleName,
                               const std::string& assetName, std::function<void(engine::Ref<T>)> onFinish) {
        Run(CoLoadAssetAsync<T>(rootName, assetBundleName, assetName, std::move(onFinish)));
    }
    template <class T>
    static engine::Routine CoLoadAssetAsync(std::string rootName, std::string assetBundleName, std::string assetName,
                                            std::function<void(engine::Ref<T>)> onFinish) {
        return CoLoadAsset(std::move(rootName), std::move(assetBundleName), std::move(assetName),
                           engine::AssetType::Of<T>(),
                           [onFinish = std::move(onFinish)](const engine::Ref<engine::Object>& asset) {
                               if (onFinish) onFinish(asset.As<T>());
                           });
    }

    // A scene of a bundle under the default root, added to the loaded scenes or replacing them.
    static std::shared_ptr<AssetBundleLoadOperation> LoadLevelAsync(const std::string& assetBundleName,
                                                                    const std::string& levelName, bool isAdditive);
    static void LoadLevelAsync(const std::string& assetBundleName, const std::string& assetName, bool isAdditive,
                               std::function<void()> onFinish);
    static engine::Routine CoLoadLevelAsync(std::string assetBundleName, std::string assetName, bool isAdditive,
                                            std::function<void()> onFinish);

private:
    // Whether bundles in the external developer folder may be opened (developer mode).
    static bool UseExternalBundles();
    static void Run(engine::Routine routine);
    static engine::Routine CoLoadAsset(std::string rootName, std::string assetBundleName, std::string assetName,
                                       engine::AssetType type, std::function<void(const engine::Ref<engine::Object>&)> onFinish);

    std::shared_ptr<AssetBundleRepository> m_Respository;
    bool m_Inited = false;
    std::shared_ptr<AssetBundleLoadManifestOperation> m_Initializing;
};

}  // namespace dirudu
