#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/textures/TextureFactory.h"
#include "mvc/Mediator.h"

namespace dirudu {

class BicycleDataProxy;
class BicycleItemData;

// The route cards' go-between ("BicyclePathItemMediator"): tells whether a card's route lies on
// another continent than the one shown, and turns the globe and the list's title to a card's
// continent. It takes the catalogue 0.1 s after its registration, when the proxies are registered.
// Made with make_shared: a delay that ends after it went does nothing.
class BicyclePathItemMediator : public mvc::Mediator, public std::enable_shared_from_this<BicyclePathItemMediator> {
public:
    static constexpr const char* NAME = "BicyclePathItemMediator";
    static constexpr float kProxyDelay = 0.1f;

    BicyclePathItemMediator();

    void OnRegister() override;
    void OnRemove() override;

    // Sends "RotateEarth" with the route's index.
    void ChangeCurrentContinent(int itemIndex);
    bool IsNeedChangeContinent(int itemIndex) const;
    // The ride is readied with the route of that index.
    void ReadyToRide(int itemIndex);
    // The route's cached cover at once, else once downloaded and cached; with the route's id.
    void GetPreviewIcon(const std::shared_ptr<BicycleItemData>& itemData, std::function<void(const CustomTexturePtr&, const std::string&)> callback);
    // What either route list's GetPreviewIcon does.
    static void LoadPreviewIcon(const std::shared_ptr<BicycleItemData>& itemData,
                                std::function<void(const CustomTexturePtr&, const std::string&)> callback);
    // The route's 480p address, empty without one.
    std::string GetBicycleItemDataLowViewUrl(int itemIndex) const;

private:
    std::shared_ptr<BicycleDataProxy> m_BicycleDataProxy;
    int m_ProxyEventId = -1;
};

}  // namespace dirudu
