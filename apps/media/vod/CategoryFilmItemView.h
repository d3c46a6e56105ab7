#pragma once

#include <memory>

#include "apps/media/VodInfoItem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "tween/Tween.h"
#include "ui/components/Subscriptions.h"

namespace engine {
class Image;
class Sprite;
class Text;
class Texture2D;
}  // namespace engine

namespace dirudu {

class ARInteractiveItem;
class MXTweenButton;
class TextureDownloader;

// One poster of the category grid: the film's picture and title, grown while pointed at. A press
// opens the film's window at the poster and hides the main view, unless the touch pad moved
// during the press, the pad is scrolling, or the poster is a placeholder. Main thread.
class CategoryFilmItemView : public engine::Behaviour {
public:
    static constexpr float JUDGE_TOUCH_MOVED_DISTANCE = 0.08f;
    static constexpr float kHoverScale = 1.1f;
    static constexpr float kHoverSeconds = 0.32f;

    CategoryFilmItemView();
    ~CategoryFilmItemView() override;

    void SetItem(const VodInfoItem& item);
    // Back to the template's picture.
    void Recover();
    void OnClick();
    void OnHover();
    void OnOut();
    void JudgeDrop();

    const VodInfoItem& InfoItem() const { return m_VodInfoItem; }
    bool TouchMoved() const { return m_TouchMoved; }

    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Text> m_Text;
    engine::Ref<MXTweenButton> m_Btn;
    engine::Ref<ARInteractiveItem> m_ARInter;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RequestTexture(const std::string& textureUrl);
    void ReleaseTexture();

    VodInfoItem m_VodInfoItem;
    bool m_IsHover = false;
    engine::Ref<engine::Sprite> m_OriginSprite;
    bool m_OriginTaken = false;
    engine::Ref<engine::Texture2D> m_Texture;
    engine::Ref<engine::Sprite> m_Sprite;
    std::unique_ptr<TextureDownloader> m_Downloader;
    tween::Tween m_HoverInTween;
    engine::Vector2 m_TouchDownPos;
    bool m_TouchMoved = false;
    Subscriptions m_Subscriptions;
};

}  // namespace dirudu
