#include "android/bridges/NativeDisplayManagerHelper.h"

#include "android/AndroidNativeState.h"
#include "android/bridges/NativeLGESwivelStateCallback.h"
#include "foundation/android/natives/NativeActivity.h"

namespace dirudu {

NativeDisplayManagerHelper& NativeDisplayManagerHelper::Instance() {
    static NativeDisplayManagerHelper instance;
    return instance;
}

phone::JavaObject NativeDisplayManagerHelper::NativeObject() const {
    // Kept per phone; a failed construction keeps nothing, so the next use tries again.
    return android_state::Kept(&android_state::State::lgDisplayManager, [] {
        return phone::JavaObject::New(NATIVE_CLASS_NAME, NativeActivity::CurrentActivity());
    });
}

int NativeDisplayManagerHelper::GetSwivelState() { return Instance().NativeObject().Call<std::int32_t>("getSwivelState"); }

int NativeDisplayManagerHelper::Constant(const char* name) { return Instance().NativeObject().Get<std::int32_t>(name); }

int NativeDisplayManagerHelper::NON_SWIVEL_START() { return Constant("NON_SWIVEL_START"); }
int NativeDisplayManagerHelper::NON_SWIVEL_END() { return Constant("NON_SWIVEL_END"); }
int NativeDisplayManagerHelper::SWIVEL_START() { return Constant("SWIVEL_START"); }
int NativeDisplayManagerHelper::SWIVEL_END() { return Constant("SWIVEL_END"); }
int NativeDisplayManagerHelper::SWIVEL_SWIVELED() { return Constant("SWIVEL_SWIVELED"); }
int NativeDisplayManagerHelper::SWIVEL_SWIVELLING() { return Constant("SWIVEL_SWIVELLING"); }

void NativeDisplayManagerHelper::RegisterLGESwivelStateListener(ILGESwivelStateListener* listener) {
    NativeLGESwivelStateCallback::RegisterLGESwivelStateListener(Instance().NativeObject(), listener);
}

void NativeDisplayManagerHelper::UnregisterLGESwivelStateListener(ILGESwivelStateListener* listener) {
    NativeLGESwivelStateCallback::UnregisterLGESwivelStateListener(Instance().NativeObject(), listener);
}

}  // namespace dirudu
