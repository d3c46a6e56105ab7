/*
 * Shows the bicycle in a movable window and keeps the riding application in step with it. Init
 * sets the grab limits and builds the bicycle; OnOpen places the window before the user, changes
 * the frame rate and starts the ride, and OnClose reverses this and leaves a shared ride. While
 * the window is held, OnSelected shows the reminder panel and runs a routine that limits the
 * laser's pitch, and OnDeselected ends both. RidingApp may be absent, so each use checks for it.
 */
#include "home/shell/features/riding/BicycleWidgetContent.h"

#include <algorithm>
#include <memory>

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/utilities/CacheTransform.h"
#include "home/dialogs/HomeShellCalls.h"
#include "home/shell/features/riding/RidingApp.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"

namespace dirudu {

namespace {

constexpr float kOpenDistance = 2.25f;
constexpr float kOpenScale = 1.4f;
constexpr float kTiltLimit = 15.0f;
// Floor for the frame rate put back on close: a saved -1 becomes 30, while a saved 72 stays 72.
constexpr int kLowestRestoredFps = 30;

// An angle of [0, 360) as -180..180.
float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

// Empty when there is no raycaster, so callers must test the result.
engine::Ref<engine::Transform> LaserTransform() {
    engine::Ref<ZVPointerRaycaster> raycaster = ZVEventCenter::GetRaycaster();
    return raycaster ? raycaster->transform() : engine::Ref<engine::Transform>();
}

// Looks at direct children alone and hides each one with this exact name. The root must not be
// null.
void HideChild(const engine::Ref<engine::Transform>& root, const char* name) {
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Ref<engine::Transform> child = root->GetChild(i);
        if (child->name() == name) child->sceneObject()->SetActive(false);
    }
}

}  // namespace

// The subscribed handlers hold a bare this, so they must be removed before the content goes.
BicycleWidgetContent::~BicycleWidgetContent() {
    if (!widget || !widget->m_InteractiveItem) return;
    widget->m_InteractiveItem->OnSelected.Unsubscribe(m_SelectedToken);
    widget->m_InteractiveItem->OnDeselected.Unsubscribe(m_DeselectedToken);
}

void BicycleWidgetContent::Init(const engine::Ref<MovableWidget>& movableWidget) {
    WidgetContent::Init(movableWidget);
    widget = movableWidget;
    RidingApp* riding = RidingApp::Current();
    if (riding != nullptr) riding->SetParent(widget->sceneObject());
    // Sets how far the window can be held and scaled, starting at the nearest distance.
    if (engine::Ref<MoveablePhysicsObject> physics = widget->GetComponent<MoveablePhysicsObject>()) {
        physics->distanceFromControllerMax = m_MaxDistance;
        physics->distanceFromControllerMin = m_MinDistance;
        physics->scaleOfOriginMin = m_MinScale;
        physics->scaleOfOriginMax = m_MaxScale;
        physics->SetControlZDistance(m_MinDistance);
        physics->enableFarAndNear = true;
        engine::Ref<engine::Rigidbody> body = widget->GetComponent<engine::Rigidbody>();
        if (!body) body = widget->sceneObject()->AddComponent<engine::Rigidbody>();
        // Physics may neither tip the bicycle over nor let it fall; the hand alone moves it.
        body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        body->SetUseGravity(false);
    }
    // Without the template bicycleObj stays empty, and the later uses skip it.
    if (engine::Templates::Exists(RidingApp::BICYCLE_PARENT))
        bicycleObj = engine::Templates::Instantiate(RidingApp::BICYCLE_PARENT, widget->transform());
}

void BicycleWidgetContent::OnSelected() {
    // The distance taken at selection may lie outside the allowed range, so it is pulled back to
    // the nearer limit.
    if (engine::Ref<MoveablePhysicsObject> physics = widget->GetComponent<MoveablePhysicsObject>())
        physics->SetControlZDistance(std::clamp(physics->ControlZDistance(), m_MinDistance, m_MaxDistance));
    RidingApp* riding = RidingApp::Current();
    if (riding != nullptr && bicycleObj) {
        if (engine::Ref<RidingWidgetPanel> panel = riding->GetWidgetPanel(RidingApp::RemindForwardWidget)) {
            engine::Ref<engine::Transform> panelTransform = panel->SelfTransform();
            // The panel becomes a child of the bicycle so that it moves along with it; its local
            // pose is then set outright, whatever it was under its former parent.
            panelTransform->SetParent(bicycleObj->transform(), false);
            panelTransform->SetLocalPosition(engine::Vector3(0, -0.2f, 0));
            panelTransform->SetLocalRotation(engine::Quaternion::identity);
            panel->Open();
        }
    }
    // Stops a limiter left from an earlier selection, so that two never steer the same laser.
    StopLimiter();
    m_LockAngleCoroutine = AsyncCoroutineRunner::Run(LockLaserAngle());
}

void BicycleWidgetContent::OnDeselected() {
    if (RidingApp* riding = RidingApp::Current())
        if (engine::Ref<RidingWidgetPanel> panel = riding->GetWidgetPanel(RidingApp::RemindForwardWidget)) panel->Close();
    StopLimiter();
    // Removes the tilt the limiter last applied, which would otherwise stay on the laser after the
    // release.
    if (engine::Ref<engine::Transform> laser = LaserTransform()) laser->SetLocalRotation(engine::Quaternion::identity);
}

// The handle is cleared even if no runner exists, so calling this with nothing running does no
// harm.
void BicycleWidgetContent::StopLimiter() {
    if (m_LockAngleCoroutine.IsRunning())
        if (engine::Ref<AsyncCoroutineRunner> runner = AsyncCoroutineRunner::Instance()) runner->StopCoroutine(m_LockAngleCoroutine);
    m_LockAngleCoroutine = {};
}

// Fixes the allowed pitch band once, from the window and laser angles at selection, then applies
// it at the end of every frame until StopLimiter ends the routine or the laser is gone.
engine::Routine BicycleWidgetContent::LockLaserAngle() {
    // The window may go while the routine waits; it reads the window through a handle.
    const engine::Ref<MovableWidget> held = widget;
    const engine::Ref<engine::Transform> laser = LaserTransform();
    if (!held || !laser) co_return;
    const float windowPitch = Signed(held->transform()->eulerAngles().x);
    const float laserPitch = Signed(laser->eulerAngles().x);
    // With the window at 10 degrees and the laser at 5, lower is 5 - 25 = -20 and upper is 15 - 10
    // + 5 = 10. The band does not move while the window is held.
    float lower = laserPitch - (windowPitch + kTiltLimit);
    float upper = kTiltLimit - windowPitch + laserPitch;
    if (lower > 180.0f) lower -= 360.0f;
    if (upper > 180.0f) upper -= 360.0f;
    while (laser) {
        co_await engine::EndOfFrame{};
        // The laser may have been destroyed during the wait.
        if (!laser) break;
        // Drops the last frame's correction first, so the clamp works on where the controller
        // points now and not on its own earlier result.
        laser->SetLocalRotation(engine::Quaternion::identity);
        engine::Vector3 angles = laser->eulerAngles();
        // Signed first, because a pitch of 350 means -10 and lies inside a band of -20 to 10;
        // unsigned, it would be clamped to 10.
        angles.x = std::clamp(Signed(angles.x), lower, upper);
        laser->SetEulerAngles(angles);
    }
}

void BicycleWidgetContent::OnOpen() {
    WidgetContent::OnOpen();
    // After the window's own pick-up handlers and the physics object's, which subscribes once the
    // window is first switched on: the handlers must find the distance it took at selection.
    if (widget->m_InteractiveItem && m_SelectedToken == 0) {
        // The zero token marks the first open; later opens keep these subscriptions instead of
        // doubling them.
        m_SelectedToken = widget->m_InteractiveItem->OnSelected.Subscribe([this] { OnSelected(); });
        m_DeselectedToken = widget->m_InteractiveItem->OnDeselected.Subscribe([this] { OnDeselected(); });
    }
    if (engine::Ref<engine::Transform> head = CacheTransform::headCenter()) {
        engine::Vector3 forward = head->forward();
        // Flattened so that the window stands upright at head height: a gaze of (0, 0.8, 0.6)
        // becomes (0, 0, 1), placing it 2.25 ahead. Looking straight up or down leaves no
        // direction, so world forward is used.
        forward.y = 0;
        forward = forward.SqrMagnitude() > 0 ? engine::Vector3::Normalize(forward) : engine::Vector3::forward;
        widget->transform()->SetPositionAndRotation(head->position() + forward * kOpenDistance,
                                                    engine::Quaternion::LookRotation(forward));
    }
    widget->transform()->SetLocalScale(engine::Vector3::one * kOpenScale);
    // Must be read before the next line overwrites the rate, since OnClose restores from it.
    m_LastFPS = engine::Application::targetFrameRate();
    engine::Application::SetTargetFrameRate(m_TargetFPS);
    if (RidingApp* riding = RidingApp::Current()) riding->OpenBicycleFromAppIcon();
    if (bicycleObj) bicycleObj->SetActive(true);
    HideChild(widget->transform(), "SelectBoxUI_2D");
    HideChild(widget->transform(), "UIRoot");
}

void BicycleWidgetContent::OnClose() {
    WidgetContent::OnClose();
    engine::Application::SetTargetFrameRate(std::max(m_LastFPS, kLowestRestoredFps));
    if (bicycleObj) bicycleObj->SetActive(false);
    if (RidingApp* riding = RidingApp::Current()) {
        riding->SetOpen(false);
        // The ride's length is the time now less its start: begun at 100 and closed at 160, it is
        // 60.
        riding->CloseBicycle(engine::Time::time() - riding->StartTime());
    }
    RidingShareChannel* channel = RidingShareChannel::Current();
    if (channel == nullptr || !channel->InRoom() || !channel->InShareRide()) return;
    // The callback captures nothing, so it can still run after this content is destroyed.
    channel->LeaveChannel([](bool left) {
        // The share is told what the channel answered, a failed leave included.
        FacadeRefer::ScreenShareFacade()->SendNotification("LeaveChannelCallback", left);
    });
    HomeShellCalls::Get().SetIgnoreMenuCommand(false);
}

}  // namespace dirudu
