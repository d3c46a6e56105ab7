/*
 * Drives one view through playing, paused and stopped, and feeds it frames from a proxy that
 * several views may share. While playing, UpdateTexture is hooked to the SDK update and passes the
 * proxy's frame to OnRawDataUpdate. Registration with the proxy is what keeps the shared camera
 * running, so each path that ends a view removes it before asking the proxy to stop.
 */
#include "sdk/core/camera/CameraModelView.h"

#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/camera/CameraProxyFactory.h"
#include "sdk/core/camera/NativeCameraProxy.h"

namespace dirudu {

CameraModelView::CameraModelView(CameraImageFormat format) : ImageFormat(format), m_SetsFormat(true) {
    m_NativeCameraProxy = CameraProxyFactory::CreateRGBCameraProxy();
    m_NativeCameraProxy->SetImageFormat(format);
    m_NativeCameraProxy->Regist(this);
}

CameraModelView::~CameraModelView() {
    // The hook holds a pointer to this view, so it must go before the object does.
    DIRoraveUpdater::OnUpdate -= Action(this, &CameraModelView::UpdateTexture);
    if (!m_NativeCameraProxy) return;
    m_NativeCameraProxy->Remove(this);
    if (m_State != State::Stopped) m_NativeCameraProxy->Stop();
}

void CameraModelView::SetNativeCameraProxy(std::shared_ptr<dirudu::NativeCameraProxy> proxy) {
    m_NativeCameraProxy = std::move(proxy);
}

int CameraModelView::Width() const { return m_NativeCameraProxy ? m_NativeCameraProxy->Resolution().width : 0; }

int CameraModelView::Height() const { return m_NativeCameraProxy ? m_NativeCameraProxy->Resolution().height : 0; }

bool CameraModelView::DidUpdateThisFrame() const { return m_NativeCameraProxy && m_NativeCameraProxy->HasFrame(); }

void CameraModelView::Play() {
    if (m_State == State::Playing) return;
    DIRoraveUpdater::OnUpdate += Action(this, &CameraModelView::UpdateTexture);
    if (m_NativeCameraProxy) {
        if (m_SetsFormat) m_NativeCameraProxy->SetImageFormat(ImageFormat);
        m_NativeCameraProxy->Play();
        // Registered after Play, because a released proxy may initialize again in there and
        // empties its list of views. A view already registered is not added twice.
        m_NativeCameraProxy->Regist(this);
    }
    m_State = State::Playing;
}

void CameraModelView::Pause() {
    // The view stays registered, so another view's Stop cannot end the capture meanwhile.
    if (m_State != State::Playing) return;
    DIRoraveUpdater::OnUpdate -= Action(this, &CameraModelView::UpdateTexture);
    m_State = State::Paused;
}

void CameraModelView::Stop() {
    if (m_State == State::Stopped) return;
    if (m_NativeCameraProxy) {
        // Remove comes first: the proxy's Stop does nothing while a view is still registered.
        m_NativeCameraProxy->Remove(this);
        m_NativeCameraProxy->Stop();
    }
    DIRoraveUpdater::OnUpdate -= Action(this, &CameraModelView::UpdateTexture);
    m_State = State::Stopped;
    m_FrameCount = 0;
    OnStopped();
}

void CameraModelView::OnRawDataUpdate(const FrameRawData&) {}

void CameraModelView::OnStopped() {}

void CameraModelView::UpdateTexture() {
    // Without the HasFrame test, GetFrame would hand out the previous record again and it would be
    // counted twice.
    if (!m_NativeCameraProxy || !m_NativeCameraProxy->HasFrame() || m_State != State::Playing) return;
    const FrameRawData& frame = m_NativeCameraProxy->GetFrame();
    if (frame.data.empty()) {
        ZVDebugger::Error("[CameraModelView] Get camera raw data faild...");
        return;
    }
    ++m_FrameCount;
    OnRawDataUpdate(frame);
}

}  // namespace dirudu
