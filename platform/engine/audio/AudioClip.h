#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioType.h"
#include "engine/core/Object.h"

namespace engine {

namespace audio_detail {
struct ClipData;
}

// Decoded sound an AudioSource plays. Clips are decoded whole when they are made (WAV, Ogg
// Vorbis or MP3) into the mixer's format: stereo at the output rate, so `channels` is 2 and
// `frequency` the output rate whatever the file had.
class AudioClip : public Object {
public:
    explicit AudioClip(std::shared_ptr<const audio_detail::ClipData> data);
    ~AudioClip() override;

    // Null (logged) when the data does not decode or no audio output exists.
    static Ref<AudioClip> LoadFromMemory(std::span<const std::uint8_t> bytes, AudioType type = AudioType::UNKNOWN,
                                         std::string name = {});
    // Named after the file without its extension.
    static Ref<AudioClip> LoadFromFile(const std::string& path, AudioType type = AudioType::UNKNOWN);

    // Seconds.
    float length() const;
    // Sample frames.
    int samples() const;
    int channels() const { return 2; }
    int frequency() const;

    const std::shared_ptr<const audio_detail::ClipData>& data() const { return m_Data; }

    // Resources::Load<AudioClip>("Sounds/Click") finds Click.wav, .ogg or .mp3 under assets/.
    static std::vector<std::string> ResourceExtensions();
    static Ref<Object> LoadResource(const std::string& path, std::vector<std::uint8_t> bytes);

private:
    std::shared_ptr<const audio_detail::ClipData> m_Data;
};

}  // namespace engine
