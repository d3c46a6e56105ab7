/*
 * Drives the app list request and the photon connection button inside a test host and judges them
 * mostly by the lines they log. Requests go to local servers on this machine, whose handlers give
 * the prepared answers. The fixture gathers log messages from SetUp on, and the tests run frames
 * until an expected line turns up. A handler has to be registered and the address replaced before
 * the first frame runs, since the component sends its request from there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/dirudu-services/RoomServer.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/observer/PhotonConnection.h"
#include "apps/share/observer/ThirdObserverCommands.h"
#include "devtools/diagnostics/TestPhoton.h"
#include "devtools/diagnostics/TestRURirAppsPull.h"
#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/imgui/GUI.h"
#include "engine/tests/net/NetTestServer.h"
#include "home/icons/rurir/RURirAppInfoProxy.h"

namespace dirudu {
namespace {

class ServiceDiagnosticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Token = engine::Application::logMessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, engine::LogType) { m_Log.push_back(message); });
    }
    // The subscribed lambda writes through this into m_Log, so it has to be gone before the
    // fixture's members are destroyed.
    void TearDown() override { engine::Application::logMessageReceived().Unsubscribe(m_Token); }
    // Matches a part of a line, in whatever was logged since SetUp or the last clear of m_Log.
    bool Logged(const std::string& text) const {
        for (const std::string& line : m_Log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // The list request of a new component against the test server, run until it was answered.
    void Pull() {
        m_Server.Start();
        const auto pull = engine::SceneObject::Create("Pull")->AddComponent<TestRURirAppsPull>();
        const std::string prefix = "http://127.0.0.1:8080";
        // rfind with position 0 can match at the start alone, so this is a starts-with test: the
        // component's own address must begin with the default host, path and list query before it
        // is replaced.
        ASSERT_EQ(pull->url.rfind(prefix + RURirAppInfoProxy::URL_REQ_PATH + TestRURirAppsPull::LAB_LIST_QUERY, 0), 0u) << pull->url;
        pull->url = m_Server.Url(RURirAppInfoProxy::URL_REQ_PATH) + TestRURirAppsPull::LAB_LIST_QUERY;
        // The awaited text stops before the result's value, so a failed request ends the wait as
        // well as a successful one.
        ASSERT_TRUE(engine::nettest::RunFramesUntil(m_Host, [this] { return Logged("OnReqFinished : isSuccess="); }));
        // One hit means the component asked once and did not repeat the request while the frames
        // ran.
        EXPECT_EQ(m_Server.Hits(RURirAppInfoProxy::URL_REQ_PATH), 1);
    }

    engine::Host m_Host;
    engine::nettest::TestServer m_Server;
    engine::EventToken m_Token = 0;
    std::vector<std::string> m_Log;
};

TEST_F(ServiceDiagnosticsTest, AListPageIsLoggedAppByApp) {
    m_Server.server().Get(RURirAppInfoProxy::URL_REQ_PATH, [](const httplib::Request& request, httplib::Response& response) {
        EXPECT_EQ(request.get_param_value("pageSize"), "10");
        EXPECT_EQ(request.get_param_value("appType"), "1");
        const nlohmann::json page = {{"code", 0},
                                     {"success", true},
                                     {"data", {{"total", 2}, {"data", {{{"id", "7"}, {"name", "Garden"}}, {{"id", "9"}, {"name", "Orbit"}}}}}}};
        response.set_content(page.dump(), "application/json");
    });
    Pull();
    EXPECT_TRUE(Logged("Apps : 0, True"));
    EXPECT_TRUE(Logged("App : 7, Garden"));
    EXPECT_TRUE(Logged("App : 9, Orbit"));
}

TEST_F(ServiceDiagnosticsTest, AFailedOrUnreadableAnswerIsLoggedAndNothingIsRead) {
    struct Case {
        int status;
        const char* body;
        const char* logged;
    };
    // Static, so the handler can read it without a capture; one registered handler thus serves
    // both cases, each set before its request goes out.
    static Case current;
    m_Server.server().Get(RURirAppInfoProxy::URL_REQ_PATH, [](const httplib::Request&, httplib::Response& response) {
        response.status = current.status;
        response.set_content(current.body, "text/plain");
    });
    m_Server.Start();
    // The first body would parse well, so the status 500 alone must keep it from being read; the
    // second comes with status 200 and fails on its text.
    for (const Case& c : {Case{500, "{\"code\":0,\"success\":true}", "the request failed, nothing to read"},
                          Case{200, "<html>maintenance</html>", "unreadable answer"}}) {
        current = c;
        // Without this the second round's wait would end at once on the first round's
        // OnReqFinished line.
        m_Log.clear();
        const auto pull = engine::SceneObject::Create("Pull")->AddComponent<TestRURirAppsPull>();
        pull->url = m_Server.Url(RURirAppInfoProxy::URL_REQ_PATH) + TestRURirAppsPull::LAB_LIST_QUERY;
        ASSERT_TRUE(engine::nettest::RunFramesUntil(m_Host, [this] { return Logged("OnReqFinished : isSuccess="); }));
        EXPECT_TRUE(Logged(c.logged)) << c.status;
        EXPECT_FALSE(Logged("Apps : ")) << c.status;
        engine::Object::DestroyImmediate(pull->sceneObject());
    }
}

TEST_F(ServiceDiagnosticsTest, EncodeWritesTwoApplicationsWithTheirIcon) {
    const auto pull = engine::SceneObject::Create("Pull")->AddComponent<TestRURirAppsPull>();
    const nlohmann::json written = nlohmann::json::parse(pull->Encode());
    EXPECT_EQ(written["data"]["total"], 2);
    ASSERT_EQ(written["data"]["data"].size(), 2u);
    EXPECT_EQ(written["data"]["data"][0]["id"], "1");
    EXPECT_EQ(written["data"]["data"][1]["id"], "2");
    // Ids count from 1 and icons from 0, so the second application has id 2 and Icon1.
    EXPECT_EQ(written["data"]["data"][1]["appIcon"], "Icon1");
    EXPECT_TRUE(Logged("\"appIcon\":\"Icon1\""));
}

TEST_F(ServiceDiagnosticsTest, TheConnectButtonConnectsTheRoomLinkAndDestroyingReleasesIt) {
    constexpr std::int64_t kImAppId = 1400000001;
    constexpr const char* kRoomAppId = "6f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f9";
    ServiceSigner signer("room diagnostics");
    RoomServer rooms(signer, kImAppId, kRoomAppId);
    ASSERT_TRUE(rooms.Start(0));
    // The port is known once the server has started on port 0, and the room service must be named
    // before the button is pressed.
    observer::CreateRoomCommand::SetRoomService(kRoomAppId, "127.0.0.1:" + std::to_string(rooms.GetPort()));
    AgoraEngine::LoginUserId = "wearer";

    const auto test = engine::SceneObject::Create("TestPhoton")->AddComponent<TestPhoton>();
    m_Host.RunFrames(2);
    ASSERT_NE(test->Connection(), nullptr);
    EXPECT_FALSE(test->Connection()->IsServiceRunning()) << "made, not connected";
    const engine::GUI::Element& button = engine::GUI::drawList().at(0);
    EXPECT_EQ(button.text, "Connect");
    // Five units in from the rectangle's corner, so the click lands inside the button.
    engine::GUI::Click({button.rect.x + 5, button.rect.y + 5});
    // Without a messaging login there is no signature, and the room service refuses the link.
    ASSERT_TRUE(engine::nettest::RunFramesUntil(m_Host, [this] { return Logged("[TestPhoton] Connect: False"); }));
    // Holding a share keeps the connection alive past its component, so its state can still be
    // asked after the destruction.
    const std::shared_ptr<observer::PhotonConnection> connection = test->Connection();
    engine::Object::DestroyImmediate(test->sceneObject());
    EXPECT_FALSE(connection->IsServiceRunning());
}

}  // namespace
}  // namespace dirudu
