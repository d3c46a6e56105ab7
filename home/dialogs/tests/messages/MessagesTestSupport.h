/*
 * Gives the push message tests a whole run of the home on one machine: a local HTTP server answers
 * the message request, and fakes write what the home was asked into one ordered log. A test writes
 * the history file it wants found, calls StartRun, loads the history through Controller, then
 * steps frames with Seconds, Until or AnsweredRequests before it checks anything. The server
 * handles requests on its own thread, so the answer and the recorded requests are shared under one
 * mutex.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/net/WebRequest.h"
#include "engine/tests/net/NetTestServer.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/LocalFilePersistence.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/messages/MessageBoxTemplates.h"
#include "home/dialogs/messages/PushMessageController.h"
#include "home/dialogs/messages/ShareMessageSide.h"
#include "home/frame/model/FrameRecommendJumpMessage.h"
#include "home/dialogs/HomeShellCalls.h"
#include "home/shell/LiveMediaCentre.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "phone/PhoneControl.h"
#include <DiruduSourceDir.h>

namespace dirudu::testing {

// One list of what the home was asked, in order: the menu calls and the frame module's jumps.
using CallLog = std::vector<std::string>;

class RecordingHomeCalls : public HomeShellCalls {
public:
    // The log is held by reference and must outlive this object, so TearDown unregisters the calls
    // before the fixture and its m_Calls go.
    explicit RecordingHomeCalls(CallLog& log) : m_Log(log) {}
    void HideMainMenu() override { m_Log.push_back("HideMainMenu"); }
    void ShowMainMenu() override { m_Log.push_back("ShowMainMenu"); }
    // The argument becomes part of the entry, so comparing two logs also compares the values
    // passed.
    void SetIgnoreMenuCommand(bool ignore) override { m_Log.push_back(ignore ? "IgnoreMenu" : "AcceptMenu"); }

private:
    CallLog& m_Log;
};

// The frame module's facade as the jumps reach it.
class JumpListener : public mvc::Mediator {
public:
    explicit JumpListener(CallLog& log) : mvc::Mediator("JumpListener"), m_Log(log) {}
    std::vector<std::string> ListNotificationInterests() const override { return {PushMessageController::JUMP_NOTIFICATION}; }
    void HandleNotification(const mvc::Notification& notification) override {
        using Body = std::pair<std::shared_ptr<FrameRecommendJumpMessage>, engine::Ref<engine::Transform>>;
        // any_cast needs exactly this pair type; a body of another type throws std::bad_any_cast
        // instead of being passed over.
        const Body body = std::any_cast<Body>(notification.Body());
        jumps.push_back(body.first);
        m_Log.push_back("Jump " + body.first->jumpUnionLink);
    }
    std::vector<std::shared_ptr<FrameRecommendJumpMessage>> jumps;

private:
    CallLog& m_Log;
};

// The media centre with or without its window root.
class FakeMediaCentre : public LiveMediaCentre {
public:
    explicit FakeMediaCentre(CallLog& log) : m_Log(log) {}
    bool root = false;
    void RegisterLiveInfoProxy() override {}
    bool HasMainView() const override { return false; }
    void CreateHiddenMainView() override {}
    bool OpenVodWindow(const std::string&) override { return false; }
    void CreateLiveProgramMainView() override {}
    void DeleteAllView() override { m_Log.push_back("DeleteAllView"); }
    bool HasParentOffsetObject() const override { return root; }
    // Clears root too, so HasParentOffsetObject answers false from here on and a test with several
    // passes has to set it again for each.
    void DestroyParentOffsetObject() override {
        m_Log.push_back("DestroyParentOffsetObject");
        root = false;
    }
    void SetOffsetObject(const engine::Ref<engine::SceneObject>&) override {}

private:
    CallLog& m_Log;
};

// The screen share's side, as a test sets it.
class FakeShareSide : public ShareMessageSide {
public:
    bool engine = false;
    bool ready = true;
    int readiness = 0;
    std::int64_t clock = 0;
    bool shareRead = true;
    bool HasChannelEngine() override { return engine; }
    // Counts every call, also those answered with false, so a test can tell that the checks went
    // on while the engine was not ready.
    bool SufficeConditions() override {
        ++readiness;
        return ready;
    }
    std::int64_t ServerTime() override { return clock; }
    bool GetShareReadState() override { return shareRead; }
    void ReadShareMsg() override { shareRead = true; }
};

// A host with the phone, the maker's message centre on 127.0.0.1 (answering what the test sets,
// the shipped first batch by default, and keeping each request's body), the dialog and inbox
// templates, and the home's calls written down.
class MessagesFixture : public SettingsFixture {
protected:
    struct Answer {
        int status = 200;
        std::string body;
    };

    void SetUp() override {
        SettingsFixture::SetUp();
        // The answer and the handler are in place before Start, so no request can arrive ahead of
        // them and no lock is needed yet.
        m_Answer = {200, FirstBatch()};
        m_Server.server().Post(PushMessageController::REQUEST_PATH,
                               [this](const httplib::Request& request, httplib::Response& response) {
                                   // This runs on the server's thread while the test's thread may
                                   // be in SetAnswer or Bodies. The lock covers the whole
                                   // exchange, so status and body come from the same answer.
                                   std::lock_guard lock(m_Mutex);
                                   m_Bodies.push_back(request.body);
                                   m_ContentTypes.push_back(request.get_header_value("Content-Type"));
                                   response.status = m_Answer.status;
                                   response.set_content(m_Answer.body, "application/json");
                               });
        m_Server.Start();
    }

    // The host after the test has written what the run finds.
    void StartRun() {
        Start(true);
        // The store sits in a folder of its own, apart from the "persistent" folder that holds the
        // history file.
        DataPersistence::SetPersistence(std::make_unique<LocalFilePersistence>((m_Folder / "store").string()));
        // SetUp has already started the server, so its address can be given to the settings here,
        // before they are first asked for below.
        Phone().Control().SetCompanionSetting("Domain", m_Server.Url(""));
        Phone().Control().SetCompanionSetting("VersionCode", "12");
        ASSERT_TRUE(SharedSettings::Instance());
        DialogTemplates::Register();
        MessageBoxTemplates::Register();
        HomeShellCalls::Register(std::make_shared<RecordingHomeCalls>(m_Calls));
        LiveMediaCentre::Register(m_Media);
        // A new listener for each run starts with no jumps. m_Calls and m_Media are carried over
        // from the run before.
        m_Jumps = std::make_shared<JumpListener>(m_Calls);
        FacadeRefer::FrameFacade()->RegisterMediator(m_Jumps);
    }

    void TearDown() override {
        // A test that ran several passes may have dropped its host already, and then there is no
        // facade left to clean up.
        if (m_Host) FacadeRefer::FrameFacade()->RemoveMediator(m_Jumps->MediatorName());
        HomeShellCalls::Register(nullptr);
        LiveMediaCentre::Register(nullptr);
        ShareMessageSide::Register(nullptr);
        m_Server.Stop();
        DataPersistence::SetPersistence(nullptr);
        SettingsFixture::TearDown();
    }

    static PushMessageController& Controller() { return PushMessageController::Instance(); }
    // Reads the bytes unchanged, so a file can be compared with the text written to it. A missing
    // file gives an empty string.
    static std::string ReadText(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string FirstBatch() const {
        return ReadText(std::filesystem::path(DIRUDU_SOURCE_DIR) / "data/services/messages/first_batch.json");
    }
    std::filesystem::path HistoryFile() const { return m_Folder / "persistent" / "PushMessage"; }
    void WriteHistory(const std::string& text) { WriteFile(HistoryFile(), text); }

    void SetAnswer(int status, std::string body) {
        std::lock_guard lock(m_Mutex);
        m_Answer = {status, std::move(body)};
    }
    // Returns a copy, since the server's thread may add to the list as soon as the lock is
    // released.
    std::vector<std::string> Bodies() {
        std::lock_guard lock(m_Mutex);
        return m_Bodies;
    }
    std::vector<std::string> ContentTypes() {
        std::lock_guard lock(m_Mutex);
        return m_ContentTypes;
    }

    // Frames until the condition holds, the network's thread given its turn between them.
    bool Until(const std::function<bool()>& condition) {
        // The limit is 20 s of real time, not of frames: without it a reply that does not come
        // would hang the test. A condition that already holds returns true without stepping a
        // frame.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Phone().Sync();
            Host().Step(1.0f / 60.0f);
            std::this_thread::yield();
        }
        return true;
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so 0.2 s gives 12 frames even if the product
        // falls just short of 12. No real time is waited for.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            Phone().Sync();
            Host().Step(1.0f / 60.0f);
        }
    }
    // Until the answer of the n-th request has been handled: the server has had the request and
    // the client's transfer has ended, then the frames that hand the answer over (the reply waits
    // a frame).
    bool AnsweredRequests(std::size_t count) {
        // Both halves are needed: the body is recorded while the transfer is still open, and the
        // unanswered count is also zero before the first request has begun.
        if (!Until([&] { return Bodies().size() >= count && engine::WebRequest::UnansweredCount() == 0; })) return false;
        Seconds(0.2f);
        return true;
    }

    engine::nettest::TestServer m_Server;
    // Guards m_Answer, m_Bodies and m_ContentTypes.
    std::mutex m_Mutex;
    Answer m_Answer;
    std::vector<std::string> m_Bodies;
    std::vector<std::string> m_ContentTypes;
    // Declared before m_Media, whose initialiser binds a reference to it; the reverse order of
    // destruction then keeps the log alive longer than the fake.
    CallLog m_Calls;
    std::shared_ptr<FakeMediaCentre> m_Media = std::make_shared<FakeMediaCentre>(m_Calls);
    std::shared_ptr<JumpListener> m_Jumps;
};

}  // namespace dirudu::testing
