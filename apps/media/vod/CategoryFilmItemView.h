#pragma once

#include <memory>

#include "apps/media/VodInfoItem.h"
#include "apps/media/vod/FilmPicture.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "tween/Tween.h"
#include "ui/components/Subscriptions.h"

namespace dirudu {

class ARInteractiveItem;
class MXTweenButton;
class PublicityDetailView;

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
    float HoverTime() const { return m_HoverTime; }

    const VodInfoItem& InfoItem() const { return m_VodInfoItem; }
    bool TouchMoved() const { return m_TouchMoved; }

    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Text> m_Text;
    engine::Ref<MXTweenButton> m_Btn;
    engine::Ref<ARInteractiveItem> m_ARInter;
    // The film detail card the dwell opens.
    engine::Ref<PublicityDetailView> m_PubDetailView;
    static constexpr float kDwell = 0.9f;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RequestTexture(const std::string& textureUrl);

    VodInfoItem m_VodInfoItem;
    bool m_IsHover = false;
    float m_HoverTime = kDwell;
    bool m_OriginTaken = false;
    engine::Color m_OriginColor;
    FilmPicture m_Picture;
    tween::Tween m_HoverInTween;
    engine::Vector2 m_TouchDownPos;
    bool m_TouchMoved = false;
    Subscriptions m_Subscriptions;
};

}  // namespace dirudu
