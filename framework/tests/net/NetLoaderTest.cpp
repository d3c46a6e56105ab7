/*
 * Runs the loader against a local HTTP server and checks the network state tip in a scene of its
 * own. The fixture registers a text route and an image route before it starts the server, and the
 * tests then step the host until the loader's callbacks have fired. The callbacks write into the
 * test's locals, so each test waits for its answers before it looks at them. Failures are checked
 * twice, through the empty result and through the captured error log.
 */
#include "framework/net/NetLoader.h"
#include "framework/net/RecommendLinkNetworkStateTip.h"

#include <gtest/gtest.h>

#include "../http/HttpTestServer.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/render/Texture2D.h"
#include "foundation/tests/support/LogCapture.h"

namespace dirudu {
namespace {

class NetLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Server.server().Get("/data", [](const httplib::Request& request, httplib::Response& response) {
            // The answer echoes the request's Application header, so the text the loader delivers
            // also proves which header it sent.
            response.set_content("data for " + request.get_header_value("Application"), "text/plain");
        });
        // The image is encoded by the engine itself, so the 2 by 2 size is known and no image file
        // is needed. It is ready before the server starts to answer.
        engine::Ref<engine::Texture2D> source = engine::Object::New<engine::Texture2D>(2, 2);
        const auto png = source->EncodeToPNG();
        m_Png.assign(png.begin(), png.end());
        m_Server.server().Get("/cover.png", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(m_Png, "image/png");
        });
        m_Server.Start();
    }

    engine::Host m_Host;
    testing::LogCapture m_Log;
    httptest::TestServer m_Server;
    std::string m_Png;
};

TEST_F(NetLoaderTest, StringsComeWithTheServiceHeaderOrNothingAfterAnError) {
    engine::Ref<NetLoader> loader = NetLoader::Instance();
    ASSERT_TRUE(loader);
    std::vector<std::optional<std::string>> answers;
    loader->LoadStringWithHeader(m_Server.Url("/data"), [&](const std::optional<std::string>& text) {
        answers.push_back(text);
    });
    loader->LoadStringWithHeader(m_Server.Url("/none"), [&](const std::optional<std::string>& text) {
        answers.push_back(text);
    });
    ASSERT_TRUE(httptest::RunFramesUntil(m_Host, [&] { return answers.size() == 2; }));
    // Both requests are under way together and may finish in either order, so the answers are
    // searched rather than compared by position.
    const auto found = std::find(answers.begin(), answers.end(), std::optional<std::string>("data for dirudu-space"));
    EXPECT_NE(found, answers.end());
    EXPECT_NE(std::find(answers.begin(), answers.end(), std::nullopt), answers.end());
    EXPECT_EQ(m_Log.CountStartingWith(engine::LogType::Error, "[NetLoader] LoadStringWithHeader failed: "), 1);
}

TEST_F(NetLoaderTest, TexturesComeWithTheirUrl) {
    engine::Ref<NetLoader> loader = NetLoader::Instance();
    std::string gotUrl;
    engine::Ref<engine::Texture2D> texture;
    int calls = 0;
    loader->LoadTexture(m_Server.Url("/cover.png"), [&](const std::string& url, const engine::Ref<engine::Texture2D>& t) {
        gotUrl = url;
        texture = t;
        ++calls;
    });
    ASSERT_TRUE(httptest::RunFramesUntil(m_Host, [&] { return calls == 1; }));
    EXPECT_EQ(gotUrl, m_Server.Url("/cover.png"));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 2);

    bool failed = false;
    // The request itself succeeds here, but the body is plain text and not an image, so the
    // callback gets an empty texture and an error is logged.
    loader->LoadTexture(m_Server.Url("/data"), [&](const std::string&, const engine::Ref<engine::Texture2D>& t) {
        failed = !t;
    });
    ASSERT_TRUE(httptest::RunFramesUntil(m_Host, [&] { return failed; }));
    EXPECT_EQ(m_Log.CountStartingWith(engine::LogType::Error, "[NetLoader] LoadTexture failed: "), 1);
}

TEST(RecommendLinkNetworkStateTipTest, MarksFollowTheStateAndTheSpinnerTurns) {
    engine::Host host;
    auto tip = engine::SceneObject::Create("Tip")->AddComponent<RecommendLinkNetworkStateTip>();
    tip->notConnectedMark = engine::SceneObject::Create("NotConnected");
    tip->connectingMark = engine::SceneObject::Create("Connecting");
    using State = RecommendLinkNetworkStateTip::TipState;
    struct Case {
        State state;
        bool notConnected;
        bool connecting;
    };
    for (const Case& c : {Case{State::NotConnected, true, false}, Case{State::Connecting, false, true},
                          Case{State::Connected, false, false}}) {
        tip->SetState(c.state);
        EXPECT_EQ(tip->notConnectedMark->activeSelf(), c.notConnected);
        EXPECT_EQ(tip->connectingMark->activeSelf(), c.connecting);
    }
    tip->SetState(State::Connecting);
    // The value 7 matches none of the states tested above. The connecting mark is on beforehand,
    // so a fallback that hid the marks would show.
    tip->SetState(static_cast<State>(7));
    EXPECT_TRUE(tip->connectingMark->activeSelf()) << "an unknown state changes nothing";

    // Five steps of 0.1 s make 0.5 s, in which the mark turns 75 degrees, or 150 degrees a second.
    // Turning backward from 0 reads as 360 - 75 = 285.
    for (int i = 0; i < 5; ++i) host.Step(0.1f);
    const engine::Vector3 angles = tip->connectingMark->transform()->localEulerAngles();
    EXPECT_NEAR(angles.z, 360.0f - 75.0f, 0.01f) << "turns about its backward axis";
}

}  // namespace
}  // namespace dirudu
