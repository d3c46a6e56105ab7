#pragma once

#include <string>

#include "engine/audio/AudioType.h"
#include "engine/core/Ref.h"
#include "engine/net/DownloadHandlerBuffer.h"

namespace engine {

class AudioClip;
class WebRequest;

// Decodes the body (WAV, Ogg Vorbis or MP3) into an audio clip once the request has succeeded.
// The clip is made on the main thread when the request completes and belongs to the caller;
// a body that does not decode fails the request as a DataProcessingError.
class DownloadHandlerAudioClip : public DownloadHandlerBuffer {
public:
    DownloadHandlerAudioClip(std::string url, AudioType type) : m_Url(std::move(url)), m_Type(type) {}

    Ref<AudioClip> audioClip() const { return m_Clip; }
    // The clip of a request with this handler; null when it has none or it failed.
    static Ref<AudioClip> GetContent(const WebRequest& request);

protected:
    bool CompleteOnMainThread() override;

private:
    std::string m_Url;
    AudioType m_Type;
    Ref<AudioClip> m_Clip;
};

}  // namespace engine
