#include "foundation/android/media/NativeMediaActionHelper.h"

#include <memory>

#include "foundation/android/natives/NativeActivity.h"
#include "foundation/android/natives/PhoneBound.h"

namespace dirudu {

namespace {

std::unique_ptr<NativeMediaActionHelper> s_Instance;

} // namespace

NativeMediaActionHelper& NativeMediaActionHelper::Instance()
{
    // Main thread only, as every caller of the helper.
    if (!s_Instance || !IsFromRunningPhone(s_Instance->m_NativeObject)) {
        s_Instance = std::make_unique<NativeMediaActionHelper>(Key());
        s_Instance->Init();
    }
    return *s_Instance;
}

NativeMediaActionHelper::NativeMediaActionHelper(Key)
    : m_NativeObject(phone::JavaObject::New(NATIVE_CLASS, NativeActivity::CurrentActivity()))
{
}

void NativeMediaActionHelper::Init()
{
    m_NativeObject.Call("init");
}

void NativeMediaActionHelper::Release()
{
    m_NativeObject.Call("release");
}

void NativeMediaActionHelper::Play(int32_t resId, float volume)
{
    m_NativeObject.Call("play", resId, volume);
}

} // namespace dirudu
