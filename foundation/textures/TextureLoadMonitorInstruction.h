#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/routine/Routine.h"
#include "foundation/textures/ITextureLoadInstruction.h"
#include "foundation/textures/SharedTexture.h"

namespace dirudu {

// What callers of the texture service wait on: either finished at once with a texture (a pool
// hit), or following a running load, which several monitors may share.
//   auto monitor = TextureManager::LoadTexture(uri, TextureManager::DEFAULT_CACHE_POOL);
//   co_await monitor;
//   if (SharedTexture texture = monitor->Texture()) ...
class TextureLoadMonitorInstruction : public engine::CustomYieldInstruction {
public:
    // Finished, carrying the texture (which may be none).
    TextureLoadMonitorInstruction(std::string uri, SharedTexture texture);
    // Following the load.
    TextureLoadMonitorInstruction(std::string uri, std::shared_ptr<ITextureLoadInstruction> target);

    const std::string& Uri() const { return m_Uri; }
    void SetUri(std::string uri) { m_Uri = std::move(uri); }

    bool KeepWaiting() override;
    bool keepWaiting() { return KeepWaiting(); }
    // The target's texture at this moment, or the carried one.
    SharedTexture Texture() const;
    // The target's error; without target "failed" when no texture is carried, else none.
    std::optional<std::string> Error() const;

private:
    std::string m_Uri;
    std::shared_ptr<ITextureLoadInstruction> m_Target;
    SharedTexture m_Texture;
};

}  // namespace dirudu
