#include "home/dialogs/tutorial/guides/WindowGuides.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "home/shell/tests/RecordingAnalytics.h"

namespace dirudu {
namespace {

TEST(WindowGuidesTest, TheGroupPageTakesItsPackageAndTheAddAppLessonReportsItsShowing) {
    engine::Host host;
    engine::Ref<TutorialGroupPageOne> page = engine::SceneObject::Create("Page")->AddComponent<TutorialGroupPageOne>();
    page->focusPackageName = "com.example.before";
    page->ReceiveParam({{"name", "TutorialGroupPageOne"}});
    EXPECT_EQ(page->focusPackageName, "com.example.before") << "without \"param\" it stays";
    page->ReceiveParam({{"param", "com.example.puzzle"}});
    EXPECT_EQ(page->focusPackageName, "com.example.puzzle");

    auto analytics = std::make_unique<testing::RecordingAnalytics>();
    const auto events = analytics->Events;
    DataAnalysisManager::Install(std::move(analytics));
    engine::SceneObject::Create("Drawer")->AddComponent<AddAppFromDrawer>();
    ASSERT_EQ(events->size(), 1u);
    EXPECT_EQ(events->front().name, "vezaruvuzer_tutorial_add_app");
    DataAnalysisManager::Reset();
}

}  // namespace
}  // namespace dirudu
