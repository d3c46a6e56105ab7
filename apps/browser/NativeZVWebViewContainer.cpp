/*
 * Tells whether an Android-side object is the very one a web view holds.
 */
#include "apps/browser/NativeZVWebViewContainer.h"

#include "engine/app/Application.h"

namespace dirudu {

bool NativeZVWebViewContainer::NativeEqual(const std::shared_ptr<void>& other) const {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return true;
    // An empty container matches nothing, not even another null.
    return m_NativeContainer != nullptr && m_NativeContainer == other;
}

}  // namespace dirudu
