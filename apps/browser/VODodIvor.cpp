/*
 * Supplies what sets the plain browser view apart from its base: its log tag, its template and the
 * kind of container it runs on.
 */
#include "apps/browser/VODodIvor.h"

#include "apps/browser/native/NativeZVWebViewContainer.h"

namespace dirudu {

VODodIvor::VODodIvor() { SetTag(TAG); }

engine::Ref<VODodIvor> VODodIvor::Create(const engine::Ref<engine::Transform>& parent, int surfaceWidth,
                                         int surfaceHeight, bool useMobileAgent) {
    return CreateView<VODodIvor>(TEMPLATE, parent, surfaceWidth, surfaceHeight, useMobileAgent);
}

std::function<std::shared_ptr<NativeZVWebViewContainer>()> VODodIvor::ContainerFactory() const {
    // Captures nothing, so it does not depend on this view's lifetime; each call makes a new
    // container.
    return [] { return std::make_shared<NativeZVWebViewContainer>(); };
}

}  // namespace dirudu
