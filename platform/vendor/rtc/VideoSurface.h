#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vendor {

class RtcEngine;

// The video channel's picture of one remote user on its object: into the object's raw image when
// it has one, otherwise into its renderer's material. Frames are fetched at most at the asked
// rate while enabled; the texture is made at the first frame and resized with the picture.
class VideoSurface : public engine::Behaviour {
public:
    using EngineSource = std::function<RtcEngine*()>;

    void SetEngineSource(EngineSource source) { m_Source = std::move(source); }
    void SetForUser(std::uint32_t uid) { m_Uid = uid; }
    void SetEnable(bool enable) { m_Enable = enable; }
    void SetGameFps(int fps) { m_Fps = fps > 0 ? fps : 30; }

    std::uint32_t Uid() const { return m_Uid; }
    bool Enabled() const { return m_Enable; }
    int GameFps() const { return m_Fps; }
    const engine::Ref<engine::Texture2D>& Texture() const { return m_Texture; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Show();

    EngineSource m_Source;
    std::uint32_t m_Uid = 0;
    bool m_Enable = false;
    int m_Fps = 30;
    float m_SinceFetch = 0;
    std::vector<std::uint8_t> m_Frame;
    std::vector<std::uint8_t> m_Flipped;
    engine::Ref<engine::Texture2D> m_Texture;
};

}  // namespace vendor
