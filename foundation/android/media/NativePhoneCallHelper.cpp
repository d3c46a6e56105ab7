#include "foundation/android/media/NativePhoneCallHelper.h"

#include "foundation/android/natives/NativeActivity.h"

namespace dirudu {

NativePhoneCallHelper::NativePhoneCallHelper()
    : m_NativeObject(phone::JavaObject::New(NativeClassName, NativeActivity::CurrentActivity()))
{
}

void NativePhoneCallHelper::AcceptRingingCall()
{
    m_NativeObject.Call("acceptRingingCall");
}

void NativePhoneCallHelper::EndCall()
{
    m_NativeObject.Call("endCall");
}

} // namespace dirudu
