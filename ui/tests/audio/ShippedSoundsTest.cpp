/*
 * Loads sound files from the source tree's assets folder through the engine's own decoder and
 * checks what comes out. The effects are judged by length and peak level alone. The music loop is
 * judged by its notes: Power measures one frequency in a time window, and the test compares such
 * readings with each other, not with fixed levels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/host/Host.h"
#include <DiruduSourceDir.h>

namespace dirudu {
namespace {

const std::string kSounds = std::string(DIRUDU_SOURCE_DIR) + "/assets/Sounds/";

// The power of one frequency in the left channel over [from, to) seconds (Goertzel).
double Power(const engine::AudioClip& clip, double frequency, double from, double to) {
    const auto& data = *clip.data();
    // Phase advance per sample in radians, so the recurrence below resonates at the wanted
    // frequency.
    const double w = 2.0 * 3.14159265358979 * frequency / data.frequency;
    double s1 = 0.0, s2 = 0.0;
    for (int i = static_cast<int>(from * data.frequency); i < static_cast<int>(to * data.frequency); ++i) {
        // Samples are interleaved in stereo, hence 2 * i for the left channel. The window has to
        // lie inside the clip, as the index is not checked.
        const double s0 = data.samples[static_cast<std::size_t>(2 * i)] + 2.0 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // The result is not divided by the window length and grows with it, so compare only windows of
    // equal length, such as the 0.2 s ones below.
    return s1 * s1 + s2 * s2 - 2.0 * std::cos(w) * s1 * s2;
}

TEST(ShippedSoundsTest, EveryEffectTheHomePlaysIsAShortSound) {
    engine::Host host;
    for (const char* name :
         {"Overall_hover.wav", "StatusBar_Volume.wav", "Function_Window_appear.wav", "Function_Home_appear.wav",
          "Function_Find_laser.wav", "Notification_Popup.wav", "Notification_Confirm.wav", "Notification_Cancel.wav",
          "APP_hover_sound.wav", "APP_iconclick.wav", "APP_pickup.wav", "APP_Hide&Place.wav", "APP_bundle_delete.wav",
          "Tutorial_click_dissolve.wav", "Scan_Successed.wav", "Scan_Failed.wav", "delete_sound.wav",
          "gridtohelix_slide.wav"}) {
        const engine::Ref<engine::AudioClip> clip = engine::AudioClip::LoadFromFile(kSounds + "SE/" + name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->length(), 0.03f) << name;
        EXPECT_LT(clip->length(), 0.5f) << name;
        float peak = 0.0f;
        // The peak covers both channels. Its lower bound rules out a silent file, its upper bound
        // samples beyond full scale.
        for (const float sample : clip->data()->samples) peak = std::max(peak, std::abs(sample));
        EXPECT_GT(peak, 0.1f) << name;
        EXPECT_LE(peak, 1.0f) << name;
    }
}

TEST(ShippedSoundsTest, TheMusicLoopIsMpegAudioOfItsNotes) {
    engine::Host host;
    const engine::Ref<engine::AudioClip> clip = engine::AudioClip::LoadFromFile(kSounds + "BGM/Tutorial_BG.mp3");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 4.0f, 0.05f);
    // The first quarter second is C4 over the bass C3; the second E4.
    const double c4 = Power(*clip, 261.63, 0.05, 0.25);
    // 300 Hz lies near the note but belongs to neither named pitch, so it serves as the background
    // level.
    EXPECT_GT(c4, 20.0 * Power(*clip, 300.0, 0.05, 0.25));
    EXPECT_GT(Power(*clip, 130.81, 0.05, 0.25), 20.0 * Power(*clip, 160.0, 0.05, 0.25));
    EXPECT_GT(Power(*clip, 329.63, 0.3, 0.5), Power(*clip, 329.63, 0.05, 0.25) * 4.0);
}

}  // namespace
}  // namespace dirudu
