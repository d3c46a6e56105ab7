/*
 * Arranges the open windows around the wearer in three ways: a collected circle, a surround fan
 * beside a main window, and a theatre with the other windows attached to the main one.
 * CollectAllWidgets works out places once and hands them to each window, then a delayed call makes
 * the helper ready again. The surround layout is instead recomputed each frame from Update while
 * its running flag is set. Both main-window layouts share m_CurrentMainWidget and the deselect
 * token: entering sets them up, and deselecting the main window runs the matching Remove method,
 * which restores scale limits before it clears the pointer.
 */
#include "home/shell/collection/WidgetCollectHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "framework/utilities/CacheTransform.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/MessageDialog.h"
#include "home/shell/OpenedWidgetList.h"
#include "home/shell/RegisteredSlot.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/WidgetContent.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"
#include "ui/localization/Localization.h"
#include "tween/DelayedCall.h"
#include "ui/math/TransformUtil.h"

namespace dirudu {

namespace {

constexpr float kRadToDeg = 180.0f / 3.1415927f;

// One shared slot holds the web layout functions, so this code can drive that layout without
// including it. Any of its functions may be unset, hence the test before each call.
WidgetCollectHelper::WebLayoutHook& WebHook() { return RegisteredSlot<WidgetCollectHelper, WidgetCollectHelper::WebLayoutHook>::Held(); }

// Unscaled width. A window without content counts as 0 wide, so it takes up no angle in the
// layouts.
float ContentWidth(const engine::Ref<MovableWidget>& widget) {
    return widget && widget->widgetContent ? widget->widgetContent->Size.x : 0.0f;
}

// Half the angular width of a window at the collected scale, degrees.
float HalfAngle(const engine::Ref<MovableWidget>& widget) {
    // A window whose collected width is twice CollectRadius gives atan(1), that is 45 degrees; one
    // without content gives 0.
    return std::atan(ContentWidth(widget) * WidgetCollectHelper::CollectScaleRatio * 0.5f /
                     WidgetCollectHelper::CollectRadius) *
           kRadToDeg;
}

void SendAnalytics(const char* eventName) {
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent(eventName);
}

}  // namespace

void WidgetCollectHelper::RegisterWebLayoutHook(WebLayoutHook hook) { WebHook() = std::move(hook); }

// Returns a separate vector, so a loop over it is not disturbed when the manager's list changes
// meanwhile.
std::vector<engine::Ref<MovableWidget>> WidgetCollectHelper::OpenWidgets() const {
    return m_CurrentOpenedWidgetList ? m_CurrentOpenedWidgetList->Snapshot() : std::vector<engine::Ref<MovableWidget>>();
}

// Several choices hang on this mode: the photo window stays in the middle on collecting, the
// theatre's other windows are moved far away, the main window gets an extra scale factor, and a
// different tip is shown.
bool WidgetCollectHelper::IsInSlam0Dof() { return SharedSettings::FollowMode() == 2; }

// Goes by the content class the manager recorded when it made the window. A window the manager did
// not make has an empty class and so counts as an ordinary one.
bool WidgetCollectHelper::IsPhotoWidgetContent(const engine::Ref<MovableWidget>& widget) {
    return widget && WidgetManager::Instance().ContentClassOf(widget) == "PhotoWidgetContent";
}

// The reference frame for sorting and placing. With gravity it is levelled to the horizon, so the
// rows stay level when the head is tilted; otherwise it takes the full head rotation. Without a
// head it falls back to the origin.
engine::Pose WidgetCollectHelper::CenterPose() {
    engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    if (!head) return engine::Pose(engine::Vector3::zero, engine::Quaternion::identity);
    if (Constant::UseGravity()) return TransformUtil::GetPoseAlignWithHorizon(head->position(), head->forward(), 0.0f);
    return engine::Pose(head->position(), head->rotation());
}

// --- collect ---

void WidgetCollectHelper::CollectAllWidgets(bool immediate) {
    // A second request during a collection is dropped rather than queued; DelayResetCollectState
    // opens the gate again.
    if (!m_CurrentOpenedWidgetList || m_CurrentOpenedWidgetList->Empty() ||
        CurrentWidgetCollectState == WidgetCollectStateEnum::COLLECT_ING)
        return;
    WidgetManager& manager = WidgetManager::Instance();
    // Pushed-aside windows come back first, so that this move does not compete with the collecting
    // one started below.
    manager.ShowAllOpenedWidget(immediate);
    CurrentWidgetCollectState = WidgetCollectStateEnum::COLLECT_ING;
    const std::vector<engine::Ref<MovableWidget>> open = OpenWidgets();
    // Counts all open windows, the photo window included: with one other window open it moves to
    // the right to leave the middle free, alone it stays in front.
    const bool rightSide = open.size() >= 2 && !IsInSlam0Dof();
    std::vector<engine::Ref<MovableWidget>> row;
    for (const auto& widget : open) {
        if (!widget) continue;
        if (IsPhotoWidgetContent(widget))
            CollectPhotoGalleryWidget(widget, immediate, rightSide);
        else
            row.push_back(widget);
    }
    if (!row.empty()) {
        std::vector<engine::Vector3> positions;
        std::vector<engine::Quaternion> rotations;
        // Sorts row in place from left to right, so positions[i] belongs to row[i] only after this
        // call. Keep no index into row from before it.
        CaculateWidgetsCollectPoseArray(row, positions, rotations);
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i]->OnCollect(positions[i], rotations[i], engine::Vector3::one * CollectScaleRatio, immediate);
    }
    const WebLayoutHook& web = WebHook();
    if (!manager.GetCurrentOpenedWebWidgetList().empty() && web.IsAroundLayout && web.IsAroundLayout()) {
        if (web.IsOneWebMax && web.IsOneWebMax()) EventCenter::Instance()->DispatchEvent(WEB_BACK_FROM_MAX);
        if (web.EnterAroundLayout) web.EnterAroundLayout(immediate);
    }
    DelayResetCollectState();
    // Raised once the moves have been requested, not when they end. WIDGET_ALL_COLLECT_FINISHED
    // follows after COLLECT_RESET_DELAY, a fixed delay that does not watch the windows themselves.
    EventCenter::Instance()->DispatchEvent(MovableWidget::WIDGET_ALL_COLLECTED);
}

void WidgetCollectHelper::CollectPhotoGalleryWidget(const engine::Ref<MovableWidget>& photoWidget, bool immediate,
                                                    bool rightSide) {
    if (!photoWidget) return;
    engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    const engine::Vector3 headPosition = head ? head->position() : engine::Vector3::zero;
    const engine::Quaternion headRotation = head ? head->rotation() : engine::Quaternion::identity;
    const engine::Vector3 forward = headRotation * engine::Vector3::forward;
    engine::Quaternion base = headRotation;
    engine::Vector3 up = headRotation * engine::Vector3::up;
    if (Constant::UseGravity()) {
        // The double cross product gives the up direction perpendicular to the gaze and nearest
        // the world's up. Head roll is thereby removed while pitch stays, so the window still
        // follows a glance up or down.
        up = engine::Vector3::Cross(engine::Vector3::Cross(forward, engine::Vector3::up), forward);
        base = engine::Quaternion::LookRotation(forward, up);
    }
    const float side = rightSide ? 1.5f : 0.0f;
    const float ahead = rightSide ? 2.0f : 2.7f;
    const engine::Vector3 position = headPosition + side * (base * engine::Vector3::right) -
                                     0.35f * (base * engine::Vector3::up) + ahead * (base * engine::Vector3::forward);
    // Looks along the line from the head to the window, so a window set off to the side is turned
    // towards the wearer instead of standing parallel to the others.
    photoWidget->OnCollect(position, engine::Quaternion::LookRotation(position - headPosition, up),
                           engine::Vector3::one * PHOTO_COLLECT_SCALE, immediate);
}

// Orders windows by their signed distance along the centre's right axis, leftmost first. The sort
// is stable, so windows at equal offsets keep their earlier order; an empty reference counts as
// offset 0.
void WidgetCollectHelper::SortWidgetListByCenter(std::vector<engine::Ref<MovableWidget>>& widgetList,
                                                 const engine::Pose& centerPose) {
    const engine::Vector3 right = centerPose.rotation * engine::Vector3::right;
    const auto offset = [&](const engine::Ref<MovableWidget>& widget) {
        return widget ? engine::Vector3::Dot(widget->transform()->position() - centerPose.position, right) : 0.0f;
    };
    std::stable_sort(widgetList.begin(), widgetList.end(),
                     [&](const auto& a, const auto& b) { return offset(a) < offset(b); });
}

// Index 0 is the leftmost window after the sort, and the cases below rely on that. Both output
// arrays are resized to the list, so they match it index by index even when it is empty.
void WidgetCollectHelper::CaculateWidgetsCollectPoseArray(std::vector<engine::Ref<MovableWidget>>& widgetList,
                                                          std::vector<engine::Vector3>& posArr,
                                                          std::vector<engine::Quaternion>& rotArr) {
    const engine::Pose center = CenterPose();
    SortWidgetListByCenter(widgetList, center);
    const std::size_t n = widgetList.size();
    posArr.assign(n, engine::Vector3::zero);
    rotArr.assign(n, engine::Quaternion::identity);
    const engine::Vector3 up = center.rotation * engine::Vector3::up;
    // The pointer turned by yaw degrees (right positive), raised or lowered by a row.
    const auto place = [&](std::size_t i, float yaw, float row) {
        const engine::Quaternion rotation = center.rotation * engine::Quaternion::AngleAxis(yaw, engine::Vector3::up);
        // The row shift runs along the centre's up axis and leaves the rotation alone, so raised
        // and lowered windows stand upright on a cylinder instead of tilting towards the head.
        posArr[i] = center.position + row * CollectVerticalSpace * up + CollectRadius * (rotation * engine::Vector3::forward);
        rotArr[i] = rotation;
    };
    std::vector<float> h(n);
    for (std::size_t i = 0; i < n; ++i) h[i] = HalfAngle(widgetList[i]);
    const auto height = [&](std::size_t i) {
        return widgetList[i] ? engine::Vector3::Dot(widgetList[i]->transform()->position() - center.position, up) : 0.0f;
    };
    switch (n) {
        case 0: return;
        case 1: place(0, 0.0f, 0.0f); return;
        case 2: {
            // Two windows are spaced by their unscaled widths, unlike the larger groups, which
            // leaves a wider gap once they are scaled down. With unscaled half angles of 20 and 10
            // degrees they go to -10 and 20: 30 apart, the sum of both halves.
            const auto full = [&](std::size_t i) {
                return 2.0f * std::atan(ContentWidth(widgetList[i]) * 0.5f / CollectRadius) * kRadToDeg;
            };
            place(0, -full(1) / 2.0f, 0.0f);
            place(1, full(0) / 2.0f, 0.0f);
            return;
        }
        case 3:
            // The middle window stays straight ahead and each neighbour is turned by both half
            // angles, so their edges meet. Half angles 10, 15 and 12 give yaws of -25, 0 and 27.
            place(1, 0.0f, 0.0f);
            place(0, -(h[0] + h[1]), 0.0f);
            place(2, h[1] + h[2], 0.0f);
            return;
        case 4:
            // Two columns of two: windows 0 and 1 on the left, 2 and 3 on the right, with inner
            // edges meeting at yaw 0. Within a column the window that stands higher now takes the
            // raised row, and on a tie the first does, so windows cross as little as possible.
            for (std::size_t column : {std::size_t{0}, std::size_t{2}}) {
                const float sign = column == 0 ? -1.0f : 1.0f;
                const bool firstHigher = height(column) >= height(column + 1);
                place(column, sign * h[column], firstHigher ? 1.0f : -1.0f);
                place(column + 1, sign * h[column + 1], firstHigher ? -1.0f : 1.0f);
            }
            return;
        default: break;
    }
    // Five: three in the raised row, two in the lowered one.
    place(2, 0.0f, 1.0f);
    // Windows 0, 2 and 4 form the raised row around window 2; windows 1 and 3 form the lowered row
    // and meet at yaw 0. Alternating the indices keeps the left-to-right order across both rows.
    place(0, -(h[0] + h[2]), 1.0f);
    place(4, h[2] + h[4], 1.0f);
    place(1, -h[1], -1.0f);
    place(3, h[3], -1.0f);
    // More than five: each further window continues a row outward on the right at the same
    // spacing, the lowered row first, so every window gets a place on the circle.
    float raisedEdge = h[2] + 2.0f * h[4];
    // Each edge is the yaw where its row ends on the right. Window 3 is centred at h[3], so its
    // row ends at 2 * h[3]: with h[3] = 10 and h[5] = 8, window 5 is centred at 28 plus the gap
    // and the edge moves to 36 plus the gap.
    float loweredEdge = 2.0f * h[3];
    for (std::size_t i = 5; i < n; ++i) {
        const bool lowered = (i - 5) % 2 == 0;
        float& edge = lowered ? loweredEdge : raisedEdge;
        place(i, edge + WidgetGapAngle + h[i], lowered ? -1.0f : 1.0f);
        edge += WidgetGapAngle + 2.0f * h[i];
    }
}

// Reopens CollectAllWidgets after the delay. An earlier pending call is killed first, so it cannot
// set the state back to ready in the middle of a newer collection.
void WidgetCollectHelper::DelayResetCollectState() {
    if (m_ResetCollectStateTween) m_ResetCollectStateTween.Kill(false);
    engine::Ref<WidgetCollectHelper> self(this);
    m_ResetCollectStateTween = tween::DelayedCall(COLLECT_RESET_DELAY, [self] {
        if (!self) return;
        self->CurrentWidgetCollectState = WidgetCollectStateEnum::COLLECT_READY;
        EventCenter::Instance()->DispatchEvent(MovableWidget::WIDGET_ALL_COLLECT_FINISHED);
    });
    m_ResetCollectStateTween.SetLink(sceneObject());
}

// --- layout helpers ---

bool WidgetCollectHelper::CanArrangeLayout(const engine::Ref<MovableWidget>& widget) {
    return widget && widget->IsLayoutTarget();
}

// Reads the local scale at the time of the call, so a scale change must be applied before
// measuring.
float WidgetCollectHelper::GetWidgetWidth(const engine::Ref<MovableWidget>& widget) {
    return widget ? widget->transform()->localScale().x * ContentWidth(widget) : 0.0f;
}

void WidgetCollectHelper::SetWidgetMinScale(const engine::Ref<MovableWidget>& widget, float scale) {
    if (widget && widget->moveableObject()) widget->moveableObject()->scaleOfOriginMin = scale;
}

void WidgetCollectHelper::SetWidgetMaxScale(const engine::Ref<MovableWidget>& widget, float scale) {
    if (widget && widget->moveableObject()) widget->moveableObject()->scaleOfOriginMax = scale;
}

// Must run while m_CurrentMainWidget still points to the window that was subscribed to, since the
// token is meaningful only there. A token of 0 means no subscription, which makes a second call
// harmless.
void WidgetCollectHelper::ReleaseDeselectHandler() {
    if (m_CurrentMainWidget && m_CurrentMainWidget->m_InteractiveItem && m_DeselectToken != 0)
        m_CurrentMainWidget->m_InteractiveItem->OnDeselected.Unsubscribe(m_DeselectToken);
    m_DeselectToken = 0;
}

// --- surround layout ---

void WidgetCollectHelper::EnterCircleLayout(const engine::Ref<MovableWidget>& widget) {
    if (!widget) return;
    // A layout in progress ends first, so its handler and limits do not linger.
    if (m_CurrentMainWidget && m_CircleRunning) RemoveOtherWidgetsFromCircleWidget();
    engine::Ref<WidgetCollectHelper> self(this);
    if (widget->m_InteractiveItem)
        m_DeselectToken = widget->m_InteractiveItem->OnDeselected.Subscribe([self] {
            if (self) self->RemoveOtherWidgetsFromCircleWidget();
        });
    if (const engine::Ref<MoveablePhysicsObject>& physics = widget->moveableObject()) {
        // The limits are saved before the layout's own replace them just below;
        // RemoveOtherWidgetsFromCircleWidget puts these values back.
        m_CircleTmpScaleMin = physics->scaleOfOriginMin;
        m_CircleTmpScaleMax = physics->scaleOfOriginMax;
    }
    SetWidgetMinScale(widget, CIRCLE_LAYOUT_MAIN_WIDGET_SCALE_MIN);
    SetWidgetMaxScale(widget, CIRCLE_LAYOUT_MAIN_WIDGET_SCALE_MAX);
    const engine::Pose pose = WidgetManager::Instance().GetWidgetOpenPose(CIRCLE_LAYOUT_MAIN_WIDGET_DISTANCE, false);
    widget->TranslateWidget(pose.position, pose.rotation, engine::Vector3::one * CIRCLE_LAYOUT_MAIN_WIDGET_SCALE_DEFAULT,
                            nullptr, COLLECT_WIDGET_DURATION);
    m_CurrentMainWidget = widget;
    StopCircleRoutine();
    StartCircleRoutine();
    SendAnalytics("vezaruvuzer_wv_surroundinglayout_open");
}

void WidgetCollectHelper::StartCircleRoutine() {
    // The first step gathers the windows; the arranging starts with the next frame.
    m_WidgetsInCircle.clear();
    for (const auto& widget : OpenWidgets())
        if (CanArrangeLayout(widget)) m_WidgetsInCircle.push_back(widget);
    // With fewer than two windows to arrange, the running flag stays unset and Update does
    // nothing; the main window has still been moved and has its layout limits.
    if (m_WidgetsInCircle.size() < 2) return;
    std::erase_if(m_WidgetsInCircle, [&](const auto& w) { return w.Get() == m_CurrentMainWidget.Get(); });
    SortWidgetListByCenter(m_WidgetsInCircle, CenterPose());
    // The main window goes last whatever its position was, because ArrangeCircleLayout treats the
    // last entry as the fixed one and fans the rest out to its left.
    m_WidgetsInCircle.push_back(m_CurrentMainWidget);
    m_CircleRunning = true;
    m_CircleGathered = true;
}

void WidgetCollectHelper::StopCircleRoutine() {
    m_CircleRunning = false;
    m_CircleGathered = false;
}

// The frame after gathering is spent on clearing the flag only. From then on the others are placed
// anew each frame, so they follow the main window as it moves, turns or is scaled.
void WidgetCollectHelper::Update() {
    if (!m_CircleRunning) return;
    if (m_CircleGathered) {
        m_CircleGathered = false;
        return;
    }
    ArrangeCircleLayout();
}

// Sets the other windows on a circle that passes through the main window, with the pointer's
// distance to that window as radius. The main window itself is only read here, never moved.
void WidgetCollectHelper::ArrangeCircleLayout() {
    if (!m_CurrentMainWidget || m_WidgetsInCircle.size() < 2) return;
    engine::Ref<ZVPointerRaycaster> raycaster = ZVEventCenter::GetRaycaster();
    const engine::Ref<engine::Transform> main = m_CurrentMainWidget->transform();
    const engine::Vector3 origin = raycaster ? raycaster->transform()->position() : engine::Vector3::zero;
    const float r = (main->position() - origin).Magnitude();
    // The radius divides the widths below, so a main window standing exactly at the pointer is
    // left alone for this frame.
    if (r <= 0.0f) return;
    // The centre lies behind the main window along its own forward axis. It coincides with the
    // pointer only while the window faces straight away from it, so turning the window swings the
    // whole fan.
    const engine::Vector3 centre = main->position() - r * main->forward();
    const engine::Vector3 up = main->up();
    float sum = 0.0f;
    engine::Ref<MovableWidget> next = m_CurrentMainWidget;
    // Runs from the main window's left neighbour down to index 0, so the rightmost of the others
    // stands next to it.
    for (std::size_t j = m_WidgetsInCircle.size() - 1; j-- > 0;) {
        const engine::Ref<MovableWidget>& widget = m_WidgetsInCircle[j];
        if (!widget) continue;
        // The scale is copied before the width is read in the next step; otherwise the angle would
        // be computed from the old size.
        widget->transform()->SetLocalScale(main->localScale());
        // Adds the half angles of two neighbours plus a gap. At r = 2 with windows 2 wide, each
        // half is atan(0.5), about 26.6 degrees, so the first neighbour stands about 53.1 degrees
        // plus one gap to the left and the next about 106.3 plus two gaps.
        sum += std::atan(GetWidgetWidth(next) * 0.5f / r) * kRadToDeg + std::atan(GetWidgetWidth(widget) * 0.5f / r) * kRadToDeg +
               CIRCLE_LAYOUT_WIDGET_ANGLE_SPACE;
        const engine::Vector3 v = engine::Quaternion::AngleAxis(-sum, up) * (main->position() - centre);
        widget->transform()->SetPositionAndRotation(centre + v, engine::Quaternion::LookRotation(v, up));
        next = widget;
    }
}

// Ends the fan but leaves the windows where they stand. The pointer is cleared last because the
// handler and both limits are reached through it.
void WidgetCollectHelper::RemoveOtherWidgetsFromCircleWidget() {
    ReleaseDeselectHandler();
    SetWidgetMinScale(m_CurrentMainWidget, m_CircleTmpScaleMin);
    SetWidgetMaxScale(m_CurrentMainWidget, m_CircleTmpScaleMax);
    StopCircleRoutine();
    m_CurrentMainWidget = nullptr;
}

// --- theatre layout ---

float WidgetCollectHelper::GetTheaterLayoutMainWidgetScale(bool isVertical) {
    const float scale = isVertical ? THEATER_LAYOUT_VERTICAL_WIDGET_SCALE : THEATER_LAYOUT_HORIZONTAL_WIDGET_SCALE;
    return IsInSlam0Dof() ? scale * THEATER_LAYOUT_SPECIAL_SCALE_RATE_IN_SLAM_0DOF : scale;
}

std::vector<engine::Ref<MovableWidget>> WidgetCollectHelper::GetOtherLayoutWidgets() const {
    std::vector<engine::Ref<MovableWidget>> others;
    for (const auto& widget : OpenWidgets())
        if (widget && widget.Get() != m_CurrentMainWidget.Get() && CanArrangeLayout(widget)) others.push_back(widget);
    return others;
}

void WidgetCollectHelper::EnterTheaterLayout(const engine::Ref<MovableWidget>& widget) {
    if (!widget) return;
    if (m_CurrentMainWidget && m_CircleRunning) RemoveOtherWidgetsFromCircleWidget();
    // Set before SetOtherWidgetsAroundTheaterWidget, which parents the others to this window and
    // leaves it out of their list.
    m_CurrentMainWidget = widget;
    SetOtherWidgetsAroundTheaterWidget();
    engine::Ref<WidgetCollectHelper> self(this);
    if (widget->m_InteractiveItem)
        m_DeselectToken = widget->m_InteractiveItem->OnDeselected.Subscribe([self] {
            if (self) self->RemoveOtherWidgetsFromTheaterWidget();
        });
    // Despite its name, the field keeps the main window's own lower limit, which
    // RemoveOtherWidgetsFromTheaterWidget restores. The upper limit is not touched in this layout.
    if (widget->moveableObject()) m_OtherWidgetMinScale = widget->moveableObject()->scaleOfOriginMin;
    SetWidgetMinScale(widget, THEATER_LAYOUT_MAIN_WIDGET_SCALE_MIN);
    const float scale = GetTheaterLayoutMainWidgetScale(widget->IsSizeVertical());
    const engine::Pose pose = WidgetManager::Instance().GetWidgetOpenPose(THEATER_LAYOUT_MAIN_WIDGET_DISTANCE, false);
    engine::Ref<MovableWidget> main = widget;
    widget->TranslateWidget(
        pose.position, pose.rotation, engine::Vector3::one * scale,
        [main] {
            if (main) main->TriggrAutoPickedUp();
        },
        COLLECT_WIDGET_DURATION);
    SendAnalytics("vezaruvuzer_wv_theaterlayout_open");
}

void WidgetCollectHelper::SetOtherWidgetsAroundTheaterWidget() {
    if (!m_CurrentMainWidget || !m_CurrentOpenedWidgetList || m_CurrentOpenedWidgetList->Count() < 2) return;
    const std::vector<engine::Ref<MovableWidget>> others = GetOtherLayoutWidgets();
    if (others.empty()) return;
    // The scale the main window is heading for, not its present one. Child scales and offsets are
    // divided by it, so they reach their intended size and spacing once the main window has
    // arrived at that scale.
    const float a = GetTheaterLayoutMainWidgetScale(m_CurrentMainWidget->IsSizeVertical());
    const float n = static_cast<float>(others.size());
    // Negative along down, so in this mode the others are lifted 10000 local units up, out of the
    // scene around the wearer; otherwise they hang 3.5 below the main window.
    const float drop = IsInSlam0Dof() ? -10000.0f : 3.5f / a;
    for (std::size_t i = 0; i < others.size(); ++i) {
        const engine::Ref<MovableWidget>& widget = others[i];
        // A body of its own would keep the window from following the main window; it is kept
        // to be put back when the layout ends.
        if (engine::Ref<engine::Rigidbody> body = widget->GetComponent<engine::Rigidbody>()) {
            // Every setting is copied before the body is destroyed, because RestoreRemovedBodies
            // has to build a new one from these values alone.
            m_RemovedBodies.push_back({widget, body->mass(), body->drag(), body->angularDrag(), body->useGravity(),
                                       body->isKinematic(), static_cast<int>(body->constraints()),
                                       static_cast<int>(body->interpolation()),
                                       static_cast<int>(body->collisionDetectionMode())});
            engine::Object::DestroyImmediate(body);
        }
        const engine::Ref<engine::Transform> t = widget->transform();
        t->SetParent(m_CurrentMainWidget->transform(), false);
        t->SetLocalScale(engine::Vector3::one * (THEATER_LAYOUT_CHILD_WIDGET_SCALE / a));
        t->SetLocalRotation(engine::Quaternion::AngleAxis(30.0f, engine::Vector3::right));
        // The last term centres the row on the main window: three others get factors -1, 0 and 1,
        // so they stand at -2.66, 0 and 2.66; two get -0.5 and 0.5, so -1.33 and 1.33.
        t->SetLocalPosition((3.4f / a) * engine::Vector3::back + drop * engine::Vector3::down +
                            (2.66f / a) * ((1.0f - n) / 2.0f + static_cast<float>(i)) * engine::Vector3::right);
    }
}

// Skips windows that are gone or have a body again, so none gets a second one. The list is emptied
// either way, ready for the next theatre layout.
void WidgetCollectHelper::RestoreRemovedBodies() {
    for (const RemovedBody& removed : m_RemovedBodies) {
        if (!removed.widget || removed.widget->GetComponent<engine::Rigidbody>()) continue;
        engine::Ref<engine::Rigidbody> body = removed.widget->sceneObject()->AddComponent<engine::Rigidbody>();
        body->SetMass(removed.mass);
        body->SetDrag(removed.drag);
        body->SetAngularDrag(removed.angularDrag);
        body->SetUseGravity(removed.useGravity);
        body->SetIsKinematic(removed.isKinematic);
        body->SetConstraints(static_cast<engine::RigidbodyConstraints>(removed.constraints));
        body->SetInterpolation(static_cast<engine::RigidbodyInterpolation>(removed.interpolation));
        body->SetCollisionDetectionMode(static_cast<engine::CollisionDetectionMode>(removed.detection));
    }
    m_RemovedBodies.clear();
}

// Undoes the theatre in order: handler and limit while the main window is still known, then
// parents, then bodies, so that no body is added while a window still hangs under the main one.
void WidgetCollectHelper::RemoveOtherWidgetsFromTheaterWidget() {
    ReleaseDeselectHandler();
    SetWidgetMinScale(m_CurrentMainWidget, m_OtherWidgetMinScale);
    bool counted = false;
    const engine::Ref<engine::Transform> home = WidgetManager::WindowsParent();
    for (const auto& widget : OpenWidgets()) {
        // Covers all open windows but the main one, not just those that were arranged, so a window
        // opened during the layout is also put under the home parent.
        if (!widget || widget.Get() == m_CurrentMainWidget.Get()) continue;
        // Back under the home centre, where the window stands now.
        widget->transform()->SetParent(home, true);
        if (widget->widgetContent) widget->widgetContent->OnLeftTheater();
        // A photo window alone does not call for the tip, except in the mode where it was moved
        // out of sight with the rest.
        if (!IsPhotoWidgetContent(widget) || IsInSlam0Dof()) counted = true;
    }
    RestoreRemovedBodies();
    m_CurrentMainWidget = nullptr;
    if (counted) ShowOtherWidgetsLocationTip();
}

void WidgetCollectHelper::ShowOtherWidgetsLocationTip() {
    engine::Ref<DialogContainer> dialogs = DialogContainer::Instance();
    if (!dialogs) return;
    if (IsInSlam0Dof()) {
        // The stored id is checked against the live dialogs, so this tip can come back after the
        // earlier one has closed, but two never overlap.
        if (m_OtherWidgetsTemporarilyHideTipDialogID != 0 &&
            dialogs->GetDialog<MessageDialog>(m_OtherWidgetsTemporarilyHideTipDialogID))
            return;
        if (auto tip = MessageDialog::Builder()
                           .SetMessage(Localization::GetText("dialog_other_widgets_temporarily_hide_tip"))
                           .SetAliveTimeout(3.0f)
                           .Create(dialogs))
            m_OtherWidgetsTemporarilyHideTipDialogID = tip->id;
        return;
    }
    // Here a nonzero id is enough to skip the tip, even after its dialog has closed, so it does
    // not repeat on each exit from the theatre. If creation yields no dialog, the id stays 0 and a
    // later call tries again.
    if (m_OtherWidgetsLocationTipDialogID != 0) return;
    if (auto tip = MessageDialog::Builder()
                       .SetMessage(Localization::GetText("dialog_other_widgets_location_tip"))
                       .SetAliveTimeout(3.0f)
                       .Create(dialogs))
        m_OtherWidgetsLocationTipDialogID = tip->id;
}

// Stops the pending reset, so no finished event is raised on behalf of a helper that is going
// away.
void WidgetCollectHelper::OnDestroy() {
    if (m_ResetCollectStateTween) m_ResetCollectStateTween.Kill(false);
}

}  // namespace dirudu
