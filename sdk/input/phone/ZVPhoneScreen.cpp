/*
 * Caches the phone's screen size in two file-level integers shared by all callers. A read asks
 * Android only while either is zero, and a size set by hand takes the place of that query.
 */
#include "sdk/input/phone/ZVPhoneScreen.h"

#include <exception>
#include <string>

#include "foundation/android/natives/NativeActivity.h"
#include "phone/JavaObject.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {
namespace {
int s_Width = 0;
int s_Height = 0;
}  // namespace

engine::Vector2 ZVPhoneScreen::Resolution() {
    // Zero in either dimension means unknown. After a failed query the zeros remain, so the caller
    // gets a size with a zero in it and the next read asks again.
    if (s_Width == 0 || s_Height == 0) {
        try {
            const phone::JavaObject display = NativeActivity::CurrentActivity()
                                                  .Call<phone::JavaObject>("getSystemService", std::string("display"))
                                                  .Call<phone::JavaObject>("getDisplay", 0);
            const phone::JavaObject point = phone::JavaObject::New("android.graphics.Point");
            // getRealSize returns nothing and fills in the Point passed to it.
            display.Call("getRealSize", point);
            s_Width = point.Get<std::int32_t>("x");
            s_Height = point.Get<std::int32_t>("y");
        } catch (const std::exception& error) {
            ZVDebugger::Error(std::string("[ZVPhoneScreen] getRealSize: ") + error.what());
        }
    }
    return engine::Vector2(static_cast<float>(s_Width), static_cast<float>(s_Height));
}

void ZVPhoneScreen::SetResolution(const engine::Vector2& resolution) {
    // Fractions are cut off, so 1079.6 becomes 1079; setting a zero makes the next read query
    // Android.
    s_Width = static_cast<int>(resolution.x);
    s_Height = static_cast<int>(resolution.y);
}

}  // namespace dirudu
