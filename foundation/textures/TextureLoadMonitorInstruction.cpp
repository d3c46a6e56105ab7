#include "foundation/textures/TextureLoadMonitorInstruction.h"

namespace dirudu {

TextureLoadMonitorInstruction::TextureLoadMonitorInstruction(std::string uri, SharedTexture texture)
    : m_Uri(std::move(uri)), m_Texture(std::move(texture)) {}

TextureLoadMonitorInstruction::TextureLoadMonitorInstruction(std::string uri,
                                                             std::shared_ptr<ITextureLoadInstruction> target)
    : m_Uri(std::move(uri)), m_Target(std::move(target)) {}

bool TextureLoadMonitorInstruction::KeepWaiting() { return m_Target && m_Target->keepWaiting(); }

SharedTexture TextureLoadMonitorInstruction::Texture() const { return m_Target ? m_Target->Texture() : m_Texture; }

std::optional<std::string> TextureLoadMonitorInstruction::Error() const {
    if (m_Target) return m_Target->Error();
    if (!m_Texture) return std::string("failed");
    return std::nullopt;
}

}  // namespace dirudu
