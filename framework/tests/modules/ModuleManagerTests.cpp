/*
 * Checks how modules are loaded, registered by name, announced and unloaded, and that the facade
 * shortcuts lead to the expected cores. The test modules write into the log of the running fixture
 * through s_Log, each entry tagged with its frame number, so the expected logs fix both order and
 * timing. A load registers the name first, then runs the module's loading code, then OnLoad, and
 * raises OnLoadEvent last.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/time/Time.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleManager.h"
#include "mvc/Facade.h"

namespace {

using dirudu::Module;
using dirudu::ModuleManager;
using dirudu::ModuleParameters;
using Log = std::vector<std::string>;

// The manager creates the modules itself, so they reach the test's log through this pointer. It is
// set only while a ModuleManagerTest fixture exists, and Note does not check it.
Log* s_Log = nullptr;

void Note(const std::string& what) {
    s_Log->push_back(what + "@" + std::to_string(engine::Time::frameCount()));
}

// Loads over three frames.
class SlowModule : public Module {
protected:
    engine::Routine LoadRoutine(const ModuleParameters& parameters) override {
        // Read before the first co_await, because the coroutine keeps just a reference to the
        // parameters and the caller's object may be gone after a suspension.
        Note("routine " + std::to_string(std::any_cast<int>(parameters.at(0))));
        for (int i = 0; i < 3; ++i)
            co_await engine::NextFrame{};
        Note("routine end");
    }
    void OnLoad() override { Note("SlowModule.OnLoad"); }
    void OnUnload() override { Note("SlowModule.OnUnload"); }
};

class QuickModule : public Module {
public:
    std::string Seen;

protected:
    void Load(const ModuleParameters& parameters) override {
        Seen = parameters.empty() ? "none" : std::any_cast<std::string>(parameters[0]);
        Note("QuickModule.Load");
    }
    void OnLoad() override { Note("QuickModule.OnLoad"); }
    // Throws on purpose, so that the tests can see whether unloading still finishes.
    void OnUnload() override { throw std::runtime_error("unload failed"); }
};

class FailingModule : public Module {
protected:
    void OnLoad() override { throw std::runtime_error("load failed"); }
    void OnUnload() override {}
};

class ModuleManagerTest : public ::testing::Test {
protected:
    ModuleManagerTest() {
        s_Log = &m_Log;
        // The listener notes the loaded event in the same log as the modules. An entry "event X"
        // therefore also proves that it came after X's OnLoad.
        m_Token = Manager()->OnLoadEvent.Subscribe([this](engine::Object* sender, const std::shared_ptr<Module>& module) {
            EXPECT_EQ(sender, Manager().Get());
            Note("event " + module->Name());
        });
    }
    ~ModuleManagerTest() override { s_Log = nullptr; }
    static engine::Ref<ModuleManager> Manager() { return ModuleManager::Instance(); }

    engine::Host m_Host;
    Log m_Log;
    engine::EventToken m_Token = 0;
};

TEST_F(ModuleManagerTest, ARoutineModuleLoadsOverFramesAndOnlyOnce) {
    engine::testing::LogCapture logs;
    // Moves the host to frame 1, so the routine's start is logged as @1.
    m_Host.Step(0.1f);
    auto module = Manager()->LoadModule<SlowModule>(nullptr, {7});
    ASSERT_TRUE(module);
    EXPECT_EQ(module->Name(), "SlowModule");
    EXPECT_TRUE(Manager()->HasModule("SlowModule")) << "registered from the moment the load began";
    EXPECT_EQ(m_Log, (Log{"routine 7@1"}));

    // The first load is still running, yet its name is already taken. A second load returns null
    // and leaves the first undisturbed.
    EXPECT_EQ(Manager()->LoadModule<SlowModule>(), nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning,
                              "ModuleManager: Module SlowModule already exist, ignoring module loading."));
    // The routine waits for three frames, 2, 3 and 4, so it ends at 4, and OnLoad and the event
    // follow in that same frame.
    m_Host.RunFrames(5);
    EXPECT_EQ(m_Log, (Log{"routine 7@1", "routine end@4", "SlowModule.OnLoad@4", "event SlowModule@4"}));
    EXPECT_EQ(Manager()->GetModule("SlowModule"), module);
}

TEST_F(ModuleManagerTest, AnImmediateModuleCompletesBeforeTheCallReturns) {
    auto module = Manager()->LoadModule<QuickModule>(nullptr, {std::string("argument")});
    EXPECT_EQ(m_Log, (Log{"QuickModule.Load@0", "QuickModule.OnLoad@0", "event QuickModule@0"}));
    EXPECT_EQ(module->Seen, "argument");
}

TEST_F(ModuleManagerTest, UnloadCompletesEvenWhenOnUnloadThrows) {
    engine::testing::LogCapture logs;
    Manager()->UnloadModule<QuickModule>();  // not loaded: nothing
    EXPECT_TRUE(logs.entries().empty());

    auto first = Manager()->LoadModule<QuickModule>();
    // The exception from OnUnload goes to the log and not to the caller, and the module is still
    // marked as unloaded and taken off the register.
    Manager()->UnloadModule<QuickModule>();
    EXPECT_TRUE(first->IsUnloaded());
    EXPECT_FALSE(Manager()->HasModule("QuickModule"));
    EXPECT_TRUE(logs.Contains(engine::LogType::Log, "Unloading module: "));
    EXPECT_TRUE(logs.Contains(engine::LogType::Exception, "unload failed"));

    auto second = Manager()->LoadModule<QuickModule>();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    // A stale handle does not unregister the newer load of the name.
    Manager()->UnloadModule(first);
    EXPECT_TRUE(Manager()->HasModule("QuickModule"));
}

TEST_F(ModuleManagerTest, LoadFailuresReachTheCaller) {
    EXPECT_THROW(Manager()->LoadModule(ModuleManager::ModuleFactory()), std::invalid_argument);
    try {
        // A factory that exists but returns null is refused too, with its own message.
        Manager()->LoadModule([] { return std::shared_ptr<Module>(); });
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Not a module.");
    }
    // QuickModule shows that a load without a routine runs inside the call, so an exception from
    // OnLoad can reach the caller directly.
    EXPECT_THROW(Manager()->LoadModule<FailingModule>(), std::runtime_error);
    EXPECT_TRUE(Manager()->HasModule("FailingModule")) << "stays registered, without the loaded event";
    EXPECT_TRUE(m_Log.empty());
}

TEST_F(ModuleManagerTest, ListenersMayLeaveInTheirHandler) {
    engine::EventToken token = 0;
    int calls = 0;
    // The token is captured by reference because Subscribe returns it only after the lambda has
    // been made. The handler then removes itself while the event is being raised.
    token = Manager()->OnLoadEvent.Subscribe([&](engine::Object*, const std::shared_ptr<Module>&) {
        ++calls;
        Manager()->OnLoadEvent.Unsubscribe(token);
    });
    Manager()->LoadModule<QuickModule>();
    // A name can be loaded once at a time, so the module must be unloaded before the second load
    // can raise the event again.
    Manager()->UnloadModule<QuickModule>();
    Manager()->LoadModule<QuickModule>();
    EXPECT_EQ(calls, 1);
}

TEST(FacadeReferTest, ShortcutsReachTheFacadesByModuleName) {
    // Removes a core that may be left from earlier, so the shortcut has to create it.
    mvc::Facade::RemoveCore("FrameModule");
    auto frame = dirudu::FacadeRefer::FrameFacade();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Key(), "FrameModule");
    EXPECT_EQ(mvc::Facade::GetInstance("FrameModule"), frame) << "the frame module then finds and uses it";
    EXPECT_EQ(dirudu::FacadeRefer::FrameFacade(), frame);
    const std::pair<std::shared_ptr<mvc::Facade>, const char*> keys[] = {
        {dirudu::FacadeRefer::AppStartFacade(), "AppStartModule"},
        {dirudu::FacadeRefer::IconFacade(), "IconModule"},
        {dirudu::FacadeRefer::WebViewFacade(), "WebViewModule"},
        {dirudu::FacadeRefer::RURirFacade(), "RURirModule"},
        {dirudu::FacadeRefer::IMUCalibrationFacade(), "ImuCalibrationModule"},
        {dirudu::FacadeRefer::ScreenShareFacade(), "ScreenShareModule"},
    };
    // Each key is given literally, since it need not match the shortcut's spelling:
    // IMUCalibrationFacade leads to "ImuCalibrationModule". The cores are removed again so that
    // later tests start without them.
    for (const auto& [facade, key] : keys) {
        EXPECT_EQ(facade->Key(), key);
        mvc::Facade::RemoveCore(key);
    }
    mvc::Facade::RemoveCore("FrameModule");
}

} // namespace
