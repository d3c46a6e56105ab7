/*
 * Checks how an icon page view builds its status bar and when that bar is visible. The tests set
 * the design flag first and then build a view, because the flag decides which registered template
 * ends up under the anchor. From then on two inputs act on the bar: the view's own show switch and
 * the static icon edit mode. The flag and the edit mode are static and outlive a test, so the
 * fixture puts both back when it ends.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/templates/Templates.h"
#include "framework/settings/AppSettings.h"
#include "framework/utilities/CacheTransform.h"
#include "home/icons/IconEditorModeToggle.h"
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
        // The object is inactive while the component is added and its anchor assigned, so
        // activation finds m_StatusBarAnchor already set. Keep this order when adding further
        // fields.
        pages->SetActive(false);
        m_Anchor = SceneObject::Create("StatusBarAnchor", pages->transform())->transform();
        Ref<IconPageView> view = pages->AddComponent<IconPageView>();
        view->m_StatusBarAnchor = m_Anchor;
        pages->SetActive(true);
        m_Host.Step(1.0f / 60.0f);
        return view;
    }
    engine::Host m_Host;
    // Holds the anchor of the latest view; each MakeView call overwrites it, so compare it with
    // the view made last.
    Ref<engine::Transform> m_Anchor;
};

TEST_F(IconPageViewTest, TheViewPlacesTheDesignsBarUnderItsAnchorAndIsTheCachedView) {
    for (const bool common : {false, true}) {
        AppSettings::UseCommonDesign() = common;
        Ref<IconPageView> view = MakeView();
        ASSERT_TRUE(view->StatusBar());
        EXPECT_EQ(view->StatusBar()->name(), common ? IconPageView::STATUS_BAR_COMMON : IconPageView::STATUS_BAR_V3);
        EXPECT_EQ(view->StatusBar()->transform()->parent(), m_Anchor);
        // On the second pass a view from the first pass has already been cached, so this also
        // checks that the newer one takes its place.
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

// Two conditions must both hold for the bar to be active: the window lets it show, and either the
// design is the common one or editing is off. Ending the editing must therefore not undo a hide
// made for a window.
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

TEST_F(IconPageViewTest, WhatStandsBesideTheBarGoesAndComesWithItForAWindowButStaysWhileIconsAreEdited) {
    for (const bool common : {false, true}) {
        SCOPED_TRACE(common ? "common" : "other");
        AppSettings::UseCommonDesign() = common;
        // Replaces the bare templates from SetUp with bars that carry a toggle holder as a child.
        // The view takes that child out and puts it beside the bar, under the anchor. Otherwise
        // hiding the bar would hide the toggles too.
        for (const char* name : {IconPageView::STATUS_BAR_COMMON, IconPageView::STATUS_BAR_V3})
            engine::Templates::Register(name, [name] {
                Ref<SceneObject> bar = SceneObject::Create(name);
                SceneObject::Create(IconEditorModeToggle::HOLDER_NAME, bar->transform());
                return bar;
            });
        Ref<IconPageView> view = MakeView();
        const Ref<SceneObject> toggles = view->EditModeToggles();
        ASSERT_TRUE(toggles);
        EXPECT_EQ(toggles->transform()->parent(), m_Anchor);
        // Added after the view is built and without telling it, so the view has to hide whatever
        // stands under the anchor, not a list of known objects.
        const Ref<SceneObject> bell = SceneObject::Create("MessageDing", m_Anchor);
        // Looks at activeInHierarchy because an object hidden through its parent still has its own
        // activeSelf set.
        const auto shown = [&](bool bar, bool companions) {
            EXPECT_EQ(view->StatusBar()->activeInHierarchy(), bar);
            EXPECT_EQ(toggles->activeInHierarchy(), companions);
            EXPECT_EQ(bell->activeInHierarchy(), companions);
        };
        // The way out of edit mode stays beside the bar that editing hides.
        IconGroupMediator::SetIconEditorMode(true);
        shown(common, true);
        IconGroupMediator::SetIconEditorMode(false);
        view->SetStatusBarShown(false);
        shown(false, false);
        IconGroupMediator::SetIconEditorMode(true);
        IconGroupMediator::SetIconEditorMode(false);
        shown(false, false);
        view->SetStatusBarShown(true);
        shown(true, true);
    }
}

}  // namespace
}  // namespace dirudu
