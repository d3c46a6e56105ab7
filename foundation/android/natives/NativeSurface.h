#pragma once

#include <cstdint>

#include "phone/JavaObject.h"

namespace dirudu {

// android.view.Surface as the compositor hands it out: a global-reference handle.
class NativeSurface {
public:
    // Calls target.method(Surface) with the raw "(Landroid/view/Surface;)V" signature and the
    // surface behind the handle (none for 0); a Java exception is raised again.
    static void Call(const phone::JavaObject& target, const char* method, std::uint64_t surface);
};

} // namespace dirudu
