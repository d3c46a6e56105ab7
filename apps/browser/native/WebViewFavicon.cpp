/*
 * Fills the caller's sprite from the held Java icon if there is one, else from the held sprite;
 * with neither it returns false and leaves the caller's sprite unchanged.
 */
#include "apps/browser/native/WebViewFavicon.h"

#include "android/web/WebFavicon.h"
#include "engine/render/Sprite.h"

namespace dirudu {

bool WebViewFavicon::Update(engine::Ref<engine::Sprite>& iconSprite) const {
    if (m_jFavicon) {
        Update(iconSprite, m_jFavicon);
        return true;
    }
    if (m_IconSprite) {
        iconSprite = m_IconSprite;
        return true;
    }
    return false;
}

void WebViewFavicon::Update(engine::Ref<engine::Sprite>& iconSprite, const phone::JavaObject& jFavicon) {
    WebFavicon::Decode(iconSprite, jFavicon);
}

}  // namespace dirudu
