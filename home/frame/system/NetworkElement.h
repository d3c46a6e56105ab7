#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "tween/Sequence.h"

namespace dirudu {

// The clock frame's Wi-Fi and mobile signal. The phone is read on its background task into a plain
// Reading, which touches no scene object; the main thread applies it and updates the view.
// Its cell-level icon is developer mode's hidden entry to the test hooks.
class NetworkElement : public engine::Behaviour {
public:
    static constexpr float ARROW_TWEEN_SECONDS = 0.1f;

    engine::Ref<engine::Image> m_CellArrow;
    engine::Ref<engine::Image> m_CellLevelImg;
    engine::Ref<engine::Image> m_WifiSignalLevelImg;
    std::vector<engine::Ref<engine::Sprite>> m_CellLevelSprites;
    std::vector<engine::Ref<engine::Sprite>> m_WifiSignalSprites;
    int m_WifiLevel = 0;
    int m_CellLevel = 0;
    bool m_IsDataEnabled = false;
    bool m_IsWifiEnabled = false;
    tween::Sequence m_CellLevelSequence;
    int m_CellLevelImgClickCounter = 0;

    // What the phone says, with the levels clamped to the sprite counts given.
    struct Reading {
        int wifiLevel = 0;
        bool wifiEnabled = false;
        int cellLevel = 0;
        bool dataEnabled = false;
    };
    static Reading ReadPhone(std::size_t wifiSprites, std::size_t cellSprites);
    void Apply(const Reading& reading);
    std::size_t WifiSpriteCount() const { return m_WifiSignalSprites.size(); }
    std::size_t CellSpriteCount() const { return m_CellLevelSprites.size(); }

    void UpdateNetworkView();
    // Developer mode's hidden entry, as the status bar's: the twentieth click starts the test hooks.
    void OnCellLevelImgClick();

    void Start() override;
    void OnDestroy() override;
};

}  // namespace dirudu
