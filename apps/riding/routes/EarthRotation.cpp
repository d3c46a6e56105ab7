/*
 * Turns the globe by laser, touch pad or request, and keeps its markers and the shown route list
 * in step with it. Two indices carry the state: the current continent, whose marker is enlarged,
 * and the shown one, whose routes were last announced. While the globe is held they may differ;
 * release makes the nearest continent current and announces it if it is new. After that Update
 * eases the current marker round to the viewer and selects it on arrival. EarthRotationMediator
 * enters the same path from a continent's key.
 */
#include "apps/riding/routes/EarthRotation.h"

#include <algorithm>
#include <cmath>

#include "apps/riding/BicycleDataProxy.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleModule.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/ConstantData.h"
#include "apps/riding/routes/EarthContinentItem.h"
#include "apps/riding/routes/EarthContinentItemMediator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/utilities/CacheTransform.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"

namespace dirudu {

namespace {

engine::Vector3 Horizontal(engine::Vector3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

// The mediator is looked up until it is found and then kept. The const methods below read the kept
// pointer without looking it up, so a caller that needs markers has to have come through here
// first.
std::shared_ptr<EarthContinentItemMediator> EarthRotation::Markers() {
    if (!m_EarthContinentMediator)
        if (std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance())
            m_EarthContinentMediator = facade->RetrieveMediator<EarthContinentItemMediator>(EarthContinentItemMediator::NAME);
    return m_EarthContinentMediator;
}

void EarthRotation::Start() {
    m_CenterCameraAnchor = CacheTransform::headCenter();
    Markers();
}

engine::Vector3 EarthRotation::GetForward() const {
    const engine::Vector3 head = m_CenterCameraAnchor ? m_CenterCameraAnchor->position() : engine::Vector3::zero;
    // This points from the viewer to the globe; its negative is the direction in which a marker
    // faces the viewer.
    return (transform()->position() - head).Normalized();
}

float EarthRotation::GetAngleForwardAndContinent(int index) const {
    engine::Ref<engine::Transform> marker = m_EarthContinentMediator ? m_EarthContinentMediator->GetContinentPoint(index) : engine::Ref<engine::Transform>();
    // Angle yields at most 180, so 360 marks a missing marker as farther than any real one, and
    // GetMinAngleIndex can never choose it.
    if (!marker) return 360.0f;
    return engine::Vector3::Angle(-GetForward(), Horizontal(marker->position() - transform()->position()));
}

int EarthRotation::GetMinAngleIndex() const {
    float best = 180.0f;
    int index = 0;
    const int count = m_EarthContinentMediator ? m_EarthContinentMediator->GetPathCount() : 0;
    for (int i = 0; i < count; ++i) {
        const float angle = GetAngleForwardAndContinent(i);
        // The strict comparison gives a tie to the lower index: angles of 90, 20 and 20 choose
        // index 1. With no markers the result is 0, which the marker lookups answer with an empty
        // reference.
        if (angle < best) {
            best = angle;
            index = i;
        }
    }
    return index;
}

bool EarthRotation::LaserPointOf(const engine::Ref<engine::Transform>& anchor, const engine::Vector3& centre, engine::Vector3& point) {
    if (!anchor) return false;
    const engine::Vector3 toGlobe = (centre - anchor->position()).Normalized();
    // The angle is measured against the world's forward axis, not against the globe, so its cosine
    // is the forward component of the laser's direction.
    const float theta = engine::Vector3::Angle(anchor->forward(), engine::Vector3::forward) * 3.14159265f / 180.0f;
    const float cosTheta = std::cos(theta);
    // A laser across the world's forward axis has no point to divide out: the globe would turn by NaN.
    if (std::abs(cosTheta) < kMinLaserCos) return false;
    // Dividing by the cosine puts the points of a swinging laser on one plane across the forward
    // axis, so their x and y can be compared directly. With the laser at the origin and the globe
    // straight ahead, toGlobe.z is 1; swung 30 degrees sideways, the ray is 1 / 0.866 = 1.155 long
    // and ends 0.577 to the side, still 1 ahead.
    point = anchor->position() + anchor->forward() * (toGlobe.z / cosTheta);
    return true;
}

void EarthRotation::TurnAbout(const engine::Ref<engine::Transform>& globe, const engine::Vector3& axis, float degrees) {
    // A near zero axis has no direction to normalize. TurnByTouch produces one when the head is
    // straight above or below the globe.
    if (!globe || axis.SqrMagnitude() < 1e-8f || degrees == 0.0f) return;
    // The turn is multiplied on the left, so it goes about a world axis, whatever way the globe
    // already faces.
    globe->SetRotation(engine::Quaternion::AngleAxis(degrees, axis.Normalized()) * globe->rotation());
}

void EarthRotation::TurnByLaser(const engine::Ref<engine::Transform>& globe, const engine::Vector3& from, const engine::Vector3& to, float speed) {
    TurnAbout(globe, engine::Vector3::down, (to.x - from.x) * speed);
    TurnAbout(globe, engine::Vector3::right, (to.y - from.y) * speed);
}

void EarthRotation::TurnByTouch(const engine::Ref<engine::Transform>& globe, const engine::Vector3& head, const engine::Vector2& delta, float speed) {
    if (!globe) return;
    TurnAbout(globe, engine::Vector3::down, delta.x * speed);
    // The axis is level and at right angles to the line of sight, so the tilt suits the viewer's
    // position. With the head at (0, 0, -1) from the globe, the cross product with up is (1, 0,
    // 0), the same axis a vertical laser drag uses.
    TurnAbout(globe, engine::Vector3::Cross(Horizontal(head - globe->position()), engine::Vector3::up), delta.y * speed);
}

bool EarthRotation::LaserPoint(engine::Vector3& point) const { return LaserPointOf(m_TrackerAncher, transform()->position(), point); }

engine::Vector3 EarthRotation::GetLaserTopPos() const {
    engine::Vector3 point;
    // The last known point stands in when the laser gives none, so a press does not start from an
    // unset position.
    return LaserPoint(point) ? point : m_LaserTopPos;
}

void EarthRotation::OnPointerDown(engine::PointerEventData& eventData) {
    (void)eventData;
    isPressed = true;
    if (engine::Ref<ControllerAnchorsHelper> anchors = ZVInput::AnchorsHelper())
        m_TrackerAncher = anchors->GetAnchor(ZVInput::DomainHand() == ControllerHandEnum::Right ? ControllerAnchorEnum::RightLaserAnchor
                                                                                                 : ControllerAnchorEnum::LeftLaserAnchor);
    // This must follow the choice of the anchor, since the point is computed from it.
    m_LaserTopPos = GetLaserTopPos();
}

void EarthRotation::OnDrag(engine::PointerEventData& eventData) {
    (void)eventData;
    if (!BicycleModule::AnimationComplete) return;
    // The shown marker loses its glow on the first step of a drag alone, so the fade is not
    // restarted at each step; the flag is therefore set after this test.
    if (!isDraging)
        if (std::shared_ptr<EarthContinentItemMediator> markers = Markers())
            if (engine::Ref<EarthContinentItem> shown = markers->GetContinentItem(m_CurrentShowContinentIndex)) shown->OnUnSelected();
    isDraging = true;
    engine::Vector3 point;
    if (LaserPoint(point)) {
        TurnByLaser(transform(), m_LaserTopPos, point, m_DragSpeed);
        m_LaserTopPos = point;
    }
    UpdateContinentPath();
}

void EarthRotation::OnPointerUp(engine::PointerEventData& eventData) {
    (void)eventData;
    isPressed = false;
    isDraging = false;
    // Release takes the nearest continent at once, without the threshold that UpdateContinentPath
    // applies during a drag.
    ChangeCurrentContinentIndex(GetMinAngleIndex());
    // Cleared even if the continent stayed the same, because the globe has still been moved and
    // its marker has to be selected again once it has settled.
    m_IsRotateComplete = false;
    SendSwitchCommand();
}

void EarthRotation::UpdateContinentPath() {
    std::shared_ptr<EarthContinentItemMediator> markers = Markers();
    if (!markers) {
        ZVLogger::Error("[bicycle] EarthRoation UpdateContinentPath funtion() m_EarthContinentMediator==null!");
        return;
    }
    const int nearest = GetMinAngleIndex();
    // The enlarged marker follows the nearest continent immediately, while the route list waits
    // for the threshold below.
    if (nearest != m_CurrentContinentIndex) ChangeCurrentContinentIndex(nearest);
    if (m_CurrentContinentIndex == m_CurrentShowContinentIndex) return;
    engine::Ref<engine::Transform> shown = markers->GetContinentPoint(m_CurrentShowContinentIndex);
    engine::Ref<engine::Transform> current = markers->GetContinentPoint(m_CurrentContinentIndex);
    // With no continent shown yet the index is -1 and there is no point to measure from, so the
    // first announcement waits for the release.
    if (!shown || !current) return;
    const engine::Vector3 centre = transform()->position();
    const float between = engine::Vector3::Angle(Horizontal(shown->position() - centre), Horizontal(current->position() - centre));
    // The list switches once the new marker is near enough to the viewer, compared with the gap
    // between the two markers, which stops it flickering at the halfway line. If the markers are
    // 60 degrees apart and the threshold were 0.4, the new one has to come within 24 degrees.
    if (GetAngleForwardAndContinent(m_CurrentContinentIndex) < between * m_DragSwitchThreshold) SendSwitchCommand();
}

void EarthRotation::ChangeCurrentContinentIndex(int value) {
    if (value == m_CurrentContinentIndex) return;
    std::shared_ptr<EarthContinentItemMediator> markers = Markers();
    if (markers) {
        if (engine::Ref<EarthContinentItem> next = markers->GetContinentItem(value)) next->OnEntry();
        if (engine::Ref<EarthContinentItem> old = markers->GetContinentItem(m_CurrentContinentIndex)) old->OnExit();
    }
    // The index is written last, because the lookup of the old marker above still needs it.
    m_CurrentContinentIndex = value;
}

void EarthRotation::SendSwitchCommand() {
    // Release and drag can both ask for the same switch; comparing the indices lets a continent be
    // announced once.
    if (m_CurrentContinentIndex == m_CurrentShowContinentIndex) return;
    if (std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance())
        facade->SendNotification(ConstantData::Commond_ShowContinentPath, m_CurrentContinentIndex);
    m_CurrentShowContinentIndex = m_CurrentContinentIndex;
}

void EarthRotation::RotationByIndex(int index) {
    std::shared_ptr<EarthContinentItemMediator> markers = Markers();
    if (!markers || index < 0 || index >= markers->GetPathCount()) {
        ZVLogger::Error("[bicycle] RotationByIndex error! index==" + std::to_string(index));
        return;
    }
    if (index != m_CurrentContinentIndex) {
        if (engine::Ref<EarthContinentItem> old = markers->GetContinentItem(m_CurrentContinentIndex)) old->OnUnSelected();
        ChangeCurrentContinentIndex(index);
    }
    // Setting the shown index here means no notification is sent: the request came from outside,
    // and a later release on this continent has nothing new to announce.
    m_CurrentShowContinentIndex = index;
    // The globe is not turned here; Update eases it to the new marker over the following frames.
    m_IsRotateComplete = false;
}

void EarthRotation::Init() {
    if (std::shared_ptr<EarthContinentItemMediator> markers = Markers())
        if (engine::Ref<EarthContinentItem> current = markers->GetContinentItem(m_CurrentContinentIndex)) current->OnExit();
    // With both indices at -1, Update finds no marker and lets the globe rest, and the next
    // release announces its continent even if it was the last one shown.
    m_CurrentContinentIndex = -1;
    m_CurrentShowContinentIndex = -1;
}

void EarthRotation::Update() {
    if (!BicycleModule::AnimationComplete) return;
    if (isPressed) {
        const engine::Vector2 delta = ZVInput::GetDeltaTouch();
        const engine::Vector3 head = m_CenterCameraAnchor ? m_CenterCameraAnchor->position() : engine::Vector3::zero;
        TurnByTouch(transform(), head, delta, m_TouchSpeed);
        // A resting finger leaves the globe unmoved, so the nearest marker need not be searched
        // for again.
        if (delta.SqrMagnitude() > 0.0f) UpdateContinentPath();
        // Returning here keeps the easing below from pulling against the hand.
        return;
    }
    std::shared_ptr<EarthContinentItemMediator> markers = Markers();
    engine::Ref<engine::Transform> marker = markers ? markers->GetContinentPoint(m_CurrentContinentIndex) : engine::Ref<engine::Transform>();
    if (!marker) return;
    // The target is the present rotation followed by the turn that would bring the marker to face
    // the viewer, so it is worked out anew each frame as the head moves.
    const engine::Quaternion target =
        engine::Quaternion::FromToRotation(marker->position() - transform()->position(), -GetForward()) * transform()->rotation();
    // The step is a share of the remaining turn and is capped at 1: a slow frame of 0.5 s at a
    // speed of 5 would otherwise give 2.5.
    transform()->SetRotation(engine::Quaternion::Lerp(transform()->rotation(), target, std::min(1.0f, engine::Time::deltaTime() * m_LerpSpeed)));
    // Since each step covers part of what remains, the globe may approach the target without
    // meeting it, so a small angle counts as arrival. The flag makes the selection happen once per
    // turn.
    if (!m_IsRotateComplete && engine::Quaternion::Angle(transform()->rotation(), target) <= m_RotateCompleteAngle) {
        m_IsRotateComplete = true;
        if (engine::Ref<EarthContinentItem> current = markers->GetContinentItem(m_CurrentContinentIndex)) current->OnSelected();
    }
}

engine::Ref<EarthRotation> EarthRotationMediator::GetEarthRotation() {
    if (!m_EarthRotation)
        if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance())
            if (engine::Ref<IWidgetUI> panel = manager->GetWidgetPanel(EActionType::EarthWidget))
                m_EarthRotation = panel->GetComponentInChildren<EarthRotation>(true);
    return m_EarthRotation;
}

void EarthRotationMediator::RotateEarthByContinent(const std::string& continentKey) {
    engine::Ref<EarthRotation> globe = GetEarthRotation();
    if (!globe) {
        ZVLogger::Error("[bicycle]  EarthRotationMediator ==>m_EarthRotation==null!");
        return;
    }
    if (!m_BicycleProxy)
        if (std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance())
            m_BicycleProxy = facade->RetrieveProxy<BicycleDataProxy>(BicycleDataProxy::NAME);
    const int index = m_BicycleProxy ? m_BicycleProxy->GetConitentIndex(continentKey) : -1;
    // A missing catalogue and an unknown continent both arrive here as -1.
    if (index == -1) {
        ZVLogger::Error("[bicycle] not find continent the first path index!!");
        return;
    }
    // The catalogue's continent index is used directly as a marker index; RotationByIndex still
    // checks it against the number of markers.
    globe->RotationByIndex(index);
}

void EarthWidget::OnDestroy() {
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) manager->UnRegisterWidget(*this);
}

}  // namespace dirudu
