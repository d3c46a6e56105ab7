/*
 * Copies a video player's pictures into a render texture that an overlay shows. Start waits for
 * the clip to be prepared, Prepared makes the texture and registers the overlay, and LateUpdate
 * does nothing until that texture exists.
 */
#include "devtools/sdk_samples/overlay/ScreenSpaceVideoExample.h"

#include "engine/app/Debug.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoPlayer.h"
#include "sdk/extensions/compositor/ZVOverlay.h"

namespace dirudu {

void ScreenSpaceVideoExample::Start() {
    if (!m_Player || m_Player->url().empty()) {
        engine::Debug::Log("[ScreenSpaceVideoExample] Start: VideoClip is null");
        return;
    }
    // A player that is already prepared is handled directly, without waiting for an event that may
    // have passed.
    if (m_Player->isPrepared()) {
        Prepared();
        return;
    }
    const engine::Ref<ScreenSpaceVideoExample> self(this);
    // The handler tests its reference, as the player may outlive this example.
    m_Prepared = m_Player->prepareCompleted.Subscribe([self](engine::Ref<engine::VideoPlayer>) {
        if (self) self->Prepared();
    });
}

void ScreenSpaceVideoExample::Prepared() {
    // An existing texture is kept if the clip is prepared again. A size of zero makes none, which
    // leaves a later event free to try again.
    if (m_RenderTexture || !m_Player || m_Player->width() <= 0 || m_Player->height() <= 0) return;
    m_RenderTexture = engine::Object::New<engine::RenderTexture>(m_Player->width(), m_Player->height(), 0,
                                                                 engine::RenderTextureFormat::ARGB32);
    m_RenderTexture->Create();
    if (!m_ZVOverlay) return;
    m_ZVOverlay->SetMainTexture(m_RenderTexture);
    // The layer's buffer takes the texture's size when it registers: not before it exists.
    if (!m_ZVOverlay->alreadyAddedToSwapChain()) m_ZVOverlay->InitAndActive();
}

// Each new picture of the player goes into the target texture.
void ScreenSpaceVideoExample::LateUpdate() {
    // m_Copied starts at -1, so frame 0 counts as new. If the player still shows frame 7 at the
    // next update, the copy is skipped.
    if (!m_RenderTexture || !m_Player || !m_Player->texture() || m_Player->frame() == m_Copied) return;
    m_Copied = m_Player->frame();
    engine::Graphics::Blit(m_Player->texture(), m_RenderTexture);
}

void ScreenSpaceVideoExample::OnDestroy() {
    // A token of 0 means Start never subscribed.
    if (m_Player && m_Prepared) m_Player->prepareCompleted.Unsubscribe(m_Prepared);
    if (!m_RenderTexture) return;
    // The layer stops reading the texture before it goes.
    if (m_ZVOverlay) m_ZVOverlay->Destroy();
    engine::Object::Destroy(m_RenderTexture);
}

}  // namespace dirudu
