#pragma once

#include <memory>
#include <string>

#include "apps/media/VodInfoItem.h"
#include "engine/Forward.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "ui/views/helix/HelixScrollItem.h"

namespace dirudu {

class TextureDownloader;

// One poster of the watch-now helix: a film's picture that leans toward the pointer and shows the
// film's title while pointed at, and opens the film's window when clicked. The poster owns the
// picture it downloaded and lets it go when it shows another one. Main thread.
class WatchNowItem : public HelixScrollItem {
public:
    static constexpr float SlightlyMoveMasSensitivity = 0.15f;
    static constexpr float SlightlyMoveMasDistance = 0.02f;

    engine::Ref<engine::Transform> m_HoverAnchor;
    engine::Ref<engine::Transform> m_PictureAnchor;
    engine::Ref<engine::Text> m_FilmName;
    engine::Ref<engine::Transform> m_ParentTran;

    WatchNowItem();
    ~WatchNowItem() override;

    void SetVodInfoItem(const VodInfoItem& item);
    // The same after a channel switch, with the poster springing back into place.
    void RefreshVodInfoItem(const VodInfoItem& item);
    void Handle();
    void OnHover();
    void OnOut();
    void OnClick();
    // Leans the picture toward the pointer's hit, at most 0.02 off its seat.
    void UpdatePictureLocalPositionAccordingToHit();
    void ResetPictureLocalPose();
    void RequestTexture(const std::string& textureUrl);
    void OnResult_Texture(bool success, const engine::Ref<engine::Texture2D>& texture);
    // The content glides onto its parent over a random time between the two, easing out.
    void MoveContentAnchorToParent(float minDuration, float maxDuration);
    using HelixScrollItem::MoveContentAnchorToParent;

    const VodInfoItem& vodInfoItem() const { return m_VodInfoItem; }
    bool isHover() const { return m_IsHover; }
    const engine::Ref<engine::Texture2D>& texture() const { return m_Texture; }

protected:
    void Start() override;
    void Update() override;

private:
    VodInfoItem m_VodInfoItem;
    engine::Vector3 m_OriginPos;
    engine::Vector3 m_Scale{1, 1, 1};
    bool m_IsHover = false;
    engine::Color m_ColorAlphaValue = engine::Color::white;
    engine::Vector3 m_DoScalse{0.001f, 0.001f, 0.001f};
    std::unique_ptr<TextureDownloader> m_Downloader;
    engine::Ref<engine::Texture2D> m_Texture;
};

}  // namespace dirudu
