/*
 * Checks how views are opened from a template or an existing object, loaded later, and closed.
 * Open runs its callback at once, while OnLoad follows at the second frame end, so the log entries
 * carry frame numbers. Problems such as a missing template, a null view or an exception during
 * loading go to the engine log and do not reach the caller.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/templates/Templates.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/time/Time.h"
#include "framework/modules/ViewBase.h"
#include "framework/modules/ViewManager.h"

namespace {

using dirudu::ViewBase;
using dirudu::ViewID;
using dirudu::ViewManager;
using Log = std::vector<std::string>;

// Lets views made by a template write to the log of the running fixture, which sets and clears it.
Log* s_Log = nullptr;

class IconPageView : public ViewBase {
public:
    bool FailLoad = false;
    void OnLoad() override {
        // Logged before the possible throw, so a failed load still shows when it was tried.
        s_Log->push_back("OnLoad@" + std::to_string(engine::Time::frameCount()));
        if (FailLoad)
            throw std::runtime_error("broken view");
        ViewBase::OnLoad();
    }
    void OnClosed() override { s_Log->push_back("OnClosed"); }
};

class ViewManagerTest : public ::testing::Test {
protected:
    ViewManagerTest() { s_Log = &m_Log; }
    ~ViewManagerTest() override { s_Log = nullptr; }
    engine::Ref<ViewManager> Manager() { return ViewManager::Instance(); }

    engine::Host m_Host;
    Log m_Log;
};

TEST_F(ViewManagerTest, OpensATemplateByIdAndLoadsItTwoFrameEndsLater) {
    engine::Templates::Register("View/IconModuleView", [] {
        auto root = engine::SceneObject::Create("IconModuleView");
        root->AddComponent<IconPageView>();
        return root;
    });
    engine::testing::LogCapture logs;
    engine::Ref<engine::SceneObject> opened;
    bool asked = false;
    m_Host.AddSystem("open", engine::FramePhase::Update, [&] {
        // The system runs in each Update, and the flag limits it to a single Open.
        if (asked)
            return;
        asked = true;
        m_Log.push_back("open@" + std::to_string(engine::Time::frameCount()));
        Manager()->Open(ViewID::IconModuleView, [&](const engine::Ref<engine::SceneObject>& copy) { opened = copy; });
    });
    // Opened in the Update of frame 1, the view passes the ends of frames 1 and 2, so OnLoad is
    // logged at 2.
    m_Host.RunFrames(4);
    EXPECT_EQ(m_Log, (Log{"open@1", "OnLoad@2"}));
    EXPECT_TRUE(logs.Contains(engine::LogType::Log, "Open a view:IconModuleView"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->transform()->parent(), Manager()->ViewRoot());
    EXPECT_EQ(Manager()->ViewRoot()->name(), "ViewRoot");
}

TEST_F(ViewManagerTest, MissingTemplatesViewsAndComponentsAreLogged) {
    engine::testing::LogCapture logs;
    // Relies on no template being left under this id by the test before.
    Manager()->Open(ViewID::IconModuleView);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "Can not find the view which id is :IconModuleView"));

    engine::Templates::Register("View/IconModuleView", [] { return engine::SceneObject::Create("Plain"); });
    Manager()->Open(ViewID::IconModuleView);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "should derive from ViewBase"));

    // Cleared so that the count of two covers just the two null calls below.
    logs.Clear();
    Manager()->Open(engine::Ref<ViewBase>());
    Manager()->Close(engine::Ref<ViewBase>());
    EXPECT_EQ(logs.Count(engine::LogType::Error), 2u);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "Current view is null!"));
}

TEST_F(ViewManagerTest, OpenAnExistingViewAndCloseIt) {
    engine::testing::LogCapture logs;
    auto view = engine::SceneObject::Create("Page")->AddComponent<IconPageView>();
    view->FailLoad = true;
    Manager()->Open(engine::Ref<ViewBase>(view.Get()),
                    [&](const engine::Ref<engine::SceneObject>& object) { m_Log.push_back("opened " + object->name()); });
    // Opened before the first frame, the view loads at the end of frame 2. Its exception is caught
    // and logged, so RunFrames returns normally.
    m_Host.RunFrames(3);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "Load view failed:broken view"));
    // The close callback runs before OnClosed, and closing works even though the load failed.
    Manager()->Close(engine::Ref<ViewBase>(view.Get()), [&](const engine::Ref<engine::SceneObject>&) { m_Log.push_back("close callback"); });
    EXPECT_EQ(m_Log, (Log{"opened Page", "OnLoad@2", "close callback", "OnClosed"}));
    EXPECT_TRUE(view) << "closing does not destroy the view";
}

} // namespace
