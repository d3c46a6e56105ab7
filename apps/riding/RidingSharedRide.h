#pragma once

#include "apps/share/home/SharedRide.h"

namespace dirudu {

// The riding application behind a shared ride: its riding data proxy's route and player, the
// ride screen, the ride's state and its panels.
class RidingSharedRide : public SharedRide {
public:
    std::optional<nlohmann::ordered_json> CurrentRouteRecord() const override;
    std::optional<Playback> CurrentPlayback() const override;
    std::any ReadRouteRecord(const nlohmann::json& record) const override;
    void MediaPlayerState(int state) override;
    void PressStop() override;
    void SwitchHoverState(bool state) override;
    bool IsCycling() const override;
    bool IsRideComplete() const override;
    void LeaveCycling() override;
    void BackToHomePage() override;
    engine::Ref<engine::Transform> RidingRoot() const override;
    engine::Ref<engine::Transform> OpenBottomView() override;
    void ShareBarShown() override;
};

}  // namespace dirudu
