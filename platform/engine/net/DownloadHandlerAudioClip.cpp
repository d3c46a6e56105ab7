#include "engine/net/DownloadHandlerAudioClip.h"

#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/net/WebRequest.h"

namespace engine {

Ref<AudioClip> DownloadHandlerAudioClip::GetContent(const WebRequest& request) {
    const auto* handler = dynamic_cast<const DownloadHandlerAudioClip*>(request.downloadHandler());
    return handler ? handler->audioClip() : Ref<AudioClip>();
}

bool DownloadHandlerAudioClip::CompleteOnMainThread() {
    const std::string body = TakeBody();
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    m_Clip = body.empty() ? Ref<AudioClip>() : AudioClip::LoadFromMemory(bytes, m_Type);
    if (!m_Clip) {
        m_Error = "The downloaded data from " + m_Url + " is not audio that can be decoded";
        return false;
    }
    return true;
}

}  // namespace engine
