/*
 * Runs a floating window: its setup, opening and closing, being grabbed and released, its
 * size-dependent parts, and its animated moves. Init wires buttons and the interactive item, lets
 * the content set itself up, then builds the window's parts from the registered factories. A grab
 * goes through the interactive item, whose selected and deselected events lead to PickUp and Drop.
 * Animated moves share the one handle mAnimTween, so a new placement replaces the one in progress.
 * Hide and Show push the window aside and back using m_IsHide, m_MoveByVec and m_MoveInitPos, and
 * closing or picking up the window clears the hide state.
 */
#include "home/shell/window/MovableWidget.h"

#include <cstdio>

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/applist/AppInfo.h"
#include "framework/settings/AppSettings.h"
#include "framework/utilities/CacheTransform.h"
#include "framework/utilities/TextUtility.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/window/IWidgetComponentAdapterFactory.h"
#include "home/shell/window/IWidgetLayoutTarget.h"
#include "home/shell/window/WidgetBarUI.h"
#include "home/shell/window/WidgetBottomUI.h"
#include "home/shell/window/WidgetComponentAdapter.h"
#include "home/shell/window/WidgetContent.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/ControllerVibration.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"
#include "tween/DelayedCall.h"
#include "tween/Ease.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"
#include "tween/TweenManager.h"
#include "ui/audio/SEManager.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/selection/SelectBoxUI.h"
#include "ui/tips/MoveGuideTip.h"

namespace dirudu {

namespace {

constexpr const char* kPressCheck = "CheckPressUpToDrop";

// Two decimals per component, such as "(1.00, -0.50, 2.00)". Extremely large values are cut to fit
// the buffer, not written past it.
std::string VectorText(const engine::Vector3& v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

// Without a head transform the world origin stands in, so distances are then measured from there.
engine::Vector3 HeadPosition() {
    engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    return head ? head->position() : engine::Vector3::zero;
}

void HoverVibration() { ControllerVibration::TriggerOneShoot(ControllerVibration::VibrationIntensityEnum::Low); }

}  // namespace

MovableWidget::MovableWidget() = default;
MovableWidget::~MovableWidget() = default;

// Returns a shared empty record when there is no content or app, so callers can read fields
// without a null check. The reference is into the content's data and should not be kept beyond it.
const AppInfo& MovableWidget::appInfo() const {
    static const AppInfo s_None;
    return widgetContent && widgetContent->RelatedAppInfo ? *widgetContent->RelatedAppInfo : s_None;
}

// Looked up on each call through the object that holds the bar; empty when no bar is assigned.
engine::Ref<WidgetBarUI> MovableWidget::widgetBarUI() const {
    return m_WidgetBarUI ? m_WidgetBarUI->sceneObject()->GetComponent<WidgetBarUI>() : engine::Ref<WidgetBarUI>();
}

// Meant to run once, which Open ensures through m_Inited: every run adds its subscriptions again.
// The handlers hold a Ref to the window and test it before use.
void MovableWidget::Init() {
    m_MoveableObject = GetComponent<MoveablePhysicsObject>();
    m_BoxCollider = GetComponent<engine::BoxCollider>();
    if (m_SelectBox && m_BoxCollider) m_SelectBox->BindCollider(m_BoxCollider, false);

    engine::Ref<MovableWidget> self = engine::Ref<MovableWidget>(this);
    if (m_MoveBtn) {
        // The common design grabs on press, so the window can be dragged in one movement;
        // otherwise a full click is needed.
        if (AppSettings::UseCommonDesign())
            m_MoveBtn->OnDown.Subscribe([self] {
                if (self) self->OnMoveButtonDown();
            });
        else
            m_MoveBtn->OnClick.Subscribe([self] {
                if (self) self->OnMoveButtonClick();
            });
    }
    if (m_CloseBtn) {
        m_CloseBtn->OnClick.Subscribe([self] {
            if (self) WidgetManager::Instance().CloseWidget(self);
        });
        m_CloseBtn->OnHover.Subscribe(&HoverVibration);
    }
    if (m_ResetBtn) {
        m_ResetBtn->OnClick.Subscribe([self] {
            if (self) WidgetManager::Instance().ResetWidget(self);
        });
        m_ResetBtn->OnHover.Subscribe(&HoverVibration);
    }
    if (m_InteractiveItem) {
        m_InteractiveItem->OnSelected.Subscribe([self] {
            if (self) self->PickUp();
        });
        m_InteractiveItem->OnDeselected.Subscribe([self] {
            if (self) self->Drop();
        });
    }

    // Set before the content's Init, so an Open called from there would not start this setup a
    // second time.
    m_Inited = true;
    // Has to come before the loop below, because a content registers its part factories from its
    // Init.
    if (widgetContent && !widgetContent->Inited) widgetContent->Init(self);

    for (const auto& [kind, factory] : m_WidgetComponentAdapterFactories) {
        engine::Ref<WidgetComponentAdapter> part = factory ? factory->CreateWidgetComponentAdapter(self)
                                                           : engine::Ref<WidgetComponentAdapter>();
        auto it = std::find_if(m_WidgetComponentAdapters.begin(), m_WidgetComponentAdapters.end(),
                               [kind = kind](const auto& entry) { return entry.first == kind; });
        // A part of the same kind is replaced in place, so there is at most one entry per kind. A
        // missing factory stores an empty part.
        if (it != m_WidgetComponentAdapters.end())
            it->second = part;
        else
            m_WidgetComponentAdapters.emplace_back(kind, part);
    }
    // A separate pass, so that during its Init a part can already find the others through
    // GetWidgetComponent.
    for (const auto& [kind, part] : m_WidgetComponentAdapters)
        if (part) part->Init(self);
}

// Sets the window up on first use, then shows it. Without content it logs an error and stops
// before the object is activated, so an empty window is not shown by this call.
void MovableWidget::Open() {
    if (!m_Inited) Init();
    if (!widgetContent) {
        ZVLogger::Error("This widget does not have content !");
        return;
    }
    sceneObject()->SetActive(true);
    if (widgetContent->RelatedAppInfo) {
        SetWidgetTitle(widgetContent->RelatedAppInfo->label);
        SetWidgetIcon(widgetContent->RelatedAppInfo->GetAndroidIconSprite().Get());
    }
    if (engine::Ref<SEManager> sounds = SEManager::Instance()) sounds->PlayAtPoint(OPEN_SOUND, transform()->position(), 1.0f);
    // Called once the object is active and its title and icon are set.
    widgetContent->OnOpen();
    if (m_MoveGuideTip) {
        m_MoveGuideTip->autoHideTip = !AppSettings::UseCommonDesign();
        m_MoveGuideTip->ignoreTipOnce = false;
    }
    OpenTrigger();
}

// Clears the hide state first, so a window closed while pushed aside does not count as hidden when
// it is opened again.
void MovableWidget::Close() {
    ClearHideState();
    // The content is told while the window object has not yet been deactivated by this call.
    if (widgetContent) widgetContent->OnClose();
    sceneObject()->SetActive(false);
    CloseTrigger();
    m_IsBeingPointAt = false;
}

// Reached when the interactive item is selected. Marks the window as held, which Update needs for
// the width limit, and makes the collider solid until Drop turns it back into a trigger.
void MovableWidget::PickUp() {
    m_IsPickedUp = true;
    if (widgetContent) widgetContent->OnPickUp();
    if (m_SelectBox) {
        m_SelectBox->UpdateCorners();
        m_SelectBox->SetVisible(true);
    }
    if (m_MoveableObject && m_MoveGuideTip && (m_MoveableObject->enableScale || m_MoveableObject->enableFarAndNear))
        m_MoveGuideTip->ShowTip(m_MoveableObject->enableScale, m_MoveableObject->enableRotate);
    // The user now decides where the window goes. With the hide state cleared, a later Show
    // returns early and does not pull it back to the old rest position.
    ClearHideState();
    CloseTrigger();
    SendAdjustingEvent("vezaruvuzer_app_adjusting_enter", false);
}

// Undoes PickUp and reports where the window ended up. The hide state stays cleared, so the place
// of the drop is the new rest position.
void MovableWidget::Drop() {
    m_IsPickedUp = false;
    if (widgetContent) widgetContent->OnDrop();
    if (m_SelectBox) m_SelectBox->SetVisible(false);
    if (m_MoveGuideTip) m_MoveGuideTip->HideTip();
    OpenTrigger();
    SendAdjustingEvent("vezaruvuzer_app_adjusting_close", true);
}

// Describes the window as seen from the head: distance, unit direction and local scale, plus the
// package name, which is that of the empty record when no app is attached.
void MovableWidget::SendAdjustingEvent(const char* eventName, bool logLine) {
    const engine::Vector3 offset = transform()->position() - HeadPosition();
    const std::string packageName = appInfo().packageName;
    const float distance = offset.Magnitude();
    const std::string direction = VectorText(engine::Vector3::Normalize(offset));
    const std::string scale = VectorText(transform()->localScale());
    // Written before the analytics check, so the log line appears even when no analytics system is
    // present.
    if (logLine)
        ZVLogger::Info("[Save Analysis Data] " + packageName + ", " + std::to_string(distance) + ", " + direction +
                       ", " + scale);
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (analytics == nullptr) return;
    Bundle bundle;
    bundle.SetValue("package_name", packageName);
    bundle.SetValue("distance", distance);
    bundle.SetValue("direction", direction);
    bundle.SetValue("scale", scale);
    analytics->LogEvent(eventName, &bundle);
}

// Registering a kind again swaps its factory and keeps its place in the order. Parts are built in
// Init, so a factory set after that does not change the parts that exist.
void MovableWidget::SetWidgetComponentAdapterFactory(ComponentEnum componentEnum,
                                                     std::shared_ptr<IWidgetComponentAdapterFactory> factory) {
    for (auto& entry : m_WidgetComponentAdapterFactories) {
        if (entry.first == componentEnum) {
            entry.second = std::move(factory);
            return;
        }
    }
    m_WidgetComponentAdapterFactories.emplace_back(componentEnum, std::move(factory));
}

// Empty both for a kind that was never registered and for one whose factory made nothing.
engine::Ref<WidgetComponentAdapter> MovableWidget::GetWidgetComponent(ComponentEnum componentEnum) const {
    for (const auto& [kind, part] : m_WidgetComponentAdapters)
        if (kind == componentEnum) return part;
    return {};
}

// The result can be empty for a listed anchor too, when that anchor has not been assigned.
engine::Ref<engine::Transform> MovableWidget::GetAnchor(AnchorEnum anchorEnum) const {
    switch (anchorEnum) {
        case AnchorEnum::FrontTopLeft: return m_FrontTopLeftAnchor;
        case AnchorEnum::FrontTopCenter: return m_FrontTopCenterAnchor;
        case AnchorEnum::FrontTopRight: return m_FrontTopRightAnchor;
        case AnchorEnum::FrontBottomCenter: return m_FrontBottomCenterAnchor;
        case AnchorEnum::FrontCenterLeft: return m_FrontCenterLeftAnchor;
        case AnchorEnum::FrontCenterRight: return m_FrontCenterRightAnchor;
    }
    return {};
}

// Fits the collider, anchors, bar and selection box to a new content size. For a size of (1.6,
// 0.9, 0.02), the top left anchor goes to (-0.8, 0.45, -0.01) times 1000, which is (-800, 450,
// -10), and the bar becomes 1600 wide.
void MovableWidget::OnContentSizeChanged(const engine::Vector3& size) {
    m_OriginSize = size;
    // Fetched here as well, because a size can arrive before Init has looked the collider up.
    if (!m_BoxCollider) m_BoxCollider = GetComponent<engine::BoxCollider>();
    if (m_BoxCollider) m_BoxCollider->SetSize(size);
    // The front face is toward the viewer, at minus half the depth; anchors live in the
    // thousandth space.
    const engine::Vector3 back = engine::Vector3::back * (size.z / 2);
    const engine::Vector3 up = engine::Vector3::up * (size.y / 2);
    const engine::Vector3 right = engine::Vector3::right * (size.x / 2);
    const auto place = [](const engine::Ref<engine::Transform>& anchor, const engine::Vector3& at) {
        if (anchor) anchor->SetLocalPosition(at * 1000.0f);
    };
    place(m_FrontCenterAnchor, back);
    place(m_FrontTopCenterAnchor, back + up);
    place(m_FrontTopLeftAnchor, back + up - right);
    place(m_FrontTopRightAnchor, back + up + right);
    place(m_FrontBottomCenterAnchor, back - up);
    place(m_FrontCenterLeftAnchor, back - right);
    place(m_FrontCenterRightAnchor, back + right);
    SetWidgetBarWidth(size.x);
    // Comes after the collider has its new size, since the box is bound to that collider in Init.
    if (m_SelectBox) m_SelectBox->UpdateCorners();
}

void MovableWidget::SetWidgetBarWidth(float width) {
    if (m_WidgetBarPanel)
        m_WidgetBarPanel->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width * 1000.0f);
}

void MovableWidget::SetWidgetBarHeight(float height) {
    if (m_WidgetBarPanel)
        m_WidgetBarPanel->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height * 1000.0f);
}

void MovableWidget::SetScaleEnabled(bool isEnabled) {
    // Lets a caller set this before Init has run.
    if (!m_MoveableObject) m_MoveableObject = GetComponent<MoveablePhysicsObject>();
    if (m_MoveableObject) m_MoveableObject->enableScale = isEnabled;
}

void MovableWidget::SetWidgetTitle(const std::string& title) {
    if (m_WidgetTitleTxt) TextUtility::AdjustDisplayText(m_WidgetTitleTxt, title, m_WidgetTitleTxt->rectTransform()->rect().width);
}

// An empty sprite hides the icon's parent, so its frame goes with it, and leaves the old sprite in
// place on the image.
void MovableWidget::SetWidgetIcon(const engine::Ref<engine::Sprite>& iconSprite) {
    if (!m_IconImg) return;
    engine::Ref<engine::Transform> holder = m_IconImg->transform()->parent();
    if (holder) holder->sceneObject()->SetActive(static_cast<bool>(iconSprite));
    if (iconSprite) m_IconImg->SetSprite(iconSprite);
}

// False until the content is initialised, as its size is not used before that. A square window
// counts as not vertical.
bool MovableWidget::IsSizeVertical() const {
    return widgetContent && widgetContent->Inited && widgetContent->Size.x < widgetContent->Size.y;
}

// Decided by the content's type. The cast of a null content gives null, so a window without
// content is not a target.
bool MovableWidget::IsLayoutTarget() const {
    return dynamic_cast<IWidgetLayoutTarget*>(widgetContent.get()) != nullptr;
}

// Measured from the laser anchor of the dominant hand, with any hand other than left treated as
// right. Returns -1 when the helper or anchor is missing; callers must test for a negative value
// before using it.
float MovableWidget::DistanceToLaserAnchor() const {
    engine::Ref<ControllerAnchorsHelper> anchors = ZVInput::AnchorsHelper();
    if (!anchors) return -1.0f;
    const ControllerAnchorEnum which = ZVInput::DomainHand() == ControllerHandEnum::Left
                                           ? ControllerAnchorEnum::LeftLaserAnchor
                                           : ControllerAnchorEnum::RightLaserAnchor;
    engine::Ref<engine::Transform> anchor = anchors->GetAnchor(which);
    if (!anchor) return -1.0f;
    return (transform()->position() - anchor->position()).Magnitude();
}

// The limit grows with distance, so this judges how large the window appears: twice as far away,
// it needs twice the scale to pass. An unknown distance counts as not too small.
bool MovableWidget::IsTooSmall() const {
    const float distance = DistanceToLaserAnchor();
    return distance >= 0 && transform()->lossyScale().y < JUDGE_TOO_SMALL_LOSSYSCALE_Y_IN_DISTANCE * distance;
}

// Uses the width in the world, scale times content width: a content 1.6 wide at scale 0.5 counts
// as 0.8. An unknown distance counts as not too wide.
bool MovableWidget::IsTooWide() const {
    const float distance = DistanceToLaserAnchor();
    const float width = widgetContent ? widgetContent->Size.x : 0.0f;
    return distance >= 0 && transform()->lossyScale().x * width > JUDGE_TOO_WIDE_WIDGET_WIDTH_IN_DISTANCE * distance;
}

// Lets a button outside the window start the grab. This replaces the stored reference but
// subscribes nothing, so the outer button's owner has to forward each press itself.
void MovableWidget::TriggerMoveButtonDown(const engine::Ref<MXTweenButton>& outerMoveButton) {
    m_MoveBtn = outerMoveButton;
    OnMoveButtonDown();
}

void MovableWidget::TriggerMoveButtonClick(const engine::Ref<MXTweenButton>& outerMoveButton) {
    m_MoveBtn = outerMoveButton;
    OnMoveButtonClick();
}

void MovableWidget::TriggrAutoPickedUp() { OnMoveButtonClick(); }

// Tells a drag from a click. If the trigger is still held after the click interval,
// m_PressUpToDrop is set and Update drops the window on release; after a quick click it stays
// false and the window remains grabbed.
void MovableWidget::OnMoveButtonDown() {
    m_PressUpToDrop = false;
    // A check left from an earlier press could otherwise fire early and judge this press by the
    // wrong interval.
    CancelInvoke(kPressCheck);
    Invoke(
        kPressCheck, [this] { m_PressUpToDrop = ZVInput::GetButton(ControllerButton::TRIGGER); }, ZVInput::ClickInterval());
    AutoSelect();
}

void MovableWidget::OnMoveButtonClick() { AutoSelect(); }

// Goes through the interactive item, not straight to PickUp, so that the item's own selection
// state agrees with the window's. PickUp follows from the subscription made in Init.
void MovableWidget::AutoSelect() {
    if (m_InteractiveItem) m_InteractiveItem->TriggerAutoSelect();
}

void MovableWidget::SetMoveTipsShow() {
    if (m_MoveGuideTip) m_MoveGuideTip->ShowTip(true, false);
}

// Moves, turns and scales together, with the callback placed after all three. Callers stop the
// previous animation first, because this overwrites mAnimTween without killing what it held.
void MovableWidget::StartTranslateSequence(const engine::Vector3& pos, const engine::Quaternion& rot,
                                           const engine::Vector3& scale, Callback callback, float tweenDuration,
                                           bool easeIn) {
    const engine::Ref<engine::Transform> moved = transform();
    tween::Sequence sequence = tween::Sequence::Create();
    sequence.Append(tween::Move(moved, pos, tweenDuration))
        .Join(tween::RotateQuaternion(moved, rot, tweenDuration))
        .Join(tween::Scale(moved, scale, tweenDuration));
    if (easeIn) sequence.SetEase(tween::Ease::InQuad);
    if (callback) sequence.AppendCallback(std::move(callback));
    // Ties the animation to the life of the scene object, so it does not go on driving a destroyed
    // window.
    sequence.SetLink(sceneObject());
    mAnimTween = sequence;
}

// Replaces any placement in progress: the window starts from wherever it is now, not from the old
// target.
void MovableWidget::TranslateWidget(const engine::Vector3& pos, const engine::Quaternion& rot,
                                    const engine::Vector3& scale, Callback callback, float tweenDuration) {
    KillAnimTween(false);
    StartTranslateSequence(pos, rot, scale, std::move(callback), tweenDuration, false);
}

void MovableWidget::TranslateWebViewWidget(const engine::Vector3& pos, const engine::Quaternion& rot,
                                           const engine::Vector3& scale, Callback callback, float tweenDuration) {
    KillAnimTween(false);
    // The wait is the stored animation until the move starts, so a kill or a newer placement
    // cancels it instead of being overridden by it a second later.
    engine::Ref<MovableWidget> self(this);
    // The target values are captured by copy, because the caller's references may be gone when the
    // delay ends. The lambda is mutable so that it can move the callback on.
    mAnimTween = tween::DelayedCall(
        WEB_VIEW_TRANSLATE_DELAY,
        [self, pos, rot, scale, callback = std::move(callback), tweenDuration]() mutable {
            if (self) self->StartTranslateSequence(pos, rot, scale, std::move(callback), tweenDuration, true);
        },
        true);
    mAnimTween.SetLink(sceneObject());
}

void MovableWidget::ResetTransform(const engine::Vector3& pos, const engine::Quaternion& rot,
                                   const engine::Vector3& scale) {
    transform()->SetPositionAndRotation(pos, rot);
    transform()->SetLocalScale(scale);
}

// Stops whatever is moving the window. The passed flag chooses between finishing the animation and
// leaving the window where it is.
void MovableWidget::KillAnimTween(bool complete) {
    tween::TweenManager::Kill(transform(), complete);
    // Needed besides the kill by transform: the waiting delayed call is not a tween of the
    // transform and is reached through this handle.
    if (mAnimTween) mAnimTween.Kill(complete);
    mAnimTween = tween::Tween();
}

// Puts the window at its collected place, at once or animated. The immediate form stops a running
// animation first, which would otherwise overwrite the new transform on its next step.
void MovableWidget::OnCollect(const engine::Vector3& pos, const engine::Quaternion& rot, const engine::Vector3& scale,
                              bool immediate) {
    if (immediate) {
        KillAnimTween(false);
        ClearHideState();
        ResetTransform(pos, rot, scale);
    } else {
        TranslateWidget(pos, rot, scale, nullptr, SHOW_HIDE_DURATION);
    }
    // In the animated case this runs as the move starts, not when it arrives.
    if (widgetContent) widgetContent->OnCollect();
}

// Brings the window to the open pose for its app's screen distance, at the default scale. Does
// nothing without app data, since that distance comes from there.
void MovableWidget::BringToFront(bool autoPickUp) {
    if (!widgetContent || !widgetContent->RelatedAppInfo) return;
    const engine::Pose pose =
        WidgetManager::Instance().GetWidgetOpenPose(widgetContent->RelatedAppInfo->screenDistance, false);
    Callback arrive;
    if (autoPickUp) {
        engine::Ref<MovableWidget> self(this);
        // The grab waits for arrival, so the hand and the animation do not both move the window.
        arrive = [self] {
            if (self) self->AutoSelect();
        };
    }
    const engine::Vector3 scale = engine::Vector3::one * AppSettings::DefaultScreenScale();
    // Gets the target pose and scale, because the window itself has not moved there yet.
    WidgetManager::Instance().MakeRoomFor(engine::Ref<MovableWidget>(this), pose, scale);
    TranslateWidget(pose.position, pose.rotation, scale, std::move(arrive), AppSettings::AppFadeInDuration());
}

// Where the window belongs when it is not pushed aside. A hide with a zero vector moves nothing,
// so the current position is the answer then as well.
engine::Vector3 MovableWidget::RestPosition() const {
    return m_IsHide && m_MoveByVec != engine::Vector3::zero ? m_MoveInitPos : transform()->position();
}

// For a window that is pushed aside, just the remembered position shifts. With a rest x of 1.0, a
// push of 0.5 and an offset of 0.2, the window stays on its way to 1.5 and a later Show takes it
// to 1.2.
void MovableWidget::MoveRestBy(const engine::Vector3& offset) {
    if (m_IsHide && m_MoveByVec != engine::Vector3::zero) {
        m_MoveInitPos += offset;
        return;
    }
    TranslateWidget(transform()->position() + offset, transform()->rotation(), transform()->localScale(), nullptr,
                    SHOW_HIDE_DURATION);
}

// Pushes the window away by a vector and remembers where it came from. Further calls are ignored
// while it is hidden, so pushes do not add up.
void MovableWidget::Hide(const engine::Vector3& moveByVec) {
    if (m_IsHide) return;
    m_IsHide = true;
    // A push that starts during another push or return keeps the earlier rest position.
    if (!mInShowHideAnim) m_MoveInitPos = transform()->position();
    m_MoveByVec = moveByVec;
    mInShowHideAnim = true;
    engine::Ref<MovableWidget> self(this);
    TranslateWidget(
        transform()->position() + moveByVec, transform()->rotation(), transform()->localScale(),
        [self] {
            if (self) self->mInShowHideAnim = false;
        },
        SHOW_HIDE_DURATION);
}

// Brings a pushed window back to its rest position and leaves rotation and scale as they are now.
// A window that is not hidden is left alone.
void MovableWidget::Show(bool immediate) {
    if (!m_IsHide) return;
    m_IsHide = false;
    if (m_MoveByVec != engine::Vector3::zero) {
        if (immediate) {
            KillAnimTween(false);
            ClearHideState();
            // ClearHideState does not touch m_MoveInitPos, so the rest position is still valid
            // here.
            ResetTransform(m_MoveInitPos, transform()->rotation(), transform()->localScale());
        } else {
            TranslateWidget(m_MoveInitPos, transform()->rotation(), transform()->localScale(), nullptr,
                            SHOW_HIDE_DURATION);
        }
    }
    // Cleared last, because the test above needs the vector to know whether there was any
    // displacement.
    m_MoveByVec = engine::Vector3::zero;
}

void MovableWidget::ClearHideState() {
    m_IsHide = false;
    m_MoveByVec = engine::Vector3::zero;
    mInShowHideAnim = false;
}

// Casts up to 100 units and skips a window that is currently selected. On a miss the distance is
// set to 0, so callers must go by the return value and not compare distances first.
bool MovableWidget::CheckLaserPointingAt(const engine::Ray& ray, float& distance) const {
    engine::RaycastHit hit;
    if (m_BoxCollider && m_BoxCollider->Raycast(ray, hit, 100.0f) &&
        !(m_InteractiveItem && m_InteractiveItem->IsBeingSelected())) {
        distance = hit.distance;
        return true;
    }
    distance = 0.0f;
    return false;
}

// Tells whether this window is in the way of something placed at the target. The first test works
// from the head's view: with a target 1.0 away, a window up to 1.15 away in nearly the same
// direction counts, even if it is much nearer than the target.
bool MovableWidget::CheckAvoidHitTarget(const engine::Vector3& targetPosition) const {
    const engine::Vector3 head = HeadPosition();
    const engine::Vector3 toTarget = targetPosition - head;
    const engine::Vector3 toWindow = transform()->position() - head;
    if (toWindow.Magnitude() < toTarget.Magnitude() + 0.15f &&
        engine::Vector3::Angle(toTarget, toWindow) < JUDGE_TOO_CLOSE_ANGLE)
        return true;
    // Catches a window close to the target in space that the view test let through, for instance
    // one a little farther behind it.
    return (transform()->position() - targetPosition).Magnitude() < HIT_TARGET_DISTANCE;
}

// This and CloseTrigger both enable the collider and differ in the trigger flag alone, so a
// collider that was switched off comes back on with either call.
void MovableWidget::OpenTrigger() {
    if (!m_BoxCollider) return;
    m_BoxCollider->SetEnabled(true);
    m_BoxCollider->SetIsTrigger(true);
}

void MovableWidget::CloseTrigger() {
    if (!m_BoxCollider) return;
    m_BoxCollider->SetEnabled(true);
    m_BoxCollider->SetIsTrigger(false);
}

void MovableWidget::Update() {
    if (WidgetManager::LimitWidgetMaxScaleByDistance() && m_MoveableObject)
        m_MoveableObject->BlockScaleBig = m_IsPickedUp && IsTooWide();
    // Ends a press-and-hold drag. The flag is cleared afterwards, so a later release does not
    // deselect again without a new hold.
    if (m_PressUpToDrop && ZVInput::GetButtonUp(ControllerButton::TRIGGER)) {
        if (m_InteractiveItem) m_InteractiveItem->Deselected();
        m_PressUpToDrop = false;
    }
    // In the common design the home button also lets go of a held window, which covers one that
    // was grabbed with a quick click.
    if (AppSettings::UseCommonDesign() && m_InteractiveItem && m_InteractiveItem->IsBeingSelected() &&
        ZVInput::GetButtonDown(ControllerButton::HOME))
        m_InteractiveItem->Deselected();
    // Android delivers its back key as Escape. It is passed on just when this window is pointed at
    // and its bottom bar is visible, so other open windows do not react to the same key.
    if (m_IsBeingPointAt && engine::Application::platform() == engine::RuntimePlatform::Android &&
        engine::Input::GetKeyDown(engine::KeyCode::Escape) && m_WidgetBottomUI &&
        m_WidgetBottomUI->sceneObject()->activeInHierarchy())
        m_WidgetBottomUI->TriggerBackButtonClick();
}

}  // namespace dirudu
