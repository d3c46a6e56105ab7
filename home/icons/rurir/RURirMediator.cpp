#include "home/icons/rurir/RURirMediator.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/settings/Constant.h"
#include "framework/utilities/CacheTransform.h"
#include "home/icons/rurir/AppDetailMediator.h"
#include "home/icons/rurir/AppDetailModule.h"
#include "home/icons/rurir/NotifyAppLstUpdate.h"
#include "home/icons/rurir/RURirAppInfo.h"
#include "home/icons/rurir/UICompRURir.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/WidgetContent.h"
#include "mvc/Notification.h"

namespace dirudu {

RURirMediator::RURirMediator(engine::Ref<UICompRURir> view, std::shared_ptr<RURirAppIconPool> pool)
    : mvc::Mediator(NAME, view), mUICompRURir(std::move(view)), mAppIconPool(std::move(pool)) {}

std::vector<std::string> RURirMediator::ListNotificationInterests() const {
    return {Constant::Event_RURirAppDetail, Constant::Event_RURirAppsUpdate, Constant::Event_RURirSearch};
}

void RURirMediator::OnRegister() { ZVLogger::Info("[RURirMediator] OnRegister"); }

void RURirMediator::OnRemove() {
    ZVLogger::Info("[RURirMediator] OnRemove");
    mUICompRURir = nullptr;
    SendNotification(Constant::Command_RURir_Clear);
    AppDetailModule::CloseAppDetailWidget();
}

void RURirMediator::DetailPose(const engine::Vector3& head, const engine::Vector3& catalogue, float catalogueWidth,
                               engine::Vector3& position, engine::Quaternion& rotation) {
    const float dx = catalogue.x - head.x;
    const float dz = catalogue.z - head.z;
    const float distance = std::sqrt(dx * dx + dz * dz);
    const float angle = distance > 0.0f ? std::atan((catalogueWidth + DETAIL_GAP) / distance) * RAD_TO_DEG : 90.0f;
    position = head + engine::Quaternion::AngleAxis(angle, engine::Vector3::up) * (catalogue - head);
    rotation = engine::Quaternion::LookRotation(position - head, engine::Vector3::up);
}

void RURirMediator::HandleNotification(const mvc::Notification& notification) {
    const std::string& name = notification.Name();
    if (name == Constant::Event_RURirAppDetail) {
        if (!mUICompRURir) return;
        const engine::Ref<engine::Transform> view = mUICompRURir->transform();
        const engine::Ref<engine::Transform> head = CacheTransform::headCenter();
        const engine::Vector3 headPosition = head ? head->position() : engine::Vector3::zero;
        float width = 0.0f;
        if (engine::Ref<MovableWidget> widget = mUICompRURir->GetComponentInParent<MovableWidget>(true))
            if (widget->widgetContent) width = widget->widgetContent->Size.x;
        engine::Vector3 position;
        engine::Quaternion rotation;
        DetailPose(headPosition, view->position(), width, position, rotation);
        AppDetailModule::OpenDetailWidgetByRURir(view, position, rotation);
        SendNotification(AppDetailMediator::RURIR_APPDETAIL_OPEN, notification.Body(), notification.Type());
    } else if (name == Constant::Event_RURirAppsUpdate) {
        const auto* update = notification.BodyAs<NotifyAppLstUpdate>();
        if (update && mUICompRURir) mUICompRURir->RefreshSubPanel(*update);
    }
}

}  // namespace dirudu
