/*
 * Opens the MR lab, detail and hub windows through the window manager and checks their sizes,
 * views and log lines. Opening the first two binds mediators, and for the detail window also
 * commands, to a shared facade core, and closing takes them out again. A closed window is only
 * hidden, so it can be reopened or inspected until it is destroyed. The core and the template
 * registry outlive a single test, so the teardown and some tests undo their changes by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/templates/Templates.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleManager.h"
#include "framework/settings/AppSettings.h"
#include <cmath>

#include "framework/settings/Constant.h"
#include "home/icons/rurir/AppDetailMediator.h"
#include "home/icons/rurir/AppDetailModule.h"
#include "home/icons/rurir/RURirAppInfo.h"
#include "home/icons/rurir/RURirCommands.h"
#include "home/icons/rurir/RURirMediator.h"
#include "home/icons/rurir/RURirTemplates.h"
#include "home/icons/rurir/UICompAppDetail.h"
#include "home/icons/rurir/UICompRURir.h"
#include "home/shell/features/mrlab/AppDetailWidgetContent.h"
#include "home/shell/features/mrlab/AppHubWidgetContent.h"
#include "home/shell/features/mrlab/RURirWidgetBottomUI.h"
#include "home/shell/features/mrlab/RURirWidgetContent.h"
#include "home/shell/tests/features/FeatureFixture.h"
#include "mvc/Facade.h"

namespace dirudu {
namespace {

using engine::Ref;

class CatalogueWindowsTest : public testing::FeatureFixture {
protected:
    // The base teardown destroys the opened windows and runs a frame first. Closing a window
    // reaches into this core to drop its mediator, so the core is removed last. Removing it keeps
    // mediators and commands out of the next test.
    void TearDown() override {
        FeatureFixture::TearDown();
        mvc::Facade::RemoveCore("RURirModule");
    }
    static std::shared_ptr<mvc::Facade> Facade() { return FacadeRefer::RURirFacade(); }
    template <class C>
    static C* Content(const Ref<MovableWidget>& widget) {
        return dynamic_cast<C*>(widget->widgetContent.get());
    }

    const AppInfo m_Lab = Entry("RURirWidgetContent", "MR Lab");
    const AppInfo m_Detail = Entry("AppDetailWidgetContent", "Detail");
};

TEST_F(CatalogueWindowsTest, TheMRLabWindowSizesItselfAndBindsItsMediatorAndViewOnlyWhileOpen) {
    Ref<MovableWidget> widget = Open(m_Lab);
    ASSERT_TRUE(widget);
    auto* content = Content<RURirWidgetContent>(widget);
    ASSERT_NE(content, nullptr);
    const engine::Vector3 expected = AppSettings::AppOutsideSize() + engine::Vector3(1.2288f, 0.6912f, 0);
    EXPECT_TRUE(content->Size == expected);
    ASSERT_TRUE(content->View());
    EXPECT_TRUE(content->View()->transform()->parent() == widget->transform());
    EXPECT_TRUE(content->View()->IsShow());
    EXPECT_TRUE(widget->moveableObject()->enableScale);
    ASSERT_TRUE(widget->GetWidgetComponent(MovableWidget::ComponentEnum::BottomUI));
    EXPECT_TRUE(widget->GetWidgetComponent(MovableWidget::ComponentEnum::BottomUI).As<RURirWidgetBottomUI>());
    auto mediator = Facade()->RetrieveMediator<RURirMediator>(RURirMediator::NAME);
    ASSERT_TRUE(mediator);
    EXPECT_TRUE(mediator->View() == content->View());
    EXPECT_EQ(EventNames().back(), "vezaruvuzer_RURir_start");

    // A close hides the window and unbinds it but does not destroy it, so the raw content pointer
    // and its view can still be read below.
    WidgetManager::Instance().CloseWidget(widget);
    EXPECT_FALSE(Facade()->HasMediator(RURirMediator::NAME));
    EXPECT_FALSE(content->View()->IsShow());
    EXPECT_EQ(EventNames().back(), "vezaruvuzer_RURir_close");
}

// Covers three ways to open: a first window, the same window after a close, and a rebuilt one
// after destruction. The load line is counted over all three, so a load per content would count 2
// and a load per open 3.
TEST_F(CatalogueWindowsTest, TheCatalogueModuleIsLoadedByTheFirstMRLabWindowOnly) {
    Ref<MovableWidget> first = Open(m_Lab);
    WidgetManager::Instance().CloseWidget(first);
    Open(m_Lab);  // reopened
    WidgetManager::Instance().TryDestroyWidget(m_Lab);
    Step(1);
    Open(m_Lab);  // a new window and content
    EXPECT_EQ(LogCount("[RURirModule] OnLoad"), 1u);
    EXPECT_TRUE(ModuleManager::Instance()->HasModule("RURirModule"));
}

TEST_F(CatalogueWindowsTest, TheDetailWindowKeepsOneMediatorAndOneOfEachCommandOverReopens) {
    Ref<MovableWidget> widget = Open(m_Detail);
    // Two rounds give three opens in all. Each round checks that the close removed the mediator
    // and both commands, then reopens, so the loop ends with the window open for the checks after
    // it.
    for (int round = 0; round < 2; ++round) {
        WidgetManager::Instance().CloseWidget(widget);
        EXPECT_FALSE(Facade()->HasMediator(AppDetailMediator::NAME));
        EXPECT_FALSE(Facade()->HasCommand(RURirApkInstallCmd::NOTIFICATION));
        EXPECT_FALSE(Facade()->HasCommand(RURirAppOpenCmd::NOTIFICATION));
        EXPECT_FALSE(Content<AppDetailWidgetContent>(widget)->View()->IsShow());
        widget = Open(m_Detail);
    }
    auto mediator = Facade()->RetrieveMediator<AppDetailMediator>(AppDetailMediator::NAME);
    ASSERT_TRUE(mediator);
    EXPECT_TRUE(mediator->View() == Content<AppDetailWidgetContent>(widget)->View());
    // Each notification goes out once, after three opens. Had an earlier registration stayed and
    // also run, its count would be above 1.
    Facade()->SendNotification(RURirApkInstallCmd::NOTIFICATION);
    Facade()->SendNotification(RURirAppOpenCmd::NOTIFICATION);
    EXPECT_EQ(LogCount("[RURirApkInstallCmd] Execute"), 1u);
    EXPECT_EQ(LogCount("[RURirAppOpenCmd] Execute"), 1u);
    EXPECT_EQ(LogCount("[RURirModule] OnLoad"), 0u) << "only the MR lab loads the catalogue";
    EXPECT_TRUE(Content<AppDetailWidgetContent>(widget)->Size ==
                AppSettings::AppOutsideSize() + engine::Vector3(0.6f, 0.54f, 0));
    for (const auto& sent : *Events) EXPECT_NE(sent.name, "vezaruvuzer_app_open") << "the detail window writes no open";
    // Its own icon, in place of the one the window's open put there.
    const auto& icon = Content<AppDetailWidgetContent>(widget)->m_IconSprite;
    ASSERT_TRUE(icon);
    ASSERT_TRUE(widget->m_IconImg);
    EXPECT_TRUE(widget->m_IconImg->sprite() == icon);
}

TEST_F(CatalogueWindowsTest, AMissingViewTemplateIsLoggedAndTheWindowsOpenAndCloseWithoutIt) {
    // The template registry is shared by the process, so the templates taken out here are put back
    // at the end. The checks between are EXPECTs, which carry on after a failure, so the restoring
    // call is still reached.
    engine::Templates::Unregister(RURirTemplates::UI_MR_LAB);
    engine::Templates::Unregister(RURirTemplates::UI_MR_LAB_DETAIL_PANEL);
    Ref<MovableWidget> lab = Open(m_Lab);
    Ref<MovableWidget> detail = Open(m_Detail, {1, 0, 2});
    EXPECT_TRUE(m_Log->Contains(engine::LogType::Error, "[RURir] RURirWidgetContent.Create failed : UIMRLab"));
    EXPECT_TRUE(m_Log->Contains(engine::LogType::Error, "[RURir] AppDetailWidgetContent.Create failed : UIMRLabDetailPanel"));
    EXPECT_FALSE(Content<RURirWidgetContent>(lab)->View());
    EXPECT_FALSE(Facade()->HasMediator(AppDetailMediator::NAME)) << "no mediator is bound to a missing panel";
    // The commands need no view and are registered even when the panel is missing, so the close
    // has to remove them in this case too.
    EXPECT_TRUE(Facade()->HasCommand(RURirApkInstallCmd::NOTIFICATION));
    WidgetManager::Instance().CloseWidget(lab);
    WidgetManager::Instance().CloseWidget(detail);
    EXPECT_FALSE(Facade()->HasCommand(RURirApkInstallCmd::NOTIFICATION));
    EXPECT_FALSE(lab->sceneObject()->activeSelf());
    EXPECT_FALSE(detail->sceneObject()->activeSelf());
    RURirTemplates::Register();
}

TEST_F(CatalogueWindowsTest, TheHubWindowHoldsAHalfSizeCubeAndTellsItsModuleOfOpenAndClose) {
    Ref<MovableWidget> widget = Open(Entry("AppHubWidgetContent", "Hub"));
    auto* content = Content<AppHubWidgetContent>(widget);
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(content->HubModule());
    EXPECT_TRUE(content->Size == engine::Vector3(1.5f, 1.0f, 0.3f));
    // The cube is found by name among the window's direct children; with several of that name the
    // last would be taken. Half of the 1.5 by 1.0 by 0.3 content size gives 0.75 by 0.5 by 0.15.
    Ref<engine::Transform> cube;
    for (int i = 0; i < widget->transform()->childCount(); ++i)
        if (widget->transform()->GetChild(i)->name() == "Cube") cube = widget->transform()->GetChild(i);
    ASSERT_TRUE(cube);
    EXPECT_TRUE(cube->localScale() == engine::Vector3(0.75f, 0.5f, 0.15f));
    WidgetManager::Instance().CloseWidget(widget);
    EXPECT_EQ(LogCount("AppHubModule do sth on widget open"), 1u);
    EXPECT_EQ(LogCount("AppHubModule do sth on widget close"), 1u);
}

TEST_F(CatalogueWindowsTest, TheDetailWindowOpensBesideTheCatalogueAndStaysPutWhenRetargeted) {
    Ref<MovableWidget> lab = Open(m_Lab, {0, 0, 2});
    const float width = Content<RURirWidgetContent>(lab)->Size.x;
    const auto record = [](const char* name) {
        auto info = std::make_shared<RURirAppInfo>();
        info->id = name;
        info->name = name;
        info->packageName = std::string("com.example.") + name;
        return info;
    };
    Facade()->SendNotification(Constant::Event_RURirAppDetail, record("sky"), "RURir");
    Ref<MovableWidget> detail = AppDetailModule::Widget();
    ASSERT_TRUE(detail);
    EXPECT_TRUE(WidgetManager::Instance().IsWidgetOpened(detail));
    Step(80);  // past the half-second move
    // The detail window sits at the lab's distance of 2, turned aside by the lab's width plus a
    // 0.2 gap. For a width of 1.2288 the angle is atan(0.7144), about 0.62 rad, which puts it near
    // x 1.163, z 1.627, still 2 from the origin.
    const float angle = std::atan((width + 0.2f) / 2.0f);
    EXPECT_NEAR(detail->transform()->position().x, 2.0f * std::sin(angle), 1e-3f);
    EXPECT_NEAR(detail->transform()->position().z, 2.0f * std::cos(angle), 1e-3f);
    auto mediator = Facade()->RetrieveMediator<AppDetailMediator>(AppDetailMediator::NAME);
    ASSERT_TRUE(mediator && mediator->CurrentAppInfo());
    EXPECT_EQ(mediator->CurrentAppInfo()->name, "sky");

    // Another record while the window is open: it keeps its place and shows the new record.
    detail->transform()->SetPosition({-1, 0, 2});
    // The window was just moved by hand to the other side, since its computed place has a positive
    // x. A retarget that placed it again would therefore show in the x check.
    Facade()->SendNotification(Constant::Event_RURirAppDetail, record("sea"), "RURir");
    Step(80);
    EXPECT_TRUE(AppDetailModule::Widget() == detail) << "one detail window for the run";
    EXPECT_NEAR(detail->transform()->position().x, -1.0f, 1e-4f);
    EXPECT_EQ(Facade()->RetrieveMediator<AppDetailMediator>(AppDetailMediator::NAME)->CurrentAppInfo()->name, "sea");

    // Closing the catalogue closes its detail window.
    WidgetManager::Instance().CloseWidget(lab);
    EXPECT_FALSE(WidgetManager::Instance().IsWidgetOpened(detail));
    // This window was opened by the module and not by the fixture's Open, so the teardown does not
    // know it and it must be destroyed here.
    WidgetManager::Instance().TryDestroyWidget(AppDetailModule::Entry());
}

}  // namespace
}  // namespace dirudu
