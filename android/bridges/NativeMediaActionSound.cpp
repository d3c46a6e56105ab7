#include "android/bridges/NativeMediaActionSound.h"

#include "android/AndroidNativeInterface.h"
#include "phone/JavaObject.h"

namespace dirudu {

void NativeMediaActionSound::Play(int soundName) {
    if (!AndroidNativeInterface::IsAndroid()) return;
    // The player is a local: its reference goes when the call returns or throws.
    const phone::JavaObject player = phone::JavaObject::New("android.media.MediaActionSound");
    player.Call<void>("play", static_cast<std::int32_t>(soundName));
}

}  // namespace dirudu
