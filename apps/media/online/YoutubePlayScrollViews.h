#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/media/online/YoutubeRecords.h"
#include "apps/media/online/YoutubeScrollList.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "ui/views/recycling/IScrollViewItem.h"

namespace dirudu {

class LiveInfoProxy;
class ScrollViewOptimizationTool;
class TextureDownloader;
class YoutubeItem;

// A play-view list over one of the data service's lists, one entry a row: it fills from the top
// and, as the row of the last loaded entry is bound, asks for the next page. Main thread.
class YoutubePlayListScrollView : public YoutubeScrollList {
public:

    // From the first entry, the content back at the top.
    void Init();
    // The list grew: more rows, the rows shown keep their content.
    void ReInit();
    void ShowInfo(IScrollViewItem& row, int index) override;
    void OnScroll(const engine::Vector2& value) { (void)value; }

    // The entries of the service's list; none without the service.
    virtual int EntryCount(const LiveInfoProxy& proxy) const = 0;

protected:
    virtual bool PreLoad(int index) const = 0;
    virtual void RequestNextPage(LiveInfoProxy& proxy) = 0;
};

// The related videos: the main search's results, which the hidden main view shares.
class YoutubePlayRelateScrollView : public YoutubePlayListScrollView {
public:
    int EntryCount(const LiveInfoProxy& proxy) const override;

protected:
    bool PreLoad(int index) const override;
    void RequestNextPage(LiveInfoProxy& proxy) override;
};

// The play view's own search results.
class YoutubePlaySearchScrollView : public YoutubePlayListScrollView {
public:
    int EntryCount(const LiveInfoProxy& proxy) const override;

protected:
    bool PreLoad(int index) const override;
    void RequestNextPage(LiveInfoProxy& proxy) override;
};

// The comments of the video on show.
class YoutubeCommentScrollView : public YoutubePlayListScrollView {
public:
    int EntryCount(const LiveInfoProxy& proxy) const override;

protected:
    bool PreLoad(int index) const override;
    void RequestNextPage(LiveInfoProxy& proxy) override;
};

// A row of a play-view list: entry `index` of its list in its first element, the row hidden past
// the list's end. Main thread.
class YoutubePlayListItemRoot : public YoutubeListRow {
public:
    void Recover() override {}

    void UpdateUI(int index);
    void RefreshItemByIndex(int index);
    virtual void SetItemObjState(bool isShow) = 0;
    void RefreshItem() {}

protected:
    // The entries of the row's list; -1 without the service.
    virtual int EntryCount() const = 0;
    virtual void ShowEntry(int index) = 0;
};

// A row of videos (related or search): the video plays in place when clicked.
class YoutubePlayVideoItemRoot : public YoutubePlayListItemRoot {
public:
    std::vector<engine::Ref<YoutubeItem>> m_ItemList;

    void Recover() override;
    void SetItemObjState(bool isShow) override;
};

class YoutubePlayRelateItemRoot : public YoutubePlayVideoItemRoot {
protected:
    int EntryCount() const override;
    void ShowEntry(int index) override;
};

class YoutubePlaySearchItemRoot : public YoutubePlayVideoItemRoot {
protected:
    int EntryCount() const override;
    void ShowEntry(int index) override;
};

// One comment: its author's picture and name, when it was written (local time), its text and
// its likes; dislikes read "0". Main thread.
class YoutubeCommentItem : public engine::Behaviour {
public:
    YoutubeCommentItem();
    ~YoutubeCommentItem() override;

    engine::Ref<engine::Image> m_HeadIcon;
    engine::Ref<engine::Text> m_Title, m_PublishTimeText, m_ContentText, m_UpText, m_DownText;

    void SetCommentItems(const YoutubeCommentItems& item);
    void SetCommentItemInfo();
    void RequestItemIconTexture(const std::string& textureUrl);
    void OnResult_ItemIconTexture(const std::string& url, bool success, const engine::Ref<engine::Texture2D>& texture);

    // An ISO 8601 UTC time as the local date and time; empty when it does not read.
    static std::string LocalTimeText(const std::string& iso);

    const YoutubeCommentItems& CommentItem() const { return m_CommentItem; }

protected:
    void OnDestroy() override;

private:
    void ReleasePicture();

    YoutubeCommentItems m_CommentItem;
    std::string m_Url;
    engine::Ref<engine::Texture2D> m_Texture;
    engine::Ref<engine::Sprite> m_Sprite;
    std::unique_ptr<TextureDownloader> m_Downloader;
};

class YoutubeCommentItemRoot : public YoutubePlayListItemRoot {
public:
    std::vector<engine::Ref<YoutubeCommentItem>> m_ItemList;

    void SetItemObjState(bool isShow) override;

protected:
    int EntryCount() const override;
    void ShowEntry(int index) override;
};

}  // namespace dirudu
