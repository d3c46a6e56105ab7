#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/host/Host.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/tests/support/TempFolder.h"
#include "ui/audio/BGMManager.h"
#include "ui/audio/SEManager.h"

namespace dirudu::testing {

// A mono 16-bit sine tone as a WAV file.
inline std::string ToneWav(double seconds, double frequency = 440.0, int rate = 22050) {
    const auto count = static_cast<std::uint32_t>(seconds * rate);
    std::string out = "RIFF";
    auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(36 + count * 2, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * 2), 4);
    put(2, 2);
    put(16, 2);
    out += "data";
    put(count * 2, 4);
    for (std::uint32_t i = 0; i < count; ++i)
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000.0 * std::sin(6.283185307 * frequency * i / rate))), 2);
    return out;
}

// A host whose assets and streaming assets are one temporary folder holding the settings record
// and the sound files a test writes; Start brings up the managers and waits for their preloads.
class AudioFixture : public ::testing::Test {
protected:
    // settings: members of the record that differ from the shipped defaults.
    void Start(const std::string& settings = "", bool withMusic = false) {
        m_Folder.Write("AudioManagerSetting.json", "{" + settings + "}");
        engine::HostOptions options;
        options.assetsFolder = m_Folder.path.string();
        options.streamingAssetsFolder = m_Folder.path.string();
        m_Host = std::make_unique<engine::Host>(options);
        m_Log = std::make_unique<engine::testing::LogCapture>();
        SEManager::Initialize();
        if (withMusic) BGMManager::Initialize();
        ASSERT_TRUE(SEManager::Instance());
        if (withMusic) {
            ASSERT_TRUE(BGMManager::Instance());
        }
        ASSERT_TRUE(engine::testing::RunFramesUntil(*m_Host, [&] {
            return Effects()->cachedClipCount() == m_EffectFiles &&
                   (!withMusic || Music()->cachedClipCount() == m_MusicFiles);
        }));
    }
    void Effect(const std::string& name, double seconds = 2.0) {
        m_Folder.Write("Sounds/SE/" + name, ToneWav(seconds));
        ++m_EffectFiles;
    }
    void Track(const std::string& name, double seconds = 2.0) {
        m_Folder.Write("Sounds/BGM/" + name, ToneWav(seconds, 220.0));
        ++m_MusicFiles;
    }

    static SEManager* Effects() { return SEManager::Instance().Get(); }
    static BGMManager* Music() { return BGMManager::Instance().Get(); }
    static AudioPlayer& EffectPlayer(std::size_t index) { return *Effects()->audioPlayers().at(index); }
    static AudioPlayer& MusicPlayer(std::size_t index) { return *Music()->audioPlayers().at(index); }
    // Puts a player's playback position; a player started with pitch 0 then stays there.
    static void SetPlayedTime(AudioPlayer& player, float seconds) { player.audioSource()->SetTime(seconds); }
    void Run(float seconds, float step = 0.05f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) m_Host->Step(step);
    }

    engine::testing::TempFolder m_Folder;
    std::unique_ptr<engine::Host> m_Host;
    std::unique_ptr<engine::testing::LogCapture> m_Log;
    std::size_t m_EffectFiles = 0;
    std::size_t m_MusicFiles = 0;
};

}  // namespace dirudu::testing
