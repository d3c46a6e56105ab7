#pragma once

#include <functional>
#include <map>
#include <string>

#include "apps/riding/IWidgetUI.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The registry of the riding panels, one component of the riding scene under the window: hands out
// a panel by type, making a panel that has a template on its first request, and keeps the retry
// question's id. The latest manager made is the instance. Main thread.
class BicycleUIManager : public engine::Behaviour {
public:
    using CreatorDel = std::function<engine::Ref<IWidgetUI>(EActionType)>;

    static engine::Ref<BicycleUIManager> Instance();

    // The known panel of the type, else one made by its creator; none for a type without either.
    engine::Ref<IWidgetUI> GetWidgetPanel(EActionType widgetType);
    // The known panel of the type; none when it was not made.
    engine::Ref<IWidgetUI> KnownWidgetPanel(EActionType widgetType) const;
    engine::Ref<IWidgetUI> CreateWidget(EActionType widgetType);
    // From the type's template under this manager.
    engine::Ref<IWidgetUI> CreateGeneralWidget(EActionType widgetType);
    // Records the panel under its ID, replacing the one recorded there.
    bool RegisterWidget(IWidgetUI& widgetUI);
    bool UnRegisterWidget(IWidgetUI& widgetUI);
    void OpenWidgetUI(EActionType openWidgetId, EActionType closeWidgetId);
    // The question "bicycle_load_data_failed" with the one button "common_refresh", shown once at a
    // time; its first press runs `confirmAction`.
    void OpenRefreshCommon(std::function<void()> confirmAction);
    // Closes an open retry question.
    void Dispose();

    int refreshDialogCommonId() const { return m_RefreshDialogCommonId; }
    // The template of each type that has one.
    static const std::map<EActionType, std::string>& WidgetPaths();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::map<int, engine::Ref<IWidgetUI>> m_AllWidgetDic;
    std::map<EActionType, CreatorDel> m_CreatorDic;
    int m_RefreshDialogCommonId = -1;
    static engine::Ref<BicycleUIManager> s_Instance;
};

}  // namespace dirudu
