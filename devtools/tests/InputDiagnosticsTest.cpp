/*
 * These tests drive the input diagnostics components through an engine host that is stepped by
 * hand. Each one builds its component in a small scene, queues touches or mouse input or sets
 * fields, and calls Frame so the component can react. Results are read from recorded calls,
 * changed transforms, or log lines gathered by the fixture. Queued input has no visible result
 * until the next Frame, so queue, step and check must stay in that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "android/ScreenTouch2.h"
#include "devtools/diagnostics/ControllXYZTest.h"
#include "devtools/diagnostics/RaycastPolygonDemo.h"
#include "devtools/diagnostics/ServiceTest.h"
#include "devtools/diagnostics/TempInput.h"
#include "devtools/diagnostics/TestInputField.h"
#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/controls/InputField.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {
namespace {

// A window surface that records what it was sent.
class RecordingSurface : public ScreenTouch2 {
public:
    std::vector<std::string> calls;
    void touch(const engine::Vector3&, bool move) override { calls.push_back(move ? "move" : "touch"); }
    void touchUp() override { calls.push_back("up"); }
};

// Keeps a running total rather than a flag, so a test can tell a repeated click from a single one.
class CountingItem : public ARInteractiveItem {
public:
    int clicks = 0;
    bool Click() override {
        ++clicks;
        return true;
    }
};

// A main camera at the origin looking along z, and a 1 m box 2 m ahead.
class InputDiagnosticsTest : public ::testing::Test {
protected:
    // The tracker gets its anchor and camera before the session manager is given it. The target's
    // box is centred at z = 2, so its near face lies at z = 1.5 on the camera's axis.
    void SetUp() override {
        auto rig = engine::SceneObject::Create("Rig");
        auto tracker = rig->AddComponent<ZVHMDPoseTracker>();
        tracker->centerAnchor = rig->transform();
        tracker->leftCamera = engine::SceneObject::Create("LeftCamera", rig->transform())->AddComponent<engine::Camera>();
        ZVSessionManager::Instance().SetHMDPoseTracker(tracker);
        m_Target = engine::SceneObject::Create("Target");
        m_Target->transform()->SetPosition({0, 0, 2});
        m_Target->AddComponent<engine::BoxCollider>();
        m_Token = engine::Application::logMessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, engine::LogType) { m_Log.push_back(message); });
    }
    // The log handler captures this, so it must be unsubscribed before the fixture dies. The
    // session manager is reached through a static Instance and outlives the test, hence the
    // tracker is cleared too.
    void TearDown() override {
        engine::Application::logMessageReceived().Unsubscribe(m_Token);
        ZVSessionManager::Instance().SetHMDPoseTracker({});
    }
    // Matches a whole message, not a part of one: "Target" is not found in a longer line that
    // contains it.
    bool Logged(const std::string& text) const {
        for (const std::string& line : m_Log)
            if (line == text) return true;
        return false;
    }
    void Frame() { m_Host.Step(1.0f / 60.0f); }
    float CentreX() const { return engine::Screen::width() / 2.0f; }
    float CentreY() const { return engine::Screen::height() / 2.0f; }

    // Declared first, so it is built before the other members and destroyed after them; the
    // reference to the target is dropped while the host still exists.
    engine::Host m_Host;
    engine::Ref<engine::SceneObject> m_Target;
    engine::EventToken m_Token = 0;
    std::vector<std::string> m_Log;
};

TEST_F(InputDiagnosticsTest, AWindowIsReleasedOneFrameAfterTheFingerLeavesIt) {
    const auto surface = m_Target->AddComponent<RecordingSurface>();
    const auto test = engine::SceneObject::Create("ServiceTest")->AddComponent<ServiceTest>();
    engine::Input::QueueTouch(0, true, CentreX(), CentreY());
    Frame();
    EXPECT_EQ(surface->calls, (std::vector<std::string>{"touch"}));
    EXPECT_EQ(test->lastScreenTouch.Get(), surface.Get());
    Frame();
    EXPECT_EQ(surface->calls, (std::vector<std::string>{"touch", "touch"})) << "touched while held on it";
    // The finger moves off the window: that frame sends nothing, the next releases, once.
    engine::Input::QueueTouch(0, true, 5, 5);
    Frame();
    EXPECT_EQ(surface->calls.size(), 2u);
    Frame();
    EXPECT_EQ(surface->calls, (std::vector<std::string>{"touch", "touch", "up"}));
    // The finger lifts only after the release was already sent, so two more frames would show a
    // second "up" if the lift sent one.
    engine::Input::QueueTouch(0, false, 5, 5);
    Frame();
    Frame();
    EXPECT_EQ(surface->calls.size(), 3u) << "one release";
    EXPECT_FALSE(test->lastScreenTouch);
}

TEST_F(InputDiagnosticsTest, ALeftClickOnAnItemClicksItAndAMissClicksNothing) {
    const auto item = m_Target->AddComponent<CountingItem>();
    engine::SceneObject::Create("TempInput")->AddComponent<TempInput>();
    struct Case {
        float x, y;
        int clicks;
    };
    // The item is shared by both cases and its count is never reset, so the miss also expects 1:
    // the total left by the hit before it.
    for (const Case& c : {Case{CentreX(), CentreY(), 1}, Case{3, 3, 1}}) {
        m_Log.clear();
        engine::Input::QueueMousePosition(c.x, c.y);
        engine::Input::QueueMouseButton(0, true);
        Frame();
        // The button has to go up again, or the second case would have no new press.
        engine::Input::QueueMouseButton(0, false);
        Frame();
        EXPECT_EQ(item->clicks, c.clicks);
        EXPECT_TRUE(Logged("Left"));
        // CentreX() returns the same value that was stored in the case, so the exact float
        // comparison picks out the hit case; the miss has x = 3.
        EXPECT_EQ(Logged("Target"), c.x == CentreX()) << "the hit object's name";
    }
}

TEST_F(InputDiagnosticsTest, ARayAtASquareHitsItAndOneBesideItMisses) {
    struct Case {
        engine::Vector3 from;
        bool hit;
    };
    // The ray transforms are moved but never turned. The square spans -0.5 to 0.5 in x and y at z
    // = 3, so a start at (0.4, -0.4) is just inside it and one at x = 2 is 1.5 m past its edge.
    for (const Case& c : {Case{{0, 0, 0}, true}, Case{{0.4f, -0.4f, 0}, true}, Case{{2, 0, 0}, false}}) {
        m_Log.clear();
        const auto demo = engine::SceneObject::Create("Demo")->AddComponent<RaycastPolygonDemo>();
        demo->ray = engine::SceneObject::Create("Ray")->transform();
        demo->ray->SetPosition(c.from);
        // The corners are listed in order around the outline; swapping two neighbours would make
        // the edges cross.
        for (const engine::Vector3& corner : {engine::Vector3(-0.5f, -0.5f, 3), engine::Vector3(0.5f, -0.5f, 3),
                                              engine::Vector3(0.5f, 0.5f, 3), engine::Vector3(-0.5f, 0.5f, 3)}) {
            auto point = engine::SceneObject::Create("Corner")->transform();
            point->SetPosition(corner);
            demo->polygon.push_back(point);
        }
        Frame();
        EXPECT_TRUE(Logged(std::string("[TestBehaviour] result = ") + (c.hit ? "True" : "False"))) << c.from.x;
    }
}

TEST_F(InputDiagnosticsTest, SubmittedTextIsLoggedAndTheScreenMovesByHand) {
    const auto field = m_Target->AddComponent<engine::InputField>();
    m_Target->AddComponent<TestInputField>();
    // Steps the new component once before the end-edit event is raised by hand below.
    Frame();
    field->SetText("hello");
    field->onEndEdit().Invoke("hello");
    EXPECT_TRUE(Logged("InputField submit hello"));

    const auto xyz = engine::SceneObject::Create("XYZ")->AddComponent<ControllXYZTest>();
    xyz->Target = m_Target->transform();
    // Height adds up over calls: from y = 0, two steps of 0.25 give 0.5. Scale is also added to
    // what is there, 1 + 0.5 = 1.5 on x, while z stays 1.
    xyz->SetHeight(0.25f);
    xyz->SetHeight(0.25f);
    xyz->SetScale(0.5f);
    xyz->SetRotation(30);
    EXPECT_FLOAT_EQ(m_Target->transform()->localPosition().y, 0.5f);
    EXPECT_FLOAT_EQ(m_Target->transform()->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(m_Target->transform()->localScale().z, 1.0f);
    EXPECT_NEAR(m_Target->transform()->localEulerAngles().x, 30.0f, 1e-3);
}

}  // namespace
}  // namespace dirudu
