/*
 * Answers whether a pointer is pressed, was just pressed or was just released. Each of the three
 * queries makes the same choice at call time: a record owned by a multi-screen raycaster reads the
 * virtual displayer's system button state, any other reads TRIGGER on its raycaster's hand.
 * Nothing is cached here, so a change of hand shows up in the next call.
 */
#include "sdk/input/pointer/ZVPointerEventData.h"

#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/pointer/ZVMultScrPointerRaycaster.h"

namespace dirudu {

namespace {
// A null raycaster casts to null as well, so a record without an owner counts as a laser and
// HandOf gives it the right hand.
bool IsPhonePointer(const engine::Ref<ZVPointerRaycaster>& raycaster) {
    return dynamic_cast<const ZVMultScrPointerRaycaster*>(raycaster.Get()) != nullptr;
}
ControllerHandEnum HandOf(const engine::Ref<ZVPointerRaycaster>& raycaster) {
    return raycaster ? raycaster->RelatedHand() : ControllerHandEnum::Right;
}
}  // namespace

ZVPointerEventData::ZVPointerEventData(const engine::Ref<ZVPointerRaycaster>& owner,
                                       const engine::Ref<engine::EventSystem>& eventSystem)
    : engine::PointerEventData(eventSystem), raycaster(owner) {}

bool ZVPointerEventData::GetPress() const {
    if (IsPhonePointer(raycaster)) return ZVVirtualDisplayer::SystemButtonState()->pressing;
    return ZVInput::GetButton(HandOf(raycaster), ControllerButton::TRIGGER);
}

bool ZVPointerEventData::GetPressDown() const {
    if (IsPhonePointer(raycaster)) return ZVVirtualDisplayer::SystemButtonState()->pressDown;
    return ZVInput::GetButtonDown(HandOf(raycaster), ControllerButton::TRIGGER);
}

bool ZVPointerEventData::GetPressUp() const {
    if (IsPhonePointer(raycaster)) return ZVVirtualDisplayer::SystemButtonState()->pressUp;
    return ZVInput::GetButtonUp(HandOf(raycaster), ControllerButton::TRIGGER);
}

}  // namespace dirudu
