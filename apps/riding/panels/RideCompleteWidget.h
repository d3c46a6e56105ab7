#pragma once

#include "apps/riding/TweenScaleWidget.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ButtonInteractive;
class RideCompleteMediator;

// The ride's summary: the route's cover, the calories burnt, the minutes ridden and the way back
// to the home page (in a share channel, to the share's exit panel). It holds one use of the cached
// cover it shows.
class RideCompleteWidget : public TweenScaleWidget {
public:
    engine::Ref<engine::RawImage> m_PreviewImage;
    engine::Ref<ButtonInteractive> m_BackHomeBtn;
    engine::Ref<engine::Text> m_BurnCalorieText;
    engine::Ref<engine::Text> m_CostTimeText;

    int ID() const override { return static_cast<int>(EActionType::RideCompleteWidget); }
    void Open() override;
    void Close() override;
    void Dispose() override {}
    void UpdateCalories(float calories);
    void UpdateTime(float time);
    void ShowPreviewImage(const engine::Ref<engine::Texture2D>& texture);
    void OnBackHomeClick();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<RideCompleteMediator> m_RideCompleteMediator;
    engine::Ref<engine::Texture2D> m_Shown;
    bool m_Wired = false;
};

}  // namespace dirudu
