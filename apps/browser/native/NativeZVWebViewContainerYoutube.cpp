/*
 * Passes its own CLASS_NAME, which hides the base's, to the base constructor; the texture
 * overrides test the Java object and then defer to the base versions.
 */
#include "apps/browser/native/NativeZVWebViewContainerYoutube.h"

namespace dirudu {

NativeZVWebViewContainerYoutube::NativeZVWebViewContainerYoutube() : NativeZVWebViewContainer(CLASS_NAME, true) {}

void NativeZVWebViewContainerYoutube::SetTextureId(int textureId) {
    if (m_NativeObject) NativeZVWebViewContainer::SetTextureId(textureId);
}

void NativeZVWebViewContainerYoutube::UpdateTexture() {
    if (m_NativeObject) NativeZVWebViewContainer::UpdateTexture();
}

}  // namespace dirudu
