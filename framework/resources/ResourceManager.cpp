/*
 * Sets up the asset-bundle manager once and passes asset and scene loads on to it. Initialize
 * builds the folder repository, installs it as the manager's way of opening bundles, and waits for
 * the manifest. The callback forms wrap a load in a coroutine that Run starts on the singleton
 * component; the others return the manager's operation for the caller to await. Loads do not wait
 * for Initialize themselves, so callers must let it finish first.
 */
#include "framework/resources/ResourceManager.h"

#include "engine/app/Debug.h"
#include "framework/paths/PathUtility.h"
#include "framework/settings/Constant.h"
#include "ui/bundles/AssetBundleLoadManifestOperation.h"
#include "ui/bundles/AssetBundleOpenFromRepositoryOperation.h"
#include "ui/bundles/AssetBundleRepository.h"

namespace dirudu {

bool ResourceManager::UseExternalBundles() {
    // Anything that can write the phone's shared storage could replace the home's templates and
    // scenes through that folder, so it is searched only where the developer mode is enabled.
    return Constant::EnableDebugView();
}

engine::Routine ResourceManager::Initialize() {
    // m_Inited says that set-up has begun, not that the manifest is loaded; a caller who needs the
    // manifest must await this routine.
    if (m_Inited) {
        // A run that overlaps the first one still must not load before the manifest is there.
        if (std::shared_ptr<AssetBundleLoadManifestOperation> pending = m_Initializing) {
            if (!pending->IsDone()) co_await pending;
        }
        co_return;
    }
    // Set before the first co_await, so a second run started during the wait takes the branch
    // above and does not configure the manager again.
    m_Inited = true;

    auto repository = std::make_shared<AssetBundleRepository>();
    // Added before the resources folder, which gives the external folder precedence when both hold
    // a bundle of the same name.
    if (UseExternalBundles()) repository->AddSearchPath(PathUtility::AssetBundlesExternalPath(), false);
    repository->AddSearchPath(PathUtility::ResourcesPath(), false);
    m_Respository = repository;

    AssetBundleManager::SetActiveVariants({"boys", "girls"});
    AssetBundleManager::SetBaseDownloadingURL(DevelopmentServerURL);
    // Installed before AssetBundleManager::Initialize, so the load started there already finds it.
    // The lambda holds its own shared_ptr, which keeps the repository alive for as long as the
    // callback is kept.
    AssetBundleManager::SubscribeOverrideAssetBundleDownloadOperation(
        [repository](const std::string& root, const std::string& bundleName) -> std::shared_ptr<AssetBundleDownloadOperation> {
            return std::make_shared<AssetBundleOpenFromRepositoryOperation>(root, bundleName, repository);
        });

    std::shared_ptr<AssetBundleLoadManifestOperation> operation = AssetBundleManager::Initialize();
    // Stored before the wait below, since an overlapping run finds the operation to wait for
    // through this member. It may be null, and then there is nothing to await.
    m_Initializing = operation;
    if (operation) co_await operation;
}

std::shared_ptr<AssetBundleLoadAssetOperation> ResourceManager::LoadAssetAsync(const std::string& assetBundleName,
                                                                               const std::string& assetName,
                                                                               const engine::AssetType& type) {
    return AssetBundleManager::LoadAssetAsync(AssetBundles::Utility::AssetBundlesDefaultRootName, assetBundleName,
                                              assetName, type);
}

void ResourceManager::Run(engine::Routine routine) {
    // Coroutines need a live component to run on. Without one the routine is not handed on, so a
    // caller must not count on its onFinish being called.
    engine::Ref<ResourceManager> instance = Instance();
    if (!instance) {
        engine::Debug::LogError("[ResourceManager] No resource manager to run the load on");
        return;
    }
    instance->StartCoroutine(std::move(routine));
}

// The parameters are taken by value because the coroutine outlives the call that made it;
// references to a caller's temporaries would dangle after the first suspension.
engine::Routine ResourceManager::CoLoadAsset(std::string rootName, std::string assetBundleName, std::string assetName,
                                             engine::AssetType type,
                                             std::function<void(const engine::Ref<engine::Object>&)> onFinish) {
    // The default root goes through variant remapping, while any other root is loaded under the
    // exact bundle name. The template overloads that take a root without a callback skip this
    // choice and use the immediate load even for the default root.
    std::shared_ptr<AssetBundleLoadAssetOperation> operation =
        rootName == AssetBundles::Utility::AssetBundlesDefaultRootName
            ? AssetBundleManager::LoadAssetAsync(rootName, assetBundleName, assetName, type)
            : AssetBundleManager::LoadAssetImmediateAsync(rootName, assetBundleName, assetName, type);
    if (operation) co_await operation;
    // Called with a null reference when there was no operation, so the caller hears of the end in
    // that case too.
    if (onFinish) onFinish(operation ? operation->GetAssetObject() : engine::Ref<engine::Object>());
}

std::shared_ptr<AssetBundleLoadOperation> ResourceManager::LoadLevelAsync(const std::string& assetBundleName,
                                                                          const std::string& levelName,
                                                                          bool isAdditive) {
    return AssetBundleManager::LoadLevelAsync(AssetBundles::Utility::AssetBundlesDefaultRootName, assetBundleName,
                                              levelName, isAdditive);
}

void ResourceManager::LoadLevelAsync(const std::string& assetBundleName, const std::string& assetName, bool isAdditive,
                                     std::function<void()> onFinish) {
    // The std::function argument is what selects this overload; a call with three arguments
    // returns the operation and leaves the waiting to the caller.
    Run(CoLoadLevelAsync(assetBundleName, assetName, isAdditive, std::move(onFinish)));
}

engine::Routine ResourceManager::CoLoadLevelAsync(std::string assetBundleName, std::string assetName, bool isAdditive,
                                                  std::function<void()> onFinish) {
    std::shared_ptr<AssetBundleLoadOperation> operation = LoadLevelAsync(assetBundleName, assetName, isAdditive);
    if (operation) co_await operation;
    // Runs after the wait, or at once when no operation was returned. It carries no result, so a
    // caller cannot tell from it whether the scene was loaded.
    if (onFinish) onFinish();
}

}  // namespace dirudu
