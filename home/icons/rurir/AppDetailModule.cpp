#include "home/icons/rurir/AppDetailModule.h"

#include <exception>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/applist/APPType.h"
#include "framework/applist/AppInfo.h"
#include "framework/http/HttpRequestor.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "framework/utilities/CacheTransform.h"
#include "home/icons/rurir/RURirAppConfig.h"
#include "home/icons/rurir/RURirAppInfoProxy.h"
#include "framework/settings/AppSettings.h"
#include "home/icons/rurir/AppDetailMediator.h"
#include "home/icons/rurir/RURirAppInfo.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/window/MovableWidget.h"
#include "ui/selection/SelectBoxUI.h"
#include "mvc/Facade.h"
#include "tween/Ease.h"
#include "tween/TransformTweens.h"
#include "ui/audio/SEManager.h"
#include "intake/JsonDepth.h"

namespace dirudu {

engine::Ref<MovableWidget> AppDetailModule::s_Widget;
std::unique_ptr<HttpRequestor> AppDetailModule::s_Requestor;

namespace {

void PlayAppear(const engine::Vector3& at) {
    if (engine::Ref<SEManager> sounds = SEManager::Instance()) sounds->PlayAtPoint(MovableWidget::OPEN_SOUND, at, 1.0f);
}

void HideSelectBox(const engine::Ref<MovableWidget>& widget) {
    if (widget && widget->m_SelectBox) widget->m_SelectBox->SetVisible(false);
}

WidgetManager::OpenCallback MoveTo(const engine::Vector3& pos, const engine::Quaternion& rotation) {
    return [pos, rotation](engine::Ref<MovableWidget> widget) {
        if (!widget) return;
        tween::Move(widget->transform(), pos, AppDetailModule::MOVE_DURATION).SetEase(tween::Ease::OutExpo);
        tween::RotateQuaternion(widget->transform(), rotation, AppDetailModule::MOVE_DURATION).SetEase(tween::Ease::OutExpo);
    };
}

}  // namespace

const std::shared_ptr<AppInfo>& AppDetailModule::Entry() {
    static const std::shared_ptr<AppInfo> s_Entry = [] {
        auto entry = std::make_shared<AppInfo>(LABEL_KEY, PACKAGE_NAME);
        entry->SetAppType(APPType::MRWidget);
        return entry;
    }();
    return s_Entry;
}

void AppDetailModule::OpenDetailWidgetByRURir(const engine::Ref<engine::Transform>& from, const engine::Vector3& pos,
                                              const engine::Quaternion& rotation) {
    ZVLogger::Info("[rurir] OpenDetailWidgetByRURir");
    if (!from) return;
    WidgetManager& widgets = WidgetManager::Instance();
    if (s_Widget) {
        if (widgets.IsWidgetOpened(s_Widget)) {
            PlayAppear(pos);
        } else {
            widgets.OpenWidget(s_Widget, from->position(), from->rotation(),
                               engine::Vector3::one * AppSettings::DefaultScreenScale(), false, MoveTo(pos, rotation));
        }
        HideSelectBox(s_Widget);
        return;
    }
    s_Widget = widgets.OpenWidget(Entry(), from->position(), from->rotation(), false, MoveTo(pos, rotation));
    HideSelectBox(s_Widget);
}

void AppDetailModule::OpenWidget(const std::shared_ptr<const RURirAppInfo>& info) {
    WidgetManager& widgets = WidgetManager::Instance();
    const engine::Pose pose = widgets.GetWidgetOpenPose(OPEN_DISTANCE, false);
    if (!s_Widget) {
        s_Widget = widgets.OpenWidget(Entry(), pose.position, pose.rotation, true);
    } else {
        widgets.OpenWidget(s_Widget, pose.position, pose.rotation, engine::Vector3::one * AppSettings::DefaultScreenScale(),
                           true);
        PlayAppear(pose.position);
    }
    FacadeRefer::RURirFacade()->SendNotification(AppDetailMediator::RURIR_APPDETAIL_OPEN, info, "Recommend");
}

void AppDetailModule::OpenDetailWidgetByRecommend(const std::string& packageName) {
    // One request at a time: a newer link replaces one still waiting.
    s_Requestor = std::make_unique<HttpRequestor>(RURirAppInfoProxy::GetAllAppsRequestURL());
    s_Requestor->DoRequest([packageName](bool ok, const std::string& text) { OnRecommendReply(ok, text, packageName); });
}

void AppDetailModule::OnRecommendReply(bool ok, const std::string& text, const std::string& packageName) {
    if (!ok) {
        ZVLogger::Info("[RURir] OpenDetailWidgetByRecommend faield, data={0}", text);
        return;
    }
    std::vector<std::shared_ptr<RURirAppInfo>> records;
    try {
        const RURirAppConfig config = intake::ParseJson(text).get<RURirAppConfig>();
        if (config.success) records = config.data.data;
    } catch (const std::exception& error) {
        ZVLogger::Error("[RURir] OpenDetailWidgetByRecommend OnReceiveJsonCfg exception : {0}, content : {1}",
                        std::string(error.what()), text);
    }
    std::shared_ptr<RURirAppInfo> record;
    for (const std::shared_ptr<RURirAppInfo>& candidate : records)
        if (candidate && candidate->packageName == packageName) {
            record = candidate;
            break;
        }
    if (!record) {
        ZVLogger::Info("[RURir] OpenDetailWidgetByRecommend get RURirAppInfo not exist,RURirAppLstType={0},",
                       std::to_string(static_cast<int>(RURirAppLstType::Normal)));
        return;
    }
    if (SharedSettings::IsMainland()) {
        OpenWidget(record);
        return;
    }
    const engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    const engine::Vector3 position = (head ? head->position() : engine::Vector3::zero) + engine::Vector3(0, 0, OPEN_DISTANCE);
    FacadeRefer::WebViewFacade()->SendNotification(Constant::Event_WebViewModule_AddNewTab,
                                                   std::make_tuple(position, engine::Vector3::one, 0.25f, record->googlePlay));
}

void AppDetailModule::CloseAppDetailWidget() {
    if (s_Widget) WidgetManager::Instance().CloseWidget(s_Widget);
}

}  // namespace dirudu
