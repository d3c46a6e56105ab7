/*
 * Opens the share panel for a web window and draws the window's page into the share's picture. A
 * request passes its checks in a fixed order, sign-in, module, then the engine's conditions, and
 * the window and its message handler reach the share mediators after all of them have passed. The
 * copy chooses between a plain blit and one through a material by the kind of texture the page
 * has.
 */
#include "apps/browser/window/WebWindowShare.h"

#include "apps/share/ScreenShareMediator.h"
#include "apps/share/ScreenShareModule.h"
#include "apps/share/ScreenShareWebMediator.h"
#include "apps/share/ShareSignIn.h"
#include "apps/share/engine/AgoraEngine.h"
#include "engine/math/Vector2.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/modules/FacadeRefer.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"

namespace dirudu {

void RequestWebShare(const engine::Ref<MovableWidget>& widget, MessageHandler* handler) {
    if (!SignedInForShare()) return;
    if (!mvc::Facade::HasCore(ScreenShareModule::NAME)) {
        ZVLogger::Error("[share] OnShareButtonClick ScreenShareModule == null");
        return;
    }
    std::shared_ptr<mvc::Facade> facade = FacadeRefer::ScreenShareFacade();
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!share || !share->SufficeConditions()) {
        facade->SendNotification(ScreenShareMediator::NotSufficeShareCondition);
        return;
    }
    if (auto web = facade->RetrieveMediator<ScreenShareWebMediator>(ScreenShareWebMediator::NAME)) web->SetMoveableWidget(widget);
    if (auto mediator = facade->RetrieveMediator<ScreenShareMediator>(ScreenShareMediator::NAME)) {
        // The widget is set before the panel is asked for and the handler after, so code run by
        // this notification still sees the previous handler.
        facade->SendNotification(ScreenShareMediator::OpenShareInputPanel, ShareType::Web);
        mediator->m_WidgetContentHandler = handler;
    }
}

bool CopyPageToShare(const engine::Ref<engine::Texture>& page, const engine::Ref<engine::RenderTexture>& target,
                     engine::Ref<engine::Material>& oesMaterial, const char* oesShader) {
    if (!page || !target) return false;
    // Together these map v to 1 - v: the target's bottom row, v 0, reads the page at 1, and 0.25
    // reads 0.75.
    const engine::Vector2 turned(1.0f, -1.0f);
    const engine::Vector2 fromTop(0.0f, 1.0f);
    // A page bound as a plain texture is copied as it is; the share shader samples only OES ones.
    if (const auto* screen = dynamic_cast<const engine::Texture2D*>(page.Get()); screen && !screen->externalOES()) {
        engine::Graphics::Blit(page, target, turned, fromTop);
        return true;
    }
    if (!oesMaterial) {
        engine::Ref<engine::Shader> shader = engine::Shader::Find(oesShader);
        // The caller's material stays null here, so the next call looks for the shader again.
        if (!shader) return false;
        oesMaterial = engine::Object::New<engine::Material>(shader);
    }
    engine::Graphics::Blit(page, target, oesMaterial, turned, fromTop);
    return true;
}

}  // namespace dirudu
