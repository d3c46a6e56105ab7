#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/applist/groups/AppInfoGroup.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/MonoMediator.h"
#include "home/dialogs/tutorial/TutorialButton.h"
#include "mvc/Proxy.h"

namespace mvc {
class Facade;
}

namespace dirudu {

class AppInfo;
class IconGroupEntity;
class PageScrolleView;
class TutorialGroupPageOne;

// The group page's records: the groups of the lesson's fixed layout, read when it is registered.
class GroupPage_1_Proxy : public mvc::Proxy {
public:
    static constexpr const char* NAME = "GroupPage_1_Proxy";
    static constexpr const char* LAYOUT_PATH = "Configs/Tutorial/Tutorial_AppGroupData";

    GroupPage_1_Proxy();

    const std::vector<AppInfoGroup>& GroupList() const { return m_GroupList; }
    void OnRegister() override;

private:
    std::vector<AppInfoGroup> m_GroupList;
};

// The lesson's icon: a click sends "PageScrollView_Icon" to the running node. It frames nothing,
// so it stays out of the focus registry.
class GroupPage_1_TutorialIcon : public TutorialButton {
public:
    static constexpr const char* KEY = "PageScrollView_Icon";

    void Awake() override;
};

// The tutorial's own page of icon groups: it asks the icon page view for one group per record of
// the fixed layout and, once the last is answered, fills its page with them and marks the icon
// the lesson points at. The two simulated applications join the app list as it starts. Main thread.
class GroupPage_1_Mediator : public MonoMediator {
public:
    static constexpr const char* FACADE = "TutorialModule";

    // Set in the template.
    engine::Ref<PageScrolleView> m_ScrollView;
    engine::Ref<TutorialGroupPageOne> m_GroupPage;

    // The two simulated phone applications, in the order they are added.
    static std::vector<std::shared_ptr<AppInfo>> SimulatedApps();

    const std::vector<engine::Ref<IconGroupEntity>>& GroupEntities() const { return m_GroupEntityList; }
    const std::string& FocusPackageName() const { return m_FocusPackageName; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnCreateGroupEntityRsp(const std::any& sender, const EventCenter::Args& args);
    void BuildPage();
    void MarkFocusIcons();

    std::shared_ptr<mvc::Facade> m_Facade;
    std::shared_ptr<GroupPage_1_Proxy> m_Proxy;
    std::vector<engine::Ref<IconGroupEntity>> m_GroupEntityList;
    std::string m_FocusPackageName;
    bool m_Listening = false;
    bool m_Built = false;
};

}  // namespace dirudu
