#include "home/shell/WidgetManager.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "framework/utilities/CacheTransform.h"
#include "home/shell/WidgetContentRegistry.h"
#include "home/shell/window/WidgetContent.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"

namespace dirudu {

namespace {

// The content class a window of the entry shows.
std::string ContentNameOf(const AppInfo& info) {
    switch (info.appType()) {
        case APPType::MRWidget: return info.packageName;
        case APPType::WebView: return "WebViewWidgetContent";
        default: return "NativeAppWidgetContent";
    }
}

// A window from the template of the current design, or a bare one where none is registered.
engine::Ref<MovableWidget> CreateWindow(const AppInfo& info) {
    const char* templatePath = AppSettings::UseCommonDesign() ? "MovableWidget_common" : "MovableWidget";
    engine::Ref<engine::SceneObject> object;
    if (engine::Templates::Exists(templatePath))
        object = engine::Templates::Instantiate(templatePath);
    else
        object = engine::SceneObject::Create("Widget");
    if (!object) return {};
    object->SetName("Widget_" + (info.packageName.empty() ? info.label : info.packageName));
    engine::Ref<MovableWidget> widget = object->GetComponent<MovableWidget>();
    if (!widget) widget = object->AddComponent<MovableWidget>();
    auto entry = std::make_shared<AppInfo>(info);
    const std::string contentName = ContentNameOf(info);
    // Until every content is built, an entry without its own content shows in a plain one.
    widget->widgetContent = WidgetContentRegistry::Has(contentName) ? WidgetContentRegistry::Create(contentName, entry)
                                                                     : std::make_shared<WidgetContent>(entry);
    return widget;
}

}  // namespace

bool& WidgetManager::LimitWidgetMaxScaleByDistance() {
    static bool s_Limit = false;
    return s_Limit;
}

WidgetManager& WidgetManager::Instance() {
    static WidgetManager s_Instance;
    return s_Instance;
}

// An entry is its package, or its address for web pages that share the browser's package.
std::string WidgetManager::KeyOf(const AppInfo& info) { return info.packageName + "\n" + info.url; }

engine::Ref<MovableWidget> WidgetManager::GetWidget(const AppInfo& info) {
    const auto it = m_Widgets.find(KeyOf(info));
    if (it == m_Widgets.end()) return {};
    if (!it->second) {
        m_Widgets.erase(it);
        return {};
    }
    return it->second;
}

engine::Ref<MovableWidget> WidgetManager::OpenWidget(const AppInfo& info, const engine::Vector3& startPos,
                                                     const engine::Quaternion& startRot, bool autoPickUp,
                                                     const OpenCallback& onOpen,
                                                     engine::Ref<MovableWidget> parentWidget) {
    engine::Ref<MovableWidget> widget = GetWidget(info);
    if (!widget) {
        widget = CreateWindow(info);
        if (!widget) {
            ZVLogger::Error("[WidgetManager] OpenWidget: no scene to open " + info.packageName + " in");
            return {};
        }
        m_Widgets[KeyOf(info)] = widget;
        if (parentWidget) widget->SetParentWidget(parentWidget);
        widget->transform()->SetPositionAndRotation(startPos, startRot);
        widget->Open();
        if (autoPickUp) {
            widget->TriggrAutoPickedUp();
            // Without a laser to carry it the window is still marked held.
            if (!widget->isPickedUp()) widget->PickUp();
        }
    } else {
        if (parentWidget) widget->SetParentWidget(parentWidget);
        widget->transform()->SetPositionAndRotation(startPos, startRot);
        if (!widget->sceneObject()->activeSelf()) widget->Open();
    }
    if (onOpen) onOpen(widget);
    return widget;
}

void WidgetManager::CloseWidget(const engine::Ref<MovableWidget>& widget) {
    if (widget) widget->Close();
}

void WidgetManager::ResetWidget(const engine::Ref<MovableWidget>& widget) {
    if (!widget || !widget->widgetContent || !widget->widgetContent->RelatedAppInfo) return;
    widget->ClearHideState();
    const engine::Pose pose = GetWidgetOpenPose(widget->widgetContent->RelatedAppInfo->screenDistance, true);
    widget->TranslateWidget(pose.position, pose.rotation, engine::Vector3::one * AppSettings::DefaultScreenScale(),
                            nullptr, 0.5f);
}

engine::Pose WidgetManager::GetWidgetOpenPose(float distanceFromCamera, bool frontOfCameraCenter) const {
    engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    const engine::Vector3 headPosition = head ? head->position() : engine::Vector3::zero;
    const engine::Quaternion headRotation = head ? head->rotation() : engine::Quaternion::identity;
    engine::Vector3 origin = headPosition - 0.2f * (headRotation * engine::Vector3::up);
    engine::Vector3 direction = headRotation * engine::Vector3::forward;
    if (!frontOfCameraCenter) {
        engine::Ref<ControllerAnchorsHelper> anchors = ZVInput::AnchorsHelper();
        const ControllerAnchorEnum which = ZVInput::DomainHand() == ControllerHandEnum::Left
                                               ? ControllerAnchorEnum::LeftLaserAnchor
                                               : ControllerAnchorEnum::RightLaserAnchor;
        if (engine::Ref<engine::Transform> laser = anchors ? anchors->GetAnchor(which) : nullptr) {
            origin = laser->position();
            direction = laser->forward();
        }
    }
    engine::Pose pose;
    pose.position = origin + distanceFromCamera * direction;
    if (Constant::UseGravity()) {
        const engine::Vector3 d = pose.position - headPosition;
        const engine::Vector3 up = engine::Vector3::Cross(engine::Vector3::Cross(d, engine::Vector3::up), d);
        pose.rotation = engine::Quaternion::LookRotation(d, up);
    } else {
        pose.rotation = headRotation;
    }
    return pose;
}

bool WidgetManager::TryDestroyWidget(const AppInfo& info) {
    engine::Ref<MovableWidget> widget = GetWidget(info);
    if (!widget) return false;
    m_Widgets.erase(KeyOf(info));
    engine::Object::Destroy(widget->sceneObject());
    return true;
}

}  // namespace dirudu
