/*
 * Builds the tutorial's page of icon groups through requests and answers on the event bus.
 * Registering the proxy loads the fixed layout; Start then announces the simulated apps and
 * requests one group per layout record, with the record's index as token. Answers collect in
 * m_GroupEntityList until the one with the last token arrives, which fills the scroll view and
 * marks the focus icons. Update repeats the marking when the page's focus package changes after
 * that.
 */
#include "home/dialogs/tutorial/GroupPage_1_Mediator.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "framework/applist/AppIconGroupsData.h"
#include "framework/applist/AppInfo.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "home/dialogs/tutorial/guides/WindowGuides.h"
#include "home/icons/AppIcon.h"
#include "home/icons/GroupEntityRequest.h"
#include "home/icons/IconMotionAnchor.h"
#include "home/icons/groups/IconGroupEntity.h"
#include "home/icons/groups/IconGroupVerticalLayout.h"
#include "home/icons/pages/PageScrolleView.h"
#include "mvc/Facade.h"
#include "intake/JsonDepth.h"

namespace dirudu {

GroupPage_1_Proxy::GroupPage_1_Proxy() : mvc::Proxy(NAME) {}

void GroupPage_1_Proxy::OnRegister() {
    // Registering again starts from an empty list, and a layout that is absent or unreadable
    // leaves it empty, so Start requests no groups.
    m_GroupList.clear();
    engine::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(LAYOUT_PATH);
    if (!asset) {
        engine::Debug::LogError(std::string("[GroupPage_1_Proxy] no layout at ") + LAYOUT_PATH);
        return;
    }
    try {
        // Parsing and conversion can both throw; either way the error is logged and the page goes
        // without groups.
        m_GroupList = intake::ParseJson(asset->text()).get<AppIconGroupsData>().groupsList;
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[GroupPage_1_Proxy] unreadable layout ") + LAYOUT_PATH + ": " + error.what());
        m_GroupList.clear();
    }
}

// Sets the two fields without calling TutorialButton::Awake.
void GroupPage_1_TutorialIcon::Awake() {
    region = {0.1f, 0.1f};
    key = KEY;
}

// Creates new entries on each call. Their package names are what a focus package name is compared
// with when icons are marked.
std::vector<std::shared_ptr<AppInfo>> GroupPage_1_Mediator::SimulatedApps() {
    const char* const apps[][3] = {{"Youtube", "simulate.widget_1", "NativeIconTextures/simulate.widget_1"},
                                   {"Instagram", "simulate.widget_2", "NativeIconTextures/simulate.widget_2"}};
    std::vector<std::shared_ptr<AppInfo>> entries;
    for (const auto& [label, packageName, iconPath] : apps) {
        auto entry = std::make_shared<AppInfo>(APPType::SimulateNative, label, packageName, std::vector<std::uint8_t>{}, iconPath,
                                               0, 0, std::string{});
        // The constructor keeps no icon path; the icon loader reads this one.
        entry->iconTexturePath = iconPath;
        entry->screenDistance = AppSettings::DefaultScreenDistance();
        entries.push_back(std::move(entry));
    }
    return entries;
}

void GroupPage_1_Mediator::Awake() {
    // Listening starts here, before Start sends its requests, so even an answer given during the
    // dispatch is received.
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->AddEventListener(Constant::Event_IconModule_CreateGroupEntity_Rsp,
                              EventCenter::Handler(this, &GroupPage_1_Mediator::OnCreateGroupEntityRsp));
        m_Listening = true;
    }
    m_Facade = mvc::Facade::GetInstance(FACADE);
    m_Proxy = std::make_shared<GroupPage_1_Proxy>();
    m_Facade->RegisterProxy(m_Proxy);
    RegisterTo(m_Facade);
}

void GroupPage_1_Mediator::Start() {
    if (m_GroupPage) m_FocusPackageName = m_GroupPage->focusPackageName;
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    if (!bus) return;
    // The apps are announced before any group is requested, so they come first for listeners that
    // build groups from them.
    for (const std::shared_ptr<AppInfo>& entry : SimulatedApps())
        bus->DispatchEvent(Constant::Event_IconModule_AddAppInfo_Req, engine::Ref<GroupPage_1_Mediator>(this), entry);
    // Works on a copy, so handlers that run during a dispatch can't disturb the loop.
    const std::vector<AppInfoGroup> groups = m_Proxy ? m_Proxy->GroupList() : std::vector<AppInfoGroup>{};
    for (std::size_t i = 0; i < groups.size(); ++i)
        bus->DispatchEvent(Constant::Event_IconModule_CreateGroupEntity_Req, {},
                           CreateGroupEntityRequest{groups[i], static_cast<std::int32_t>(i)});
}

// The creating node hands the template its parameters only after its scale-in has begun, well
// after the page's first frame: a focus that comes later still marks its icon.
void GroupPage_1_Mediator::Update() {
    // Before the page is built there are no icons to mark, and the stored name is left alone. A
    // change made in that time still shows as a difference on the first update after the build.
    if (!m_Built || !m_GroupPage || m_GroupPage->focusPackageName == m_FocusPackageName) return;
    m_FocusPackageName = m_GroupPage->focusPackageName;
    MarkFocusIcons();
}

void GroupPage_1_Mediator::OnDestroy() {
    if (m_Facade) m_Facade->RemoveProxy(GroupPage_1_Proxy::NAME);
    // Only a listener that was really added is removed; the handler is made from the same object
    // and method as in Awake so that the two correspond.
    if (m_Listening)
        if (engine::Ref<EventCenter> bus = EventCenter::Instance())
            bus->RemoveEventListener(Constant::Event_IconModule_CreateGroupEntity_Rsp,
                                     EventCenter::Handler(this, &GroupPage_1_Mediator::OnCreateGroupEntityRsp));
    m_Listening = false;
}

// Counted by token: an answer without entity still counts towards the last.
void GroupPage_1_Mediator::OnCreateGroupEntityRsp(const std::any&, const EventCenter::Args& args) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    const auto* response = std::any_cast<CreateGroupEntityResponse>(&args.param);
    if (!response || !m_Proxy) return;
    if (response->groupEntity) m_GroupEntityList.push_back(response->groupEntity);
    // With three groups the tokens are 0, 1 and 2, and token 2 builds the page since 2 + 1 == 3.
    // This relies on answers coming in request order: an entity that arrives after the last token
    // joins the list but not the page.
    if (static_cast<std::size_t>(response->token) + 1 == m_Proxy->GroupList().size()) BuildPage();
}

void GroupPage_1_Mediator::BuildPage() {
    if (!m_ScrollView) return;
    std::vector<GroupBase*> groups;
    for (const engine::Ref<IconGroupEntity>& entity : m_GroupEntityList)
        if (entity) groups.push_back(entity.Get());
    m_ScrollView->FillData(groups);
    // Set before the first marking; from here on Update may mark icons as well.
    m_Built = true;
    MarkFocusIcons();
    for (const engine::Ref<IconGroupVerticalLayout>& layout : m_ScrollView->GetComponentsInChildren<IconGroupVerticalLayout>(true)) {
        // Each layout is set before the anchors below it are moved, as the anchors follow the
        // places it gives.
        layout->SetLayout();
        for (const engine::Ref<IconMotionAnchor>& anchor : layout->GetComponentsInChildren<IconMotionAnchor>(true))
            anchor->MoveImmediately();
    }
}

void GroupPage_1_Mediator::MarkFocusIcons() {
    if (!m_ScrollView || m_FocusPackageName.empty()) return;
    const engine::Ref<PageScrolleView> scrollView = m_ScrollView;
    for (const engine::Ref<AppIcon>& icon : m_ScrollView->GetComponentsInChildren<AppIcon>(true)) {
        if (!icon->GetAppInfo() || icon->GetAppInfo()->packageName != m_FocusPackageName) continue;
        // Marking can run more than once, and this check keeps an icon from getting a second
        // component and a second click handler. Icons marked for an earlier package keep theirs.
        if (icon->GetComponent<GroupPage_1_TutorialIcon>()) continue;
        icon->sceneObject()->AddComponent<GroupPage_1_TutorialIcon>();
        // Captures its own reference to the scroll view rather than this, so a click doesn't
        // depend on the mediator still being there; the view itself is tested when the click
        // comes.
        icon->OnClick.Subscribe([scrollView] {
            if (scrollView) scrollView->sceneObject()->SetActive(false);
        });
    }
}

}  // namespace dirudu
