#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "app/dirudu-stream-viewer/StreamViewer.h"
#include "app/dirudu-stream-viewer/ViewerVideoReceiver.h"
#include "engine/time/Time.h"
#include "sdk/capture/tests/CaptureFixture.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "sdk/extensions/streaming/NetworkSession.h"
#include "sdk/extensions/streaming/StreamingSettings.h"

namespace dirudu::testing {

// The capture pipeline on the simulated glasses with the main thread's queue, and the stream
// viewer on 127.0.0.1 with ports of its own once a test starts it; the session and the streaming
// settings are put back afterwards. Until runs frames of 1/60 s of the host's clock and a few real
// milliseconds each, so that the viewer's thread keeps pace.
class StreamViewerFixture : public CaptureFixture {
protected:
    void SetUp() override {
        CaptureFixture::SetUp();
        MainThreadDispather::Initialize();
    }
    void TearDown() override {
        NetworkSession::Close();
        m_Viewer.reset();
        StreamingSettings::Reset();
        CaptureFixture::TearDown();
    }

    // Starts the viewer and points the streaming settings' session and RTP ports at it, and the
    // glasses' server search too when asked.
    void StartViewer(bool searchFindsIt) {
        StreamViewerOptions options;
        options.host = "127.0.0.1";
        options.discoveryPort = 0;
        options.sessionPort = 0;
        options.rtpPort = 0;
        m_Viewer = std::make_unique<StreamViewer>(options);
        ASSERT_TRUE(m_Viewer->Start());
        if (searchFindsIt) StreamingSettings::SetBroadcastTarget("127.0.0.1", m_Viewer->DiscoveryPort());
        StreamingSettings::SetSessionPort(m_Viewer->SessionPort());
        StreamingSettings::SetRtpPort(m_Viewer->Video()->RtpPort());
    }

    void Frame() {
        Host.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Frames until done holds; false when the seconds of the host's clock ran out first.
    bool Until(const std::function<bool()>& done, float seconds = 20.0f) {
        const float until = engine::Time::time() + seconds;
        while (!done()) {
            if (engine::Time::time() > until) return false;
            Frame();
        }
        return true;
    }

    std::unique_ptr<StreamViewer> m_Viewer;
};

}  // namespace dirudu::testing
