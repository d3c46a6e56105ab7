/*
 * Checks how the content of a native application's window reacts as displays and closings reach
 * it: the size it takes, the displays it adopts, the failure dialog, and when the window closes.
 * Several tests play the launch side themselves, building a fake display with Display and sending
 * it through Raise, so the order of events is fixed. The last test goes through the phone's own
 * launch, touch, close and relaunch, and therefore waits with RunUntil. StartHome has to come
 * before Open, because it registers the window templates and initialises WidgetManager.
 */
#include "home/shell/NativeAppWidgetContent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "android/ScreenTouch2.h"
#include "android/tests/AppWindowSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/applist/AppInfo.h"
#include "framework/settings/AppSettings.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/MovableWidgetTemplates.h"
#include "phone/display/LaunchService.h"
#include "sdk/input/interaction/NativeAppInput.h"
#include "ui/localization/Localization.h"

namespace dirudu {
namespace {

constexpr const char* kPaint = "com.example.puzzle";  // its kind is the paint surface

class NativeAppWidgetContentTest : public testing::AppWindowFixture {
protected:
    void SetUp() override {
        AppWindowFixture::SetUp();
        // UseCommonDesign returns a reference to a setting that outlives the test, so the value
        // found here is kept and written back in TearDown.
        m_CommonDesign = AppSettings::UseCommonDesign();
    }
    void TearDown() override {
        AppSettings::UseCommonDesign() = m_CommonDesign;
        // PickUp clears this flag; setting it here covers a test that stops between PickUp and
        // Drop.
        NativeAppInput::RaycastEnabled = true;
        AppWindowFixture::TearDown();
    }
    void StartHome(bool commonDesign) {
        StartWindows();
        AppSettings::UseCommonDesign() = commonDesign;
        MovableWidgetTemplates::Register();
        WidgetManager::Instance().Init();
    }
    static WidgetManager::Entry Entry(const std::string& packageName, int width = 1920, int height = 1080) {
        auto entry = std::make_shared<AppInfo>(APPType::Native, "App", packageName, std::vector<std::uint8_t>(), "",
                                               width, height, "");
        // At 0.0005 a pixel, 1080 pixels give a height of 0.54; the 1920 by 1080 ratio then makes
        // the width 0.96.
        entry->screenHeight = height * 0.0005f;
        return entry;
    }
    static engine::Ref<MovableWidget> Open(const WidgetManager::Entry& entry) {
        return WidgetManager::Instance().OpenWidget(entry, engine::Vector3(0, 0, 2), engine::Quaternion::identity, false);
    }
    static NativeAppWidgetContent& Content(const engine::Ref<MovableWidget>& widget) {
        // The cast to a reference throws std::bad_cast if the window holds another kind of
        // content. The result belongs to the widget, and tests go on using it after a close
        // because the closed window is kept for reuse.
        return dynamic_cast<NativeAppWidgetContent&>(*widget->widgetContent);
    }
    // A display of the package as the application-window manager makes it.
    static std::shared_ptr<BaseApplication2D> Display(const std::string& packageName, int id, int width, int height,
                                                      bool main, int rotation = 0) {
        auto display = std::make_shared<testing::FakeDisplay>(id, width, height, rotation);
        display->position = engine::Vector3(0.7f, 0.1f, 0.0f);
        std::shared_ptr<BaseApplication2D> app2D = BaseApplication2D::Create<testing::PlainWindow>(display);
        app2D->PackageName = packageName;
        app2D->IsMainApplication2D = main;
        return app2D;
    }
    // Raised as the launch service's callback raises them.
    static void Raise(const char* name, const std::any& param) {
        // The exact type inside param matters, as std::any does not convert: a plain literal would
        // be stored as const char*, so callers wrap package names in std::string.
        EventCenter::Instance()->DispatchEvent(name, std::any(LaunchManager::RegisteredCallback()), param);
    }
    static float BarWidth(const engine::Ref<MovableWidget>& widget) {
        // The panel is laid out in thousandths, so a rect width of 960 reads as 0.96.
        return widget->m_WidgetBarPanel->rect().width / 1000.0f;
    }

private:
    bool m_CommonDesign = false;
};

// The expected sizes of one design: body for an unturned window, turnedBody once the main display
// has rotation 1, and depth for the z scale of the display quads.
struct SizeCase {
    bool common;
    engine::Vector3 body, turnedBody;
    float depth;
};

class NativeAppWindowSizeTest : public NativeAppWidgetContentTest, public ::testing::WithParamInterface<SizeCase> {};

// One window meets three arrivals: a turned main display, a smaller further display, and a display
// of another package. Only the first may change the window's size; its bar narrows from 0.96 to
// 0.54 as the sides are exchanged.
TEST_P(NativeAppWindowSizeTest, TheWindowFitsTheScreenAndItsRotationAndFurtherDisplaysGetHalfAMillimetreAPixel) {
    const SizeCase& c = GetParam();
    StartHome(c.common);
    engine::Ref<MovableWidget> widget = Open(Entry("test.sizes"));
    ASSERT_TRUE(widget);
    NativeAppWidgetContent& content = Content(widget);
    EXPECT_FLOAT_EQ(content.screenModelWidth(), 0.96f);
    EXPECT_FLOAT_EQ(content.screenModelHeight(), 0.54f);
    EXPECT_TRUE((content.Size - c.body).Magnitude() < 1e-5f) << content.Size.x << " x " << content.Size.y;
    EXPECT_NEAR(BarWidth(widget), 0.96f, 1e-4f);

    std::shared_ptr<BaseApplication2D> main = Display("test.sizes", 7, 1920, 1080, true, 1);
    Raise(NativeAppWidgetContent::NATIVE_DISPLAY_ADDED, main);
    EXPECT_EQ(content.mainApplication2D(), main);
    EXPECT_TRUE((content.Size - c.turnedBody).Magnitude() < 1e-5f) << content.Size.x << " x " << content.Size.y;
    EXPECT_NEAR(BarWidth(widget), 0.54f, 1e-4f);
    const engine::Ref<engine::Transform> quad = main->Model()->transform();
    EXPECT_EQ(quad->parent().Get(), widget->transform().Get());
    // The quad keeps the unturned 0.96 by 0.54 although the window around it has turned. The
    // negative y scale mirrors it vertically.
    EXPECT_TRUE((quad->localScale() - engine::Vector3(0.96f, -0.54f, c.depth)).Magnitude() < 1e-5f);

    std::shared_ptr<BaseApplication2D> further = Display("test.sizes", 8, 800, 600, false);
    Raise(NativeAppWidgetContent::NATIVE_DISPLAY_ADDED, further);
    const engine::Ref<engine::Transform> second = further->Model()->transform();
    // 800 by 600 pixels at 0.0005 a pixel give 0.4 by 0.3.
    EXPECT_TRUE((second->localScale() - engine::Vector3(0.4f, -0.3f, c.depth)).Magnitude() < 1e-5f);
    EXPECT_TRUE((second->localPosition() - engine::Vector3(0.7f, 0.1f, 0.0f)).Magnitude() < 1e-5f);
    EXPECT_EQ(content.application2DDict().size(), 2u);
    EXPECT_TRUE((content.Size - c.turnedBody).Magnitude() < 1e-5f) << "a further display leaves the size";

    Raise(NativeAppWidgetContent::NATIVE_DISPLAY_ADDED, Display("other.app", 9, 800, 600, false));
    EXPECT_EQ(content.application2DDict().size(), 2u) << "another package's display is not adopted";
}

INSTANTIATE_TEST_SUITE_P(Designs, NativeAppWindowSizeTest,
                         ::testing::Values(SizeCase{true, {1.06f, 0.74f, 0.11f}, {0.64f, 1.16f, 0.11f}, 0.5f},
                                           SizeCase{false, {1.08f, 0.69f, 0.15f}, {0.66f, 1.11f, 0.15f}, 1.0f}),
                         [](const auto& info) { return std::string(info.param.common ? "Common" : "Classic"); });

// Two windows fail in different ways, one by a scripted refusal, which must be set before Open
// launches the package, and one with a package that is not installed. The second failure must not
// queue another dialog behind the first.
TEST_F(NativeAppWidgetContentTest, ARefusedLaunchShowsOneFailureDialogForAllWindows) {
    StartHome(false);
    Phone().Control().FailNextLaunch("com.example.notes");
    engine::Ref<MovableWidget> notes = Open(Entry("com.example.notes"));
    engine::Ref<MovableWidget> other = Open(Entry("not.installed"));
    ASSERT_TRUE(notes && other);
    EXPECT_TRUE(WidgetManager::Instance().IsWidgetOpened(notes)) << "the window stays open and empty";
    engine::Ref<DialogContainer> dialogs = DialogContainer::Instance();
    ASSERT_TRUE(dialogs->current());
    ASSERT_TRUE(dialogs->current().As<MessageDialog>());
    EXPECT_EQ(dialogs->current()->MessageText(), Localization::GetText("dialog_open_native_app_failed_reason"));
    EXPECT_FLOAT_EQ(dialogs->current().As<MessageDialog>()->m_AliveTimeout, 4.5f);
    EXPECT_EQ(dialogs->pendingCount(), 0u) << "one at a time across windows";
    EXPECT_EQ(dialogs->current()->id, NativeAppWidgetContent::OpenNativeAppFailedDialogID());
}

// One window is taken through the states in order, since each check relies on it having stayed
// open through the ones before. Only the last closing, after back, may end it.
TEST_F(NativeAppWidgetContentTest, ClosingsOfOtherPackagesOrBeforeTheDisplayOrWhilePausedLeaveTheWindowOpen) {
    StartHome(true);
    engine::Ref<MovableWidget> widget = Open(Entry("test.app"));
    NativeAppWidgetContent& content = Content(widget);
    WidgetManager& manager = WidgetManager::Instance();
    Raise(NativeAppWidgetContent::NATIVE_APP_CLOSED, std::string("test.app"));
    EXPECT_TRUE(manager.IsWidgetOpened(widget)) << "no main display yet";

    std::shared_ptr<BaseApplication2D> main = Display("test.app", 4, 1920, 1080, true);
    Raise(NativeAppWidgetContent::NATIVE_DISPLAY_ADDED, main);
    Raise(NativeAppWidgetContent::NATIVE_APP_CLOSED, std::string("other.app"));
    EXPECT_TRUE(manager.IsWidgetOpened(widget)) << "another package";

    Raise(NativeAppWidgetContent::APPLICATION_PAUSE, true);
    Raise(NativeAppWidgetContent::NATIVE_APP_CLOSED, std::string("test.app"));
    EXPECT_TRUE(manager.IsWidgetOpened(widget)) << "closings while paused are ignored";
    // Back clears the ignoring that the pause began, although no resume has been sent, so the next
    // closing event is acted on.
    content.OnExcuteBackEvent();
    EXPECT_FALSE(content.ignoreOnCloseCallback());
    Raise(NativeAppWidgetContent::NATIVE_APP_CLOSED, std::string("test.app"));
    EXPECT_FALSE(manager.IsWidgetOpened(widget)) << "after back the application's end closes its window";
}

// Here the resume, not back, lifts the ignoring that began with the pause.
TEST_F(NativeAppWidgetContentTest, AnApplicationThatClosesAfterAPauseAndResumeClosesItsWindow) {
    StartHome(true);
    engine::Ref<MovableWidget> widget = Open(Entry("test.app"));
    NativeAppWidgetContent& content = Content(widget);
    std::shared_ptr<BaseApplication2D> main = Display("test.app", 4, 1920, 1080, true);
    Raise(NativeAppWidgetContent::NATIVE_DISPLAY_ADDED, main);
    Raise(NativeAppWidgetContent::APPLICATION_PAUSE, true);
    Raise(NativeAppWidgetContent::APPLICATION_PAUSE, false);
    Raise(NativeAppWidgetContent::NATIVE_APP_CLOSED, std::string("test.app"));
    EXPECT_FALSE(WidgetManager::Instance().IsWidgetOpened(widget)) << "no window left open and empty";
    // The local main keeps the display object alive for this check, although the content has
    // already let go of it.
    EXPECT_FALSE(main->Model()->activeSelf());
    EXPECT_FALSE(content.mainApplication2D());
}

TEST_F(NativeAppWidgetContentTest, APhoneAppRunsInItsWindowFromLaunchToCloseAndRelaunchesOnReopen) {
    StartHome(true);
    const WidgetManager::Entry entry = Entry(kPaint, 1080, 1920);
    engine::Ref<MovableWidget> widget = Open(entry);
    ASSERT_TRUE(widget);
    NativeAppWidgetContent& content = Content(widget);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(content.mainApplication2D()); }));
    // Held to the end of the test, so its address cannot be reused and the comparison with the
    // relaunched display below is reliable.
    std::shared_ptr<BaseApplication2D> first = content.mainApplication2D();
    EXPECT_EQ(first->Model()->transform()->parent().Get(), widget->transform().Get()) << "the quad is in the window";
    EXPECT_TRUE(first->Model()->activeInHierarchy());

    // A tap on the quad's centre reaches the app.
    widget->transform()->SetPosition(engine::Vector3(0.2f, 1.5f, 2.0f));
    engine::Ref<ScreenTouch2> screen = first->Model()->GetComponent<ScreenTouch2>();
    ASSERT_TRUE(screen);
    // The quad's local origin is its centre. TransformPoint turns it into a world position,
    // computed after the window was moved so that the touch lands on the quad's present place.
    screen->touch(first->Model()->transform()->TransformPoint(engine::Vector3(0, 0, 0)), false);
    screen->touchUp();
    ASSERT_TRUE(RunUntil([&] {
        auto picture = Phone().Launcher().Picture(first->DisplayId());
        if (!picture) return false;
        // Row 960, column 540 is the centre of a 1080 by 1920 picture. With a width of 1080 the
        // index is (960 * 1080 + 540) * 4 = 4149360, at four bytes a pixel.
        const std::uint8_t* p = &picture->rgba[(static_cast<std::size_t>(960) * picture->width + 540) * 4];
        return p[3] == 255 && p[0] < 100;
    })) << "the touch marked the app at its centre";

    // Picked up, the window takes no touches.
    widget->PickUp();
    EXPECT_FALSE(NativeAppInput::RaycastEnabled);
    widget->Drop();
    EXPECT_TRUE(NativeAppInput::RaycastEnabled);

    // Emptied so that the closing event found below cannot be one recorded before this close.
    m_Events.clear();
    WidgetManager::Instance().CloseWidget(widget);
    EXPECT_FALSE(first->Model()->activeSelf());
    EXPECT_TRUE(content.application2DDict().empty());
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& event : m_Events)
            if (event.name == "NATIVE_APP_CLOSED" && event.packageName == kPaint) return true;
        return false;
    }));

    EXPECT_EQ(Open(entry).Get(), widget.Get()) << "the closed window is reused";
    ASSERT_TRUE(RunUntil([&] { return content.mainApplication2D() && content.mainApplication2D() != first; }))
        << "reopening launches again and adopts the new display";
    // A single entry shows that the first display was not kept beside the new one.
    EXPECT_EQ(content.application2DDict().size(), 1u);
}

}  // namespace
}  // namespace dirudu
