#include "android/bridges/NativeGalleryHelper.h"

#include "android/AndroidNativeInterface.h"
#include "foundation/android/natives/NativeActivity.h"
#include "phone/JavaClass.h"

namespace dirudu {

void NativeGalleryHelper::AddPictureToGallery(const std::string& picturePath) {
    if (!AndroidNativeInterface::IsAndroid()) return;
    phone::JavaClass(NATIVE_CLASS_NAME).CallStatic<void>("AddPictureToGallery", NativeActivity::CurrentActivity(), picturePath);
}

}  // namespace dirudu
