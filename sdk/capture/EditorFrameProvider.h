#pragma once

#include "engine/render/RenderTexture.h"
#include "sdk/capture/NullDataFrameProvider.h"

namespace dirudu {

// Stands in for the RGB camera where there is none (the editor): frames at 30 per second that
// carry one RGB texture, the test card "Record/Textures/captureDefault" drawn through the
// background shader.
class EditorFrameProvider : public NullDataFrameProvider {
public:
    static constexpr const char* DefaultTexturePath = "Record/Textures/captureDefault";

    EditorFrameProvider();
    ~EditorFrameProvider() override;

    NativeResolution GetFrameInfo() override;

private:
    engine::Ref<engine::RenderTexture> m_Picture;
};

}  // namespace dirudu
