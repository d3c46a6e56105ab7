#include "vendor/media_codec/SoundMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "vendor/media_codec/MediaCodec.h"

namespace vendor::media_codec {
namespace {

float Loudest(const std::vector<float>& samples) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    return loudest;
}

// The application's sound arrives as the engine mixes it (48 kHz stereo) and leaves at 16 kHz mono;
// each recorder is scaled by its volume and the sum is clipped.
TEST(SoundMixerTest, RecordersAreResampledScaledByTheirVolumesAndClipped) {
    struct Case {
        bool microphone;
        float micVolume, appVolume;
        float low, high;  // the loudest sample's bounds
    };
    const std::vector<Case> cases = {
        {false, 1.0f, 1.0f, 0.18f, 0.22f},  // a 0.2 tone alone
        {false, 1.0f, 2.0f, 0.36f, 0.44f},
        {false, 1.0f, 0.0f, 0.0f, 0.0f},
        {true, 0.0f, 0.0f, 0.0f, 0.0f},
        {true, 1.0f, 0.0f, 0.2f, 0.6f},     // the recorded voice
        {true, 5.0f, 0.0f, 0.99f, 1.0f},    // louder, clipped at full scale
    };
    for (const Case& c : cases) {
        SoundMixer mixer(16000);
        if (c.microphone) {
            ASSERT_TRUE(mixer.OpenMicrophone(SoundMixer::DefaultMicrophoneFile()));
        }
        mixer.SetVolume(MEDIA_CODEC_REC_MIC, c.micVolume);
        mixer.SetVolume(MEDIA_CODEC_REC_APP, c.appVolume);
        std::vector<float> stereo(2 * 48000);
        for (int i = 0; i < 48000; ++i)
            stereo[2 * i] = stereo[2 * i + 1] = 0.2f * std::sin(2.0f * std::numbers::pi_v<float> * 440.0f * i / 48000.0f);
        if (!c.microphone) mixer.PushApplication(stereo.data(), 48000, 2, 48000);
        std::vector<float> out(15000);
        mixer.Pull(out.data(), static_cast<int>(out.size()));
        const float loudest = Loudest(out);
        EXPECT_GE(loudest, c.low) << c.microphone << " " << c.micVolume << " " << c.appVolume;
        EXPECT_LE(loudest, c.high) << c.microphone << " " << c.micVolume << " " << c.appVolume;
    }
}

TEST(SoundMixerTest, AMissingOrDamagedMicrophoneFileIsRefused) {
    SoundMixer mixer(16000);
    EXPECT_FALSE(mixer.OpenMicrophone("/nonexistent/microphone.wav"));
    EXPECT_FALSE(mixer.OpenMicrophone(std::filesystem::path(__FILE__))) << "not a WAV";
    std::vector<float> out(100, 1.0f);
    mixer.Pull(out.data(), 100);
    EXPECT_EQ(Loudest(out), 0.0f) << "silence";
}

}  // namespace
}  // namespace vendor::media_codec
