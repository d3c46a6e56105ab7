#pragma once

#include <memory>
#include <vector>

#include "apps/riding/TweenScaleWidget.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class BicycleItemData;
class ButtonInteractive;
class MediaPlayerItem;
class RidingMediator;
class TerrainItem;

// A bottom ride panel: the route's cover, the ride's progress, the video's length, its place and
// terrain, and the resolution with its raise and lower buttons. Main thread.
class RidingBottomWidget : public TweenScaleWidget {
public:
    engine::Ref<engine::RawImage> m_PreviewRawImage;
    engine::Ref<engine::Slider> m_ProgressSlider;
    engine::Ref<engine::Text> m_VideoLenthText, m_CityText, m_CountryText;
    std::vector<engine::Ref<TerrainItem>> m_TerrainItemArray;
    engine::Ref<TerrainItem> m_OnlyOneTerrainItem;
    engine::Ref<engine::Text> m_ResolutionText;
    engine::Ref<ButtonInteractive> m_ResolutionDown, m_ResolutionUp;

    int ID() const override { return static_cast<int>(EActionType::RidingBottomWidget); }
    void Open() override;
    void Close() override;
    void Dispose() override {}

    void UpdateUI();
    void RaiseResolution();
    void DropResolution();

protected:
    void Awake() override { OnAwake(*this); }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool FindMediator();

    engine::Ref<MediaPlayerItem> m_MediaPlayer;
    std::shared_ptr<BicycleItemData> m_BicycleItemData;
    std::shared_ptr<RidingMediator> m_RidingMediator;
    // The cover's address while this panel holds one use of it.
    std::string m_Cover;
};

}  // namespace dirudu
