#include "app/dirudu/ControllerAim.h"

#include <cmath>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "framework/applist/AppInfo.h"
#include "home/frame/model/FrameInfo.h"
#include "home/frame/views/FrameViewBase.h"
#include "home/icons/AppIcon.h"
#include "sdk/input/pointer/ZVInputModule.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"
#include "intake/JsonDepth.h"
#include "zvapi/Simulator.h"

namespace dirudu {
namespace {

// Frames the pointer takes to follow a turn, and how often the turn is taken again.
constexpr int kSettleFrames = 3;
constexpr int kSettleRounds = 2;

// Where the laser points from. While an icon is carried the home switches the laser's raycaster
// off; the laser's anchor on the controller still shows where the carried icon goes.
engine::Ref<engine::Transform> LaserPointer() {
    for (const engine::Ref<ZVPointerRaycaster>& laser : ZVInputModule::Raycasters())
        if (laser && laser->isActiveAndEnabled()) return laser->transform();
    const engine::Ref<ControllerAnchorsHelper> anchors = ZVInput::AnchorsHelper();
    if (!anchors) return {};
    return anchors->GetAnchor(ZVInput::DomainHand() == ControllerHandEnum::Left ? ControllerAnchorEnum::LeftLaserAnchor
                                                                                : ControllerAnchorEnum::RightLaserAnchor);
}

bool Shown(const engine::Component& component) {
    const engine::Ref<engine::SceneObject> object = component.sceneObject();
    return object && object->activeInHierarchy();
}

// Whether the names of the object and its parents end in the given "parent/child" names, so that a
// script can tell one element from others of its name (the status bar's battery from a frame's).
bool EndsThePath(const engine::Ref<engine::Transform>& object, const std::string& names) {
    if (names.find('/') == std::string::npos) return false;
    std::string path;
    for (engine::Ref<engine::Transform> at = object; at && at->sceneObject() && path.size() <= names.size(); at = at->parent())
        path = at->sceneObject()->name() + (path.empty() ? "" : "/") + path;
    return path == names || (path.size() > names.size() && path.ends_with("/" + names));
}

// Where each element of the name stands in the world.
std::vector<engine::Vector3> Candidates(const std::string& name) {
    std::vector<engine::Vector3> found;
    for (const engine::Ref<AppIcon>& icon : engine::Object::FindObjectsOfType<AppIcon>())
        if (icon && Shown(*icon) && icon->GetAppInfo() && icon->GetAppInfo()->label == name)
            found.push_back(icon->transform()->position());
    for (const engine::Ref<FrameViewBase>& frame : engine::Object::FindObjectsOfType<FrameViewBase>()) {
        if (!frame || !Shown(*frame) || !frame->frameInfo()) continue;
        const FrameInfo& info = *frame->frameInfo();
        if (info.name == name || (info.appInfo && info.appInfo->label == name)) found.push_back(frame->transform()->position());
    }
    if (!found.empty()) return found;
    for (const engine::Ref<engine::Transform>& object : engine::Object::FindObjectsOfType<engine::Transform>())
        if (object && object->sceneObject() && object->sceneObject()->activeInHierarchy() && object->sceneObject()->name() == name)
            found.push_back(object->position());
    if (!found.empty()) return found;
    for (const engine::Ref<engine::Transform>& object : engine::Object::FindObjectsOfType<engine::Transform>())
        if (object && object->sceneObject() && object->sceneObject()->activeInHierarchy() && EndsThePath(object, name))
            found.push_back(object->position());
    if (!found.empty()) return found;
    for (const engine::Ref<engine::Text>& text : engine::Object::FindObjectsOfType<engine::Text>())
        if (text && text->isActiveAndEnabled() && text->text() == name) found.push_back(text->transform()->position());
    return found;
}

engine::Routine Settle(std::string name) {
    for (int round = 0; round < kSettleRounds; ++round) {
        for (int frame = 0; frame < kSettleFrames; ++frame) co_await engine::NextFrame{};
        ControllerAim::AimAt(name);
    }
}

}  // namespace

bool ControllerAim::AimAt(const std::string& name) {
    const engine::Ref<engine::Transform> pointer = LaserPointer();
    if (!pointer) {
        ZVLogger::Warning("[ControllerAim] no laser to aim at " + name);
        return false;
    }
    const engine::Vector3 origin = pointer->position(), forward = pointer->forward();
    std::optional<engine::Vector3> target;
    float best = -2.0f;
    for (const engine::Vector3& at : Candidates(name)) {
        const engine::Vector3 way = (at - origin).Normalized();
        if (const float along = engine::Vector3::Dot(way, forward); along > best) {
            best = along;
            target = way;
        }
    }
    if (!target) {
        ZVLogger::Warning("[ControllerAim] nothing in the scene is named " + name);
        return false;
    }
    // The pointer turns as the controller does: keeping the pointer's own roll, the turn it needs
    // in the world is carried over into the controller's frame.
    const engine::Quaternion now = pointer->rotation();
    const engine::Quaternion wanted = engine::Quaternion::FromToRotation(forward, *target) * now;
    zvsim::Simulator& glasses = zvsim::Simulator::Instance();
    const engine::Quaternion turned = glasses.ControllerRotation() * engine::Quaternion::Inverse(now) * wanted;
    glasses.SetControllerRotation(turned);
    const engine::Vector3 euler = turned.EulerAngles();
    ZVLogger::Info("[ControllerAim] aimed at " + name + ": euler " + std::to_string(euler.x) + ", " +
                   std::to_string(euler.y) + ", " + std::to_string(euler.z));
    return true;
}

bool ControllerAim::ApplyControlLine(const std::string& line, bool& applied) {
    applied = false;
    const nlohmann::json command = intake::TryParseJson(line);
    if (intake::ValueOr(command, "event", std::string()) != AIM) return false;
    const std::string name = intake::ValueOr(command, "at", std::string());
    if (name.empty()) {
        ZVLogger::Warning("[ControllerAim] aim needs the name of what to aim at: " + line);
        return true;
    }
    applied = AimAt(name);
    if (applied) AsyncCoroutineRunner::Run(Settle(name));
    return true;
}

}  // namespace dirudu
