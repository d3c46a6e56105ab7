#pragma once

#include <memory>

#include "apps/riding/BicycleItemData.h"
#include "engine/core/Ref.h"
#include "mvc/Mediator.h"

namespace dirudu {

class RideCompleteWidget;

// The ride summary's mediator ("RideCompleteMediator"): opens and fills the summary when a ride
// has ended and leads back to the home page.
class RideCompleteMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "RideCompleteMediator";

    RideCompleteMediator() : mvc::Mediator(NAME) {}

    void Open();
    // Calories and minutes of a ride of `costTime` seconds.
    void UpdateUI(float costTime);
    // The route's cached cover; without one the picture shown before stays (logged).
    void ShowPreviewTexture(const std::shared_ptr<BicycleItemData>& bicycleData);
    // The summary, the route screen and the ride screen close.
    void BackToHomePageAction();
    void SendBackToHomePageMessage();

private:
    bool FindWidget();

    engine::Ref<RideCompleteWidget> m_RideCompleteWidget;
};

}  // namespace dirudu
