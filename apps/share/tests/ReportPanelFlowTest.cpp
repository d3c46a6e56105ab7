// The report panel end to end on simulated glasses: screenshots of the view, their upload to the
// loopback store and the report to the loopback report service.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/dirudu-services/ObjectStorageRoute.h"
#include "app/dirudu-services/ShareReportRoute.h"
#include "apps/share/ScreenShareWebMediator.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/report/ReportPanelMeditor.h"
#include "apps/share/report/ReportPanelProxy.h"
#include "apps/share/report/ReportPanelUGUIView.h"
#include "apps/share/report/RiskControl.h"
#include "apps/share/report/ZVOSSConfig.h"
#include "apps/share/tests/ShareServicesFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/MessageDialog.h"
#include "mvc/Facade.h"
#include "sdk/capture/FrameCaptureContext.h"
#include "sdk/capture/ZVCaptureBehaviour.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/camera/CameraProxyFactory.h"
#include "zvapi/SimSensors.h"
#include "zvapi/Simulator.h"

namespace dirudu::sharetest {
namespace {

// Drives the report panel from opening to closing or submission and checks what reaches the store,
// the report service and the notice dialog. Set-up connects the facade with the loopback services;
// a test then opens the panel through the proxy, presses its buttons through the mediator and
// reads the results from the routes, the log and the current dialog. The glasses' clock is manual,
// so waits go through the frame helpers, which step clock, phone and host together. Settings and
// registrations are shared between tests, which is why tear-down clears the token, the text
// lookup, the capture contexts and the simulator.
class ReportPanelFlowTest : public ShareServicesFixture {
protected:
    void SetUp() override {
        ShareServicesFixture::SetUp();
        zvsim::SimulatorOptions glasses;
        glasses.profile = "Kestrel";
        glasses.clock = zvsim::ClockMode::Manual;
        // The simulator gets its profile before ZVDevice is reset and initialised, so the device
        // comes up against these glasses. A failed assertion in SetUp skips the test body, but
        // TearDown still runs and has to cope with empty pointers.
        ASSERT_TRUE(zvsim::Simulator::Instance().Reset(glasses));
        ZVDevice::Reset();
        ZVDevice::Init();
        // The screenshots' captures run on the SDK's updater, which an earlier test may have destroyed.
        DIRoraveUpdater::Initialize();
        ZVCaptureBehaviour::RegisterTemplates();
        DialogTemplates::Register();
        ReportPanelUGUIView::RegisterTemplate();
        // Keys come back unchanged, so a notice can be compared with a key such as
        // "share_report_submitted" whatever the language.
        LocalizedText::Register([](const std::string& key) { return key; });
        AgoraEngine::AccessToken = Phone().Account().Token();
        ZVOSSConfig::UploadPath = "/dirudu-test/korvi/report";
        // The loopback store and report service, kept where the test can read them.
        m_Storage = ObjectStorageRoute::Add(m_Http);
        m_Reports = ShareReportRoute::Add(m_Http);
        std::shared_ptr<mvc::Facade> facade = FacadeRefer::ScreenShareFacade();
        facade->RegisterMediator(std::make_shared<ScreenShareWebMediator>());
        RiskControl::Initialize(facade);
        // The proxy and the mediator are looked up by name, not created here, so the lookup has to
        // follow RiskControl::Initialize.
        m_Proxy = facade->RetrieveProxy<ReportPanelProxy>(ReportPanelProxy::NAME);
        m_Mediator = facade->RetrieveMediator<ReportPanelMeditor>(ReportPanelMeditor::NAME);
        ASSERT_TRUE(m_Proxy && m_Mediator);
    }
    void TearDown() override {
        // The fixture's own references go first, so that they do not keep the mediator and the
        // proxy alive once their core is removed.
        m_Mediator.reset();
        m_Proxy.reset();
        mvc::Facade::RemoveCore("ScreenShareModule");
        Frames(5);
        FrameCaptureContextFactory::DisposeAllContext();
        CameraProxyFactory::Clear();
        LocalizedText::Register(nullptr);
        AgoraEngine::AccessToken.clear();
        ZVDevice::Reset();
        zvsim::Simulator::Instance().Reset();
        ShareServicesFixture::TearDown();
    }
    // Frames with the glasses' clock moved on by a camera period each.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first and the sensors are waited for, so the phone and the host step
            // after the work the new time set off. The host advances 1/60 s a call: Frames(60) is
            // one second for it.
            zvsim::Simulator::Instance().AdvanceClock(34'000'000);
            zvsim::Simulator::Instance().sensors().WaitIdle();
            Phone().Sync();
            Host().Step(1.0f / 60.0f);
        }
    }
    // Frames until done; frames run while a web request is on its way (the upload, the report) do
    // not count against the bound, for a generous minute at most: a busy machine's transfers take
    // longer, not fewer frames.
    bool FramesUntil(const std::function<bool()>& done, int limit = 900) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        // The condition is tested before each frame and once more after the last one. Something
        // already true costs no frame, and a change made by the final frame still counts.
        for (int i = 0; i < limit;) {
            if (done()) return true;
            // Sampled before the frame, so the frame in which the answer arrives is free as well.
            // Past the deadline every frame counts again, which ends the loop even if a request is
            // never answered.
            const bool transferring =
                engine::WebRequest::UnansweredCount() > 0 && std::chrono::steady_clock::now() < deadline;
            Frames(1);
            if (!transferring) ++i;
        }
        return done();
    }
    engine::Ref<ReportPanelUGUIView> Open() {
        m_Proxy->Init();
        // The view alone is not enough: returning while the screenshot is still being taken would
        // let a test press a button in the middle of the capture. A function that returns a value
        // cannot use ASSERT, so the callers assert the view themselves.
        EXPECT_TRUE(FramesUntil([&] { return m_Mediator->UGUIView() && !m_Mediator->ScreenShot().isOnPhotoProcess(); }));
        return m_Mediator->UGUIView();
    }
    std::string Notice() {
        const engine::Ref<DialogContainer> container = DialogContainer::Instance();
        const engine::Ref<TimedMessageDialog> dialog = container ? container->GetCurrentDialog().As<TimedMessageDialog>() : nullptr;
        // An empty string stands for no container, no dialog to read or no message, so it also
        // serves to wait for a notice to disappear.
        return dialog && dialog->m_Message ? dialog->m_Message->text() : std::string();
    }

    std::shared_ptr<ObjectStorageRoute> m_Storage;
    std::shared_ptr<ShareReportRoute> m_Reports;
    std::shared_ptr<ReportPanelProxy> m_Proxy;
    std::shared_ptr<ReportPanelMeditor> m_Mediator;
};

TEST_F(ReportPanelFlowTest, ACancelledPanelSendsNothingAndASubmittedOneStoresBothPicturesAndTheReport) {
    engine::Ref<ReportPanelUGUIView> view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(m_Mediator->ScreenShot().PhotoModeStarts(), 1);
    m_Mediator->OnCloseBtnClick();
    // An upload that must not happen gives nothing to wait for, so a fixed second of host time
    // passes before the store and the log are checked.
    Frames(60);
    EXPECT_FALSE(m_Mediator->UGUIView());
    EXPECT_EQ(m_Storage->ObjectCount(), 0u) << "a cancelled report's screenshot is never sent";
    EXPECT_EQ(LinesWith("UploadCallback"), 0);

    view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(m_Mediator->ScreenShot().PhotoModeStarts(), 1) << "the next opening keeps photo mode";
    // Switched on in the order 3, 0, while the report below must read "illegal,fraud": toggle 0
    // comes first because of its place, not its click.
    view->optionsTgl[3]->SetIsOn(true);
    view->optionsTgl[0]->SetIsOn(true);
    view->additionalInput->SetText("a bad page");
    m_Mediator->OnCommitBtnClick();
    ASSERT_TRUE(FramesUntil([&] { return LinesWith("ReportRequestCallback") == 1; }));
    EXPECT_FALSE(m_Mediator->UGUIView());
    // The store was empty after the cancelled round, so both objects belong to this submission.
    EXPECT_EQ(m_Storage->ObjectCount(), 2u);
    const std::vector<nlohmann::json> reports = m_Reports->Reports();
    ASSERT_EQ(reports.size(), 1u);
    const nlohmann::json& report = reports[0]["report"];
    EXPECT_EQ(report["reportNums"], "illegal,fraud");
    EXPECT_EQ(report["reportDes"], "a bad page");
    const std::string images = report["images"];
    const std::size_t comma = images.find(',');
    ASSERT_NE(comma, std::string::npos);
    for (const std::string& path : {images.substr(0, comma), images.substr(comma + 1)}) {
        ASSERT_TRUE(path.starts_with("/dirudu-test/korvi/report/")) << path;
        // The store knows its objects by bare name: "/dirudu-test/korvi/report/x.png" is looked up
        // as "x.png".
        const std::optional<std::string> stored = m_Storage->Object(path.substr(std::string("/dirudu-test/korvi/report/").size()));
        ASSERT_TRUE(stored) << path;
        // A PNG file starts with the byte 0x89 followed by the letters PNG, hence the offset of 1.
        EXPECT_EQ(stored->substr(1, 3), "PNG");
    }
    EXPECT_TRUE(FramesUntil([&] { return Notice() == "share_report_submitted"; }, 60));
    EXPECT_FALSE(m_Mediator->ScreenShot().HasCapture() && m_Mediator->ScreenShot().isOnPhotoProcess());
}

TEST_F(ReportPanelFlowTest, AFailingReportServiceOrUploadShowsTheFailureNotice) {
    // The order matters: the first round breaks the report service, the second puts it back and
    // breaks the upload's credential instead.
    for (const bool uploadFails : {false, true}) {
        SCOPED_TRACE(uploadFails);
        RouteOptions account;
        account.RawToken = true;
        if (uploadFails) {
            // The newly added route takes over from the one answering 500, and its list starts
            // empty, so the count of one below belongs to this round.
            m_Reports = ShareReportRoute::Add(m_Http);
            // The reply says 200 but carries no credential, so the upload fails before any picture
            // is sent. The failure notice is then due although the report itself is accepted.
            m_Http.AddRoute(
                "GET", ObjectStorageRoute::kCredentialPath,
                [](const ServiceRequest&, ServiceResponse& response) { response.Body = R"({"code":200})"; }, account);
        } else {
            m_Http.AddRoute(
                "POST", ShareReportRoute::kPath,
                [](const ServiceRequest&, ServiceResponse& response) { response.Status = 500; }, account);
        }
        engine::Ref<ReportPanelUGUIView> view = Open();
        ASSERT_TRUE(view);
        view->optionsTgl[1]->SetIsOn(true);
        // Log lines pile up over the rounds, so the wait is for one more than were there before
        // the commit.
        const int before = LinesWith("ReportRequestCallback");
        m_Mediator->OnCommitBtnClick();
        ASSERT_TRUE(FramesUntil([&] { return LinesWith("ReportRequestCallback") == before + 1; }));
        EXPECT_TRUE(FramesUntil([&] { return Notice() == "share_report_failed"; }, 60));
        if (uploadFails) {
            ASSERT_EQ(m_Reports->Reports().size(), 1u) << "the report still goes, naming no picture";
            EXPECT_EQ(m_Reports->Reports()[0]["report"]["images"], "");
        }
        // Lets this round's notice go, or the next round could take it for its own.
        FramesUntil([&] { return Notice().empty(); }, 200);
    }
}

}  // namespace
}  // namespace dirudu::sharetest
