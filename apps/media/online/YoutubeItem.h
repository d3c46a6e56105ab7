#pragma once

#include <memory>
#include <string>

#include "apps/media/online/YoutubeRecords.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/components/Subscriptions.h"

namespace dirudu {

class ARInteractiveItem;
class MXTweenButton;
class TextureDownloader;
class YoutubeHoverHandleRoot;

// A video of an online-video list: its picture (the largest of the video's details), a detail
// panel while pointed at, and its video opened by a click. A picture that arrives after the item
// was bound to another video is dropped. Main thread.
class YoutubeItem : public engine::Behaviour {
public:
    YoutubeItem();
    ~YoutubeItem() override;

    engine::Ref<ARInteractiveItem> m_Inter;
    engine::Ref<engine::RawImage> m_ItemIcon;
    engine::Ref<MXTweenButton> m_ClickBtn, m_ItemClickBtn, m_IconClickBtn;
    engine::Ref<YoutubeHoverHandleRoot> m_HoverHandle;
    // Items of the play view's lists only change the video being played.
    bool IsPlayView = false;

    void SetYoutubeSearchItem(const YoutubeSearchItems& item);
    void GetVideoInfo();
    void RequestItemIconTexture(const std::string& url);
    void OnResult_ItemIconTexture(const std::string& videoId, bool success, const engine::Ref<engine::Texture2D>& texture);
    // The template's picture again.
    void Recover();
    void OnHover();
    void OnOut();
    void OnClick();

    bool IsBound() const { return m_IsBound; }
    const YoutubeSearchItems& Item() const { return m_YoutubeSearchItem; }
    bool IsHover() const { return m_IsHover; }
    const engine::Ref<engine::Texture2D>& DownloadedTexture() const { return m_TmpTexture; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TakeOrigin();

    YoutubeSearchItems m_YoutubeSearchItem;
    bool m_IsBound = false;
    engine::Ref<engine::Texture> m_OriginTexture;
    bool m_OriginTaken = false;
    engine::Ref<engine::Texture2D> m_TmpTexture;
    std::unique_ptr<TextureDownloader> m_Downloader;
    bool m_IsHover = false;
    Subscriptions m_Subscriptions;
};

}  // namespace dirudu
