#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "phone/JavaObject.h"

namespace dirudu {

// A page icon as the web view reports it (an Android bitmap), or a ready sprite; decoded into a
// sprite on demand. The caller owns the sprite. Main thread.
class WebViewFavicon {
public:
    explicit WebViewFavicon(phone::JavaObject jFavicon) : m_jFavicon(std::move(jFavicon)) {}
    explicit WebViewFavicon(engine::Ref<engine::Sprite> iconSprite) : m_IconSprite(std::move(iconSprite)) {}

    // The bitmap decoded into iconSprite, else the stored sprite; false, iconSprite untouched, with neither.
    bool Update(engine::Ref<engine::Sprite>& iconSprite) const;
    // Into iconSprite's texture when it has the bitmap's size, else into a new 150 x 150 sprite.
    static void Update(engine::Ref<engine::Sprite>& iconSprite, const phone::JavaObject& jFavicon);

private:
    phone::JavaObject m_jFavicon;
    engine::Ref<engine::Sprite> m_IconSprite;
};

}  // namespace dirudu
