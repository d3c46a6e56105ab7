/*
 * Turns encoded sound into clips that hold fully decoded data. File and resource loading both end
 * in LoadFromMemory, which has the current AudioSystem decode the bytes and wraps the result in a
 * clip. Failures are logged and give a null reference. The decoded data is shared and read-only
 * from then on, so a voice can hold it independently of the clip object.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/app/Debug.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

AudioClip::AudioClip(std::shared_ptr<const audio_detail::ClipData> data) : m_Data(std::move(data)) {}

AudioClip::~AudioClip() = default;

// Frames divided by rate: 96000 frames at 48000 a second last 2 seconds. Missing data or a zero
// rate gives 0 instead of a division by zero.
float AudioClip::length() const {
    return m_Data && m_Data->frequency > 0 ? static_cast<float>(m_Data->frames()) / static_cast<float>(m_Data->frequency)
                                           : 0.0f;
}

int AudioClip::samples() const { return m_Data ? m_Data->frames() : 0; }

int AudioClip::frequency() const { return m_Data ? m_Data->frequency : 0; }

// The type serves only to turn VAG away; Decode receives just the bytes, so a wrong type among the
// others does no harm.
Ref<AudioClip> AudioClip::LoadFromMemory(std::span<const std::uint8_t> bytes, AudioType type, std::string name) {
    // Built up front because the name is moved into the clip later and every error message needs
    // it.
    const std::string label = name.empty() ? std::string("audio data") : "'" + name + "'";
    if (type == AudioType::VAG) {
        Debug::LogError("AudioClip: " + label + " is VAG audio, which cannot be decoded here");
        return {};
    }
    audio_detail::AudioSystem* system = audio_detail::AudioSystem::Current();
    if (!system) {
        Debug::LogError("AudioClip: " + label + " needs a running host");
        return {};
    }
    auto data = std::make_shared<audio_detail::ClipData>();
    std::string error;
    if (!system->Decode(bytes, *data, error)) {
        Debug::LogError("AudioClip: " + label + " could not be decoded: " + error);
        return {};
    }
    Ref<AudioClip> clip = Object::New<AudioClip>(std::move(data));
    // Object::New may hand back null, so the name is set only on a real clip.
    if (clip) clip->SetName(std::move(name));
    return clip;
}

Ref<AudioClip> AudioClip::LoadFromFile(const std::string& path, AudioType type) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("AudioClip: could not read '" + path + "'");
        return {};
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadFromMemory(bytes, type, std::filesystem::path(path).stem().string());
}

std::vector<std::string> AudioClip::ResourceExtensions() { return {".wav", ".ogg", ".mp3"}; }

Ref<Object> AudioClip::LoadResource(const std::string& path, std::vector<std::uint8_t> bytes) {
    // Unlike LoadFromFile this keeps an extension if the path has one: "Sounds/Click" gives
    // "Click", "Sounds/Click.wav" gives "Click.wav".
    return LoadFromMemory(bytes, AudioType::UNKNOWN, std::filesystem::path(path).filename().string());
}

}  // namespace engine
