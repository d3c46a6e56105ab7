/*
 * Fills three paged lists, of main search results, play search results and comments, from the
 * vectors of the shared LiveInfoProxy. The base list binds the rows and, once a row at the end is
 * bound, has its subclass request the next page; the reply leads to ReInit, which passes on the
 * new total. The rows are split the same way: the base decides whether an index is in range, and
 * the subclass hands the entry to the row's first element. A comment element also downloads the
 * author's picture and owns the resulting texture and sprite.
 */
#include "apps/media/online/YoutubePlayScrollViews.h"

#include <cstdio>
#include <exception>

#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/online/YoutubeItem.h"
#include "apps/media/online/YoutubeManager.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/http/TextureDownloader.h"
#include "framework/time/DateTime.h"
#include "framework/time/TimeHelper.h"
#include "sdk/core/ZVDebugger.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {

namespace {

// With one entry a row, the next page is due as the last loaded entry is bound.
constexpr int kEntriesPerRow = 1;

}  // namespace

// --- lists ----------------------------------------------------------------------------------

void YoutubePlayListScrollView::Init() {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy || !m_Tool) return;
    Bind();
    m_Tool->sceneObject()->SetActive(true);
    Rebuild(EntryCount(*proxy));
}

// Runs when a further page has arrived: unlike Init it neither binds nor rebuilds, and only gives
// the tool the new total.
void YoutubePlayListScrollView::ReInit() {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy || !m_Tool) return;
    m_Tool->sceneObject()->SetActive(true);
    m_Tool->SetTotalCount(EntryCount(*proxy));
}

void YoutubePlayListScrollView::ShowInfo(IScrollViewItem& row, int index) {
    if (auto* entry = dynamic_cast<YoutubePlayListItemRoot*>(&row)) entry->UpdateUI(index);
    // Paging is driven from here: binding a row tests whether the end is near, so scrolling on is
    // what brings further pages.
    if (!PreLoad(index)) return;
    if (std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy()) RequestNextPage(*proxy);
}

int YoutubePlayRelateScrollView::EntryCount(const LiveInfoProxy& proxy) const {
    return static_cast<int>(proxy.YoutubeSearchItems.size());
}
// With 20 entries loaded, index 18 gives 20 < 20 and waits, while index 19 gives 20 < 21 and asks.
bool YoutubePlayRelateScrollView::PreLoad(int index) const { return YoutubeManager::PreLoadSearchedItems(index, kEntriesPerRow); }
// Continues the main view's current query. Unlike SearchYoutubeItems it does not clear the list
// first, because the rows on show still read from it.
void YoutubePlayRelateScrollView::RequestNextPage(LiveInfoProxy& proxy) {
    // The reply may come after the list is gone, so the callback tests this reference before it
    // calls ReInit.
    engine::Ref<YoutubePlayListScrollView> self(this);
    proxy.GetYoutubeSearchVideoInfo(YoutubeManager::IsSearchInputId, YoutubeManager::SearchInputStr, [self] {
        if (self) self->ReInit();
    });
}

int YoutubePlaySearchScrollView::EntryCount(const LiveInfoProxy& proxy) const {
    return static_cast<int>(proxy.YoutubePlaySearchItems.size());
}
bool YoutubePlaySearchScrollView::PreLoad(int index) const { return YoutubeManager::PreLoadPlaySearchedItems(index, kEntriesPerRow); }
// Reads the play query's own pair of fields, so a new main search does not change what this list
// asks for.
void YoutubePlaySearchScrollView::RequestNextPage(LiveInfoProxy& proxy) {
    engine::Ref<YoutubePlayListScrollView> self(this);
    proxy.GetYoutubePlaySearchVideoInfo(YoutubeManager::IsPlaySearchInputId, YoutubeManager::PlaySearchInputStr, [self] {
        if (self) self->ReInit();
    });
}

int YoutubeCommentScrollView::EntryCount(const LiveInfoProxy& proxy) const {
    return static_cast<int>(proxy.YoutubeCommentItems.size());
}
bool YoutubeCommentScrollView::PreLoad(int index) const { return YoutubeManager::PreLoadCommentItems(index, kEntriesPerRow); }
void YoutubeCommentScrollView::RequestNextPage(LiveInfoProxy& proxy) {
    engine::Ref<YoutubePlayListScrollView> self(this);
    proxy.GetYoutubuComment(YoutubeManager::CommentInputStr, [self] {
        if (self) self->ReInit();
    });
}

// --- rows -----------------------------------------------------------------------------------

void YoutubePlayListItemRoot::UpdateUI(int index) {
    // Switched off first because RefreshItemByIndex returns early when there are no entries, which
    // would otherwise leave the old entry on show.
    sceneObject()->SetActive(false);
    _dataIndex = index;
    RefreshItemByIndex(index);
}

void YoutubePlayListItemRoot::RefreshItemByIndex(int index) {
    const int count = EntryCount();
    // EntryCount gives -1 without the service, so that case and an empty list both end here.
    if (count < 1) return;
    const bool shown = index >= 0 && index < count;
    sceneObject()->SetActive(shown);
    // Hiding all the elements before ShowEntry fills the first keeps the others from showing
    // leftovers.
    SetItemObjState(false);
    if (shown) ShowEntry(index);
}

void YoutubePlayVideoItemRoot::Recover() {
    for (const engine::Ref<YoutubeItem>& item : m_ItemList)
        if (item) item->Recover();
}

void YoutubePlayVideoItemRoot::SetItemObjState(bool isShow) {
    for (const engine::Ref<YoutubeItem>& item : m_ItemList)
        if (item) item->sceneObject()->SetActive(isShow);
}

int YoutubePlayRelateItemRoot::EntryCount() const {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    return proxy ? static_cast<int>(proxy->YoutubeSearchItems.size()) : -1;
}
// The index must be in range already: RefreshItemByIndex checks it against EntryCount, which
// measures the same vector, and operator[] does not check it again.
void YoutubePlayRelateItemRoot::ShowEntry(int index) {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (proxy && !m_ItemList.empty() && m_ItemList.front())
        m_ItemList.front()->SetYoutubeSearchItem(proxy->YoutubeSearchItems[static_cast<std::size_t>(index)]);
}

int YoutubePlaySearchItemRoot::EntryCount() const {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    return proxy ? static_cast<int>(proxy->YoutubePlaySearchItems.size()) : -1;
}
void YoutubePlaySearchItemRoot::ShowEntry(int index) {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (proxy && !m_ItemList.empty() && m_ItemList.front())
        m_ItemList.front()->SetYoutubeSearchItem(proxy->YoutubePlaySearchItems[static_cast<std::size_t>(index)]);
}

void YoutubeCommentItemRoot::SetItemObjState(bool isShow) {
    for (const engine::Ref<YoutubeCommentItem>& item : m_ItemList)
        if (item) item->sceneObject()->SetActive(isShow);
}

int YoutubeCommentItemRoot::EntryCount() const {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    return proxy ? static_cast<int>(proxy->YoutubeCommentItems.size()) : -1;
}
void YoutubeCommentItemRoot::ShowEntry(int index) {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (proxy && !m_ItemList.empty() && m_ItemList.front())
        m_ItemList.front()->SetCommentItems(proxy->YoutubeCommentItems[static_cast<std::size_t>(index)]);
}

// --- comments -------------------------------------------------------------------------------

YoutubeCommentItem::YoutubeCommentItem() = default;
// Defined here, where TextureDownloader's header is included, because deleting the downloader
// needs its complete type.
YoutubeCommentItem::~YoutubeCommentItem() = default;

void YoutubeCommentItem::OnDestroy() {
    m_Downloader.reset();
    ReleasePicture();
}

void YoutubeCommentItem::SetCommentItems(const YoutubeCommentItems& item) {
    sceneObject()->SetActive(true);
    // The element keeps its own copy, so it does not depend on the service's vector, which changes
    // as pages arrive.
    m_CommentItem = item;
    SetCommentItemInfo();
}

std::string YoutubeCommentItem::LocalTimeText(const std::string& iso) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char t = 0;
    // All seven fields have to match: "2023-04-05T06:07:08Z" gives 7 and passes, "2023-04-05"
    // gives 3 and returns an empty string. The %c takes the separator, a T or a space, and
    // whatever follows the seconds is not read.
    if (std::sscanf(iso.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &year, &month, &day, &t, &hour, &minute, &second) != 7 ||
        (t != 'T' && t != ' '))
        return {};
    // The fields are taken as UTC and turned into local time; an exception on the way also gives
    // an empty string, so the caller has one failure to test for.
    try {
        return TimeHelper::GetTimeString(DateTime(year, month, day, hour, minute, second, 0, DateTimeKind::Utc).ToLocalTime());
    } catch (const std::exception&) {
        return {};
    }
}

void YoutubeCommentItem::SetCommentItemInfo() {
    const YoutubeCommentAuthorSnippet& s = m_CommentItem.snippet.topLevelComment.snippet;
    RequestItemIconTexture(s.authorProfileImageUrl);
    if (m_Title) m_Title->SetText(s.authorDisplayName);
    const std::string time = LocalTimeText(s.publishedAt);
    if (time.empty()) {
        ZVDebugger::Error("[YoutubeCommentItem] SetCommentItemInfo ... Error");
        return;
    }
    if (m_PublishTimeText) m_PublishTimeText->SetText(time);
    if (m_ContentText) m_ContentText->SetText(s.textDisplay);
    if (m_UpText) m_UpText->SetText(std::to_string(s.likeCount));
    if (m_DownText) m_DownText->SetText("0");
}

void YoutubeCommentItem::RequestItemIconTexture(const std::string& textureUrl) {
    if (textureUrl.empty()) {
        ZVLogger::Error("YoutubeCommentItem, url is null or empty!");
        return;
    }
    ZVLogger::Info("YoutubeCommentItem, url = " + textureUrl);
    // Set before the download starts, because OnResult_ItemIconTexture compares it with the
    // address that the callback carries. If the element moves from author A to author B while A's
    // picture is loading, A's result no longer matches and is dropped.
    m_Url = textureUrl;
    try {
        m_Downloader = std::make_unique<TextureDownloader>(textureUrl);
        engine::Ref<YoutubeCommentItem> self(this);
        m_Downloader->DownloadImages(
            [self, textureUrl](bool ok, const engine::Ref<engine::Texture2D>& texture) {
                // The texture is handed over to this callback: once the element is gone, nothing
                // else here would destroy it.
                if (self)
                    self->OnResult_ItemIconTexture(textureUrl, ok, texture);
                else if (texture)
                    engine::Object::Destroy(texture);
            },
            -1.0f);
    } catch (const std::exception&) {
        ZVLogger::Error("YoutubeCommentItem, TextureDownloader is error!");
    }
}

void YoutubeCommentItem::OnResult_ItemIconTexture(const std::string& url, bool success, const engine::Ref<engine::Texture2D>& texture) {
    // The author of a comment the element no longer shows.
    if (url != m_Url) {
        if (texture) engine::Object::Destroy(texture);
        return;
    }
    if (!success || !texture || !m_HeadIcon) {
        ZVDebugger::Error("[YoutubeCommentItem] Request link texture failed!");
        if (texture) engine::Object::Destroy(texture);
        return;
    }
    // The old sprite and texture have to go before the fields are overwritten; afterwards nothing
    // here would refer to them.
    ReleasePicture();
    m_Texture = texture;
    m_Sprite = engine::Sprite::Create(
        texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        engine::Vector2(0.5f, 0.5f));
    m_HeadIcon->SetSprite(m_Sprite);
}

void YoutubeCommentItem::ReleasePicture() {
    // The image lets go of the sprite before it is destroyed, but only if it still shows this one,
    // so a picture set by other code stays.
    if (m_HeadIcon && m_Sprite && m_HeadIcon->sprite() == m_Sprite) m_HeadIcon->SetSprite(nullptr);
    if (m_Sprite) engine::Object::Destroy(m_Sprite);
    if (m_Texture) engine::Object::Destroy(m_Texture);
    // With both fields cleared, a further call finds nothing to destroy, so OnDestroy can follow
    // an earlier release.
    m_Sprite = nullptr;
    m_Texture = nullptr;
}

}  // namespace dirudu
