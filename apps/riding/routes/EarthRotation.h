#pragma once

#include <memory>
#include <string>

#include "apps/riding/TweenScaleWidget.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/events/EventInterfaces.h"
#include "mvc/Mediator.h"

namespace dirudu {

class BicycleDataProxy;
class EarthContinentItemMediator;

// The globe beside the route list: turned by a laser drag or the touch pad while pressed, it
// settles with the continent nearest the wearer facing them once released, and the route list
// follows when the globe has turned three quarters of the way to another continent. Turning to
// a continent from the list settles there without sending the list back.
class EarthRotation : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IDragHandler {
public:
    float m_DragSpeed = 300.0f;
    float m_TouchSpeed = 180.0f;
    float m_LerpSpeed = 5.0f;
    float m_DragSwitchThreshold = 0.25f;
    float m_RotateCompleteAngle = 3.0f;
    // Below this cosine between the laser and the world's forward axis a drag step is skipped.
    static constexpr float kMinLaserCos = 0.01f;

    void Init();
    void RotationByIndex(int index);
    int GetMinAngleIndex() const;
    float GetAngleForwardAndContinent(int index) const;
    void ChangeCurrentContinentIndex(int value);
    void SendSwitchCommand();
    void UpdateContinentPath();
    engine::Vector3 GetForward() const;
    engine::Vector3 GetLaserTopPos() const;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    // The turning shared with the plain handle. The laser point, false for a laser across the
    // world's forward axis.
    static bool LaserPointOf(const engine::Ref<engine::Transform>& anchor, const engine::Vector3& centre, engine::Vector3& point);
    static void TurnAbout(const engine::Ref<engine::Transform>& globe, const engine::Vector3& axis, float degrees);
    static void TurnByLaser(const engine::Ref<engine::Transform>& globe, const engine::Vector3& from, const engine::Vector3& to, float speed);
    static void TurnByTouch(const engine::Ref<engine::Transform>& globe, const engine::Vector3& head, const engine::Vector2& delta, float speed);

    int CurrentContinentIndex() const { return m_CurrentContinentIndex; }
    int CurrentShowContinentIndex() const { return m_CurrentShowContinentIndex; }
    bool IsRotateComplete() const { return m_IsRotateComplete; }

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<EarthContinentItemMediator> Markers();
    // The laser point, false without an anchor or for a laser across the world's forward axis.
    bool LaserPoint(engine::Vector3& point) const;

    engine::Ref<engine::Transform> m_CenterCameraAnchor;
    engine::Ref<engine::Transform> m_TrackerAncher;
    bool isPressed = false;
    bool isDraging = false;
    int m_CurrentContinentIndex = -1;
    int m_CurrentShowContinentIndex = -1;
    engine::Vector3 m_LaserTopPos;
    std::shared_ptr<EarthContinentItemMediator> m_EarthContinentMediator;
    bool m_IsRotateComplete = false;
};

// The globe's mediator ("EarthRotationMediator"): turns the globe to a continent by its key.
class EarthRotationMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "EarthRotationMediator";

    EarthRotationMediator() : mvc::Mediator(NAME) {}

    void RotateEarthByContinent(const std::string& continentKey);
    engine::Ref<EarthRotation> GetEarthRotation();

private:
    engine::Ref<EarthRotation> m_EarthRotation;
    std::shared_ptr<BicycleDataProxy> m_BicycleProxy;
};

// The globe's panel on the home page.
class EarthWidget : public TweenScaleWidget {
public:
    int ID() const override { return static_cast<int>(EActionType::EarthWidget); }

protected:
    void Awake() override { OnAwake(*this); }
    void OnDestroy() override;
};

}  // namespace dirudu
