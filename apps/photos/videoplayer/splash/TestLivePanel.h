#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// A check panel: the sprite shows whatever picture the raw image shows, every frame.
class TestLivePanel : public engine::Behaviour {
public:
    static constexpr const char* TexturePropertyName = "_Albedo";

    engine::Ref<engine::SpriteRenderer> m_SpriteRender;
    engine::Ref<engine::RawImage> m_Image;

    void Start() override { CopyPicture(); }
    void Update() override { CopyPicture(); }

private:
    void CopyPicture();
};

// Components of the media centre's scenes that hold no behaviour of their own.
class LiveProgramManager : public engine::Behaviour {};
class MediaPlayerController : public engine::Behaviour {};

}  // namespace dirudu
