#pragma once

#include <functional>
#include <string>
#include <vector>

#include "apps/media/windows/ILiveWindowView.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace dirudu {

class ARInteractiveItem;
class VodWindowView;

// A layout frame: lays the registered windows on its slots, as a smart layout (2 to 5 windows)
// or a theatre (one large slot and n − 1 small ones), and is carried by the laser with them until
// dropped. Its object comes from "Prefab/CollectView". Main thread.
class CollectView : public engine::Behaviour {
public:
    static constexpr const char* Template = "Prefab/CollectView";
    static constexpr float LocalScale = 4.0f;

    engine::Ref<engine::SceneObject> m_GuideTipObj;
    engine::Ref<engine::SceneObject> m_TheatherGuideTipObj;
    engine::Ref<engine::SceneObject> m_SmartLayoutObj;
    engine::Ref<engine::SceneObject> m_TheatherModeObj;
    engine::Ref<ARInteractiveItem> m_ARInter;
    engine::Ref<engine::SceneObject> m_Content;
    // The small theatre slot's template.
    std::string m_ItemObj = "Prefab/CollectViewItem";
    std::vector<engine::Ref<engine::Transform>> TwoTransList, ThreeTransList, FourTransList, FiveTransList;
    std::vector<engine::Ref<engine::Transform>> ModeFiveTransList;
    std::function<void()> m_VodAction;
    bool m_IsVodWindow = false;
    float m_Offset = 5.0f;
    // The small theatre slots stand in a row under m_Content, this far apart.
    float m_ItemSpacing = 0.0f;

    static engine::Ref<CollectView> Create(float offset);
    void SetPosAndRotation(LayoutType layoutType);
    void SetSmartLayout();
    void SetTheaterMode();
    void SetExitTheatherMode();
    void SetVodTheatherMode(ILiveWindowView* view, std::function<void()> action);
    void CloseUI();

    // The drop of the carried layout: the windows are released at their new places.
    void OnDrop();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetCollect(const std::vector<engine::Ref<engine::Transform>>& slots, LayoutType layout, bool isRot,
                    bool isExitTheather);
    void ShowTips(bool smart, bool theatre);

    ILiveWindowView* m_VodView = nullptr;
    engine::EventToken m_DropToken = 0;
};

}  // namespace dirudu
