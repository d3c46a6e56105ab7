#include "android/AndroidNativeState.h"

#include "phone/Phone.h"

namespace dirudu::android_state {

std::recursive_mutex& Lock() {
    static std::recursive_mutex s_Lock;
    return s_Lock;
}

State& Current() {
    static State s_State;
    const phone::Phone* running = phone::Phone::Current();
    const std::uint64_t id = running ? running->Id() : 0;
    if (id != s_State.phoneId) {
        s_State = State();
        s_State.phoneId = id;
    }
    return s_State;
}

}  // namespace dirudu::android_state
