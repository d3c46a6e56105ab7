// The SDK's own notification listener and its four windows.
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "sdk/core/ZVNotificationListener.h"
#include "sdk/core/notices/NoticeViews.h"
#include "sdk/core/notices/ZVNotificationWindow.h"

namespace dirudu {

namespace {

struct WindowTexts {
    const char* name;
    const char* middleTitle;
    const char* middleMessage;
    const char* highTitle;
    const char* highMessage;
};

// A 420 × 150 mm panel 1.5 m ahead of its listener: icon on the left, title and message beside
// it, the confirm button below.
engine::Ref<engine::SceneObject> BuildWindow(const WindowTexts& texts) {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(texts.name);
    root->transform()->SetLocalPosition(engine::Vector3(0, 0.1f, 1.5f));
    engine::Ref<ZVNotificationWindow> window = root->AddComponent<ZVNotificationWindow>();
    engine::Ref<engine::SceneObject> canvas = notices::WorldCanvas("Canvas", root->transform(), {420, 150});
    const engine::Ref<engine::Transform> panel =
        notices::Panel("Background", canvas->transform(), {0, 0}, {420, 150}, engine::Color(0.1f, 0.11f, 0.14f, 0.92f))
            ->transform();
    window->m_Icon = notices::Panel("Icon", panel, {-165, 20}, {64, 64}, engine::Color(1, 1, 1, 1));
    window->m_Title = notices::Label("Title", panel, {40, 45}, {320, 36}, 26, "");
    window->m_Message = notices::Label("Message", panel, {40, 0}, {320, 56}, 18, "");
    window->m_ConfirmBtn = notices::TextButton("Confirm", panel, {0, -50}, {140, 36}, "OK");
    window->m_MiddleLevelInfo = {notices::RoundIcon(engine::Color(0.98f, 0.7f, 0.1f, 1)), texts.middleTitle,
                                 texts.middleMessage};
    window->m_HighLevelInfo = {notices::RoundIcon(engine::Color(0.92f, 0.22f, 0.18f, 1)), texts.highTitle,
                               texts.highMessage};
    return root;
}

const WindowTexts kLowPower{"LowPowerNotification", "Low battery", "The phone's battery is running low.",
                            "Battery nearly empty", "Please charge the phone. The application will quit."};
const WindowTexts kSlamState{"SlamStateNotification", "Tracking lost",
                             "Move to a brighter place with more details around you.", "Tracking lost",
                             "Move to a brighter place with more details around you."};
const WindowTexts kHighTemp{"HighTempNotification", "Glasses are warm", "The glasses are getting warm.",
                            "Glasses are hot", "The glasses are hot. Please take a rest."};
const WindowTexts kNativeError{"NativeErrorNotification", "Error", "", "Error", ""};

engine::Ref<engine::SceneObject> BuildListener() {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(ZVNotificationListener::TemplatePath);
    engine::Ref<ZVNotificationListener> listener = root->AddComponent<ZVNotificationListener>();
    listener->notifLevel = NotificationLevel::All;
    listener->EnableLowPowerTips = true;
    listener->LowPowerNotificationTemplate = ZVNotificationListener::LowPowerTemplatePath;
    listener->EnableSlamStateTips = true;
    listener->SlamStateNotificationTemplate = ZVNotificationListener::SlamStateTemplatePath;
    listener->EnableHighTempTips = true;
    listener->HighTempNotificationTemplate = ZVNotificationListener::HighTempTemplatePath;
    listener->EnableNativeNotifyTips = true;
    listener->NativeErrorNotificationTemplate = ZVNotificationListener::NativeErrorTemplatePath;
    return root;
}

void RegisterOnce(const char* path, engine::Templates::Builder builder) {
    if (!engine::Templates::Exists(path)) engine::Templates::Register(path, std::move(builder));
}

}  // namespace

void ZVNotificationListener::RegisterTemplates() {
    RegisterOnce(TemplatePath, BuildListener);
    RegisterOnce(LowPowerTemplatePath, [] { return BuildWindow(kLowPower); });
    RegisterOnce(SlamStateTemplatePath, [] { return BuildWindow(kSlamState); });
    RegisterOnce(HighTempTemplatePath, [] { return BuildWindow(kHighTemp); });
    RegisterOnce(NativeErrorTemplatePath, [] { return BuildWindow(kNativeError); });
}

}  // namespace dirudu
