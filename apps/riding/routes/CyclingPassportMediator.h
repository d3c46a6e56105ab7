#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/textures/TextureFactory.h"
#include "mvc/Mediator.h"

namespace dirudu {

class BicycleDataProxy;
class BicycleFacade;
class BicycleItemData;
class IScrollViewItem;
class ScrollViewOptimizationTool;

// The passport cards' go-between ("CyclingPassportMediator"): fills a card with the ridden route of
// its index and readies a ride of it. It takes the facade and the catalogue 0.1 s after its
// registration. Made with make_shared: a delay or fill after it went does nothing.
class CyclingPassportMediator : public mvc::Mediator, public std::enable_shared_from_this<CyclingPassportMediator> {
public:
    static constexpr const char* NAME = "CyclingPassportMediator";
    static constexpr float kProxyDelay = 0.1f;

    CyclingPassportMediator() : mvc::Mediator(NAME) {}

    void OnRegister() override;
    void OnRemove() override;

    // Once per list.
    void RegisterEventCallBack(ScrollViewOptimizationTool& scrollView);
    void UnRegisterEventCallBack(ScrollViewOptimizationTool& scrollView);
    void ShowInfoCallBack(IScrollViewItem& itemUI, int index);
    // The cached cover at once, else once downloaded and cached; with the route's id.
    void GetPreviewIcon(const std::shared_ptr<BicycleItemData>& itemData,
                        std::function<void(const CustomTexturePtr&, const std::string&)> callback);
    void ReleaseTexture(const engine::Ref<engine::Texture2D>& texture);
    // The ride is readied with the ridden route of that index.
    void ReadyToRide(int itemIndex);

private:
    struct Registration {
        engine::Ref<ScrollViewOptimizationTool> list;
        engine::EventToken token;
    };

    std::vector<Registration> m_RegisteredCallBack;
    // Weak: the facade holds this mediator.
    std::weak_ptr<BicycleFacade> m_Facade;
    std::shared_ptr<BicycleDataProxy> m_BicycleDataProxy;
    int m_ProxyEventId = -1;
};

}  // namespace dirudu
