#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class MessageHandler;
class MovableWidget;

// The share button of a web window, whichever content holds the page: a wearer who is not
// signed in is asked to sign in first; otherwise the share panel opens for this window.
void RequestWebShare(const engine::Ref<MovableWidget>& widget, MessageHandler* handler);

// Draws a page's picture upright into the share's render texture, whose row 0 is its bottom like
// every texture's. The page's texture holds the page's top row first (its screens sample it with v
// turned), so it is drawn with v turned too. An OES texture goes through `oesMaterial`, made from
// `oesShader` on first use. False, with nothing drawn, without a page, a target or the shader.
bool CopyPageToShare(const engine::Ref<engine::Texture>& page, const engine::Ref<engine::RenderTexture>& target,
                     engine::Ref<engine::Material>& oesMaterial, const char* oesShader);

}  // namespace dirudu
