/*
 * Covers the settings page and the viewer component that acts on it. ObserverConfigView loads its
 * configuration from a file, stores changes made in its address field and debug switch, and passes
 * them to its listeners; ObserverViewer takes a configuration, looks for the server and streams
 * through a capture. The file at ConfigPath links one page to the next, so tests write, delete or
 * read it directly. A page needs one frame after it is built before its configuration is loaded,
 * and listeners that want that first configuration must be added before the frame.
 */
#include "sdk/extensions/streaming/observer/ObserverViewer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/dirudu-stream-viewer/StreamViewer.h"
#include "app/dirudu-stream-viewer/ViewerVideoReceiver.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "sdk/capture/tests/CaptureFixture.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "sdk/extensions/streaming/NetworkSession.h"
#include "sdk/extensions/streaming/StreamingSettings.h"
#include "sdk/extensions/streaming/observer/ObserverConfigView.h"
#include "sdk/extensions/streaming/observer/ObserverViewFrameCaptureContext.h"
#include "sdk/extensions/streaming/observer/ZVObserverViewBehaviour.h"
#include "sdk/extensions/streaming/observer/ZVObserverViewCapture.h"
#include "sdk/extensions/tests/support/StreamViewerFixture.h"

namespace dirudu::testing {
namespace {

using engine::Ref;
using engine::SceneObject;

class ObserverViewerTest : public StreamViewerFixture {
protected:
    void SetUp() override {
        StreamViewerFixture::SetUp();
        ZVObserverViewBehaviour::RegisterTemplates();
    }
    // A test can end with its observer still streaming, so these objects are destroyed before the
    // viewer and the host they work with.
    void TearDown() override {
        for (Ref<ObserverViewer> viewer : engine::Object::FindObjectsOfType<ObserverViewer>(true))
            engine::Object::DestroyImmediate(viewer->sceneObject());
        StreamViewerFixture::TearDown();
    }
    // The settings page with its address field and debug switch.
    Ref<ObserverConfigView> ConfigPage() {
        Ref<SceneObject> object = SceneObject::Create("ConfigView");
        Ref<ObserverConfigView> page = object->AddComponent<ObserverConfigView>();
        Ref<SceneObject> root = SceneObject::Create("Root", object->transform());
        page->m_Root = root->transform();
        page->m_IPField = SceneObject::Create("Address", root->transform())->AddComponent<engine::InputField>();
        page->m_UseDebug = SceneObject::Create("Debug", root->transform())->AddComponent<engine::Toggle>();
        return page;
    }
    static std::string FileText() {
        std::ifstream in(ObserverConfigView::ConfigPath(), std::ios::binary);
        // The marker keeps a missing file apart from an empty one, which would give an empty
        // string.
        if (!in) return "(none)";
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(ObserverViewerTest, ThreeQuickHomePressesToggleThePageAndThreeMoreRightAfterDoNothing) {
    Ref<ObserverConfigView> page = ConfigPage();
    Host.RunFrames(1);
    EXPECT_FALSE(page->IsShown());
    // One press a frame: 1/60 s apart.
    auto quickPresses = [&](int count) {
        for (int i = 0; i < count; ++i) {
            page->OnHomeButtonClick();
            Host.RunFrames(1);
        }
    };
    // The third press makes the count three and toggles the page. The three presses after it count
    // four, five and six, and as the toggle happens at exactly three, nothing changes.
    quickPresses(3);
    EXPECT_TRUE(page->IsShown());
    quickPresses(3);
    EXPECT_TRUE(page->IsShown()) << "the count runs on past three";
    Host.Step(0.25f);
    quickPresses(1);  // a slow press only resets the count
    EXPECT_TRUE(page->IsShown());
    // The slow press left the count at zero, so these make one, two, three and hide the page
    // again.
    quickPresses(3);
    EXPECT_FALSE(page->IsShown());
    Host.Step(0.25f);
    quickPresses(1);
    // The first of these follows the press above by one frame and counts as one. The other two
    // come 0.21 s after their predecessors, which is too slow, so they put the count back to zero.
    for (int i = 0; i < 3; ++i) {
        page->OnHomeButtonClick();
        Host.Step(0.21f);
    }
    EXPECT_FALSE(page->IsShown()) << "presses 0.21 s apart never reach three";
}

TEST_F(ObserverViewerTest, OnlyANewAddressOrSwitchValueIsStoredAndHandedOn) {
    Ref<ObserverConfigView> page = ConfigPage();
    std::vector<std::string> handed;
    page->OnConfigrationChanged.push_back([&handed](ObserverViewConfig config) { handed.push_back(config.serverIP); });
    Host.RunFrames(1);
    // The listener was added before the first frame, so it also receives the configuration loaded
    // at the start. Loading the defaults does not create the file, as the next line shows.
    EXPECT_EQ(handed, std::vector<std::string>{ObserverConfigView::DefaultServerIP}) << "loaded without a file";
    EXPECT_EQ(FileText(), "(none)");

    page->m_IPField->SetText("10.0.0.7");
    // The text is compared whole, so the order of the keys and the form of the numbers (0.0, not
    // 0) are part of what is checked. No frame is run in between: the file is written within
    // SetText.
    EXPECT_EQ(FileText(), R"({"offset":{"x":0.0,"y":0.0,"z":0.0},"serverIP":"10.0.0.7","useDebugUI":false})");
    // With the file deleted, any write would bring it back, so its absence shows that equal values
    // are skipped.
    std::filesystem::remove(ObserverConfigView::ConfigPath());
    page->m_IPField->SetText("10.0.0.7");
    page->m_UseDebug->SetIsOn(false);
    EXPECT_EQ(FileText(), "(none)") << "the same values again write nothing";
    page->m_UseDebug->SetIsOn(true);
    EXPECT_NE(FileText().find(R"("useDebugUI":true)"), std::string::npos);
    // The three are the load, the new address and the switch turned on; the two repeated values
    // added none.
    EXPECT_EQ(handed.size(), 3u);

    // The next start reads the file back.
    engine::Object::DestroyImmediate(page->sceneObject());
    Ref<ObserverConfigView> again = ConfigPage();
    Host.RunFrames(1);
    EXPECT_EQ(again->CurrentConfig().serverIP, "10.0.0.7");
    EXPECT_TRUE(again->m_UseDebug->isOn());
}

TEST_F(ObserverViewerTest, TheFirstConfigurationFindsTheViewerAndStreamsWithoutTheExcludedLayer) {
    ASSERT_NO_FATAL_FAILURE(StartViewer(true));
    {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the page loads it.
        std::ofstream(ObserverConfigView::ConfigPath()) << R"({"serverIP":"10.9.9.9","useDebugUI":true,"offset":{"x":0.5,"y":0,"z":-1}})";
    }

    Ref<ObserverConfigView> page = ConfigPage();
    Ref<SceneObject> viewerObject = SceneObject::Create("ObserverViewer");
    // The object stays inactive while the mask is set, so the component already has its settings
    // when it wakes on activation.
    viewerObject->SetActive(false);
    Ref<ObserverViewer> observer = viewerObject->AddComponent<ObserverViewer>();
    observer->maskType = MaskTypeEnum::Exclusive;
    observer->mask = 1 << 5;
    viewerObject->SetActive(true);
    EXPECT_EQ(observer->currentViewState(), ObserverViewer::ViewState::Initialized);

    ASSERT_TRUE(Until([&] { return observer->currentViewState() == ObserverViewer::ViewState::Playing; }));
    EXPECT_EQ(observer->CurrentConfig().serverIP, "127.0.0.1") << "the found address replaces the typed one";
    ZVObserverViewBehaviour* rig = observer->ObserverCapture()->GetContext()->GetBehaviour().Get();
    ASSERT_TRUE(rig);
    // Exclusive takes the layers of the mask away: bit 5 is clear, and putting it back gives all
    // bits set.
    EXPECT_EQ(rig->CaptureCamera->cullingMask() & (1 << 5), 0);
    EXPECT_EQ(rig->CaptureCamera->cullingMask() | (1 << 5), ~0) << "every other layer is drawn";
    EXPECT_TRUE(rig->m_DebugInfo->activeSelf());
    ASSERT_TRUE(Until([&] { return m_Viewer->Video()->FramesDecoded() >= 3; }));

    observer->UpdateObserverViewPose(engine::Pose(engine::Vector3(1.0f, 2.0f, 3.0f), engine::Quaternion::identity));
    // The file's offset (0.5, 0, -1) is added to the pose: 1 + 0.5, 2 + 0 and 3 - 1. The rotation
    // is identity, so this does not show how a turned pose would treat the offset.
    EXPECT_EQ(rig->m_CameraRoot->position(), engine::Vector3(1.5f, 2.0f, 2.0f));

    // While playing a change only switches the debug panel.
    page->m_UseDebug->SetIsOn(false);
    EXPECT_FALSE(rig->m_DebugInfo->activeSelf());
    EXPECT_EQ(observer->currentViewState(), ObserverViewer::ViewState::Playing);

    observer->StopVideoCapture();
    EXPECT_EQ(observer->currentViewState(), ObserverViewer::ViewState::Stopped);
    // Stopping is allowed once. The second call changes nothing but logs the warning, and a count
    // of one shows that the first call logged none.
    observer->StopVideoCapture();
    EXPECT_EQ(Logs.Count(engine::LogType::Warning,
                         "[Warning][ObserverViewer] StopVideoCapture faild : Current view state is in illegal status."),
              1);
}

}  // namespace
}  // namespace dirudu::testing
