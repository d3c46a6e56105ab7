#include "sdk/core/camera/NativeCameraProxy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "foundation/tests/support/LogCapture.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/camera/CameraModelView.h"
#include "sdk/core/camera/CameraProxyFactory.h"

namespace dirudu {
namespace {

using engine::LogType;

// A camera that records the calls made of it.
class RecordingProvider : public ICameraDataProvider {
public:
    std::vector<std::string> Calls;

    bool Create() override { return Record("Create"); }
    bool GetRawData(std::uint64_t, int, const void*&, int&) override { return Record("GetRawData"); }
    NativeResolution GetResolution(std::uint64_t, int) override { return {4, 2}; }
    std::uint64_t GetHMDTimeNanos(std::uint64_t, int) override { return 0; }
    std::uint32_t GetExposureTime(std::uint64_t, int) override { return 0; }
    std::uint32_t GetGain(std::uint64_t, int) override { return 0; }
    bool SetCaptureCallback(CameraImageCallback, std::uint64_t) override { return Record("SetCaptureCallback"); }
    bool SetImageFormat(CameraImageFormat) override { return Record("SetImageFormat"); }
    bool StartCapture() override { return Record("StartCapture"); }
    bool StopCapture() override { return Record("StopCapture"); }
    bool DestroyImage(std::uint64_t) override { return Record("DestroyImage"); }
    bool Release() override { return Record("Release"); }

private:
    bool Record(const char* call) {
        Calls.emplace_back(call);
        return true;
    }
};

// A view that records the frames it was handed.
class RecordingView : public CameraModelView {
public:
    std::vector<std::vector<std::uint8_t>> Frames;
    int Stopped = 0;

protected:
    void OnRawDataUpdate(const FrameRawData& frame) override { Frames.push_back(frame.data); }
    void OnStopped() override { ++Stopped; }
};

class NativeCameraProxyTest : public ::testing::Test {
protected:
    void SetUp() override {
        DIRoraveUpdater::Initialize();
        ZVDebugger::SetLogLevel(LogLevel::Info);
        m_Proxy = std::make_shared<NativeCameraProxy>(m_Provider);
        m_Left.SetNativeCameraProxy(m_Proxy);
        m_Right.SetNativeCameraProxy(m_Proxy);
    }
    void TearDown() override {
        ZVDebugger::SetLogLevel(LogLevel::Warning);
        CameraProxyFactory::Clear();
    }
    // A capture of the given bytes, as the library's thread queues it.
    void Capture(std::vector<std::uint8_t> bytes, std::uint64_t time = 1) {
        m_Proxy->QueueFrame(bytes.data(), static_cast<int>(bytes.size()), time);
    }

    engine::Host m_Host;
    testing::LogCapture m_Log;
    std::shared_ptr<RecordingProvider> m_Provider = std::make_shared<RecordingProvider>();
    std::shared_ptr<NativeCameraProxy> m_Proxy;
    RecordingView m_Left;
    RecordingView m_Right;
};

TEST_F(NativeCameraProxyTest, MakeSafeCopiesOnlyARealImage) {
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    struct Case {
        const void* Pointer;
        int Size;
        bool Accepted;
    };
    for (const Case& c : {Case{bytes.data(), 3, true}, Case{nullptr, 3, false}, Case{bytes.data(), 0, false},
                          Case{bytes.data(), -1, false}}) {
        FrameRawData frame;
        frame.gain = 7;
        EXPECT_EQ(FrameRawData::MakeSafe(c.Pointer, c.Size, 42, frame), c.Accepted) << c.Size;
        if (c.Accepted) {
            EXPECT_EQ(frame.data, bytes);
            EXPECT_EQ(frame.timeStamp, 42u);
            EXPECT_EQ(frame.gain, 0u);
            EXPECT_EQ(frame.nativeTexturePtr, bytes.data());
            EXPECT_EQ(frame.ToString(), "timestamp :42 data size:3");
        }
    }
}

TEST_F(NativeCameraProxyTest, ViewsOfOneProxyGetTheSameFrameOncePerEngineFrame) {
    m_Left.Play();
    m_Right.Play();
    Capture({1});
    Capture({2});
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Left.Frames, (std::vector<std::vector<std::uint8_t>>{{1}}));
    EXPECT_EQ(m_Right.Frames, m_Left.Frames);
    EXPECT_TRUE(m_Left.DidUpdateThisFrame()) << "a frame was taken in this frame";
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Right.Frames, (std::vector<std::vector<std::uint8_t>>{{1}, {2}}));
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Left.FrameCount(), 2) << "nothing new: nothing shown";
    EXPECT_FALSE(m_Left.DidUpdateThisFrame());
}

TEST_F(NativeCameraProxyTest, TheShownFrameReturnsToThePoolOnlyWhenANewerReplacesIt) {
    m_Left.Play();
    Capture({1, 1});
    const int pooledBefore = m_Proxy->PooledFrameCount();
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Proxy->PooledFrameCount(), pooledBefore) << "the frame on show is not the pool's";
    Capture({2, 2});
    EXPECT_EQ(m_Proxy->PooledFrameCount(), pooledBefore - 1);
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Proxy->PooledFrameCount(), pooledBefore) << "the frame replaced went back";
    EXPECT_EQ(m_Proxy->GetFrame().data, (std::vector<std::uint8_t>{2, 2}));
}

TEST_F(NativeCameraProxyTest, TheQueueKeepsTheNewestFiveAndRecyclesTheRest) {
    m_Left.Play();
    for (std::uint8_t i = 1; i <= 7; ++i) Capture({i});
    EXPECT_EQ(m_Proxy->QueuedFrameCount(), 5);
    m_Host.RunFrames(1);
    EXPECT_EQ(m_Left.Frames.front(), std::vector<std::uint8_t>{3}) << "the two oldest were dropped";
    for (int i = 0; i < 20; ++i) Capture({9});
    EXPECT_EQ(m_Proxy->QueuedFrameCount(), 5);
    EXPECT_EQ(m_Proxy->PooledFrameCount() + m_Proxy->QueuedFrameCount() + 1, FrameRawDataPool::InitCount)
        << "records are recycled, none made or lost";
}

TEST_F(NativeCameraProxyTest, TheCameraRunsWhileAnyViewPlaysOrPauses) {
    m_Left.Play();
    m_Right.Play();
    EXPECT_EQ(m_Provider->Calls, (std::vector<std::string>{"Create", "StartCapture"}));
    m_Left.Pause();
    Capture({5});
    m_Host.RunFrames(1);
    EXPECT_TRUE(m_Left.Frames.empty()) << "a paused view takes nothing";
    EXPECT_EQ(m_Right.Frames.size(), 1u);
    m_Right.Stop();
    EXPECT_EQ(m_Right.Stopped, 1);
    EXPECT_EQ(m_Right.FrameCount(), 0);
    EXPECT_TRUE(m_Proxy->IsCamPlaying()) << "the paused view keeps the camera";
    m_Left.Stop();
    EXPECT_FALSE(m_Proxy->IsCamPlaying());
    EXPECT_FALSE(m_Proxy->IsInitialized());
    EXPECT_EQ(m_Provider->Calls,
              (std::vector<std::string>{"Create", "StartCapture", "StopCapture", "Release"}));
    EXPECT_EQ(m_Log.Count(LogType::Log, "[Info][NativeCameraProxy] StopCapture begin."), 1);

    Capture({6});
    EXPECT_EQ(m_Log.Count(LogType::Error, "[Error]camera was not stopped properly, it still sending data."), 1);
    EXPECT_EQ(m_Proxy->QueuedFrameCount(), 0);
    m_Left.Play();
    EXPECT_EQ(m_Provider->Calls.back(), "StartCapture");
    EXPECT_EQ(m_Provider->Calls[m_Provider->Calls.size() - 2], "Create") << "initialised again";
    m_Left.Stop();
}

TEST_F(NativeCameraProxyTest, TheImageFormatIsSetOncePerInitialisationAndAnsweredByTheFirstView) {
    m_Proxy->SetImageFormat(CameraImageFormat::YUV_420_888);
    m_Proxy->SetImageFormat(CameraImageFormat::RGB_888);
    EXPECT_EQ(m_Provider->Calls, (std::vector<std::string>{"Create", "SetImageFormat"}));
    EXPECT_EQ(NativeCameraProxy::GetActiveCameraImageFormat("none"), CameraImageFormat::RGB_888);
    CameraProxyFactory::RegistCameraProxy("camera", m_Proxy);
    m_Left.ImageFormat = CameraImageFormat::YUV_420_888;
    m_Left.Play();
    EXPECT_EQ(NativeCameraProxy::GetActiveCameraImageFormat("camera"), CameraImageFormat::YUV_420_888);
    EXPECT_EQ(CameraProxyFactory::GetInstance("camera"), m_Proxy);
    m_Left.Stop();
}

TEST_F(NativeCameraProxyTest, AViewGoneWhilePlayingLeavesTheProxy) {
    {
        RecordingView view;
        view.SetNativeCameraProxy(m_Proxy);
        view.Play();
        EXPECT_EQ(m_Proxy->ActiveTextures().size(), 1u);
    }
    EXPECT_TRUE(m_Proxy->ActiveTextures().empty());
    EXPECT_FALSE(m_Proxy->IsCamPlaying()) << "it was the last view";
    Capture({1});
    m_Host.RunFrames(1);  // no update reaches the view that is gone
}

}  // namespace
}  // namespace dirudu
