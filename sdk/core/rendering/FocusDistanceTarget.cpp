/*
 * Keeps one process-wide pointer to the current target; registering replaces it without taking
 * ownership or calling the target.
 */
#include "sdk/core/rendering/FocusDistanceTarget.h"

namespace dirudu {

namespace {
FocusDistanceTarget*& Registered() {
    static FocusDistanceTarget* s_Target = nullptr;
    return s_Target;
}
}  // namespace

FocusDistanceTarget* FocusDistanceTarget::Current() { return Registered(); }

void FocusDistanceTarget::Register(FocusDistanceTarget* target) { Registered() = target; }

}  // namespace dirudu
