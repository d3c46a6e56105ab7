#pragma once
// The Android facade's kept handles and values. They belong to the phone that gave them: when another
// phone runs, they start again from nothing.
#include <cstdint>
#include <mutex>
#include <optional>

#include "android/AndroidNativeInterface.h"
#include "engine/core/Ref.h"
#include "phone/JavaClass.h"
#include "phone/JavaObject.h"

namespace dirudu::android_state {

struct State {
    std::uint64_t phoneId = 0;
    phone::JavaObject activity;
    phone::JavaObject context;
    phone::JavaObject packageManager;
    phone::JavaObject activityManager;
    phone::JavaObject applicationManager;
    phone::JavaObject intentReceiver;
    phone::JavaObject vibrator;
    phone::JavaObject currentToast;
    // Written and read on the phone's UI thread only.
    phone::JavaObject currentProgressDialog;
    phone::JavaObject immersiveRunnable;
    phone::JavaObject lgDisplayManager;
    std::optional<phone::JavaClass> packageManagerExtension;
    std::optional<phone::JavaClass> logClass;
    std::optional<phone::JavaClass> intentReceiverClass;
    std::optional<phone::JavaClass> packageHelper;
    std::int32_t sequenceNumber = 0;
    // A full listing has run: from then on changes are asked for since sequenceNumber, which stays
    // 0 when the phone had changed nothing since it started.
    bool listed = false;
    AndroidNativeInterface::FeatureStatus multiScreen = AndroidNativeInterface::FeatureStatus::Unknown;
    bool immersiveMode = false;
    engine::Ref<AndroidNativeInterface> component;
};

// The facade's lock, and the state of the phone running now (to be read with the lock held).
std::recursive_mutex& Lock();
State& Current();

// Runs fn(State&) under the facade's lock. The lock may be taken again by fn, so a handle can be made
// from another.
template <class F>
auto With(F&& fn) {
    std::lock_guard lock(Lock());
    return fn(Current());
}

// The handle in the slot, made with make() when there is none yet.
template <class Make>
phone::JavaObject Kept(phone::JavaObject State::*slot, Make&& make) {
    return With([&](State& state) {
        if ((state.*slot).IsNull()) state.*slot = make();
        return state.*slot;
    });
}

template <class Make>
phone::JavaClass KeptClass(std::optional<phone::JavaClass> State::*slot, Make&& make) {
    return With([&](State& state) {
        if (!(state.*slot)) (state.*slot).emplace(make());
        return *(state.*slot);
    });
}

}  // namespace dirudu::android_state
