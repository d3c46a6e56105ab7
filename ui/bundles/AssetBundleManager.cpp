/*
 * Fetches asset bundles by name, counts their references and unloads them when the last one is
 * given up. A load call settles the bundle's name, starts or joins its fetch, requests its
 * dependencies and queues an operation that waits for them. Update steps the queue each frame and
 * files finished fetches as loaded bundles or errors, where the waiting operations find them
 * through GetLoadedAssetBundle. The static methods share one State held by the running engine
 * host. For the default root, Initialize has to come first and its manifest must have arrived
 * before other bundles are loaded.
 */
#include "ui/bundles/AssetBundleManager.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/net/DownloadHandlerAssetBundle.h"
#include "engine/net/WebRequest.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "intake/AsciiCase.h"
#include "ui/bundles/AssetBundleDownloadFromWebOperation.h"
#include "ui/bundles/AssetBundleDownloadOperation.h"
#include "ui/bundles/AssetBundleLoadAssetOperationFull.h"
#include "ui/bundles/AssetBundleLoadLevelOperation.h"
#include "ui/bundles/AssetBundleLoadManifestOperation.h"
#include "ui/bundles/LoadedAssetBundle.h"
#include "ui/bundles/Utility.h"

namespace dirudu {

namespace {

constexpr const char* kTag = "[AssetBundleManager] ";
// One below INT_MAX: worse than any real position in the active variants, yet still better than
// the starting value in RemapVariantName, so an unmatched variant can be chosen as a last resort.
constexpr int kNoActiveVariant = 2147483646;

}  // namespace

// Everything the manager knows, kept as a service of the host. The maps are keyed by the bundle
// name after variant remapping, so lookups must use that same name.
struct AssetBundleManager::State : engine::HostService {
    LogMode m_LogMode = LogMode::JustErrors;
    std::string m_BaseDownloadingURL;
    std::vector<std::string> m_ActiveVariants;
    engine::Ref<engine::AssetBundleManifest> m_AssetBundleManifest;
    std::map<std::string, std::shared_ptr<LoadedAssetBundle>> m_LoadedAssetBundles;
    // Failure texts by bundle name. An entry ends the wait of the operations that need the bundle,
    // directly or as a dependency.
    std::map<std::string, std::string> m_DownloadingErrors;
    // Names with a fetch under way. A name in this list is not fetched a second time; further
    // loads go to m_PendingReferences.
    std::vector<std::string> m_DownloadingBundles;
    std::vector<std::shared_ptr<AssetBundleLoadOperation>> m_InProgressOperations;
    // The remapped dependencies recorded when a bundle's fetch was started; unloading releases
    // exactly this list.
    std::map<std::string, std::vector<std::string>> m_Dependencies;
    // Loads asked for while the bundle was still being fetched: they hold it too once it arrives.
    std::map<std::string, int> m_PendingReferences;
    std::vector<std::pair<engine::EventToken, BaseDownloadingURLOverride>> m_OverrideBaseDownloadingURL;
    std::vector<std::pair<engine::EventToken, DownloadOperationOverride>> m_OverrideDownloadOperation;
    // Shared by both handler lists and raised before use, so the first token is 1 and 0 can mean
    // that nothing was subscribed.
    engine::EventToken m_NextToken = 0;
    engine::Ref<AssetBundleManager> m_Object;
};

// Null, with an error logged, when no host runs; callers then fall back to a default or do
// nothing.
AssetBundleManager::State* AssetBundleManager::CurrentState() {
    State* state = engine::Host::CurrentService<State>();
    if (!state) engine::Debug::LogError("[AssetBundleManager] No engine host is running");
    return state;
}

// Errors are logged in either case; warnings and information need LogMode::All.
void AssetBundleManager::Log(LogType type, const std::string& text) {
    if (type == LogType::Error) {
        engine::Debug::LogError(kTag + text);
        return;
    }
    // Asks the host directly, since CurrentState would log an error of its own for a mere
    // information line when no host is running.
    State* state = engine::Host::CurrentService<State>();
    if (!state || state->m_LogMode != LogMode::All) return;
    if (type == LogType::Warning) {
        engine::Debug::LogWarning(kTag + text);
    } else {
        engine::Debug::Log(kTag + text);
    }
}

AssetBundleManager::LogMode AssetBundleManager::logMode() {
    State* state = CurrentState();
    return state ? state->m_LogMode : LogMode::JustErrors;
}
void AssetBundleManager::SetLogMode(LogMode mode) {
    if (State* state = CurrentState()) state->m_LogMode = mode;
}
std::string AssetBundleManager::BaseDownloadingURL() {
    State* state = CurrentState();
    return state ? state->m_BaseDownloadingURL : std::string();
}
void AssetBundleManager::SetBaseDownloadingURL(std::string url) {
    if (State* state = CurrentState()) state->m_BaseDownloadingURL = std::move(url);
}
std::vector<std::string> AssetBundleManager::ActiveVariants() {
    State* state = CurrentState();
    return state ? state->m_ActiveVariants : std::vector<std::string>{};
}
void AssetBundleManager::SetActiveVariants(std::vector<std::string> variants) {
    if (State* state = CurrentState()) state->m_ActiveVariants = std::move(variants);
}
void AssetBundleManager::SetAssetBundleManifestObject(engine::Ref<engine::AssetBundleManifest> manifest) {
    if (State* state = CurrentState()) state->m_AssetBundleManifest = std::move(manifest);
}
engine::Ref<engine::AssetBundleManifest> AssetBundleManager::AssetBundleManifestObject() {
    State* state = CurrentState();
    return state ? state->m_AssetBundleManifest : engine::Ref<engine::AssetBundleManifest>();
}

// Handlers are asked in the order of subscription, and the first non-empty address wins. Returns 0
// for an empty handler or without a host.
engine::EventToken AssetBundleManager::SubscribeOverrideBaseDownloadingURL(BaseDownloadingURLOverride handler) {
    State* state = CurrentState();
    if (!state || !handler) return 0;
    state->m_OverrideBaseDownloadingURL.emplace_back(++state->m_NextToken, std::move(handler));
    return state->m_NextToken;
}
bool AssetBundleManager::UnsubscribeOverrideBaseDownloadingURL(engine::EventToken token) {
    State* state = CurrentState();
    return state && std::erase_if(state->m_OverrideBaseDownloadingURL, [&](const auto& e) { return e.first == token; }) > 0;
}
// A handler may supply its own fetch for a bundle, or null to leave it to the next handler and
// finally to the web request.
engine::EventToken AssetBundleManager::SubscribeOverrideAssetBundleDownloadOperation(DownloadOperationOverride handler) {
    State* state = CurrentState();
    if (!state || !handler) return 0;
    state->m_OverrideDownloadOperation.emplace_back(++state->m_NextToken, std::move(handler));
    return state->m_NextToken;
}
bool AssetBundleManager::UnsubscribeOverrideAssetBundleDownloadOperation(engine::EventToken token) {
    State* state = CurrentState();
    return state && std::erase_if(state->m_OverrideDownloadOperation, [&](const auto& e) { return e.first == token; }) > 0;
}

// Adds the platform folder and the closing slash: "bundles" and "bundles/" both become "bundles/",
// the platform name and "/". Bundle names are later appended directly to this.
void AssetBundleManager::SetSourceAssetBundleURL(const std::string& absolutePath) {
    std::string url = absolutePath;
    if (url.empty() || url.back() != '/') url += "/";
    SetBaseDownloadingURL(url + AssetBundles::Utility::GetPlatformName() + "/");
}

void AssetBundleManager::SetSourceAssetBundleDirectory(const std::string& relativePath) {
    // Leading slashes are stripped because one is put between the two parts below: "/data" and
    // "data" give the same folder.
    std::string relative = relativePath;
    while (!relative.empty() && relative.front() == '/') relative.erase(0, 1);
    SetSourceAssetBundleURL("file://" + engine::Application::streamingAssetsPath() + "/" + relative);
}

// Takes the server address from a text resource. If that is missing or blank, an error is logged
// and the base address stays as it was.
void AssetBundleManager::SetDevelopmentAssetBundleServer() {
    engine::Ref<engine::TextAsset> urlFile = engine::Resources::Load<engine::TextAsset>("AssetBundleServerURL");
    // White space at both ends is trimmed, as a text file's final line break would otherwise land
    // in the middle of the address once the platform folder is appended.
    std::string url = urlFile ? urlFile->text() : std::string();
    while (!url.empty() && std::isspace(static_cast<unsigned char>(url.back()))) url.pop_back();
    while (!url.empty() && std::isspace(static_cast<unsigned char>(url.front()))) url.erase(0, 1);
    if (url.empty()) {
        Log(LogType::Error, "Development Server URL could not be found.");
        return;
    }
    SetSourceAssetBundleURL(url);
}

// Creates the scene object whose component steps the queue, unless there is one already. Without
// it nothing would call Update and queued operations would stand still.
void AssetBundleManager::EnsureObject(State& state) {
    if (state.m_Object) return;
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("AssetBundleManager");
    // Operations may span a scene change, so the object has to outlive the scene it was created
    // in.
    engine::Object::DontDestroyOnLoad(object);
    state.m_Object = object->AddComponent<AssetBundleManager>();
}

std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::Initialize() {
    return Initialize(AssetBundles::Utility::AssetBundlesDefaultRootName);
}

// Queues the fetch of the manifest bundle and the operation that installs the manifest from it.
// The result is null without a host.
std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::Initialize(const std::string& manifestAssetBundleName) {
    State* state = CurrentState();
    if (!state) return nullptr;
    EnsureObject(*state);
    // Passing true for isManifest skips the check for a manifest, which cannot exist yet, and the
    // dependency lookup, which would need one.
    LoadAssetBundle(*state, AssetBundles::Utility::AssetBundlesDefaultRootName, manifestAssetBundleName, true);
    auto operation = std::make_shared<AssetBundleLoadManifestOperation>(manifestAssetBundleName,
                                                                        engine::AssetBundleManifest::AssetName);
    state->m_InProgressOperations.push_back(operation);
    return operation;
}

// Takes one reference on the bundle, to be given back with UnloadAssetBundle, and returns the
// operation to wait for. The result is null without a host.
std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAssetAsync(const std::string& root,
                                                                                  const std::string& assetBundleName,
                                                                                  const std::string& assetName,
                                                                                  const engine::AssetType& type) {
    State* state = CurrentState();
    if (!state) return nullptr;
    Log(LogType::Info, "Loading " + assetName + " from " + assetBundleName + " bundle");
    // The operation must be given the remapped name too, because it looks the bundle up under the
    // name it was loaded by.
    const std::string bundle = RemapVariantName(assetBundleName);
    // Queues the fetch ahead of the operation that needs it, so Update can finish the one and
    // start the other in a single pass.
    LoadAssetBundle(*state, root, bundle, false);
    auto operation = std::make_shared<AssetBundleLoadAssetOperationFull>(bundle, assetName, type);
    EnsureObject(*state);
    state->m_InProgressOperations.push_back(operation);
    return operation;
}

// Works like LoadAssetAsync but uses the bundle name exactly as given, without choosing a variant.
// Its dependencies are still remapped.
std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAssetImmediateAsync(
    const std::string& root, const std::string& assetBundleName, const std::string& assetName,
    const engine::AssetType& type) {
    State* state = CurrentState();
    if (!state) return nullptr;
    Log(LogType::Info, "Loading " + assetName + " from " + assetBundleName + " bundle");
    LoadAssetBundle(*state, root, assetBundleName, false);
    auto operation = std::make_shared<AssetBundleLoadAssetOperationFull>(assetBundleName, assetName, type);
    EnsureObject(*state);
    state->m_InProgressOperations.push_back(operation);
    return operation;
}

// The same steps as LoadAssetAsync, ending in a scene: isAdditive keeps the loaded scenes,
// otherwise the new one replaces them.
std::shared_ptr<AssetBundleLoadOperation> AssetBundleManager::LoadLevelAsync(const std::string& root,
                                                                            const std::string& assetBundleName,
                                                                            const std::string& levelName,
                                                                            bool isAdditive) {
    State* state = CurrentState();
    if (!state) return nullptr;
    Log(LogType::Info, "Loading " + levelName + " from " + assetBundleName + " bundle");
    const std::string bundle = RemapVariantName(assetBundleName);
    LoadAssetBundle(*state, root, bundle, false);
    auto operation = std::make_shared<AssetBundleLoadLevelOperation>(bundle, levelName, isAdditive);
    EnsureObject(*state);
    state->m_InProgressOperations.push_back(operation);
    return operation;
}

void AssetBundleManager::LoadAssetBundle(State& state, const std::string& root, const std::string& name,
                                         bool isManifest) {
    Log(LogType::Info, "Loading Asset Bundle " + std::string(isManifest ? "Manifest: " : ": ") + name);
    // Bundles of the default root need the manifest for their dependencies. Other roots are loaded
    // without one, and LoadDependencies passes over them.
    if (root == AssetBundles::Utility::AssetBundlesDefaultRootName && !isManifest && !state.m_AssetBundleManifest) {
        Log(LogType::Error, "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()");
        return;
    }
    const bool alreadyHandled = LoadAssetBundleInternal(state, root, name, isManifest);
    // Dependencies are requested only when the bundle was neither loaded nor being fetched.
    // Loading a bundle three times thus takes three references on it but one on each dependency,
    // which matches the single release when it is unloaded.
    if (!alreadyHandled && !isManifest) LoadDependencies(state, root, name);
}

// Answers true when the bundle is already loaded or being fetched and only a reference was added.
// False means that a fetch was queued or the address was refused.
bool AssetBundleManager::LoadAssetBundleInternal(State& state, const std::string& root, const std::string& name,
                                                 bool isManifest) {
    if (auto loaded = state.m_LoadedAssetBundles.find(name); loaded != state.m_LoadedAssetBundles.end()) {
        ++loaded->second->m_ReferencedCount;
        return true;
    }
    if (std::find(state.m_DownloadingBundles.begin(), state.m_DownloadingBundles.end(), name) !=
        state.m_DownloadingBundles.end()) {
        // There is no LoadedAssetBundle to count on yet, so the reference waits here until
        // ProcessFinishedOperation adds it.
        ++state.m_PendingReferences[name];
        return true;
    }

    std::string url;
    // Loops over a copy, so a handler may subscribe or unsubscribe without upsetting the
    // iteration.
    for (const auto& handler : std::vector(state.m_OverrideBaseDownloadingURL)) {
        std::optional<std::string> answer = handler.second(name);
        if (answer && !answer->empty()) {
            url = *answer;
            break;
        }
    }
    if (url.empty()) url = state.m_BaseDownloadingURL;

    if (intake::StartsWithIgnoreCaseAscii(url, "odr://") || intake::StartsWithIgnoreCaseAscii(url, "res://")) {
        // Recorded under the bundle's name rather than thrown: the waiting operation picks the
        // text up on its next step and ends with it.
        state.m_DownloadingErrors[name] = "The asset bundle " + name + " cannot be loaded from " + url +
                                          ": this kind of address is not supported on this platform";
        return false;
    }

    std::shared_ptr<AssetBundleDownloadOperation> operation;
    // A supplied operation has to carry this same bundle name, since ProcessFinishedOperation
    // files the result and clears m_DownloadingBundles by the name the operation reports.
    for (const auto& handler : std::vector(state.m_OverrideDownloadOperation)) {
        operation = handler.second(root, name);
        if (operation) break;
    }
    if (!operation) {
        if (url.empty() || url.back() != '/') url += "/";
        url += name;
        // There is no download cache here: the manifest and the bundles are fetched alike.
        (void)isManifest;
        auto request = engine::WebRequest::Get(url);
        request->SetDownloadHandler(std::make_unique<engine::DownloadHandlerAssetBundle>(url));
        operation = std::make_shared<AssetBundleDownloadFromWebOperation>(name, std::move(request));
    }
    EnsureObject(state);
    state.m_InProgressOperations.push_back(operation);
    // Marks the fetch as under way until ProcessFinishedOperation removes the name; loads in
    // between join it.
    state.m_DownloadingBundles.push_back(name);
    return false;
}

// Requests each bundle that the manifest lists for this one. The dependencies' own lists are not
// followed from here, so the manifest's answer has to cover indirect dependencies as well.
void AssetBundleManager::LoadDependencies(State& state, const std::string& root, const std::string& name) {
    if (root != AssetBundles::Utility::AssetBundlesDefaultRootName) return;
    if (!state.m_AssetBundleManifest) {
        Log(LogType::Error, "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()");
        return;
    }
    std::vector<std::string> dependencies = state.m_AssetBundleManifest->GetAllDependencies(name);
    if (dependencies.empty()) return;
    // Remapped before being stored, so that the readiness check and the later release use the
    // names the bundles are really loaded under.
    for (std::string& dependency : dependencies) dependency = RemapVariantName(dependency);
    state.m_Dependencies[name] = dependencies;
    for (const std::string& dependency : dependencies) LoadAssetBundleInternal(state, root, dependency, false);
}

// Picks the variant that stands earliest in the active variants. With "hd" and "sd" active in that
// order, and "ui.sd" and "ui.hd" in the manifest, the scores are 1 and 0, so "ui" and even "ui.sd"
// become "ui.hd". A name without a candidate, or any name before the manifest is installed, comes
// back unchanged.
std::string AssetBundleManager::RemapVariantName(const std::string& assetBundleName) {
    State* state = CurrentState();
    if (!state || !state->m_AssetBundleManifest) return assetBundleName;
    const std::vector<std::string> bundlesWithVariant = state->m_AssetBundleManifest->GetAllAssetBundlesWithVariant();
    const std::string baseName = assetBundleName.substr(0, assetBundleName.find('.'));
    int bestFit = INT_MAX;
    int bestFitIndex = -1;
    for (std::size_t i = 0; i < bundlesWithVariant.size(); ++i) {
        const std::string& candidate = bundlesWithVariant[i];
        const std::size_t dot = candidate.find('.');
        // Only the part before the first dot has to match; whatever follows it is the variant.
        if (candidate.substr(0, dot) != baseName) continue;
        const std::string variant = dot == std::string::npos ? std::string() : candidate.substr(dot + 1);
        auto found = std::find(state->m_ActiveVariants.begin(), state->m_ActiveVariants.end(), variant);
        const int score = found == state->m_ActiveVariants.end()
                              ? kNoActiveVariant
                              : static_cast<int>(found - state->m_ActiveVariants.begin());
        // Strictly less, so on equal scores the candidate listed first is kept. If none is active,
        // that is the first one with the right base name.
        if (score < bestFit) {
            bestFit = score;
            bestFitIndex = static_cast<int>(i);
        }
    }
    if (bestFitIndex == -1) return assetBundleName;
    if (bestFit == kNoActiveVariant)
        Log(LogType::Warning, "Ambigious asset bundle variant chosen because there was no matching active variant: " +
                                  bundlesWithVariant[static_cast<std::size_t>(bestFitIndex)]);
    return bundlesWithVariant[static_cast<std::size_t>(bestFitIndex)];
}

// Has three outcomes: the bundle once it and its recorded dependencies are loaded; null with error
// set when one of them failed; null with error untouched while something has yet to arrive.
// Operations rely on the last difference to decide whether to go on waiting.
std::shared_ptr<LoadedAssetBundle> AssetBundleManager::GetLoadedAssetBundle(const std::string& assetBundleName,
                                                                            std::string& error) {
    State* state = CurrentState();
    if (!state) return nullptr;
    if (auto failed = state->m_DownloadingErrors.find(assetBundleName); failed != state->m_DownloadingErrors.end()) {
        error = failed->second;
        return nullptr;
    }
    auto loaded = state->m_LoadedAssetBundles.find(assetBundleName);
    if (loaded == state->m_LoadedAssetBundles.end()) return nullptr;
    auto dependencies = state->m_Dependencies.find(assetBundleName);
    // No recorded list means there is nothing further to wait for.
    if (dependencies == state->m_Dependencies.end()) return loaded->second;
    for (const std::string& dependency : dependencies->second) {
        if (auto failed = state->m_DownloadingErrors.find(dependency); failed != state->m_DownloadingErrors.end()) {
            error = failed->second;
            return nullptr;
        }
        // The bundle itself is there but a dependency is not, so it is held back: assets loaded
        // now could lack what they refer to.
        if (!state->m_LoadedAssetBundles.count(dependency)) return nullptr;
    }
    return loaded->second;
}

// Looks at the bundle alone, so it can be true while GetLoadedAssetBundle is still waiting for a
// dependency.
bool AssetBundleManager::IsAssetBundleDownloaded(const std::string& assetBundleName) {
    State* state = CurrentState();
    return state && state->m_LoadedAssetBundles.count(assetBundleName) > 0;
}

// Gives back one reference. With a count of 2 the first call only lowers it to 1, and the second
// unloads the bundle and releases its dependencies.
void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName) {
    State* state = CurrentState();
    if (!state) return;
    // Remapped as in LoadAssetAsync, so callers pass the same name to both.
    const std::string name = RemapVariantName(assetBundleName);
    // Its dependencies are held once for as long as the bundle stays.
    if (UnloadAssetBundleInternal(*state, name)) UnloadDependencies(*state, name);
}

void AssetBundleManager::UnloadDependencies(State& state, const std::string& name) {
    auto dependencies = state.m_Dependencies.find(name);
    if (dependencies == state.m_Dependencies.end()) return;
    // Copied out because erasing the entry destroys the list that the loop below needs.
    const std::vector<std::string> names = dependencies->second;
    state.m_Dependencies.erase(dependencies);
    for (const std::string& dependency : names) UnloadAssetBundleInternal(state, dependency);
}

// Lowers the count and answers true only when that unloaded the bundle, which tells
// UnloadAssetBundle to go on to the dependencies.
bool AssetBundleManager::UnloadAssetBundleInternal(State& state, const std::string& name) {
    std::string error;
    std::shared_ptr<LoadedAssetBundle> bundle = GetLoadedAssetBundle(name, error);
    if (!bundle || --bundle->m_ReferencedCount > 0) return false;
    bundle->OnUnload();
    state.m_LoadedAssetBundles.erase(name);
    Log(LogType::Info, name + " has been unloaded successfully");
    return true;
}

// Files the result of a finished fetch. Load operations have nothing to file, since their callers
// hold them and read the result there.
void AssetBundleManager::ProcessFinishedOperation(State& state, const std::shared_ptr<AssetBundleLoadOperation>& operation) {
    auto download = std::dynamic_pointer_cast<AssetBundleDownloadOperation>(operation);
    if (!download) return;
    // A reference into the download, which the caller's shared pointer keeps alive until this
    // method returns.
    const std::string& name = download->assetBundleName();
    if (download->error().empty() && download->assetBundle()) {
        std::shared_ptr<LoadedAssetBundle> bundle = download->assetBundle();
        if (auto pending = state.m_PendingReferences.find(name); pending != state.m_PendingReferences.end()) {
            // If two more loads came in during the fetch, 2 is added here, so the bundle stays
            // until those are given back as well.
            bundle->m_ReferencedCount += pending->second;
            state.m_PendingReferences.erase(pending);
        }
        state.m_LoadedAssetBundles[name] = bundle;
        // A fetch that works again clears the failure of an earlier one.
        state.m_DownloadingErrors.erase(name);
    } else {
        // Covers an operation that ended with neither a bundle nor an error, so that waiting
        // operations still get a text to stop on.
        const std::string error = download->error().empty() ? name + " is not a valid asset bundle." : download->error();
        state.m_DownloadingErrors[name] =
            "Failed downloading bundle " + name + " from " + download->GetSourceURL() + ": " + error;
        // Nothing was loaded for these references to hold; left here, they would be added to the
        // bundle of a later successful fetch.
        state.m_PendingReferences.erase(name);
    }
    // Done for success and failure alike, because a name left in the list would block every new
    // fetch of that bundle.
    std::erase(state.m_DownloadingBundles, name);
}

// Steps each queued operation once per frame and takes out those that answer false. The host is
// asked directly, so that a missing one does not log an error every frame.
void AssetBundleManager::Update() {
    State* state = engine::Host::CurrentService<State>();
    if (!state) return;
    // Goes by index because stepping an operation may queue more, which would invalidate
    // iterators; those added at the end are still reached in this pass.
    for (std::size_t i = 0; i < state->m_InProgressOperations.size();) {
        std::shared_ptr<AssetBundleLoadOperation> operation = state->m_InProgressOperations[i];
        if (operation->Update()) {
            ++i;
        } else {
            // The index stays put, as the next operation moves into this place. With a fetch
            // followed by the load waiting for it, the load is stepped next and already finds the
            // bundle filed below.
            state->m_InProgressOperations.erase(state->m_InProgressOperations.begin() + static_cast<std::ptrdiff_t>(i));
            ProcessFinishedOperation(*state, operation);
        }
    }
}

}  // namespace dirudu
