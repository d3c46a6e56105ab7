#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "sdk/capture/CaptureTypes.h"

namespace dirudu {

class FrameCaptureContext;

// The scene part of a capture: the rig that carries the capture camera, moved each frame to the
// head pose of the frame's time.
class CaptureBehaviourBase : public engine::Behaviour, public IFrameConsumer {
public:
    // Where the rig goes when only the camera picture is recorded: no virtual content in view.
    static constexpr float FarAway = 9999.0f;
    // The engine layer of copy-protected video: the eye cameras draw it, no recording or photo does.
    static constexpr int ProtectedLayer = 11;
    // The mask with the protected layer taken out, whatever the caller asked for.
    static constexpr int RecordableMask(int layerMask) { return layerMask & ~(1 << ProtectedLayer); }

    virtual void Init(FrameCaptureContext* context) { m_FrameCaptureContext = context; }
    FrameCaptureContext* GetContext() const { return m_FrameCaptureContext; }
    // The capture camera draws the layers of the mask except the protected one.
    void SetCameraMask(int layerMask);
    void SetBackGroundColor(const engine::Color& color);
    void OnFrame(const UniversalTextureFrame& frame) override;

    engine::Ref<engine::Transform> RGBCameraRig;
    engine::Ref<engine::Camera> CaptureCamera;

protected:
    // The templates' scene below the behaviour: the rig and the capture camera with its initialiser.
    void BuildRig();

    FrameCaptureContext* m_FrameCaptureContext = nullptr;
};

// The video capture's behaviour, from the template "Record/Prefabs/ZVRecorderBehaviour".
class ZVRecordBehaviour : public CaptureBehaviourBase {
public:
    static constexpr const char* TemplatePath = "Record/Prefabs/ZVRecorderBehaviour";

    // Sets the output path and the codec type it implies in the context's video encoder.
    void SetOutPutPath(const std::string& path);

    // The template: the behaviour, its rig and the capture camera with its initialiser.
    static void RegisterTemplates();
};

}  // namespace dirudu
