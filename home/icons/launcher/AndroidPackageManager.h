#pragma once

#include <any>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/android/PackageInfo.h"
#include "framework/events/EventCenter.h"

namespace dirudu {

class AndroidIntentCallbackProxy;
class AndroidPackage;
class IconLayoutManager;

// The package launcher: the installed phone packages on its allow list, each as a tile of the
// layout manager. A tile's click starts its package in a new virtual display of 1080 x 1920; its
// menu stops or uninstalls the package; the clean tile stops them all. Android's package intents,
// and a resume after a pause, bring the tiles up to date. Main thread.
class AndroidPackageManager : public engine::Behaviour {
public:
    static constexpr int DISPLAY_WIDTH = 1080;
    static constexpr int DISPLAY_HEIGHT = 1920;
    // Matched exactly; the tiles keep Android's order, not this one.
    static constexpr std::array<const char*, 11> whitelist = {
        "com.zelvo.quillon",     "com.zelvo.marrowfield", "zelvo.ai.brennick", "com.android.email",
        "com.android.deskclock", "com.tencent.mm",        "com.tencent.qqlive", "com.netease.cloudmusic",
        "ai.zelvo.hollowin",     "com.qiyi.video.pad",    "com.qiyi.video"};
    // Listed with the product, read by nothing: a package off the allow list never shows anyway.
    static constexpr std::array<const char*, 2> blacklist = {"ai.zelvo.corvane", "ai.zelvo.felspar"};
    // The package intents after which the tiles are brought up to date.
    static constexpr std::array<const char*, 6> PACKAGE_INTENTS = {
        "android.intent.action.PACKAGE_ADDED",   "android.intent.action.PACKAGE_CHANGED",
        "android.intent.action.PACKAGE_INSTALL", "android.intent.action.PACKAGE_REMOVED",
        "android.intent.action.PACKAGE_REPLACED", "android.permission.DELETE_PACKAGES"};

    engine::Ref<IconLayoutManager> layoutManager;

    const std::map<std::string, std::shared_ptr<AndroidPackage>>& managedPackages() const { return m_ManagedPackages; }
    bool neverBeenPaused() const { return m_NeverBeenPaused; }

    // The installed packages on the allow list in Android's order; none when Android does not answer.
    static std::vector<PackageInfo> GetInterestedPackageInfo();
    // Adds the packages that became interesting and drops those that stopped being, with their tiles.
    void CheckPackageChange();
    void OnIntent(const std::string& name, const std::string& data);
    // Stops every listed package's background processes.
    void CleanProcesses();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    void AddEventListeners();
    void RemoveEventListeners();
    void Init();
    std::shared_ptr<AndroidPackage> AddPackage(const PackageInfo& info);
    void GetChangedPackages(std::vector<std::shared_ptr<AndroidPackage>>& installed,
                            std::vector<std::shared_ptr<AndroidPackage>>& uninstalled);
    void OnClickAppItem(const std::any& sender, const EventCenter::Args& args);
    void OnClickMenu(const std::any& sender, const EventCenter::Args& args);
    void OnClickClean(const std::any& sender, const EventCenter::Args& args);

    std::map<std::string, std::shared_ptr<AndroidPackage>> m_ManagedPackages;
    std::shared_ptr<AndroidIntentCallbackProxy> m_IntentProxy;
    engine::EventToken m_IntentToken = 0;
    bool m_NeverBeenPaused = true;
    bool m_Listening = false;
};

}  // namespace dirudu
