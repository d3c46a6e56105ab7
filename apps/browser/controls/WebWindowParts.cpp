/*
 * Stateless helpers behind the title, icon and star of WebWindowPanel. Each accepts a missing
 * text, image or entry and then changes nothing or answers false.
 */
#include "apps/browser/controls/WebWindowParts.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/applist/AppInfo.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/utilities/TextUtility.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "mvc/Facade.h"

namespace dirudu {

void WebWindowParts::FitTitle(const engine::Ref<engine::Text>& text, const std::string& title) {
    if (!text) return;
    TextUtility::AdjustDisplayText(text, title, text->rectTransform()->rect().width);
    // A title that measures next to nothing after fitting is set whole. An empty title has no
    // width either, so it is excluded.
    if (text->preferredWidth() < 0.01f && !title.empty()) {
        text->SetText(title);
        text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
        text->SetVerticalOverflow(engine::VerticalWrapMode::Truncate);
    }
}

void WebWindowParts::ShowIcon(const engine::Ref<engine::Image>& icon, const engine::Ref<engine::Sprite>& sprite) {
    if (!icon) return;
    engine::Ref<engine::Transform> holder = icon->transform()->parent();
    if (holder) holder->sceneObject()->SetActive(true);
    // The holder is switched on first, but it stays inactive in the hierarchy if an ancestor is
    // off, and then the sprite is not set.
    if ((!holder || holder->sceneObject()->activeInHierarchy()) && sprite) icon->SetSprite(sprite);
}

bool WebWindowParts::HasStar(const std::shared_ptr<AppInfo>& entry) {
    if (!entry) {
        ZVLogger::Error("[WebViewWidgetBarUI] HasStar: appInfo is null");
        return false;
    }
    std::shared_ptr<FrameInfoProxy> frames = FacadeRefer::FrameFacade()->RetrieveProxy<FrameInfoProxy>(FrameInfoProxy::NAME);
    // The lookup goes by address, so two entries with the same url share one star. Without the
    // proxy the answer is false.
    return frames && frames->GetAppInfoByUrl(entry->url) != nullptr;
}

}  // namespace dirudu
