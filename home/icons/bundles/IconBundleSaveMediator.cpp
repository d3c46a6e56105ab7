/*
 * Turns the set of open windows into an offered bundle, and a dropped offer into a real one.
 * Changes of the window list or the main menu lead to HandleShowSaveBundleGroup, which hides the
 * group or has ShowSuggestedBundleGroup build and refresh it. A drop outside the group converts
 * the save icon's own entry in place and opens the rename dialog, whose confirm writes the label
 * to the entry and the bundle. The two proxies are set from outside, and steps that need one are
 * skipped while it is null.
 */
#include "home/icons/bundles/IconBundleSaveMediator.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "home/dialogs/RenameDialogs.h"
#include "home/icons/AppIcon.h"
#include "home/icons/AppIconFactory.h"
#include "home/icons/BusListeners.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/IconMotionAnchor.h"
#include "home/icons/bundles/BundleInfoProxy.h"
#include "home/icons/bundles/BundleTemplates.h"
#include "home/icons/bundles/IconBundleSaveGroup.h"
#include "home/icons/groups/IconGroupPanel.h"
#include "home/shell/WidgetManager.h"
#include "mvc/Notification.h"

namespace dirudu {
namespace {

std::vector<std::string> OpenedPackageNames() { return WidgetManager::Instance().GetOpenedPackageNames(); }

void LogBundleEvent(const char* name, const AppInfo& appInfo) {
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (!analytics) return;
    try {
        // The members go out as the text of a JSON array, or as an empty string when there are
        // none. dump throws on text that is not valid UTF-8.
        analytics->LogEvent(name, "package_name", appInfo.bundle.empty() ? std::string() : nlohmann::json(appInfo.bundle).dump());
    } catch (...) {
        // Analytics never stops a save.
    }
}

engine::Ref<AppIcon> IconOf(const EventCenter::Args& args) {
    // The pointer form of any_cast gives null for a payload of another type, where the value form
    // would throw; the handlers then see no icon.
    const auto* icon = std::any_cast<engine::Ref<AppIcon>>(&args.param);
    return icon ? *icon : nullptr;
}

}  // namespace

// Add requests are heard from Awake to OnDestroy, even while the component is disabled, unlike the
// events of ListenWhileEnabled.
void IconBundleSaveMediator::Awake() {
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->AddEventListener(ADD_APP_INFO_REQ, EventCenter::Handler(this, &IconBundleSaveMediator::OnAddAppInfoReq));
        m_ListeningAddAppInfo = true;
    }
}

void IconBundleSaveMediator::OnDestroy() {
    ListenWhileEnabled(false);
    if (!m_ListeningAddAppInfo) return;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->RemoveEventListener(ADD_APP_INFO_REQ, EventCenter::Handler(this, &IconBundleSaveMediator::OnAddAppInfoReq));
    m_ListeningAddAppInfo = false;
}

void IconBundleSaveMediator::OnEnable() {
    MonoMediator::OnEnable();
    ListenWhileEnabled(true);
}

void IconBundleSaveMediator::OnDisable() {
    MonoMediator::OnDisable();
    ListenWhileEnabled(false);
}

void IconBundleSaveMediator::ListenWhileEnabled(bool on) {
    // A repeated call with the same value ends here, so no handler is added twice and OnDestroy
    // after OnDisable has nothing left to remove.
    if (on == m_ListeningWhileEnabled) return;
    m_ListeningWhileEnabled = on;
    SetBusListeners(
        {
            {AppIcon::EVENT_PICKUP_ICON, EventCenter::Handler(this, &IconBundleSaveMediator::OnPickUpEvent)},
            {AppIcon::EVENT_DROP_ICON, EventCenter::Handler(this, &IconBundleSaveMediator::OnDropEvent)},
            {Constant::Event_MainMenu_OnActiveStateChanged, EventCenter::Handler(this, &IconBundleSaveMediator::OnMainMenuActiveChanged)},
            {IconGroupMediator::RENAME_BUNDLE_EVENT, EventCenter::Handler(this, &IconBundleSaveMediator::OnRenameBundleEvent)},
        },
        on);
    // Built anew on each call, so removal relies on handlers of the same object and method
    // comparing equal.
    const OpenedWidgetList::ChangedHandler changed(this, &IconBundleSaveMediator::OnOpenedWidgetsChanged);
    if (on)
        WidgetManager::Instance().AddOpenedWidgetListChangedListener(changed);
    else
        WidgetManager::Instance().RemoveOpenedWidgetListChangedListener(changed);
}

std::vector<std::string> IconBundleSaveMediator::ListNotificationInterests() const {
    return {AppInfoProxy::Notify_OnBundleInfoRemoved};
}

void IconBundleSaveMediator::HandleNotification(const mvc::Notification& notification) {
    if (notification.Name() != AppInfoProxy::Notify_OnBundleInfoRemoved || !bundleInfoProxy) return;
    if (const auto* name = std::any_cast<std::string>(&notification.Body())) bundleInfoProxy->RemoveBundleInfo(*name);
}

void IconBundleSaveMediator::OnAddAppInfoReq(const std::any&, const EventCenter::Args& args) {
    const auto* appInfo = std::any_cast<std::shared_ptr<AppInfo>>(&args.param);
    if (appInfo && *appInfo && appInfoProxy) appInfoProxy->Add(*appInfo, false);
}

void IconBundleSaveMediator::OnPickUpEvent(const std::any&, const EventCenter::Args& args) { OnIconPickup(IconOf(args)); }
void IconBundleSaveMediator::OnDropEvent(const std::any&, const EventCenter::Args& args) { OnIconDrop(IconOf(args)); }
void IconBundleSaveMediator::OnMainMenuActiveChanged(const std::any&, const EventCenter::Args&) { HandleShowSaveBundleGroup(); }
void IconBundleSaveMediator::OnOpenedWidgetsChanged(const OpenedWidgetList::ChangedArgs&) { HandleShowSaveBundleGroup(); }

void IconBundleSaveMediator::OnRenameBundleEvent(const std::any&, const EventCenter::Args& args) {
    if (engine::Ref<AppIcon> icon = IconOf(args)) RenameBundleInternal(icon, false);
}

void IconBundleSaveMediator::HandleShowSaveBundleGroup() {
    if (AppSettings::SupportBundle() && WidgetManager::Instance().CurrentOpenedWidgetCount() > 1) {
        const std::vector<std::string> names = OpenedPackageNames();
        // The match ignores order: with windows A and B open, a stored bundle of B and A hides the
        // offer. Without a bundle list no set counts as saved, so the offer shows.
        if (!bundleInfoProxy || !bundleInfoProxy->GetBundleInfo(names)) {
            ShowSuggestedBundleGroup();
            return;
        }
    }
    if (m_Group) m_Group->sceneObject()->SetActive(false);
}

void IconBundleSaveMediator::ShowSuggestedBundleGroup() {
    // Built at the first offer and then reused. If building fails, m_Group stays null and the next
    // offer tries again.
    if (!m_Group) {
        const engine::Ref<engine::Transform> parent = anchor ? anchor : transform();
        engine::Ref<engine::SceneObject> object =
            engine::Templates::Exists(BundleTemplates::SAVE_GROUP) ? engine::Templates::Instantiate(BundleTemplates::SAVE_GROUP, parent) : nullptr;
        m_Group = object ? object->GetComponent<IconBundleSaveGroup>() : nullptr;
        if (!m_Group) {
            ZVLogger::Error("[IconBundleSaveMediator] no save group template");
            return;
        }
        object->SetName(BundleTemplates::SAVE_GROUP);
        object->transform()->SetLocalPosition(engine::Vector3::zero);
        object->transform()->SetLocalScale(engine::Vector3::one);
    }
    const std::vector<std::string> names = OpenedPackageNames();
    if (appInfoProxy) {
        if (engine::Ref<AppIcon> icon = appInfoProxy->GetAppIconByPackageName(SAVE_BUNDLE_PACKAGE_NAME).As<AppIcon>()) {
            // A save icon that already exists was placed and subscribed when it was made, so it
            // just takes the new members and is initialised again.
            if (icon->GetAppInfo()) icon->GetAppInfo()->bundle = names;
            icon->Init(icon->GetAppInfo());
        } else {
            auto entry = std::make_shared<AppInfo>(APPType::SaveBundle, "", SAVE_BUNDLE_PACKAGE_NAME, names);
            icon = appInfoProxy->AddIcon(entry).As<AppIcon>();
            if (icon) {
                SubscribeSaveIcon(icon);
                m_Group->PlaceIcon(icon);
            }
        }
    }
    // Set before the group is shown: it does not listen while hidden, and a new icon has not been
    // told the mode yet.
    m_Group->SetIsEditorMode(IconGroupMediator::IsIconEditorMode());
    m_Group->sceneObject()->SetActive(true);
}

void IconBundleSaveMediator::SubscribeSaveIcon(const engine::Ref<AppIcon>& icon) {
    m_SaveIconClickToken = icon->OnClick.Subscribe([] { IconGroupMediator::SetIconEditorMode(true); });
    m_SaveIconLongPressToken = icon->OnLongPress.Subscribe([] { IconGroupMediator::SetIconEditorMode(true); });
}

// Must get the icon that SubscribeSaveIcon was given, because the tokens belong to that icon's
// events.
void IconBundleSaveMediator::UnsubscribeSaveIcon(const engine::Ref<AppIcon>& icon) {
    if (m_SaveIconClickToken != 0) icon->OnClick.Unsubscribe(m_SaveIconClickToken);
    if (m_SaveIconLongPressToken != 0) icon->OnLongPress.Unsubscribe(m_SaveIconLongPressToken);
    m_SaveIconClickToken = m_SaveIconLongPressToken = 0;
}

void IconBundleSaveMediator::OnIconPickup(const engine::Ref<AppIcon>& icon) {
    if (!icon || !icon->GetAppInfo()) return;
    const bool saveIcon = icon->GetAppInfo()->appType() == APPType::SaveBundle;
    if (saveIcon) ZVLogger::Info("OnIconPickup");
    // Carrying another icon hides the offer until the drop; carrying the save icon keeps its group
    // visible as a place to return to.
    if (m_Group) m_Group->sceneObject()->SetActive(saveIcon);
}

void IconBundleSaveMediator::OnIconDrop(const engine::Ref<AppIcon>& icon) {
    if (!icon || !icon->GetAppInfo()) return;
    const std::shared_ptr<AppInfo> appInfo = icon->GetAppInfo();
    // Back into the save group: still only an offer.
    if (m_Group && m_Group->ContainsIcon(appInfo)) return;
    if (appInfo->appType() == APPType::SaveBundle && bundleInfoProxy) {
        // When a bundle already has these members it is returned instead of a new one, so the icon
        // then takes its name and label.
        const BundleInfo& bundle = bundleInfoProxy->AddBundleInfo(OpenedPackageNames());
        // Removal goes by the save name, so it comes before the entry is renamed. With that name
        // gone from the app list, a later offer makes a new save icon.
        if (appInfoProxy) appInfoProxy->RemoveAppIconByPackageName(SAVE_BUNDLE_PACKAGE_NAME, false);
        appInfo->packageName = bundle.name;
        appInfo->bundle = bundle.packageNames;
        appInfo->SetAppType(APPType::Bundle);
        appInfo->label = bundle.label;
        icon->textureSource = IconTextureSource();
        // The callback holds a plain pointer, so the app list must outlive the icon's texture
        // source.
        if (appInfoProxy)
            icon->textureSource += IconTextureSource::Callback(
                [proxy = appInfoProxy](const std::string& packageName) { return proxy->GetTextureByPackageName(packageName); });
        // Comes after the type, members and texture source are set, so that the icon is
        // initialised as the bundle.
        icon->Init(appInfo);
        // From here a click or long press on the icon must no longer start edit mode as it did for
        // the offer.
        UnsubscribeSaveIcon(icon);
        RenameBundleInternal(icon, true);
    }
    // Reached by ordinary icons too, which brings back an offer that OnIconPickup hid, provided it
    // still applies.
    if (m_Group) {
        if (m_Group->IsEmpty())
            m_Group->sceneObject()->SetActive(false);
        else
            HandleShowSaveBundleGroup();
    }
}

// Serves both a fresh bundle and a later rename. A new bundle already has its default label, so
// closing the dialog without a confirm leaves that label in place.
void IconBundleSaveMediator::RenameBundleInternal(const engine::Ref<AppIcon>& icon, bool justCreated) {
    if (!icon || !icon->GetAppInfo()) return;
    const std::shared_ptr<AppInfo> appInfo = icon->GetAppInfo();
    // The dialog's copy of the icon: the entry's face without its label, in the dialog's
    // thousandths, pointing at nothing.
    engine::Ref<engine::SceneObject> preview;
    if (engine::Ref<AppIcon> copy = AppIconFactory::CreateAppIcon(*appInfo)) {
        copy->textureSource = icon->textureSource;
        copy->Init(appInfo);
        preview = copy->sceneObject();
        preview->transform()->SetLocalScale(preview->transform()->localScale() * 1000.0f);
        if (copy->AppLabel()) copy->AppLabel()->sceneObject()->SetActive(false);
        copy->motionAnchor = nullptr;
        copy->SetInteractable(false);
    }
    // The dialog can outlast this mediator, so its handler captures no this and holds the bundle
    // list weakly; if the list is gone, just the icon's entry gets the name.
    std::weak_ptr<BundleInfoProxy> bundles = bundleInfoProxy;
    engine::Ref<AppIcon> target = icon;
    BundleRenameDialog::Builder()
        .SetText(appInfo->label)
        .SetOnConfirm([appInfo, bundles, target, justCreated](const std::string& name) {
            appInfo->label = name;
            if (std::shared_ptr<BundleInfoProxy> proxy = bundles.lock())
                if (BundleInfo* bundle = proxy->GetBundleInfo(appInfo->packageName)) bundle->label = name;
            if (target) target->Init(appInfo);
            if (justCreated) {
                // Both labels are written before edit mode ends, since ending it triggers the
                // save.
                IconGroupMediator::SetIconEditorMode(false);
                LogBundleEvent(BUNDLE_SAVE_EVENT, *appInfo);
            } else {
                LogBundleEvent(EDIT_BUNDLE_NAME_EVENT, *appInfo);
            }
        })
        .AddIcon(preview)
        .Create();
}

}  // namespace dirudu
