#include "home/frame/commands/FrameCommands.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "framework/applist/AppInfo.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/utilities/CacheTransform.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "home/shell/WidgetManager.h"
#include "mvc/Facade.h"
#include "mvc/Notification.h"
#include "tween/DelayedCall.h"

namespace dirudu {

namespace {

std::shared_ptr<FrameInfoProxy> Frames() {
    if (!mvc::Facade::HasCore("FrameModule")) return nullptr;
    return FacadeRefer::FrameFacade()->RetrieveProxy<FrameInfoProxy>(FrameInfoProxy::NAME);
}

std::shared_ptr<AppInfo> BodyEntry(const mvc::Notification& notification) {
    const auto* body = notification.BodyAs<std::shared_ptr<AppInfo>>();
    return body ? *body : nullptr;
}

}  // namespace

void OpenBundleCommnd::Execute(const mvc::Notification& notification) {
    engine::Debug::Log("[OpenBundleCommnd] Execute");
    std::shared_ptr<AppInfo> bundle = BodyEntry(notification);
    if (!bundle || bundle->bundle.empty()) return;
    std::shared_ptr<FrameInfoProxy> frames = Frames();
    const std::vector<std::string>& members = bundle->bundle;
    const auto inBundle = [&members](const std::string& package) {
        return std::find(members.begin(), members.end(), package) != members.end();
    };

    WidgetManager& widgets = WidgetManager::Instance();
    const std::vector<std::string> opened = widgets.GetOpenedPackageNames();
    // Windows of applications without a frame on the wall stay open.
    for (const std::string& package : opened) {
        if (inBundle(package) || !frames) continue;
        if (std::shared_ptr<AppInfo> entry = frames->GetWrapAppInfo(package)) widgets.CloseWidget(*entry);
    }

    // A member without an entry keeps its place in the row empty.
    std::vector<std::shared_ptr<AppInfo>> row;
    for (const std::string& package : members) {
        if (std::find(opened.begin(), opened.end(), package) != opened.end()) continue;
        row.push_back(frames ? frames->GetWrapAppInfo(package) : nullptr);
    }

    engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    const engine::Vector3 forward = head ? head->forward() : engine::Vector3::forward;
    const float n = static_cast<float>(row.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (!row[i]) continue;
        const engine::Vector3 p = head ? head->position() : engine::Vector3::zero;
        const engine::Vector3 u = head ? head->up() : engine::Vector3::up;
        engine::Vector3 position = p - u * DOWN_OFFSET + forward * row[i]->screenDistance;
        position.x += (static_cast<float>(i) - 0.5f * n + 0.5f) * ROW_SPACING;
        OpenWidgetWithDelay(row[i], position, static_cast<float>(i) * OPEN_INTERVAL);
    }
    tween::DelayedCall(n * OPEN_INTERVAL, [] { WidgetManager::Instance().CollectAllWidgets(false); });
}

void OpenBundleCommnd::OpenWidgetWithDelay(const std::shared_ptr<AppInfo>& app, const engine::Vector3& position,
                                           float delay) {
    tween::DelayedCall(delay, [app, position] {
        try {
            engine::Ref<engine::Transform> head = CacheTransform::headCenter();
            const engine::Vector3 from = head ? head->position() : engine::Vector3::zero;
            const engine::Quaternion rotation = engine::Quaternion::LookRotation(position - from, engine::Vector3::up);
            WidgetManager::Instance().OpenWidget(*app, position, rotation, false);
        } catch (const std::exception& error) {
            engine::Debug::LogError("[OpenBundleCommand] OpenWidgetWithDelay: packageName = " + app->packageName +
                                    ", exception = " + error.what());
        }
    });
}

void FrameAddBookmarkCommand::Execute(const mvc::Notification& notification) {
    std::shared_ptr<AppInfo> entry = BodyEntry(notification);
    std::shared_ptr<FrameInfoProxy> frames = Frames();
    if (entry && frames) frames->AddWrapAppInfo(entry);
}

void FrameRemoveBookmarkCommand::Execute(const mvc::Notification& notification) {
    std::shared_ptr<AppInfo> entry = BodyEntry(notification);
    std::shared_ptr<FrameInfoProxy> frames = Frames();
    if (entry && frames) frames->RemoveWrapAppInfo(entry);
}

}  // namespace dirudu
