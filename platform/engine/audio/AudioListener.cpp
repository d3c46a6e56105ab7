/*
 * Registers the listener with the audio system on construction and unregisters it once when the
 * object is destroyed.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioListener::AudioListener() : m_System(audio_detail::AudioSystem::Current()) {
    if (m_System) m_System->Register(this);
}

AudioListener::~AudioListener() = default;

void AudioListener::OnObjectDestroyed() {
    if (m_System) m_System->Unregister(this);
    m_System = nullptr;
}

}  // namespace engine
