/*
 * Makes, opens, closes and destroys the home shell's windows and answers questions about them. An
 * open request finds or makes a record tying an entry to its window and content class, then places
 * the window and adds it to the opened list. Closing takes it off that list but keeps the record,
 * so a later open reuses the window; destroying drops both. Queries walk the opened list and look
 * up the record for entry data. Instance resets this shared state when a new engine run starts,
 * after which Init must run again for laser tracking, collecting and quit reporting.
 */
#include "home/shell/WidgetManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <string_view>

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/singleton/SingletonSupport.h"
#include "foundation/text/StringUtility.h"
#include "framework/analytics/AnalysisTools.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/events/MonoDelegate.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "framework/utilities/CacheTransform.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/SimpleDialog_Common.h"
#include "home/shell/NativeAppWidgetContent.h"
#include "home/shell/HomeCentreLink.h"
#include "home/shell/WidgetContentRegistry.h"
#include "framework/settings/DebugSettings.h"
#include "home/shell/collection/WidgetCollectHelper.h"
#include "home/shell/window/WidgetContent.h"
#include "intake/AsciiCase.h"
#include "sdk/core/SingleTon.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"
#include "ui/localization/Localization.h"

namespace dirudu {

namespace {

constexpr const char* WEB_PAGE_CONTENT = "VODodIvorWidgetContent";
constexpr const char* WEB_DISPLAY_CONTENT = "WebViewWidgetContent";

// The comparison is exact, so it relies on the class name having been stored in the spelling of
// these constants.
bool IsWebPageContent(const std::string& contentClass) {
    return contentClass == WEB_PAGE_CONTENT || contentClass == WEB_DISPLAY_CONTENT;
}

// The content classes a built-in entry may name. Entries can come from server layouts, so the
// name picks only among these, never any class at all.
constexpr std::array<std::string_view, 11> kNamedContents = {
    "AppDetailWidgetContent", "AppHubWidgetContent",     "BicycleWidgetContent",      "GalleryWidgetContent",
    "LiveWindowWidgetContent", "RURirWidgetContent",     "PhotoWidgetContent",        "ShareWebViewWidgetContent",
    "VideoPlayerWidgetContent", "WebViewWidgetContent",  "VODodIvorWidgetContent",
};

// The named class of "ZELVO.HOME." + the package name, compared without case; empty for none.
std::string NamedContentOf(const std::string& packageName) {
    // The spelling returned is the table's, not the caller's: a package name of
    // "photowidgetcontent" gives "PhotoWidgetContent". The registry lookup and the web page checks
    // compare with case and depend on this.
    const std::string full = WidgetManager::CONTENT_NAMESPACE + packageName;
    for (std::string_view name : kNamedContents)
        if (intake::EqualsIgnoreCaseAscii(full, std::string(WidgetManager::CONTENT_NAMESPACE) + std::string(name)))
            return std::string(name);
    return {};
}

// A content the home shell reaches by name; one whose library has not registered it yet shows
// the plain content, so its window still opens.
std::shared_ptr<WidgetContent> RegisteredContent(const std::string& name, const WidgetManager::Entry& info) {
    // Has is asked first because Create would log an error and give nothing for an unknown name.
    if (WidgetContentRegistry::Has(name)) return WidgetContentRegistry::Create(name, info);
    ZVLogger::Warning("[WidgetManager] " + name + " is not registered, the window shows a plain content");
    return std::make_shared<WidgetContent>(info);
}

// Picks the content from the entry's type and reports the chosen class through contentClass, which
// the record keeps for later web page checks. A null result means that no window can be made for
// this entry.
std::shared_ptr<WidgetContent> MakeContent(const WidgetManager::Entry& info, std::string& contentClass) {
    switch (info->appType()) {
        case APPType::Native:
            contentClass = "NativeAppWidgetContent";
            return std::make_shared<NativeAppWidgetContent>(info);
        case APPType::WebView:
            // The setting is read when the content is made; a window that already exists keeps the
            // class stored in its record if the setting changes later.
            contentClass = DebugSettings::webContentVirtualDisplay() ? WEB_DISPLAY_CONTENT : WEB_PAGE_CONTENT;
            return RegisteredContent(contentClass, info);
        case APPType::SimulateNative:
            contentClass = "SimulateNativeAppWidgetContent";
            return RegisteredContent(contentClass, info);
        case APPType::MRWidget:
            contentClass = NamedContentOf(info->packageName);
            // An unknown name stops here with an error, unlike a known name whose library has not
            // registered, which still gets a plain content.
            if (contentClass.empty()) {
                ZVLogger::Error(std::string("[WidgetManager] no window content class ") +
                                WidgetManager::CONTENT_NAMESPACE + info->packageName);
                return nullptr;
            }
            // A named web page is a browser page too, of the kind the setting picks.
            if (contentClass == WEB_DISPLAY_CONTENT && !DebugSettings::webContentVirtualDisplay())
                contentClass = WEB_PAGE_CONTENT;
            return RegisteredContent(contentClass, info);
        default: return nullptr;
    }
}

// The line break keeps the two parts apart: package "a" with url "bc" and package "ab" with url
// "c" would otherwise give the same key.
std::string KeyOf(const AppInfo& info) { return info.packageName + "\n" + info.url; }

engine::Vector3 HeadPosition() {
    engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    return head ? head->position() : engine::Vector3::zero;
}

// Looks along d with the roll taken out. The double cross product leaves the part of world up that
// is perpendicular to d: for d = (0, -0.2, 2) the inner product is (-2, 0, 0) and the result (0,
// 4, 0.4), which points upwards at a right angle to d.
engine::Quaternion UprightLook(const engine::Vector3& d) {
    const engine::Vector3 up = engine::Vector3::Cross(engine::Vector3::Cross(d, engine::Vector3::up), d);
    return engine::Quaternion::LookRotation(d, up);
}

}  // namespace

bool& WidgetManager::LimitWidgetMaxScaleByDistance() {
    static bool s_Limit = false;
    return s_Limit;
}

// The run check comes with the access itself, so a caller does not get records or windows left
// from an earlier engine run.
WidgetManager& WidgetManager::Instance() {
    WidgetManager& manager = SingleTon<WidgetManager>::Instance();
    manager.FollowRun();
    return manager;
}

engine::Ref<engine::Transform> WidgetManager::WindowsParent() {
    // Looked up, not created: without a main scene there is no home centre to make.
    return HomeCentreLink::Get().Transform();
}

void WidgetManager::FollowRun() {
    const std::uint64_t run = singleton_detail::CurrentRun();
    // Run 0 leaves the state untouched, and so does a run already seen, which makes the call cheap
    // enough to repeat on every access.
    if (run == 0 || run == m_Run) return;
    // The windows and the set-up of an earlier engine run are gone with it.
    m_Run = run;
    // Clearing the flag lets the next Init register the callbacks and make the collect helper for
    // the new run.
    m_Inited = false;
    m_WidgetDict.clear();
    // The list is assigned in place, so its address, which Init hands to the collect helper, does
    // not change.
    m_CurrentOpenedWidgetList = OpenedWidgetList();
    m_WidgetCollectHelper = nullptr;
    m_SimilarWebWidget.clear();
    // Zero stands for no dialog shown yet, so the next warning makes a new one instead of looking
    // up an id from the earlier run.
    m_CaptureContentInvalidDialogID = 0;
    m_RecordingModeAppSecurityDialogID = 0;
}

void WidgetManager::Init() {
    FollowRun();
    // Calls after the first in the same run end here, so the update callback and the quit listener
    // are not added twice.
    if (m_Inited) return;
    // The callback holds a bare pointer to the manager, so the manager has to outlive its
    // registration.
    m_PointingCallback = Action([this] { UpdateWidgetsPointingAtState(); });
    MonoDelegate::AddUpdateCallback(m_PointingCallback);
    EventCenter::Instance()->AddEventListener(READY_TO_QUIT,
                                              EventCenter::Handler(this, &WidgetManager::OnApplicationReadyToQuit));
    if (m_WidgetCollectHelper) {
        engine::Debug::LogError("WidgetCollectHelper already exist!");
    } else {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(WidgetCollectHelper::OBJECT_NAME);
        // The helper's object must survive scene changes, because Init does not make it again
        // within the same run.
        engine::Object::DontDestroyOnLoad(object);
        m_WidgetCollectHelper = object->AddComponent<WidgetCollectHelper>();
        // The helper receives the address of the member, not a copy, and so works on the same list
        // that opening and closing change.
        m_WidgetCollectHelper->SetOpenedWidgetList(&m_CurrentOpenedWidgetList);
    }
    m_Inited = true;
}

int WidgetManager::MaxOpenedWidgetNumber() const {
    // The separate web limit applies only when web views are available and native apps are not;
    // any other combination uses the general limit.
    if (AppSettings::HasFeature(AppFeature::WebView) && !AppSettings::SupportNativeApp())
        return AppSettings::defaultMaxOpenedWebViewWidgetCount();
    return AppSettings::defaultMaxOpenedWidgetCount();
}

void WidgetManager::AddOpenedWidgetListChangedListener(const OpenedWidgetList::ChangedHandler& handler) {
    m_CurrentOpenedWidgetList.AddChangedListener(handler);
}

void WidgetManager::RemoveOpenedWidgetListChangedListener(const OpenedWidgetList::ChangedHandler& handler) {
    m_CurrentOpenedWidgetList.RemoveChangedListener(handler);
}

// --- entries and their windows ---

WidgetManager::Record* WidgetManager::Find(const AppInfo& info) {
    // Identity is tried over all records before values are compared, so the caller's own entry
    // wins over another record with an equal package name and url.
    for (Record& record : m_WidgetDict)
        if (record.info.get() == &info) return &record;
    // Only records made from a plain AppInfo can match by value. A record made from a shared entry
    // is reached through that same object alone, even if the package name and url agree.
    const std::string key = KeyOf(info);
    for (Record& record : m_WidgetDict)
        if (record.byValue && KeyOf(*record.info) == key) return &record;
    return nullptr;
}

// Matches the shared pointer itself, so two separate entries with equal contents have separate
// windows. The result points into the record vector and is good only until a record is added or
// removed.
WidgetManager::Record* WidgetManager::Find(const Entry& info) {
    if (!info) return nullptr;
    for (Record& record : m_WidgetDict)
        if (record.info == info) return &record;
    return nullptr;
}

// Goes from a window back to its record, which is how the queries learn the entry and content
// class of something in the opened list.
const WidgetManager::Record* WidgetManager::FindByWidget(const MovableWidget* widget) const {
    for (const Record& record : m_WidgetDict)
        if (record.widget.Get() == widget) return &record;
    return nullptr;
}

// Turns a record into its window and removes the record if that window is gone. After an empty
// result the record pointer passed in must not be used again.
engine::Ref<MovableWidget> WidgetManager::Live(Record* record) {
    if (record == nullptr) return {};
    if (record->widget) return record->widget;
    // Destroyed elsewhere: the entry has no window any more.
    const std::size_t index = static_cast<std::size_t>(record - m_WidgetDict.data());
    // Subtracting the start of the vector's storage gives the record's position. Erasing moves the
    // later records down, so pointers to them are no longer valid either.
    m_WidgetDict.erase(m_WidgetDict.begin() + static_cast<std::ptrdiff_t>(index));
    return {};
}

// Gives the entry under which a plain AppInfo is stored. A known one returns the stored object, so
// opening the same package and url twice reaches one window; an unknown one is copied, so the
// caller's object need not outlive the call.
WidgetManager::Entry WidgetManager::KeyFor(const AppInfo& info, bool& byValue) {
    if (Record* record = Find(info)) {
        // The flag is carried over because the record may turn out to have lost its window; the
        // record made in its place must remain findable by value.
        byValue = record->byValue;
        return record->info;
    }
    byValue = true;
    return std::make_shared<AppInfo>(info);
}

engine::Ref<MovableWidget> WidgetManager::GetWidget(const AppInfo& info) { return Live(Find(info)); }

engine::Ref<MovableWidget> WidgetManager::GetWidget(const Entry& info) { return Live(Find(info)); }

// Only makes the window: it is neither opened nor put in the opened list, and the limit on open
// windows is not checked.
engine::Ref<MovableWidget> WidgetManager::GetOrCreateWidget(const Entry& info, engine::Ref<MovableWidget> parentWidget) {
    if (!info) {
        ZVLogger::Error("AppInfo is null !");
        return {};
    }
    if (engine::Ref<MovableWidget> live = GetWidget(info)) return live;
    return CreateWidget(info, false, std::move(parentWidget));
}

engine::Ref<MovableWidget> WidgetManager::CreateWidget(const Entry& info, bool byValue,
                                                       engine::Ref<MovableWidget> parentWidget) {
    if (!info) {
        ZVLogger::Error("AppInfo is null !");
        return {};
    }
    std::string contentClass;
    // The content comes first, so an entry without a usable content class leaves no half-made
    // object in the scene.
    std::shared_ptr<WidgetContent> content = MakeContent(info, contentClass);
    if (!content) return {};
    const char* templatePath = AppSettings::UseCommonDesign() ? "MovableWidget_common" : "MovableWidget";
    // A child window hangs under its parent window's transform; any other goes under the home
    // centre.
    engine::Ref<engine::Transform> parent = parentWidget ? parentWidget->transform() : WindowsParent();
    engine::Ref<engine::SceneObject> object;
    // The template is preferred. Without it a bare object is made, but only while an engine run is
    // active; otherwise object stays empty and creation gives up below.
    if (engine::Templates::Exists(templatePath))
        object = engine::Templates::Instantiate(templatePath, parent);
    else if (singleton_detail::CurrentRun() != 0)
        object = engine::SceneObject::Create("Widget", parent);
    if (!object) return {};
    object->SetName("Widget_" + info->label);
    engine::Ref<MovableWidget> widget = object->GetComponent<MovableWidget>();
    // A template may already carry the component, and the bare object does not, so it is added
    // only where the lookup finds none.
    if (!widget) widget = object->AddComponent<MovableWidget>();
    if (parentWidget) widget->SetParentWidget(parentWidget);
    widget->widgetContent = std::move(content);
    // From here the window can be found by its entry. Adding may move the vector's storage, so
    // Record pointers taken earlier must not be used afterwards.
    m_WidgetDict.push_back({info, widget, contentClass, byValue});
    return widget;
}

// --- opening ---

engine::Ref<MovableWidget> WidgetManager::OpenWidget(const AppInfo& info, const engine::Vector3& startPos,
                                                     const engine::Quaternion& startRot, bool autoPickUp,
                                                     const OpenCallback& onOpen, engine::Ref<MovableWidget> parentWidget) {
    return OpenWidget(info, startPos, startRot, engine::Vector3::one * AppSettings::DefaultScreenScale(), autoPickUp,
                      onOpen, std::move(parentWidget));
}

engine::Ref<MovableWidget> WidgetManager::OpenWidget(const AppInfo& info, const engine::Vector3& startPos,
                                                     const engine::Quaternion& startRot,
                                                     const engine::Vector3& startScale, bool autoPickUp,
                                                     const OpenCallback& onOpen, engine::Ref<MovableWidget> parentWidget) {
    bool byValue = false;
    // The entry is held by value, so it stays alive even if OpenEntry drops the old record because
    // its window was destroyed.
    const Entry entry = KeyFor(info, byValue);
    return OpenEntry(entry, byValue, startPos, startRot, startScale, autoPickUp, onOpen, std::move(parentWidget));
}

engine::Ref<MovableWidget> WidgetManager::OpenWidget(const Entry& info, const engine::Vector3& startPos,
                                                     const engine::Quaternion& startRot, bool autoPickUp,
                                                     const OpenCallback& onOpen, engine::Ref<MovableWidget> parentWidget) {
    return OpenWidget(info, startPos, startRot, engine::Vector3::one * AppSettings::DefaultScreenScale(), autoPickUp,
                      onOpen, std::move(parentWidget));
}

engine::Ref<MovableWidget> WidgetManager::OpenWidget(const Entry& info, const engine::Vector3& startPos,
                                                     const engine::Quaternion& startRot,
                                                     const engine::Vector3& startScale, bool autoPickUp,
                                                     const OpenCallback& onOpen, engine::Ref<MovableWidget> parentWidget) {
    return OpenEntry(info, false, startPos, startRot, startScale, autoPickUp, onOpen, std::move(parentWidget));
}

// The common path behind the entry-based opens. An open window is brought back to the user, a
// closed one is reused, and only an entry without a live window gets a new one.
engine::Ref<MovableWidget> WidgetManager::OpenEntry(const Entry& info, bool byValue, const engine::Vector3& startPos,
                                                    const engine::Quaternion& startRot,
                                                    const engine::Vector3& startScale, bool autoPickUp,
                                                    const OpenCallback& onOpen,
                                                    engine::Ref<MovableWidget> parentWidget) {
    engine::Ref<MovableWidget> widget = GetWidget(info);
    // This test comes before the limit check, so an open window can still be called back when the
    // limit is reached. The start pose, the scale and onOpen are not used in that case.
    if (widget && m_CurrentOpenedWidgetList.Contains(widget)) {
        ResetWidget(widget);
        return widget;
    }
    // Checked before creation, so a refused request does not leave an unused window and record
    // behind.
    if (CheckOpenedWidgetCountFull(false)) return {};
    if (!widget) widget = CreateWidget(info, byValue, std::move(parentWidget));
    if (!widget) {
        ZVLogger::Error("Get widget failed !!");
        return {};
    }
    // A reused window may still carry a hidden state from its last showing, so that is cleared
    // before it opens.
    widget->ClearHideState();
    OpenWidget(widget, startPos, startRot, startScale, autoPickUp, onOpen);
    return widget;
}

engine::Ref<MovableWidget> WidgetManager::OpenSimilarWidget(const Entry& info, const engine::Vector3& startPos,
                                                            const engine::Quaternion& startRot,
                                                            const engine::Vector3& startScale, bool autoPickUp,
                                                            const OpenCallback& onOpen,
                                                            engine::Ref<MovableWidget> parentWidget) {
    // Has to be read before OpenEntry, because afterwards the window is open either way. Only a
    // window opened by this call joins the similar list; one that was merely reset does not.
    const bool wasOpen = IsWidgetOpened(GetWidget(info));
    engine::Ref<MovableWidget> widget =
        OpenEntry(info, false, startPos, startRot, startScale, autoPickUp, onOpen, std::move(parentWidget));
    if (widget && !wasOpen) AddSimilarWebWidget(widget);
    return widget;
}

void WidgetManager::OpenWidget(const engine::Ref<MovableWidget>& widget, const engine::Vector3& startPos,
                               const engine::Quaternion& startRot, const engine::Vector3& startScale, bool autoPickUp,
                               const OpenCallback& onOpen) {
    // The last condition keeps a window from being placed, opened and announced a second time
    // while it is in the opened list.
    if (!widget || !widget->widgetContent || m_CurrentOpenedWidgetList.Contains(widget)) return;
    // Pose and scale are set before Open, so whatever Open does already starts from the final
    // placement.
    widget->transform()->SetPositionAndRotation(startPos, startRot);
    widget->transform()->SetLocalScale(startScale);
    widget->Open();
    if (autoPickUp) {
        widget->TriggrAutoPickedUp();
        // Without a laser to carry it the window is still marked held.
        if (!widget->isPickedUp()) widget->PickUp();
    }
    // Added before the callback and the event, so their receivers already find the window in the
    // list and in the counts.
    m_CurrentOpenedWidgetList.Add(widget);
    if (onOpen) onOpen(widget);
    EventCenter::Instance()->DispatchEvent(MovableWidget::WIDGET_OPENED, std::any(this), std::any(widget));
}

// Brings an open window back in front of the head at its entry's screen distance and the default
// scale, then moves it clear of the other windows. Without content or a related entry there is no
// distance to use, and nothing happens.
void WidgetManager::ResetWidget(const engine::Ref<MovableWidget>& widget) {
    if (!widget || !widget->widgetContent || !widget->widgetContent->RelatedAppInfo) return;
    widget->ClearHideState();
    const engine::Pose pose = GetWidgetOpenPose(widget->widgetContent->RelatedAppInfo->screenDistance, true);
    std::vector<engine::Ref<MovableWidget>> others;
    // The window itself is left out, since it would otherwise be checked for collision with its
    // own place.
    for (const auto& open : m_CurrentOpenedWidgetList)
        if (open.Get() != widget.Get()) others.push_back(open);
    engine::Ref<MovableWidget> moved = widget;
    // The collision step is passed as the callback of the move and captures its data by value,
    // because the locals here may be gone when it runs. It works with the windows open at the time
    // of the call, and moved is tested again in case the window was destroyed meanwhile.
    widget->TranslateWidget(
        pose.position, pose.rotation, engine::Vector3::one * AppSettings::DefaultScreenScale(),
        [this, moved, others] {
            if (moved) AvoidWidgetCollision(moved, others);
        },
        RESET_DURATION);
    EventCenter::Instance()->DispatchEvent(MovableWidget::OPENED_WIDGET_REOPEN);
}

// Answers whether another window would exceed the limit and, if so, tells the user in the dialog
// style of the current design.
bool WidgetManager::CheckOpenedWidgetCountFull(bool /*showTip*/) {
    const int limit = MaxOpenedWidgetNumber();
    // With a limit of 3, two open windows let a third through, while three open windows refuse the
    // next.
    if (m_CurrentOpenedWidgetList.Count() < limit) return false;
    const std::string message = StringUtility::Format(Localization::GetText("dialog_app_limit_message_param_1"), limit);
    engine::Ref<DialogContainer> container = DialogContainer::Instance();
    // Without a dialog container the message cannot be shown, but the answer is still that the
    // list is full.
    if (!container) return true;
    if (AppSettings::UseCommonDesign()) {
        // The label marks the limit dialog, so repeated attempts while it is up do not stack
        // further copies.
        if (!container->GetDialogByLabel<SimpleDialog_Common>(LIMIT_DIALOG_LABEL))
            SimpleDialog_Common::Builder()
                .SetIcon(LIMIT_ICON)
                .SetMessage(message)
                .SetAliveTimeout(LIMIT_TIP_SECONDS_COMMON)
                .SetLabel(LIMIT_DIALOG_LABEL)
                .Create(container);
    } else if (!container->GetDialogByLabel<MessageDialog>(LIMIT_DIALOG_LABEL)) {
        MessageDialog::Builder()
            .SetMessage(message)
            .SetAliveTimeout(LIMIT_TIP_SECONDS_CLASSIC)
            .SetLabel(LIMIT_DIALOG_LABEL)
            .Create(container);
    }
    return true;
}

// Gives a pose at the given distance along a ray from just below the head or, when
// frontOfCameraCenter is false, along the laser of the dominant hand.
engine::Pose WidgetManager::GetWidgetOpenPose(float distanceFromCamera, bool frontOfCameraCenter) const {
    engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    const engine::Vector3 headPosition = head ? head->position() : engine::Vector3::zero;
    const engine::Quaternion headRotation = head ? head->rotation() : engine::Quaternion::identity;
    // The offset follows the head's own up direction. With the head at (0, 1.6, 0), no rotation
    // and a distance of 2, the ray starts at (0, 1.4, 0) and the window lands at (0, 1.4, 2).
    engine::Vector3 origin = headPosition - 0.2f * (headRotation * engine::Vector3::up);
    engine::Vector3 direction = headRotation * engine::Vector3::forward;
    if (!frontOfCameraCenter) {
        engine::Ref<ControllerAnchorsHelper> anchors = ZVInput::AnchorsHelper();
        const ControllerAnchorEnum which = ZVInput::DomainHand() == ControllerHandEnum::Left
                                               ? ControllerAnchorEnum::LeftLaserAnchor
                                               : ControllerAnchorEnum::RightLaserAnchor;
        // If the helper or its anchor is absent, the head-based origin and direction set above
        // remain in use.
        if (engine::Ref<engine::Transform> laser = anchors ? anchors->GetAnchor(which) : nullptr) {
            origin = laser->position();
            direction = laser->forward();
        }
    }
    engine::Pose pose;
    pose.position = origin + distanceFromCamera * direction;
    // With gravity the window faces along the line from the head to the window and has no roll,
    // even when the ray came from the laser. Without gravity it takes over the head's full
    // rotation, tilt included.
    pose.rotation = Constant::UseGravity() ? UprightLook(pose.position - headPosition) : headRotation;
    return pose;
}

// Like the head-based pose, but at the height of the icon pages and with the upright look whatever
// the gravity setting.
engine::Pose WidgetManager::GetWidgetOpenPoseInFront(float distanceFromCamera) const {
    engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    const engine::Vector3 headPosition = head ? head->position() : engine::Vector3::zero;
    const engine::Quaternion headRotation = head ? head->rotation() : engine::Quaternion::identity;
    engine::Ref<engine::Transform> pages;
    if (engine::Ref<CacheTransform> cache = CacheTransform::Instance(); cache && cache->IconPageView)
        pages = cache->IconPageView->transform();
    const engine::Vector3 ahead = headPosition - 0.2f * (headRotation * engine::Vector3::up) +
                                  distanceFromCamera * (headRotation * engine::Vector3::forward);
    engine::Pose pose;
    // Only x and z come from the point ahead. With an unrotated head at (0, 1.6, 0), a distance of
    // 2 and pages at height 1.2, the window goes to (0, 1.2, 2); without a page view its height is
    // 0.
    pose.position = engine::Vector3(ahead.x, pages ? pages->position().y : 0.0f, ahead.z);
    pose.rotation = UprightLook(pose.position - headPosition);
    return pose;
}

// --- closing and destroying ---

void WidgetManager::CloseWidget(const AppInfo& info) { CloseWidget(GetWidget(info)); }

// Closes the window but keeps its record and scene object, so the next open of the same entry
// reuses them.
void WidgetManager::CloseWidget(const engine::Ref<MovableWidget>& widget) {
    if (!widget) return;
    widget->Close();
    // The event goes out only if this call removed the last open window; closing one that was not
    // in the list does not announce it again.
    if (m_CurrentOpenedWidgetList.Remove(widget) && m_CurrentOpenedWidgetList.Empty())
        EventCenter::Instance()->DispatchEvent(MovableWidget::WIDGET_ALL_CLOSED);
    RemoveSimilarWebWidget(widget);
}

void WidgetManager::CloseSimilarWebWidget(const engine::Ref<MovableWidget>& widget) { CloseWidget(widget); }

void WidgetManager::CloseAllWidgets() {
    // The count taken beforehand bounds the loop, so it ends even if a handler opens another
    // window while these are closing.
    const int count = m_CurrentOpenedWidgetList.Count();
    for (int i = 0; i < count && !m_CurrentOpenedWidgetList.Empty(); ++i) {
        const engine::Ref<MovableWidget> first = m_CurrentOpenedWidgetList[0];
        if (first) {
            CloseWidget(first);
        } else {
            // A slot whose window was destroyed elsewhere has nothing to close, but must leave the
            // front of the list for the loop to get to the next one.
            m_CurrentOpenedWidgetList.Remove(first);
        }
    }
    m_CurrentOpenedWidgetList.Clear();
    m_SimilarWebWidget.clear();
}

// A null list excludes nothing, so all open windows are closed.
void WidgetManager::CloseAllWidgetsExcept(const std::vector<engine::Ref<MovableWidget>>* excludedList) {
    // The windows are gathered first because CloseWidget removes from the opened list, which must
    // not change while it is being walked.
    std::vector<engine::Ref<MovableWidget>> closing;
    for (const auto& open : m_CurrentOpenedWidgetList) {
        const bool excluded = excludedList != nullptr &&
                              std::any_of(excludedList->begin(), excludedList->end(),
                                          [&](const auto& kept) { return kept.Get() == open.Get(); });
        if (!excluded) closing.push_back(open);
    }
    for (const auto& widget : closing) CloseWidget(widget);
}

void WidgetManager::DestroyRecord(std::size_t index) {
    // Keeps its own reference, since the record is erased before the scene object is destroyed.
    engine::Ref<MovableWidget> widget = m_WidgetDict[index].widget;
    // Closing comes before destruction, so the opened list, the similar list and the all-closed
    // event are dealt with while the window still exists.
    CloseWidget(widget);
    m_WidgetDict.erase(m_WidgetDict.begin() + static_cast<std::ptrdiff_t>(index));
    if (widget) engine::Object::Destroy(widget->sceneObject());
}

bool WidgetManager::TryDestroyWidget(const AppInfo& info) {
    // GetWidget may drop a dead record and shift the others, so the record is looked up afresh
    // afterwards. Once a live window was returned, that second Find succeeds.
    if (!GetWidget(info)) return false;
    DestroyRecord(static_cast<std::size_t>(Find(info) - m_WidgetDict.data()));
    return true;
}

bool WidgetManager::TryDestroyWidget(const Entry& info) {
    if (!GetWidget(info)) return false;
    DestroyRecord(static_cast<std::size_t>(Find(info) - m_WidgetDict.data()));
    return true;
}

bool WidgetManager::DestroyWidget(const engine::Ref<MovableWidget>& targetWidget, const std::string& packageName) {
    if (packageName.empty()) return false;
    // Walks from the newest record to the oldest, so with several windows of one package the one
    // made last is destroyed.
    for (std::size_t i = m_WidgetDict.size(); i-- > 0;) {
        if (!m_WidgetDict[i].info || m_WidgetDict[i].info->packageName != packageName) continue;
        if (m_WidgetDict[i].widget) {
            DestroyRecord(i);
            return true;
        }
        // A match without a live window ends the search; older records of the package are not
        // tried, and targetWidget is used instead.
        break;
    }
    if (targetWidget) {
        CloseWidget(targetWidget);
        engine::Object::Destroy(targetWidget->sceneObject());
    }
    return false;
}

void WidgetManager::AddSimilarWebWidget(const engine::Ref<MovableWidget>& webWidget) {
    if (!webWidget) return;
    // Compared by object, so adding the same window twice leaves one entry.
    if (std::none_of(m_SimilarWebWidget.begin(), m_SimilarWebWidget.end(),
                     [&](const auto& w) { return w.Get() == webWidget.Get(); }))
        m_SimilarWebWidget.push_back(webWidget);
}

void WidgetManager::RemoveSimilarWebWidget(const engine::Ref<MovableWidget>& webWidget) {
    if (!webWidget) return;
    // CloseWidget calls this for ordinary windows too; one that is not in the list changes
    // nothing.
    std::erase_if(m_SimilarWebWidget, [&](const auto& w) { return w.Get() == webWidget.Get(); });
}

// --- queries ---

bool WidgetManager::IsWidgetOpened(const engine::Ref<MovableWidget>& movableWidget) const {
    return movableWidget && m_CurrentOpenedWidgetList.Contains(movableWidget);
}

int WidgetManager::GetCurrentOpenedWidgetCount(APPType appType) const {
    int count = 0;
    for (const auto& open : m_CurrentOpenedWidgetList) {
        // An open window without a record has no known type and is not counted.
        const Record* record = FindByWidget(open.Get());
        if (record != nullptr && record->info && record->info->appType() == appType) ++count;
    }
    return count;
}

// Both the content class and the entry type have to fit. A built-in entry that shows a web page
// has the class but not the type, so it does not count as web here.
bool WidgetManager::IsWidgetWeb(const engine::Ref<MovableWidget>& widget) const {
    if (!widget) return false;
    const Record* record = FindByWidget(widget.Get());
    return record != nullptr && IsWebPageContent(record->contentClass) && record->info &&
           record->info->appType() == APPType::WebView;
}

int WidgetManager::GetCurrentOpenedWebWidgetCount() const {
    int count = static_cast<int>(m_SimilarWebWidget.size());
    for (const auto& open : m_CurrentOpenedWidgetList)
        if (IsWidgetWeb(open)) ++count;
    return count;
}

std::vector<engine::Ref<MovableWidget>> WidgetManager::GetCurrentOpenedWebWidgetList() const {
    std::vector<engine::Ref<MovableWidget>> list;
    for (const auto& open : m_CurrentOpenedWidgetList)
        if (IsWidgetWeb(open)) list.push_back(open);
    list.insert(list.end(), m_SimilarWebWidget.begin(), m_SimilarWebWidget.end());
    return list;
}

// Returns the first window whose content says it shows this container, or none if no open web
// window does.
engine::Ref<MovableWidget> WidgetManager::GetWebviewWidget(const phone::JavaObject& container) const {
    for (const engine::Ref<MovableWidget>& open : GetCurrentOpenedWebWidgetList())
        if (open && open->widgetContent && open->widgetContent->ShowsWebViewContainer(container)) return open;
    return {};
}

// Gives the distinct urls in opening-list order, and no value at all when there are none. Open
// urls "a", "b", "a" and an empty one give "a", "b".
std::optional<std::vector<std::string>> WidgetManager::GetCurrentOpenedWebUrlList() const {
    std::vector<std::string> urls;
    for (const auto& open : m_CurrentOpenedWidgetList) {
        const Record* record = FindByWidget(open.Get());
        // Only the content class is tested here, not the entry type, so built-in entries showing a
        // web page contribute their url as well.
        if (record == nullptr || !IsWebPageContent(record->contentClass) || !record->info) continue;
        const std::string& url = record->info->url;
        if (!url.empty() && std::find(urls.begin(), urls.end(), url) == urls.end()) urls.push_back(url);
    }
    if (urls.empty()) return std::nullopt;
    return urls;
}

// One name per open window that has a record, so a package with two open windows appears twice.
std::vector<std::string> WidgetManager::GetOpenedPackageNames() const {
    std::vector<std::string> names;
    for (const auto& open : m_CurrentOpenedWidgetList) {
        const Record* record = FindByWidget(open.Get());
        if (record != nullptr && record->info) names.push_back(record->info->packageName);
    }
    return names;
}

std::vector<WidgetSpatialInfo> WidgetManager::GetOpenedWidgetSpatialInfos() const {
    std::vector<WidgetSpatialInfo> infos;
    const engine::Vector3 head = HeadPosition();
    for (const auto& open : m_CurrentOpenedWidgetList) {
        const Record* record = FindByWidget(open.Get());
        if (record == nullptr || !record->info || !open) continue;
        WidgetSpatialInfo info;
        info.packageName = record->info->packageName;
        // The offset stays in world axes and is not turned with the head: a window at (1, 1.6, 2)
        // seen from a head at (0, 1.6, 0) gives (1, 0, 2).
        info.position = open->transform()->position() - head;
        infos.push_back(std::move(info));
    }
    return infos;
}

// Reads the marks left by the last pointing update, which leaves at most one window marked, and
// casts no ray itself.
engine::Ref<MovableWidget> WidgetManager::GetPointingAtWidget() const {
    for (const auto& open : m_CurrentOpenedWidgetList)
        if (open && open->isBeingPointAt()) return open;
    return {};
}

// --- showing, arranging, warnings ---

void WidgetManager::ShowAllOpenedWidget(bool immediate) {
    for (const auto& open : m_CurrentOpenedWidgetList.Snapshot())
        if (open) open->Show(immediate);
    // Sent after the windows have been told to show, and also when none is open.
    EventCenter::Instance()->DispatchEvent(SHOW_ALL_OPENED_WIDGET);
}

void WidgetManager::CollectAllWidgets(bool immediate) {
    // The helper exists only after Init; before that the request is dropped.
    if (m_WidgetCollectHelper) m_WidgetCollectHelper->CollectAllWidgets(immediate);
}

// An empty string means that the window has no record here.
std::string WidgetManager::ContentClassOf(const engine::Ref<MovableWidget>& widget) const {
    const Record* record = FindByWidget(widget.Get());
    return record != nullptr ? record->contentClass : std::string();
}

// Shows a message at most once at a time and returns the id to remember. The old id comes back
// while its dialog is still up, and also when no dialog could be made.
int WidgetManager::ShowWarning(const std::string& key, int shownId) {
    engine::Ref<DialogContainer> container = DialogContainer::Instance();
    if (!container) return shownId;
    if (shownId != 0 && container->GetDialog<MessageDialog>(shownId)) return shownId;
    engine::Ref<MessageDialog> dialog = MessageDialog::Builder().SetMessage(Localization::GetText(key)).Create(container);
    return dialog ? dialog->id : shownId;
}

void WidgetManager::ShowCaptureContentInvalidWarning() {
    // The returned id has to be stored, as it is what lets the next call recognise the dialog as
    // still showing.
    m_CaptureContentInvalidDialogID = ShowWarning("capture_failed_reason_security_policy", m_CaptureContentInvalidDialogID);
}

void WidgetManager::ShowRecordingModeAppSecurityWarning() {
    m_RecordingModeAppSecurityDialogID =
        ShowWarning("recording_mode_app_security_policy", m_RecordingModeAppSecurityDialogID);
}

// Run by the update callback that Init registers. With no open window or no raycaster it returns
// early and leaves the marks as they were.
void WidgetManager::UpdateWidgetsPointingAtState() {
    if (m_CurrentOpenedWidgetList.Empty()) return;
    engine::Ref<ZVPointerRaycaster> raycaster = ZVEventCenter::GetRaycaster();
    if (!raycaster) return;
    const engine::Ref<engine::Transform> laser = raycaster->transform();
    UpdateWidgetsPointingAtState(engine::Ray(laser->position(), laser->forward()),
                                 ZVEventCenter::GetCurrentRaycastTarget());
}

// Marks the nearest window the ray meets and unmarks the others, then withdraws the mark if
// another object covers that window.
void WidgetManager::UpdateWidgetsPointingAtState(const engine::Ray& ray,
                                                 const engine::Ref<engine::SceneObject>& target) {
    MovableWidget* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& open : m_CurrentOpenedWidgetList) {
        MovableWidget* widget = open.Get();
        if (widget == nullptr) continue;
        float distance = 0.0f;
        // For distances 3, 2 and 5 the first window is marked, the second takes the mark over and
        // the third is unmarked. On equal distances the window earlier in the list keeps it.
        if (widget->CheckLaserPointingAt(ray, distance) && distance < bestDistance) {
            if (best != nullptr) best->SetBeingPointAt(false);
            widget->SetBeingPointAt(true);
            best = widget;
            bestDistance = distance;
        } else {
            widget->SetBeingPointAt(false);
        }
    }
    // Without a raycast target nothing can cover the window, so its mark stands.
    if (best == nullptr || !target) return;
    // The test below uses the window's forward axis, which points away from the viewer: with the
    // window at z = 2 facing (0, 0, 1) and the hit object at z = 1, the product is 1 and the
    // object lies in front. Children of the window are exempt, or its own controls would take the
    // laser from it.
    const engine::Ref<engine::Transform> window = best->transform();
    const engine::Ref<engine::Transform> hit = target->transform();
    // Something in front of the window that is not part of it takes the laser.
    if (engine::Vector3::Dot(window->position() - hit->position(), window->forward()) > 0.0f && !hit->IsChildOf(window))
        best->SetBeingPointAt(false);
}

// Ends the usage record of the apps still open at quitting. The second name joins the start prefix
// and the package name, so the close event refers to the open event of that same package.
void WidgetManager::OnApplicationReadyToQuit(const std::any&, const EventCenter::Args&) {
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    for (const std::string& packageName : GetOpenedPackageNames()) {
        if (analytics == nullptr) continue;
        // Built anew for each package, so the parameters of one app do not carry over into the
        // next event.
        Bundle parameters = AnalysisTools::BuildTimeStampParam();
        parameters.SetValue("packagename", packageName);
        analytics->LogEndEvent(WidgetContent::EVENT_APP_CLOSE, WidgetContent::EVENT_APP_OPEN_START_PREFIX + packageName,
                               &parameters);
    }
}

}  // namespace dirudu
