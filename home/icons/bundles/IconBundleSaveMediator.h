#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/MonoMediator.h"
#include "home/shell/OpenedWidgetList.h"

namespace dirudu {

class AppIcon;
class AppInfoProxy;
class BundleInfoProxy;
class IconBundleSaveGroup;

// Offers the open windows as a bundle: while two or more windows are open whose applications no
// bundle holds, a save icon waits in a group of its own; dropped into an icon group it becomes a
// bundle icon with the next default label, and a rename dialog asks for its name. It also renames
// bundles dropped on the rename button. On the icon page view's object; main thread.
class IconBundleSaveMediator : public MonoMediator {
public:
    static constexpr const char* SAVE_BUNDLE_PACKAGE_NAME = "bundle.save";
    static constexpr const char* ADD_APP_INFO_REQ = "Event_IconModule_AddAppInfo_Req";
    static constexpr const char* BUNDLE_SAVE_EVENT = "vezaruvuzer_bundle_save";
    static constexpr const char* EDIT_BUNDLE_NAME_EVENT = "vezaruvuzer_edit_bundle_name";

    // The save group's parent; the mediator's own transform when not set.
    engine::Ref<engine::Transform> anchor;
    // The app list every icon member uses, and the bundles.
    AppInfoProxy* appInfoProxy = nullptr;
    std::shared_ptr<BundleInfoProxy> bundleInfoProxy;

    const engine::Ref<IconBundleSaveGroup>& Group() const { return m_Group; }

    // Shows the save icon when bundles are on, more than one window is open and no bundle holds
    // their applications; hides the group otherwise.
    void HandleShowSaveBundleGroup();
    void OnIconPickup(const engine::Ref<AppIcon>& icon);
    void OnIconDrop(const engine::Ref<AppIcon>& icon);
    // A dialog with the bundle's label and a copy of its icon; a confirmed name becomes the
    // label of the entry and the bundle. A new bundle's confirm also ends edit mode, which saves.
    void RenameBundleInternal(const engine::Ref<AppIcon>& icon, bool justCreated);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const mvc::Notification& notification) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowSuggestedBundleGroup();
    void SubscribeSaveIcon(const engine::Ref<AppIcon>& icon);
    void UnsubscribeSaveIcon(const engine::Ref<AppIcon>& icon);
    void ListenWhileEnabled(bool on);
    void OnAddAppInfoReq(const std::any& sender, const EventCenter::Args& args);
    void OnPickUpEvent(const std::any& sender, const EventCenter::Args& args);
    void OnDropEvent(const std::any& sender, const EventCenter::Args& args);
    void OnMainMenuActiveChanged(const std::any& sender, const EventCenter::Args& args);
    void OnRenameBundleEvent(const std::any& sender, const EventCenter::Args& args);
    void OnOpenedWidgetsChanged(const OpenedWidgetList::ChangedArgs& args);

    engine::Ref<IconBundleSaveGroup> m_Group;
    engine::EventToken m_SaveIconClickToken = 0;
    engine::EventToken m_SaveIconLongPressToken = 0;
    bool m_ListeningAddAppInfo = false;
    bool m_ListeningWhileEnabled = false;
};

}  // namespace dirudu
