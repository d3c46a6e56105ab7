#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "tween/Tween.h"

namespace dirudu {

class FocusTrigger;
class RecommendChildLinkItem;
struct RecommendChildLinkInfo;

// The secondary links of the page in view, under the recommended links' panel: they fade in
// while the panel or the list is looked at and fade out a moment after the look leaves; the
// list's root goes off once it is all but transparent. Main thread.
class RecommendChildLinksView : public engine::Behaviour {
public:
    using ChildList = std::vector<std::shared_ptr<RecommendChildLinkInfo>>;

    // Template settings.
    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::CanvasGroup> rootCanvasGroup;
    engine::Ref<engine::CanvasGroup> viewCanvasGroup;
    // Template path of an item, whose root carries a RecommendChildLinkItem.
    std::string childLinkItemPrefab;
    engine::Ref<FocusTrigger> focusTrigger;
    float fadeDuration = 0.8f;
    float keepDisplayDuration = 0.8f;

    // Once: that many hidden items, the list transparent and its root off.
    void Init(int maxLinkCount);
    // Item k shows child k; the others hide.
    void FillData(const std::optional<ChildList>& childLinkInfoList);
    // Fades in at twice the speed and keeps showing for the display time.
    void Show();
    void Hide();
    void UpdateRootAlpha(float alpha);

    int MaxChildLinkCount() const { return m_MaxChildLinkCount; }
    bool IsFocusing() const { return m_IsFocusing; }
    float DisplayTimer() const { return m_DisplayTimer; }
    const std::vector<engine::Ref<RecommendChildLinkItem>>& Items() const { return m_ChildLinkItemList; }

    void Update() override;
    void OnDestroy() override;

private:
    // Moves the fade along at its speed: forwards twice as fast as backwards.
    void StepFade(float dt);

    std::vector<engine::Ref<RecommendChildLinkItem>> m_ChildLinkItemList;
    float m_DisplayTimer = 0.0f;
    tween::Tween m_FadeTween;
    // Seconds along the fade and its playing speed (2 in, -1 out, 0 at rest).
    float m_FadeTime = 0.0f;
    float m_FadeSpeed = 0.0f;
    bool m_Inited = false;
    bool m_FilledData = false;
    int m_MaxChildLinkCount = 0;
    bool m_IsFocusing = false;
};

}  // namespace dirudu
