#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/events/PointerEventData.h"

namespace dirudu {

class ZVPointerRaycaster;

// A pointer record of a 3D pointer raycaster: the UI record plus the ray's pose now and at the
// press. Whether the pointer is pressed is the record's own question: a laser follows its hand's
// TRIGGER, the phone pointer the phone's touch screen.
class ZVPointerEventData : public engine::PointerEventData {
public:
    ZVPointerEventData(const engine::Ref<ZVPointerRaycaster>& raycaster, const engine::Ref<engine::EventSystem>& eventSystem);

    engine::Ref<ZVPointerRaycaster> raycaster;
    engine::Vector3 position3D;
    engine::Quaternion rotation = engine::Quaternion::identity;
    engine::Vector3 position3DDelta;
    engine::Quaternion rotationDelta = engine::Quaternion::identity;
    engine::Vector3 pressPosition3D;
    engine::Quaternion pressRotation = engine::Quaternion::identity;
    float pressDistance = 0.0f;
    engine::Ref<engine::SceneObject> pressEnter;
    bool pressPrecessed = false;

    virtual bool GetPress() const;
    virtual bool GetPressDown() const;
    virtual bool GetPressUp() const;
};

}  // namespace dirudu
