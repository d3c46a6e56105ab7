#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"
#include "foundation/routines/CoroutineOnce.h"
#include "framework/applist/IWrapAppInfoSource.h"
#include "home/frame/model/FrameInfo.h"
#include "mvc/Proxy.h"

namespace dirudu {

class AppInfo;
class AppInfoProxy;

// The home frame's model: every frame of the wall, by id. At start it runs the configuration
// request, the stored bookmarks and the installed applications over the frames, merges the
// user's saved arrangement and hands the shortcuts to the application list. Afterwards it
// answers lookups by id, package and address, adds and removes shortcuts with an event each and
// saves the arrangement. Main thread.
class FrameInfoProxy : public mvc::Proxy, public IWrapAppInfoSource {
public:
    static constexpr const char* NAME = "FrameInfoProxy";
    static constexpr const char* FrameLayoutFileName = "frameLayout.json";
    // Id → frame in insertion order; the first record of an id wins.
    using FrameTable = std::vector<std::pair<std::string, std::shared_ptr<FrameInfo>>>;

    explicit FrameInfoProxy(std::shared_ptr<AppInfoProxy> appInfoProxy);
    ~FrameInfoProxy() override;
    FrameInfoProxy(const FrameInfoProxy&) = delete;
    FrameInfoProxy& operator=(const FrameInfoProxy&) = delete;

    // Runs the start-up build at most once; every caller may wait for it. Null without a runner.
    CoroutineOnce* InitCoroutine() { return m_InitCoroutine.get(); }
    engine::Routine GetAllFrameInfoAsync();

    const FrameTable& allFrameInfos() const { return m_FrameInfos; }
    std::shared_ptr<FrameInfo> GetFrameInfo(const std::string& idFrame) const;
    // Only shortcut frames: a package name is a shortcut's id.
    std::shared_ptr<FrameInfo> GetFrameInfoByPackgeName(const std::string& packageName) const;
    std::shared_ptr<AppInfo> GetWrapAppInfo(const std::string& packageName) const override;
    // The configuration's own entry for a package, as the request gave it.
    std::shared_ptr<AppInfo> GetServerWrapAppInfo(const std::string& packageName) const;
    // The web bookmark of exactly this address.
    std::shared_ptr<AppInfo> GetAppInfoByUrl(const std::string& url) const;

    static bool IsWrapAppFrame(const FrameInfo& frameInfo) { return frameInfo.frameType == FrameType::WrapAppInfo; }
    // Exact, case included; Unknown for an empty or unknown text.
    static FrameType ConvertHttpJsonToFrameType(const std::string& text);

    void AddFrameInfo(const std::shared_ptr<FrameInfo>& frameInfo);
    // The existing frame of the package, else a new one (event "Event_FrameInfoProxy_OnFrameInfoAdded").
    std::shared_ptr<FrameInfo> AddWrapAppInfo(const std::shared_ptr<AppInfo>& appInfo);
    // The removed frame (event "Event_FrameInfoProxy_OnFrameInfoRemoved"), or null.
    std::shared_ptr<FrameInfo> RemoveWrapAppInfo(const std::shared_ptr<AppInfo>& appInfo);

    static std::string FrameLayoutDataPath();
    // Writes every frame's id and position, compact, replacing the file whole.
    void SaveFrameLayout() const;
    // Nothing when the file is missing or does not read as a list of positions.
    static std::optional<std::vector<FrameLayoutInfo>> ReadFrameLayout();
    // A saved position wins over the configuration's and raises the frame's priority to 2.
    static void MergeFrameInfo(const std::vector<FrameLayoutInfo>& local, const FrameInfoList& frames);

    const FrameInfoList& serverFrameInfoList() const { return m_ServerFrameInfoList; }

private:
    static engine::Routine Build(FrameInfoProxy* self, std::weak_ptr<int> life);

    FrameTable m_FrameInfos;
    FrameInfoList m_ServerFrameInfoList;
    std::shared_ptr<AppInfoProxy> m_AppInfoProxy;
    std::shared_ptr<int> m_Life;
    std::unique_ptr<CoroutineOnce> m_InitCoroutine;
    static const std::map<std::string, FrameType> m_FrameTypeIDMap;
};

}  // namespace dirudu
