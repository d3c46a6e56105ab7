#pragma once

#include <cstdint>

#include "phone/JavaObject.h"

namespace dirudu {

// Plays the app's sound resources through the Android-side helper.
class NativeMediaActionHelper {
    struct Key {
        explicit Key() = default;
    };

public:
    static constexpr const char* NATIVE_CLASS = "ai.zelvo.android.toolkitsproxy.MediaActionHelper";

    // The one instance: made and initialised on first read (again only when the phone restarted).
    static NativeMediaActionHelper& Instance();

    // Only Instance makes one.
    explicit NativeMediaActionHelper(Key);

    void Init();
    void Release();
    void Play(int32_t resId, float volume);

private:
    phone::JavaObject m_NativeObject;
};

} // namespace dirudu
