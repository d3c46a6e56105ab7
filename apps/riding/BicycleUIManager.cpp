/*
 * Finds riding panels in two steps: a dictionary of known panels keyed by the type's integer
 * value, then a creator that instantiates the type's template. GetWidgetPanel can therefore make a
 * panel, while KnownWidgetPanel and OpenWidgetUI only look. Panels enter the dictionary by
 * registering or by being created here. Apart from that, the manager holds the id of one retry
 * dialog, -1 when there is none, which blocks a second one.
 */
#include "apps/riding/BicycleUIManager.h"

#include <memory>

#include "apps/riding/WidgetFactory.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundation/logging/ZVLogger.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/QuestionDialog_Common.h"

namespace dirudu {

engine::Ref<BicycleUIManager> BicycleUIManager::s_Instance;

engine::Ref<BicycleUIManager> BicycleUIManager::Instance() { return s_Instance; }

const std::map<EActionType, std::string>& BicycleUIManager::WidgetPaths() {
    // Types missing here get no creator in Awake, so their panels can be found only after
    // RegisterWidget.
    static const std::map<EActionType, std::string> paths{
        {EActionType::ReadyRideWidget, "BicyclePrefabs/ReadyRide"},
        {EActionType::PlayerVideoViewWidget, "BicyclePrefabs/PlayerVideoView"},
        {EActionType::RidingWidget, "BicyclePrefabs/RidingWidget"},
        {EActionType::RidingBottomWidget, "BicyclePrefabs/BottomPanel"},
        {EActionType::RidingRightWidget, "BicyclePrefabs/RightPanel"},
        {EActionType::RideCompleteWidget, "BicyclePrefabs/RideComplete"},
        {EActionType::CaloriesMilestoneWidget, "BicyclePrefabs/CalMilestone"},
        {EActionType::TimeMilestoneWidget, "BicyclePrefabs/TimeMilestone"},
        {EActionType::CaloriesMilestoneCompleteWidget, "BicyclePrefabs/CalMilestoneComplete"},
        {EActionType::TimeMilestoneCompleteWidget, "BicyclePrefabs/TimeMilestoneComplete"},
        {EActionType::RemindForwardWidget, "BicyclePrefabs/CorrectForward"},
        {EActionType::RidingAnimalWidget, "BicyclePrefabs/RidingAnimalWidget"},
    };
    return paths;
}

void BicycleUIManager::Awake() {
    s_Instance = engine::Ref<BicycleUIManager>(this);
    // The creators hold a plain this, which is sound because they live in the manager's own map
    // and go with it.
    for (const auto& [type, path] : WidgetPaths()) m_CreatorDic[type] = [this](EActionType t) { return CreateGeneralWidget(t); };
}

void BicycleUIManager::OnDestroy() {
    // A newer manager may already have taken the place in its Awake; the older one's destruction
    // must not clear it.
    if (s_Instance.Get() == this) s_Instance = {};
}

engine::Ref<IWidgetUI> BicycleUIManager::GetWidgetPanel(EActionType widgetType) {
    const auto known = m_AllWidgetDic.find(static_cast<int>(widgetType));
    // An entry whose reference is empty counts as unknown, so a new panel is made and replaces it.
    if (known != m_AllWidgetDic.end() && known->second) return known->second;
    return CreateWidget(widgetType);
}

engine::Ref<IWidgetUI> BicycleUIManager::KnownWidgetPanel(EActionType widgetType) const {
    const auto known = m_AllWidgetDic.find(static_cast<int>(widgetType));
    return known == m_AllWidgetDic.end() ? engine::Ref<IWidgetUI>() : known->second;
}

engine::Ref<IWidgetUI> BicycleUIManager::CreateWidget(EActionType widgetType) {
    const auto creator = m_CreatorDic.find(widgetType);
    return creator == m_CreatorDic.end() ? engine::Ref<IWidgetUI>() : creator->second(widgetType);
}

engine::Ref<IWidgetUI> BicycleUIManager::CreateGeneralWidget(EActionType widgetType) {
    const auto path = WidgetPaths().find(widgetType);
    if (path == WidgetPaths().end()) return {};
    engine::Ref<IWidgetUI> panel = WidgetFactory::Instance().GetObject<IWidgetUI>(path->second, transform());
    // A failed creation is not recorded, so the next request tries again.
    if (panel) m_AllWidgetDic[static_cast<int>(widgetType)] = panel;
    return panel;
}

bool BicycleUIManager::RegisterWidget(IWidgetUI& widgetUI) {
    // The key is the panel's ID(), which must equal the integer value of its EActionType, or
    // lookups by type miss it.
    m_AllWidgetDic[widgetUI.ID()] = engine::Ref<IWidgetUI>(&widgetUI);
    return true;
}

bool BicycleUIManager::UnRegisterWidget(IWidgetUI& widgetUI) { return m_AllWidgetDic.erase(widgetUI.ID()) > 0; }

// Works only on panels already in the dictionary and skips the others. Opening comes before
// closing, so the same type given for both ends up closed.
void BicycleUIManager::OpenWidgetUI(EActionType openWidgetId, EActionType closeWidgetId) {
    if (const auto open = m_AllWidgetDic.find(static_cast<int>(openWidgetId)); open != m_AllWidgetDic.end() && open->second)
        open->second->Open();
    if (const auto close = m_AllWidgetDic.find(static_cast<int>(closeWidgetId)); close != m_AllWidgetDic.end() && close->second)
        close->second->Close();
}

void BicycleUIManager::OpenRefreshCommon(std::function<void()> confirmAction) {
    if (m_RefreshDialogCommonId != -1) {
        ZVLogger::Warning("[bicycle] no network, repeated pop-ups, no pop-ups");
        return;
    }
    // The press count belongs to this one question, which may outlive the manager.
    auto pressed = std::make_shared<bool>(false);
    // The dialog's callback tests this reference before it touches the manager.
    engine::Ref<BicycleUIManager> self(this);
    engine::Ref<QuestionDialog_Common> dialog =
        QuestionDialog_Common::Builder()
            .SetTextContent("bicycle_load_data_failed", "common_refresh", "", true)
            .SetOnConfirm([pressed, self, confirmAction = std::move(confirmAction)] {
                if (*pressed) {
                    ZVLogger::Warning("[bicycle] Refresh button clicked multiple times");
                    return;
                }
                *pressed = true;
                // The id is released before the action runs, so an action that fails again at once
                // can show a new question.
                if (self) self->m_RefreshDialogCommonId = -1;
                if (confirmAction) confirmAction();
            })
            .Create();
    // If no dialog could be made the id stays -1, and the next call may try again.
    if (dialog) m_RefreshDialogCommonId = dialog->id;
}

void BicycleUIManager::Dispose() {
    if (m_RefreshDialogCommonId != -1)
        if (engine::Ref<DialogContainer> container = DialogContainer::Instance()) container->CloseDialog(m_RefreshDialogCommonId);
    // Reset even when no container was found, so a later question is not blocked by an old id.
    m_RefreshDialogCommonId = -1;
}

}  // namespace dirudu
