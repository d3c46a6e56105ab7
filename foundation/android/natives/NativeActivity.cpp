/*
 * Gives the process one shared handle to the running Android activity and asks that activity for
 * its looper, resolver, intent, resources and package name. Each of those getters goes through
 * CurrentActivity(), so after a phone restart it works on the new activity and not on a stale
 * handle.
 */
#include "foundation/android/natives/NativeActivity.h"

#include <mutex>

#include "foundation/android/natives/NativeContentResolver.h"
#include "foundation/android/natives/NativeIntent.h"
#include "foundation/android/natives/NativeResources.h"
#include "foundation/android/natives/PhoneBound.h"
#include "phone/JavaClass.h"

namespace dirudu {

namespace {

std::mutex s_ActivityMutex;
phone::JavaObject s_CurrentActivity;

} // namespace

phone::JavaObject NativeActivity::CurrentActivity()
{
    {
        std::lock_guard lock(s_ActivityMutex);
        // A handle kept from a stopped phone fails this test, as does the initial empty one, and
        // both lead to a fresh read.
        if (IsFromRunningPhone(s_CurrentActivity)) return s_CurrentActivity;
    }
    // The class handle is a temporary: it is gone whether the read succeeds or throws.
    phone::JavaObject activity =
        phone::JavaClass(MAIN_ACTIVITY_CLASS).GetStatic<phone::JavaObject>(CURRENT_ACTIVITY_FIELD);
    // The mutex is not held during the Java read above, so two threads may both fetch; the last
    // one to get here sets the kept handle.
    std::lock_guard lock(s_ActivityMutex);
    s_CurrentActivity = activity;
    return activity;
}

phone::JavaObject NativeActivity::GetMainLooper()
{
    return CurrentActivity().Call<phone::JavaObject>("getMainLooper");
}

NativeContentResolver NativeActivity::GetContentResolver()
{
    return NativeContentResolver(CurrentActivity().Call<phone::JavaObject>("getContentResolver"));
}

NativeIntent NativeActivity::GetIntent()
{
    return NativeIntent(CurrentActivity().Call<phone::JavaObject>("getIntent"));
}

NativeResources NativeActivity::GetResources()
{
    return NativeResources(CurrentActivity().Call<phone::JavaObject>("getResources"));
}

std::string NativeActivity::GetPackageName()
{
    return CurrentActivity().Call<std::string>("getPackageName");
}

} // namespace dirudu
