#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/templates/Templates.h"
#include "framework/settings/AppSettings.h"
#include "framework/utilities/CacheTransform.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/IconPageView.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;

class IconPageViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {IconPageView::STATUS_BAR_COMMON, IconPageView::STATUS_BAR_V3})
            engine::Templates::Register(name, [name] { return SceneObject::Create(name); });
    }
    void TearDown() override {
        AppSettings::UseCommonDesign() = false;
        IconGroupMediator::SetIconEditorMode(false);
    }
    Ref<IconPageView> MakeView() {
        Ref<SceneObject> pages = SceneObject::Create("IconPageView");
        pages->SetActive(false);
        m_Anchor = SceneObject::Create("StatusBarAnchor", pages->transform())->transform();
        Ref<IconPageView> view = pages->AddComponent<IconPageView>();
        view->m_StatusBarAnchor = m_Anchor;
        pages->SetActive(true);
        m_Host.Step(1.0f / 60.0f);
        return view;
    }
    engine::Host m_Host;
    Ref<engine::Transform> m_Anchor;
};

TEST_F(IconPageViewTest, TheViewPlacesTheDesignsBarUnderItsAnchorAndIsTheCachedView) {
    for (const bool common : {false, true}) {
        AppSettings::UseCommonDesign() = common;
        Ref<IconPageView> view = MakeView();
        ASSERT_TRUE(view->StatusBar());
        EXPECT_EQ(view->StatusBar()->name(), common ? IconPageView::STATUS_BAR_COMMON : IconPageView::STATUS_BAR_V3);
        EXPECT_EQ(view->StatusBar()->transform()->parent(), m_Anchor);
        EXPECT_EQ(CacheTransform::Instance()->IconPageView, view);
    }
}

TEST_F(IconPageViewTest, OnlyOutsideTheCommonDesignTheBarHidesWhileIconsAreEdited) {
    for (const bool common : {false, true}) {
        AppSettings::UseCommonDesign() = common;
        Ref<IconPageView> view = MakeView();
        IconGroupMediator::SetIconEditorMode(true);
        EXPECT_EQ(view->StatusBar()->activeSelf(), common) << (common ? "common" : "other");
        IconGroupMediator::SetIconEditorMode(false);
        EXPECT_TRUE(view->StatusBar()->activeSelf());
    }
}

TEST_F(IconPageViewTest, TheBarHiddenForAWindowStaysHiddenThroughEditingAndComesBackByTheEditRule) {
    for (const bool common : {false, true}) {
        AppSettings::UseCommonDesign() = common;
        Ref<IconPageView> view = MakeView();
        view->SetStatusBarShown(false);
        EXPECT_FALSE(view->StatusBar()->activeSelf());
        IconGroupMediator::SetIconEditorMode(true);
        IconGroupMediator::SetIconEditorMode(false);
        EXPECT_FALSE(view->StatusBar()->activeSelf()) << "editing brought the hidden bar back";
        IconGroupMediator::SetIconEditorMode(true);
        view->SetStatusBarShown(true);
        EXPECT_EQ(view->StatusBar()->activeSelf(), common) << "outside the common design the bar waits for the editing's end";
        IconGroupMediator::SetIconEditorMode(false);
        EXPECT_TRUE(view->StatusBar()->activeSelf());
    }
}

}  // namespace
}  // namespace dirudu
