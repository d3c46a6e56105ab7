#pragma once

#include "apps/riding/IWidgetUI.h"
#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ScrollViewOptimizationTool;

// The riding home page (made from "BicyclePrefabs/HomePage"; it registers itself): the route list,
// filled from the catalogue, under the loading indicator that turns until the catalogue is shown,
// and the passport's list of ridden routes.
class HomePageWidget : public IWidgetUI {
public:
    engine::Ref<ScrollViewOptimizationTool> m_SelectScrollViewOptimiztion;
    engine::Ref<engine::SceneObject> m_LoadingView;
    engine::Ref<ScrollViewOptimizationTool> m_CyclePassportScrollViewOptimization;

    int ID() const override { return static_cast<int>(EActionType::HomPageWidget); }
    bool IsOpen() const override { return m_IsOpen; }
    engine::Ref<engine::Transform> SelfTransform() override;
    // Both only when the state changes.
    void Open() override;
    void Close() override;
    // The catalogue is in the list: the loading indicator goes.
    void ShowCatalogue();
    const engine::Ref<ScrollViewOptimizationTool>& SelectScrollViewOptimization() const { return m_SelectScrollViewOptimiztion; }
    const engine::Ref<ScrollViewOptimizationTool>& CyclePassporScrollViewOptimization() const {
        return m_CyclePassportScrollViewOptimization;
    }
    // The route list, whose views this page fills from the catalogue.
    void SetRouteList(const engine::Ref<ScrollViewOptimizationTool>& list);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool m_IsOpen = false;
    engine::EventToken m_FillToken = 0;
};

}  // namespace dirudu
