/*
 * Keeps the list of recently browsed sites, newest first, with one entry per host when pages are
 * recorded. A page load moves or creates the site's entry at the front, announces the list, stores
 * it and then tries to save the front entry's picture. Pictures are JPEG files named by a small
 * number that an entry holds; 0 means no file, and a number that no listed entry holds is free for
 * reuse. The constructor restores entries and pictures from storage, and OnRegister then fetches
 * the favicons.
 */
#include "apps/browser/proxy/WebViewHistoryProxy.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "apps/browser/WebViewUtility.h"
#include "engine/core/Object.h"
#include "engine/net/Uri.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/time/Time.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/paths/PathUtility.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "imaging/ImageCodec.h"
#include "mvc/Facade.h"
#include "intake/JsonDepth.h"

namespace dirudu {
namespace fs = std::filesystem;

namespace {

// The result is what makes two pages the same site, so path and query play no part. An empty or
// unparsable URL has no host.
std::optional<std::string> HostOf(const std::string& url) {
    if (url.empty()) return std::nullopt;
    const std::optional<engine::Uri> uri = engine::Uri::TryParse(url);
    if (!uri) return std::nullopt;
    return uri->Host;
}

// JPEG of a texture's pixels, top row first as image files keep them.
std::optional<std::vector<std::uint8_t>> EncodeJpeg(const engine::Texture2D& texture) {
    imaging::Image image;
    image.width = texture.width();
    image.height = texture.height();
    image.channels = 4;
    const std::vector<engine::Color32> pixels = texture.GetPixels32();
    image.pixels.resize(pixels.size() * 4);
    // Pixel i fills the bytes 4i to 4i + 3, so pixel 2 goes to bytes 8 to 11.
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        image.pixels[i * 4 + 0] = pixels[i].r;
        image.pixels[i * 4 + 1] = pixels[i].g;
        image.pixels[i * 4 + 2] = pixels[i].b;
        image.pixels[i * 4 + 3] = pixels[i].a;
    }
    imaging::ImageCodec::FlipVertically(image);
    return imaging::ImageCodec::EncodeJpeg(image);
}

}  // namespace

void WebViewRecentlyBrowsedInfo::SetSnapshotTexture(const engine::Ref<engine::Texture2D>& texture, int id) {
    // The entry owns its snapshot and destroys the one it replaces. The comparison keeps a texture
    // alive when it is set again, for instance only to change its number.
    if (m_SnapshotTexture && m_SnapshotTexture != texture) engine::Object::Destroy(m_SnapshotTexture);
    m_SnapshotTexture = texture;
    snapshotID = id;
}

void WebViewRecentlyBrowsedInfo::Clear() {
    label.clear();
    url.clear();
    iconTexturePath.clear();
    snapshotID = 0;
    // The favicon is shared, so only this reference is dropped, while the snapshot below belongs
    // to the entry and is destroyed.
    m_FaviconTexture = nullptr;
    if (m_SnapshotTexture) engine::Object::Destroy(m_SnapshotTexture);
    m_SnapshotTexture = nullptr;
}

// Textures are not part of the record: the snapshot is found again through its number, and the
// favicon is loaded anew in OnRegister.
nlohmann::json WebViewRecentlyBrowsedInfo::ToJson() const {
    nlohmann::ordered_json ordered;
    ordered["label"] = label;
    ordered["url"] = url;
    ordered["iconTexturePath"] = iconTexturePath;
    ordered["snapshotID"] = snapshotID;
    return intake::ParseJson(ordered.dump());
}

WebViewRecentlyBrowsedInfo WebViewRecentlyBrowsedInfo::FromJson(const nlohmann::json& json) {
    WebViewRecentlyBrowsedInfo info;
    // A missing field or one of another type reads as empty text, so a damaged record still gives
    // an entry.
    const auto text = [&](const char* key) {
        const auto it = json.find(key);
        return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    info.label = text("label");
    info.url = text("url");
    info.iconTexturePath = text("iconTexturePath");
    const auto id = json.find("snapshotID");
    if (id != json.end() && id->is_number_integer()) {
        const auto value = id->get<long long>();
        // The number becomes a file name and must be one the pool can hand out. Others, such as
        // -3, turn into 0, which means no picture.
        info.snapshotID = value >= 1 && value <= WebViewMediator::MAX_WebView_RecentlyBrowsed_Count ? static_cast<int>(value) : 0;
    }
    return info;
}

std::string WebViewHistoryProxy::RecentFolderPath() { return (fs::path(PathUtility::PersistentDataPath()) / "WebsCache" / "Recent").string(); }

std::string WebViewHistoryProxy::SnapshotPath(int snapshotID) {
    // Number 2 gives the file "2.jpg" in the folder of recent pictures.
    return (fs::path(RecentFolderPath()) / (std::to_string(snapshotID) + ".jpg")).string();
}

WebViewHistoryProxy::WebViewHistoryProxy() : mvc::Proxy(NAME) {
    if (std::optional<nlohmann::json> stored = PersistenceDataProxy::GetWebViewRecentlyBrowsedList(); stored && stored->is_array()) {
        for (const nlohmann::json& item : *stored) {
            if (!item.is_object()) continue;
            auto entry = std::make_shared<WebViewRecentlyBrowsedInfo>(WebViewRecentlyBrowsedInfo::FromJson(item));
            // Two entries naming one file would share it; the later loses its number.
            const bool taken = entry->snapshotID != 0 &&
                               std::any_of(m_RecentlyBrowsedInfoList->begin(), m_RecentlyBrowsedInfoList->end(),
                                           [&](const Entry& other) { return other->snapshotID == entry->snapshotID; });
            if (taken) entry->snapshotID = 0;
            m_RecentlyBrowsedInfoList->push_back(std::move(entry));
        }
    }
    RefreshSnapshotIDPool();
    for (const Entry& entry : *m_RecentlyBrowsedInfoList) {
        if (entry->snapshotID == 0) continue;
        engine::Ref<engine::Texture2D> texture = LoadSnapshotByID(entry->snapshotID);
        // If the file is missing or cannot be decoded, the entry stays in the list but gives up
        // its number, which the next refresh of the pool makes free.
        entry->SetSnapshotTexture(texture, texture ? entry->snapshotID : 0);
    }
}

void WebViewHistoryProxy::OnRegister() {
    std::shared_ptr<FrameInfoProxy> frames =
        FacadeRefer::FrameFacade()->RetrieveProxy<FrameInfoProxy>(FrameInfoProxy::NAME);
    for (const Entry& entry : *m_RecentlyBrowsedInfoList) {
        // Only entries whose picture was restored get a favicon here; the constructor has already
        // set the others to 0.
        if (entry->snapshotID == 0) continue;
        std::shared_ptr<AppInfo> app = frames ? frames->GetAppInfoByUrl(entry->url) : nullptr;
        // A site the frame does not know gets a makeshift app record, which serves only to load
        // the icon for its URL.
        if (!app) {
            app = std::make_shared<AppInfo>();
            app->type = static_cast<int>(APPType::WebView);
            app->label = "Custom Web";
            app->packageName = WebViewUtility::GeneratePackageName();
            app->url = entry->url;
        }
        // The callback holds the entry weakly, so a pending icon does not keep a removed entry
        // alive, and a late sprite is then ignored.
        std::weak_ptr<WebViewRecentlyBrowsedInfo> target = entry;
        // The entry keeps the app alive until its sprite comes.
        app->LoadWebViewSprite([target, app](const AppInfo::IconSprite& sprite) {
            if (std::shared_ptr<WebViewRecentlyBrowsedInfo> info = target.lock(); info && sprite)
                info->SetFaviconTexture(sprite.texture());
        });
    }
}

WebViewHistoryProxy::Entry WebViewHistoryProxy::TryGetBrowsedInfoByUrl(const std::string& url) const {
    const std::optional<std::string> host = HostOf(url);
    if (!host) return nullptr;
    for (const Entry& entry : *m_RecentlyBrowsedInfoList)
        if (HostOf(entry->url) == host) return entry;
    return nullptr;
}

void WebViewHistoryProxy::OnWebViewLoad(const std::string& url, const std::string& label, const std::string& iconTexturePath,
                                        const SharedTexture& faviconTexture,
                                        const engine::Ref<engine::Texture2D>& snapshotTexture) {
    if (url.empty()) return;
    // A page whose site cannot be told is left out rather than failing the page's own callbacks.
    if (!HostOf(url)) {
        ZVLogger::Warning("[WebViewHistoryProxy] OnWebViewLoad: no host in '" + url + "', the page is not recorded");
        return;
    }
    EntryList& list = *m_RecentlyBrowsedInfoList;
    Entry entry = TryGetBrowsedInfoByUrl(url);
    if (entry) {
        // Taken out here and put back at the front below. The entry keeps its number, so a new
        // picture of the site replaces the old file.
        list.erase(std::find(list.begin(), list.end(), entry));
    } else if (list.size() > 3) {
        // The fourth entry makes room and its object is reused: with A, B, C, D in the list, a
        // visit to E leaves E, A, B, C. Clear sets its number to 0, which frees the number D held.
        entry = list[3];
        entry->Clear();
        list.erase(list.begin() + 3);
    } else {
        entry = std::make_shared<WebViewRecentlyBrowsedInfo>();
    }
    entry->label = label;
    entry->url = url;
    entry->iconTexturePath = iconTexturePath;
    // A null favicon or snapshot leaves the one the entry already has, so a load reported without
    // pictures does not wipe them.
    if (faviconTexture) entry->SetFaviconTexture(faviconTexture);
    if (snapshotTexture) {
        int id = entry->snapshotID;
        if (id == 0) {
            // The pool is only a snapshot of which numbers are free, so it is rebuilt from the
            // list before one is taken. If none is free, id stays 0 and the picture is shown but
            // not saved.
            RefreshSnapshotIDPool();
            if (!m_SnapshotIDPool.empty()) {
                id = m_SnapshotIDPool.front();
                m_SnapshotIDPool.erase(m_SnapshotIDPool.begin());
                // The number's file may still hold the picture of the site that had it last; a
                // write the spacing skips must leave this entry with no picture, not that one.
                std::error_code error;
                const std::string path = SnapshotPath(id);
                if (fs::exists(path, error) && !fs::remove(path, error) && error)
                    ZVLogger::Error("[WebViewHistoryProxy] OnWebViewLoad: deleting " + path + " failed: " + error.message());
            }
        }
        entry->SetSnapshotTexture(snapshotTexture, id);
    }
    // The entry has to be at the front before the calls below: the listeners and the stored list
    // see the new order, and SaveTheFirstSnapshot takes its picture from the front.
    list.insert(list.begin(), entry);
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(WebViewMediator::Event_WebBrowsedRecently_On_Refresh, std::any(this), std::any(m_RecentlyBrowsedInfoList));
    StoreList();
    if (snapshotTexture) SaveTheFirstSnapshot();
}

void WebViewHistoryProxy::RemoveRecentlyBrowsed(const Entry& entry) {
    // Callers may pass an element of the list itself, which the erase below would overwrite.
    const Entry browsedInfo = entry;
    if (!browsedInfo) return;
    EntryList& list = *m_RecentlyBrowsedInfoList;
    // Entries are compared by pointer, so a copy with the same URL is not found and nothing is
    // changed.
    const auto it = std::find(list.begin(), list.end(), browsedInfo);
    if (it == list.end()) return;
    list.erase(it);
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(WebViewMediator::Event_WebBrowsedRecently_On_Refresh, std::any(this), std::any(m_RecentlyBrowsedInfoList));
    StoreList();
    // Works because the entry has left the list: its number now counts as free, and the file goes
    // with the other spare ones.
    DeleteSpareSnapshots();
    // Comes last, so the snapshot texture is destroyed only after the listeners were told that the
    // entry is gone.
    browsedInfo->Clear();
}

void WebViewHistoryProxy::RefreshSnapshotIDPool() {
    m_SnapshotIDPool.clear();
    // Numbers are added in rising order, so the lowest free one is handed out first: with 1 and 3
    // in use, 2 leads the pool.
    for (int id = 1; id <= WebViewMediator::MAX_WebView_RecentlyBrowsed_Count; ++id) {
        const bool used = std::any_of(m_RecentlyBrowsedInfoList->begin(), m_RecentlyBrowsedInfoList->end(),
                                      [id](const Entry& entry) { return entry->snapshotID == id; });
        if (!used) m_SnapshotIDPool.push_back(id);
    }
}

void WebViewHistoryProxy::StoreList() const {
    nlohmann::json array = nlohmann::json::array();
    // Written in list order, which the constructor keeps when reading, so the newest site is still
    // first after a restart.
    for (const Entry& entry : *m_RecentlyBrowsedInfoList) array.push_back(entry->ToJson());
    PersistenceDataProxy::SetWebViewRecentlyBrowsedList(&array);
}

void WebViewHistoryProxy::SaveTheFirstSnapshot() {
    const double now = engine::Time::unscaledTimeAsDouble();
    // Limits how often a picture is encoded and written. The flag lets the first save through
    // whatever the clock shows.
    if (m_HasSaved && now - m_LastSaveSnapshotTime < SaveSnapshotMinInterval) return;
    m_HasSaved = true;
    // Set before the outcome is known, so an attempt that fails or finds nothing to save uses up
    // the interval too.
    m_LastSaveSnapshotTime = now;
    if (m_RecentlyBrowsedInfoList->empty()) return;
    DeleteSpareSnapshots();
    const Entry& first = m_RecentlyBrowsedInfoList->front();
    const engine::Ref<engine::Texture2D>& texture = first->GetSnapshotTexture();
    // Without a number there is no file name; this is the entry that found the pool empty.
    if (first->snapshotID == 0 || !texture) return;
    const std::string path = SnapshotPath(first->snapshotID);
    ZVLogger::Info("[WebViewHistoryProxy] SaveTheFirstSnapshot: texId={0}, {1}x{2}, path={3}",
                   {static_cast<long long>(texture->GetInstanceID()), texture->width(), texture->height(), path});
    const std::optional<std::vector<std::uint8_t>> jpeg = EncodeJpeg(*texture);
    if (!jpeg) {
        ZVLogger::Error("[WebViewHistoryProxy] SaveTheFirstSnapshot: the snapshot cannot be encoded");
        return;
    }
    // Written beside and renamed, so a cut-off write never leaves half a picture under the name.
    std::error_code error;
    fs::create_directories(RecentFolderPath(), error);
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(jpeg->data()), static_cast<std::streamsize>(jpeg->size()));
        if (!out.good()) error = std::make_error_code(std::errc::io_error);
    }
    // The block above has closed the stream, so the rename acts on a closed file. An error from
    // creating the folder or from the write check skips the rename, and an earlier picture under
    // this name stays as it was.
    if (!error) fs::rename(temporary, path, error);
    if (error) {
        ZVLogger::Error("[WebViewHistoryProxy] SaveTheFirstSnapshot: writing " + path + " failed: " + error.message());
        // A separate code, so the clean-up cannot overwrite the error just logged, and its own
        // failure is ignored.
        std::error_code ignored;
        fs::remove(temporary, ignored);
    }
}

void WebViewHistoryProxy::DeleteSpareSnapshots() {
    // Rebuilt first, because a number taken since the last refresh would otherwise lose its
    // picture here.
    RefreshSnapshotIDPool();
    for (int id : m_SnapshotIDPool) {
        std::error_code error;
        const std::string path = SnapshotPath(id);
        // A file that is not there is no error, and if it vanishes between the two calls, remove
        // returns false without an error and nothing is logged.
        if (fs::exists(path, error) && !fs::remove(path, error) && error)
            ZVLogger::Error("[WebViewHistoryProxy] DeleteSpareSnapshots: deleting " + path + " failed: " + error.message());
    }
}

engine::Ref<engine::Texture2D> WebViewHistoryProxy::LoadSnapshotByID(int snapshotID) {
    const std::string path = SnapshotPath(snapshotID);
    std::error_code error;
    // A missing picture is an ordinary case and gives null without a log entry.
    if (!fs::is_regular_file(path, error)) return nullptr;
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto texture = engine::Object::New<engine::Texture2D>(1, 1, engine::TextureFormat::ARGB32, false);
    if (!texture->LoadImage(bytes)) {
        // Nobody else holds the new texture yet, so it is destroyed here when the bytes are not a
        // readable image.
        engine::Object::Destroy(texture);
        return nullptr;
    }
    return texture;
}

float WebViewHistoryProxy::SnapshotBottomBorder(int width, int height) {
    // For a portrait page, the share of its height that makes the cut 0.5625 times as high as it
    // is wide. A page of 1080 x 1920 gives about 0.316, its top 607.5 rows. Landscape, square and
    // zero sizes use the whole page.
    if (width > 0 && height > 0 && width < height) return 0.5625f * static_cast<float>(width) / static_cast<float>(height);
    return 1.0f;
}

engine::Ref<engine::Texture2D> WebViewHistoryProxy::TakeSnapShot(const engine::Ref<engine::Texture>& sourceTexture) {
    if (!sourceTexture) return nullptr;
    // Serves as both scale and offset of the copy: a 1000 x 2000 page gives b = 0.28125, so the
    // copy samples v from 0.71875 to 1, the top of the page.
    const float b = SnapshotBottomBorder(sourceTexture->width(), sourceTexture->height());
    engine::Ref<engine::RenderTexture> target =
        engine::RenderTexture::GetTemporary(WEB_RECENT_SNAPSHOT_WIDTH, WEB_RECENT_SNAPSHOT_HEIGHT);
    // Rows count from the bottom: the snapshot's top row samples the page's top, its bottom row the
    // page at b from the top.
    engine::Graphics::Blit(sourceTexture, target, engine::Vector2(1.0f, b), engine::Vector2(0.0f, 1.0f - b));
    // ReadPixels reads from the active render target, so the temporary one is made active for it.
    // The earlier target is put back before the temporary one is released, so that a released
    // target is not left active.
    const engine::Ref<engine::RenderTexture> previous = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(target);
    auto snapshot = engine::Object::New<engine::Texture2D>(WEB_RECENT_SNAPSHOT_WIDTH, WEB_RECENT_SNAPSHOT_HEIGHT,
                                                           engine::TextureFormat::ARGB32, true);
    snapshot->ReadPixels(engine::Rect(0, 0, WEB_RECENT_SNAPSHOT_WIDTH, WEB_RECENT_SNAPSHOT_HEIGHT), 0, 0);
    snapshot->Apply();
    engine::RenderTexture::SetActive(previous);
    engine::RenderTexture::ReleaseTemporary(target);
    return snapshot;
}

}  // namespace dirudu
