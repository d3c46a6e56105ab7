#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "foundation/textures/SharedTexture.h"
#include "apps/browser/WebViewMediator.h"
#include "mvc/Proxy.h"

namespace dirudu {

// One recently browsed site: what is stored (label, url, icon path, snapshot number 1…4, 0 for
// none) and, in memory only, its icon and its snapshot.
class WebViewRecentlyBrowsedInfo {
public:
    std::string label;
    std::string url;
    std::string iconTexturePath;
    int snapshotID = 0;

    const SharedTexture& GetFaviconTexture() const { return m_FaviconTexture; }
    void SetFaviconTexture(SharedTexture texture) { m_FaviconTexture = std::move(texture); }
    const engine::Ref<engine::Texture2D>& GetSnapshotTexture() const { return m_SnapshotTexture; }
    // The entry owns its snapshot: a different one it held is destroyed.
    void SetSnapshotTexture(const engine::Ref<engine::Texture2D>& texture, int id);
    // Empties the entry; the icon is shared and only let go, the snapshot is destroyed.
    void Clear();

    nlohmann::json ToJson() const;
    static WebViewRecentlyBrowsedInfo FromJson(const nlohmann::json& json);

private:
    SharedTexture m_FaviconTexture;
    engine::Ref<engine::Texture2D> m_SnapshotTexture;
};

// The four sites browsed last, newest first, kept under "WEB_VIEWS_RECENT" with their snapshots as
// "WebsCache/Recent/{n}.jpg" in the persistent folder. Others hold the list itself, so it is
// changed in place. Lives in the "WebViewModule" facade. Main thread.
class WebViewHistoryProxy : public mvc::Proxy {
public:
    static constexpr const char* NAME = "WebViewHistoryProxy";
    static constexpr int WEB_RECENT_SNAPSHOT_WIDTH = 320;
    static constexpr int WEB_RECENT_SNAPSHOT_HEIGHT = 180;
    static constexpr double SaveSnapshotMinInterval = 1.0;

    using Entry = std::shared_ptr<WebViewRecentlyBrowsedInfo>;
    using EntryList = std::vector<Entry>;

    // Reads the stored list and the snapshot files of its entries.
    WebViewHistoryProxy();

    void OnRegister() override;

    const std::shared_ptr<EntryList>& GetRecentlyBrowsedInfoList() const { return m_RecentlyBrowsedInfoList; }
    void OnWebViewLoad(const std::string& url, const std::string& label, const std::string& iconTexturePath,
                       const SharedTexture& faviconTexture, const engine::Ref<engine::Texture2D>& snapshotTexture);
    void RemoveRecentlyBrowsed(const Entry& browsedInfo);

    // A new 320 × 180 picture of a page texture; a portrait page gives its top part of 16:9.
    static engine::Ref<engine::Texture2D> TakeSnapShot(const engine::Ref<engine::Texture>& sourceTexture);
    // The bottom edge, in source heights, of what the snapshot shows.
    static float SnapshotBottomBorder(int width, int height);

    static std::string RecentFolderPath();
    static std::string SnapshotPath(int snapshotID);

private:
    Entry TryGetBrowsedInfoByUrl(const std::string& url) const;
    void RefreshSnapshotIDPool();
    void StoreList() const;
    void SaveTheFirstSnapshot();
    void DeleteSpareSnapshots();
    static engine::Ref<engine::Texture2D> LoadSnapshotByID(int snapshotID);

    std::shared_ptr<EntryList> m_RecentlyBrowsedInfoList = std::make_shared<EntryList>();
    std::vector<int> m_SnapshotIDPool;
    double m_LastSaveSnapshotTime = 0;
    bool m_HasSaved = false;
};

}  // namespace dirudu
