#pragma once

#include <memory>

#include "sdk/core/camera/CameraImageFormat.h"
#include "sdk/core/camera/FrameRawData.h"

namespace dirudu {

class NativeCameraProxy;

// A view of a camera stream: while it plays it takes the proxy's frame once per SDK update and
// hands it to OnRawDataUpdate, which a subclass turns into textures. Views of one proxy share its
// frames; the camera runs while any of them plays or pauses. Main thread only.
//
// The base's destructor can no longer reach a subclass's OnStopped: a subclass that cleans up
// there calls Stop in its own destructor.
class CameraModelView {
public:
    enum class State { Playing = 0, Paused = 1, Stopped = 2 };

    // Stopped, without a proxy.
    CameraModelView() = default;
    // Stopped, on the colour camera's proxy (made when missing), which takes the format unless an
    // earlier view of this run set one; the view is registered with it.
    explicit CameraModelView(CameraImageFormat format);
    virtual ~CameraModelView();
    CameraModelView(const CameraModelView&) = delete;
    CameraModelView& operator=(const CameraModelView&) = delete;

    const std::shared_ptr<dirudu::NativeCameraProxy>& NativeCameraProxy() const { return m_NativeCameraProxy; }
    void SetNativeCameraProxy(std::shared_ptr<dirudu::NativeCameraProxy> proxy);
    // The proxy's resolution; 0 without a proxy.
    int Width() const;
    int Height() const;
    int FrameCount() const { return m_FrameCount; }
    State CurrentState() const { return m_State; }
    bool IsPlaying() const { return m_State == State::Playing; }
    // The proxy has a frame for this engine frame.
    bool DidUpdateThisFrame() const;

    // Unless playing: hooks the per-frame update, plays the proxy and registers with it. A view made
    // with a format gives it to the proxy first, so that a camera released since starts again in it.
    void Play();
    // Only while playing: unhooks the update; the camera keeps running.
    void Pause();
    // Unless stopped: leaves the proxy (which stops the camera when no view is left), unhooks the
    // update, counts from 0 again and calls OnStopped.
    void Stop();

    CameraImageFormat ImageFormat = CameraImageFormat::RGB_888;

protected:
    virtual void OnRawDataUpdate(const FrameRawData& frame);
    virtual void OnStopped();

private:
    void UpdateTexture();

    std::shared_ptr<dirudu::NativeCameraProxy> m_NativeCameraProxy;
    bool m_SetsFormat = false;
    State m_State = State::Stopped;
    int m_FrameCount = 0;
};

}  // namespace dirudu
