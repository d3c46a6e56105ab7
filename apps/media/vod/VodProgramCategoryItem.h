#pragma once

#include <functional>
#include <string>

#include "apps/media/data/LiveRecords.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class BtnHandleView;
class CategroyFilmItemsHandle;

// One classification button of the category bar. A press tells the main view, selects the button
// and fills the grid of its kind ("Trends" has its own) with the classification's films. Buttons
// fade out towards the bar's ends. Main thread.
class VodProgramCategoryItem : public engine::Behaviour {
public:
    static constexpr const char* Template = "Prefab/VodProgramCategoryItem";
    static constexpr float beishu = 0.000494f;

    // The button's alpha at distance d from the bar's reference point; never outside 0 … 1.
    static float CategoryAlpha(float distance);

    void SetName(VodChannelType type, const std::string& name);
    void SetAction(std::function<void(VodChannelType, const std::string&)> action) { m_Action = std::move(action); }
    void SetItemState(bool isSeleted);
    void OnClickBtn();
    void HandleCanvasGroup();
    void CloseUI();

    const std::string& BtnName() const { return m_BtnName; }
    VodChannelType ChannelType() const { return m_VodChannelType; }

    engine::Ref<BtnHandleView> m_BtnView;
    engine::Ref<CategroyFilmItemsHandle> m_TrandHandle;
    engine::Ref<CategroyFilmItemsHandle> m_Handle;
    engine::Ref<engine::Transform> m_StandardTrans;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    std::function<void(VodChannelType, const std::string&)> m_Action;

protected:
    void Start() override;
    void Update() override;

private:
    std::string m_BtnName;
    VodChannelType m_VodChannelType = VodChannelType::CONtv;
};

}  // namespace dirudu
