/*
 * Opens windows through the widget manager for a made-up package and checks what the content puts
 * into them. SetUp registers the templates and a factory under the content's name, so that
 * OpenWidget can build the content from the AppInfo made by Entry. Content then reaches back from
 * the opened window to the object under test. TearDown undoes the registration, which is shared by
 * the whole process.
 */
#include "home/dialogs/tutorial/SimulateNativeAppWidgetContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "android/tests/AppWindowSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "framework/applist/AppInfo.h"
#include "home/dialogs/tutorial/FocusCompnentNode.h"
#include "home/dialogs/tutorial/TutorialButton.h"
#include "home/shell/WidgetContentRegistry.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/MovableWidgetTemplates.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {
namespace {

using engine::Ref;

constexpr const char* kDeselected = "[GroupPage_1_Mediator] AddTutorialButton: deselected";

class SimulateNativeAppWidgetContentTest : public testing::AppWindowFixture {
protected:
    // The templates and the content factory are in place before the manager is initialised and
    // asked for a window.
    void SetUp() override {
        AppWindowFixture::SetUp();
        StartWindows();
        MovableWidgetTemplates::Register();
        SimulateNativeAppWidgetContent::RegisterTemplate();
        WidgetContentRegistry::Register(SimulateNativeAppWidgetContent::NAME, [](std::shared_ptr<AppInfo> info) {
            return std::make_shared<SimulateNativeAppWidgetContent>(std::move(info));
        });
        WidgetManager::Instance().Init();
    }
    // Windows close first and get time to go while the fixture's app windows still exist.
    // Registering a null factory keeps this one from outlasting the test.
    void TearDown() override {
        WidgetManager::Instance().CloseAllWidgets();
        Settle(30);
        WidgetContentRegistry::Register(SimulateNativeAppWidgetContent::NAME, nullptr);
        AppWindowFixture::TearDown();
    }
    static WidgetManager::Entry Entry(const std::string& packageName) {
        return std::make_shared<AppInfo>(APPType::SimulateNative, "Simulated", packageName, std::vector<std::uint8_t>(), "", 0, 0,
                                         "");
    }
    // The cast is to a reference, so content of another type throws std::bad_cast here instead of
    // giving a null to test for.
    static SimulateNativeAppWidgetContent& Content(const Ref<MovableWidget>& widget) {
        return dynamic_cast<SimulateNativeAppWidgetContent&>(*widget->widgetContent);
    }
};

TEST_F(SimulateNativeAppWidgetContentTest, TheWindowShowsThePackagesStillPictureOnItsContentWidth) {
    Ref<MovableWidget> widget =
        WidgetManager::Instance().OpenWidget(Entry("simulate.widget_2"), engine::Vector3(0, 0, 2), engine::Quaternion::identity, false);
    ASSERT_TRUE(widget);
    SimulateNativeAppWidgetContent& content = Content(widget);
    EXPECT_EQ(content.Size, SimulateNativeAppWidgetContent::CONTENT_SIZE);
    const Ref<engine::SceneObject>& picture = content.Picture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->transform()->parent(), widget->transform());
    EXPECT_EQ(picture->transform()->localPosition(), engine::Vector3::zero);
    EXPECT_EQ(picture->transform()->localScale(), engine::Vector3(0.415385f, 0.9f, 0.02f));
    EXPECT_TRUE(picture->GetComponent<engine::BoxCollider>()->enabled());
    const Ref<engine::Texture> shown = picture->GetComponent<engine::MeshRenderer>()->material()->mainTexture();
    ASSERT_TRUE(shown);
    // Equality is of references, so the picture has to be the very texture the resources hand out
    // for this package's path. The check against the other package's texture shows that the name
    // picks the picture.
    EXPECT_EQ(shown, engine::Resources::Load<engine::Texture2D>("Textures/simulate.widget_2"));
    EXPECT_NE(shown, engine::Resources::Load<engine::Texture2D>("Textures/simulate.widget_1"));
    EXPECT_EQ(content.m_Interactive, widget->m_InteractiveItem);
}

TEST_F(SimulateNativeAppWidgetContentTest, EachPuttingDownSendsTheSetDownTriggerAndTheWindowsButtonAnswersForThePackage) {
    Ref<MovableWidget> widget =
        WidgetManager::Instance().OpenWidget(Entry("simulate.widget_1"), engine::Vector3(0, 0, 2), engine::Quaternion::identity, false);
    ASSERT_TRUE(widget);
    EXPECT_FALSE(FocusCompnentNode::Find("simulate.widget_1")) << "a window without tutorial button registers nothing";
    // Two drops must give two log lines, which rules out a trigger that is sent once per window.
    widget->m_InteractiveItem->OnDeselected.Invoke();
    widget->m_InteractiveItem->OnDeselected.Invoke();
    EXPECT_EQ(Log().Count(engine::LogType::Log, kDeselected), 2);

    // A window whose template carries a tutorial button.
    Ref<TutorialButton> button = engine::SceneObject::Create("Button", widget->transform())->AddComponent<TutorialButton>();
    // The first content was initialised before the button existed, so a second one is made
    // directly, without the registry, and initialised on the same window to find it.
    SimulateNativeAppWidgetContent second(Entry("simulate.widget_1"));
    second.Init(widget);
    EXPECT_EQ(button->key, "simulate.widget_1");
    EXPECT_EQ(FocusCompnentNode::Find("simulate.widget_1"), Ref<TutorialItemBase>(button.Get()));
}

}  // namespace
}  // namespace dirudu
