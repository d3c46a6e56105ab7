/*
 * Passes a surface to a Java method through raw JNI calls, looking the method up by its exact
 * signature.
 */
#include "foundation/android/natives/NativeSurface.h"

#include <optional>

#include "phone/JavaException.h"
#include "phone/Jni.h"

namespace dirudu {

void NativeSurface::Call(const phone::JavaObject& target, const char* method, std::uint64_t surface)
{
    const phone::JniClass cls = phone::Jni::GetObjectClass(target.Ref());
    const phone::JniMethodId id = cls ? phone::Jni::GetMethodID(cls, method, "(Landroid/view/Surface;)V") : nullptr;
    if (id != nullptr) {
        const phone::JniGlobalRef self = phone::Jni::NewGlobalRef(target.Ref());
        phone::Jni::CallMethodA(self, id, {phone::JavaValue(phone::Jni::Resolve(surface))}, phone::JavaKind::Void);
        // Released before the exception check, so the throw below does not leak the reference.
        phone::Jni::DeleteGlobalRef(self);
    }
    // Outside the if on purpose: a failed method lookup also leaves a Java exception pending. It
    // is cleared before the throw because few JNI calls are allowed while one is pending.
    if (std::optional<phone::JavaException> error = phone::Jni::ExceptionOccurred()) {
        phone::Jni::ExceptionClear();
        throw *error;
    }
}

} // namespace dirudu
