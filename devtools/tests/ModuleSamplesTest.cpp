/*
 * Loads the sample modules and judges them by the log lines they write and the mediators they
 * register. One test goes through the diagnostic scene and checks the order of the messages and
 * that a second load is refused. The other loads the module directly, without the scene's objects,
 * and expects the message to be sent all the same. The log subscription has to be in place before
 * either load, since the lines come out during it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "devtools/diagnostics/DiagnosticScenes.h"
#include "devtools/sdk_samples/modules/IniterModule.h"
#include "engine/app/Application.h"
#include "engine/host/Host.h"
#include "framework/modules/ModuleManager.h"
#include "mvc/Facade.h"

namespace dirudu {
namespace {

using Examples::TestModules::IniterModule;

class ModuleSamplesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Token = engine::Application::logMessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, engine::LogType) { m_Log.push_back(message); });
    }
    void TearDown() override {
        // The handler captures this fixture, so it is removed before the fixture goes.
        engine::Application::logMessageReceived().Unsubscribe(m_Token);
        // The facades are kept by key outside the fixture, so they are removed here for the next
        // test to load the same modules afresh.
        for (const char* key : {"IniterModule", "AppStoreModule"}) mvc::Facade::RemoveCore(key);
    }
    void BuildScene() {
        for (const DiagnosticScenes::Scene& scene : DiagnosticScenes::Scenes())
            if (scene.first == DiagnosticScenes::TEST_MODULES_SCENE) scene.second();
    }
    // Matches part of a line, whereas Position wants the whole line.
    std::vector<std::string> Matching(const std::string& part) const {
        std::vector<std::string> found;
        for (const std::string& line : m_Log)
            if (line.find(part) != std::string::npos) found.push_back(line);
        return found;
    }
    // Gives the size of the log when the line is missing, which is why the test first checks that
    // the result is below that size.
    std::size_t Position(const std::string& line) const {
        return static_cast<std::size_t>(std::find(m_Log.begin(), m_Log.end(), line) - m_Log.begin());
    }

    engine::Host m_Host;
    engine::EventToken m_Token = 0;
    std::vector<std::string> m_Log;
};

TEST_F(ModuleSamplesTest, TheInitialisingModuleLoadsTheSecondSendsItsMessageAndRegistersTheSceneMediator) {
    BuildScene();
    const std::vector<std::string> expected = {"IniterModule: OnLoad", "AppStoreModule: OnLoad",
                                               "IniterModule: now send message",
                                               "AppStore: received message - i'am initer"};
    // Compares neighbouring entries alone, so other lines may stand between the expected ones.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_LT(Position(expected[i]), m_Log.size()) << expected[i];
        if (i > 0) {
            EXPECT_LT(Position(expected[i - 1]), Position(expected[i])) << expected[i];
        }
    }
    ASSERT_TRUE(mvc::Facade::HasCore("IniterModule"));
    EXPECT_TRUE(mvc::Facade::GetInstance("IniterModule")->HasMediator("FooMediator"));
    EXPECT_TRUE(mvc::Facade::GetInstance("AppStoreModule")->HasMediator("AppStoreBrokerMediator"));

    // A second load is refused by the module manager, so nothing is sent again.
    EXPECT_EQ(ModuleManager::Instance()->LoadModule<IniterModule>(), nullptr);
    EXPECT_EQ(Matching("AppStore: received message - ").size(), 1u);
    EXPECT_EQ(Matching("IniterModule: OnLoad").size(), 1u);
}

TEST_F(ModuleSamplesTest, WithoutTheSceneObjectTheMessageStillGoesAndTheMissingMediatorIsLogged) {
    // BuildScene is not called here, so there is no /Root object for the module to find its
    // mediator under.
    ASSERT_NE(ModuleManager::Instance()->LoadModule<IniterModule>(), nullptr);
    EXPECT_EQ(Matching("AppStore: received message - i'am initer").size(), 1u);
    EXPECT_EQ(Matching("IniterModule: no FooMediator under /Root").size(), 1u);
    EXPECT_FALSE(mvc::Facade::GetInstance("IniterModule")->HasMediator("FooMediator"));
}

}  // namespace
}  // namespace dirudu
