/*
 * Checks how the window manager opens, reuses, closes, destroys and points at windows, with a
 * counting content registered in place of the real photo page. The fixture registers that content
 * and listens for window events before it initialises the manager, then records the names of the
 * events in the order they arrive. The tests open windows through small helpers and compare the
 * returned references, the recorded events, the dialogs and the logs. The manager is one shared
 * instance, so a test that needs a clean start within itself closes the windows first.
 */
#include "home/shell/WidgetManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/AppFeature.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/SimpleDialog_Common.h"
#include "home/shell/WidgetContentRegistry.h"
#include "home/shell/tests/window/WindowFixture.h"
#include "home/shell/window/WidgetContent.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {
namespace {

// A built-in content that counts its hooks.
class CountingContent : public testing::SizedContent {
public:
    using SizedContent::SizedContent;
    // Runs the base hook first and then counts each call, so a repeated close of the same window
    // shows up as a second count.
    void OnClose() override {
        SizedContent::OnClose();
        ++Closes;
    }
    int Closes = 0;
};

class WidgetManagerTest : public testing::WindowFixture {
protected:
    // The content maker must be registered before a test opens a photo entry, because the entry
    // names its content class only by text.
    void SetUp() override {
        WindowFixture::SetUp();
        WidgetContentRegistry::Register("PhotoWidgetContent",
                                        [](std::shared_ptr<AppInfo> info) { return std::make_shared<CountingContent>(info); });
        // One handler serves all three events and stores only the name, which is enough for
        // counting and for checking when an event came.
        for (const char* name : {MovableWidget::WIDGET_OPENED, MovableWidget::OPENED_WIDGET_REOPEN,
                                 MovableWidget::WIDGET_ALL_CLOSED})
            EventCenter::Instance()->AddEventListener(
                name, EventCenter::Handler([this](const std::any&, const EventCenter::Args& args) {
                    Raised.push_back(args.eventName);
                }));
        // The edition's record is not loaded here.
        AppSettings::DefaultScreenScale() = 1.0f;
        Manager.Init();
    }
    // Replaces the maker with null under the same name, so the counting content does not stay
    // registered after the test.
    void TearDown() override {
        WidgetContentRegistry::Register("PhotoWidgetContent", nullptr);
        WindowFixture::TearDown();
    }

    // Each call makes a new entry object. Two calls give the same package but different
    // identities, and the manager opens a separate window for each; reuse needs the same pointer
    // passed twice.
    static WidgetManager::Entry Photo(const std::string& label = "Photo") {
        return std::make_shared<AppInfo>(APPType::MRWidget, label, "PhotoWidgetContent", std::vector<std::uint8_t>(), "",
                                         0, 0, "");
    }
    engine::Ref<MovableWidget> Open(const WidgetManager::Entry& info, const engine::Vector3& at = {0, 0, 2},
                                    const WidgetManager::OpenCallback& onOpen = nullptr) {
        return Manager.OpenWidget(info, at, engine::Quaternion::identity, false, onOpen);
    }
    // Null both when there is no dialog container and when the container shows nothing.
    engine::Ref<BaseDialog> Tip() const {
        engine::Ref<DialogContainer> dialogs = DialogContainer::Instance();
        return dialogs ? dialogs->current() : nullptr;
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(Raised.begin(), Raised.end(), name)); }

    WidgetManager& Manager = WidgetManager::Instance();
    std::vector<std::string> Raised;
};

// Runs the same sequence for both dialog designs and for the web edition. In each round the limit
// is filled, one more window is refused with a tip, a further refusal adds no second tip, and at
// last a closed window is refused its return.
TEST_F(WidgetManagerTest, TheLimitRefusesFurtherWindowsWithOneTipAndComesBeforeReuse) {
    struct Case {
        bool common;
        bool webEdition;
        int limit;
        const char* tipType;
    };
    // The web case has to stay last: the loop inserts the WebView feature and does not take it out
    // again, so a later case would run with it.
    for (const Case& c : {Case{false, false, 3, "classic"}, Case{true, false, 3, "common"}, Case{false, true, 5, "classic"}}) {
        SCOPED_TRACE(std::string(c.tipType) + " limit " + std::to_string(c.limit));
        // Windows left from the round before would count towards this round's limit, and a tip
        // still showing would spoil the check that filling the limit shows none.
        Manager.CloseAllWidgets();
        if (engine::Ref<DialogContainer> dialogs = DialogContainer::Instance(); dialogs && dialogs->current())
            dialogs->CloseDialog(dialogs->current()->id);
        AppSettings::UseCommonDesign() = c.common;
        AppSettings::supportNativeAppConfig() = !c.webEdition;
        if (c.webEdition) AppSettings::enabledFeatures().insert(AppFeature::WebView);
        ASSERT_EQ(Manager.MaxOpenedWidgetNumber(), c.limit);

        std::vector<WidgetManager::Entry> entries;
        for (int i = 0; i < c.limit; ++i) {
            entries.push_back(Photo("Photo " + std::to_string(i)));
            ASSERT_TRUE(Open(entries.back()));
        }
        EXPECT_FALSE(Tip());
        EXPECT_FALSE(Open(Photo("one more"))) << "full";
        engine::Ref<BaseDialog> tip = Tip();
        ASSERT_TRUE(tip);
        EXPECT_EQ(tip->Label(), "WidgetManager");
        // The message has to carry the limit itself, 3 or 5 depending on the case, so a fixed text
        // would fail one of the rounds.
        EXPECT_NE(tip->MessageText().find(std::to_string(c.limit)), std::string::npos) << tip->MessageText();
        if (c.common) {
            ASSERT_TRUE(tip.As<SimpleDialog_Common>());
            EXPECT_FLOAT_EQ(tip.As<SimpleDialog_Common>()->m_AliveTimeout, 3.82f);
            EXPECT_EQ(tip.As<SimpleDialog_Common>()->m_IconPath, "Views/Dialogs/Icons/AppLimit");
        } else {
            ASSERT_TRUE(tip.As<MessageDialog>());
            EXPECT_FLOAT_EQ(tip.As<MessageDialog>()->m_AliveTimeout, 3.0f);
        }
        // The second refusal must leave the same dialog showing, and the empty queue proves that
        // no further tip waits behind it.
        EXPECT_FALSE(Open(Photo("and another")));
        EXPECT_EQ(Tip(), tip);
        EXPECT_EQ(DialogContainer::Instance()->pendingCount(), 0u) << "no second tip while one shows";

        // A closed window of an entry cannot come back while the others fill the limit.
        engine::Ref<MovableWidget> last = Manager.GetWidget(entries.back());
        // With a limit of 3, closing one window leaves 2 open and the newcomer makes 3 again. The
        // old entry still has its hidden window, yet reopening it would make 4, so the limit is
        // checked before the window is reused.
        Manager.CloseWidget(last);
        ASSERT_TRUE(Open(Photo("newcomer")));
        EXPECT_FALSE(Open(entries.back()));
        EXPECT_FALSE(last->sceneObject()->activeSelf());
    }
}

// Passing the same entry while its window is open returns the existing window and moves it to the
// default open pose. The position given with the second call is ignored.
TEST_F(WidgetManagerTest, OpeningAnOpenWindowAgainResetsItInFrontOfTheHeadWithoutTheOpenCallback) {
    const WidgetManager::Entry photo = Photo();
    // The entry's own distance decides where the reset puts the window, so the expected pose below
    // is asked for with the same 2.5.
    photo->screenDistance = 2.5f;
    int calls = 0;
    engine::Ref<MovableWidget> widget = Open(photo, {3, 1, 4}, [&](engine::Ref<MovableWidget>) { ++calls; });
    ASSERT_TRUE(widget);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Count(MovableWidget::WIDGET_OPENED), 1);

    EXPECT_EQ(Open(photo, {9, 9, 9}, [&](engine::Ref<MovableWidget>) { ++calls; }).Get(), widget.Get());
    EXPECT_EQ(calls, 1) << "no onOpen for a reset";
    EXPECT_EQ(Count(MovableWidget::OPENED_WIDGET_REOPEN), 1) << "raised at once";
    EXPECT_EQ(Count(MovableWidget::WIDGET_OPENED), 1);
    EXPECT_EQ(Manager.CurrentOpenedWidgetCount(), 1);
    // Two samples of one movement: after 25 steps it has not arrived, after 55 it has.
    Step(25);
    EXPECT_NE(widget->transform()->position(), Manager.GetWidgetOpenPose(2.5f, true).position) << "still moving";
    Step(30);
    const engine::Vector3 expected = Manager.GetWidgetOpenPose(2.5f, true).position;
    EXPECT_NEAR((widget->transform()->position() - expected).Magnitude(), 0.0f, 1e-4f);
    // Checks the expected pose itself, so that a wrong pose cannot pass merely because the window
    // reached it.
    EXPECT_NEAR(expected.z, 2.5f, 1e-5f);
    EXPECT_NEAR(expected.y, -0.2f, 1e-5f) << "0.2 m below the head";
}

// Opening is keyed by the entry object, while destroying by package name has to choose among
// several windows of one package.
TEST_F(WidgetManagerTest, EntriesAreWindowsByIdentityAndDestroyByPackageTakesTheLast) {
    const WidgetManager::Entry first = Photo("First");
    const WidgetManager::Entry second = Photo("Second");
    engine::Ref<MovableWidget> a = Open(first);
    engine::Ref<MovableWidget> b = Open(second);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.Get(), b.Get()) << "one package, two entries, two windows";
    EXPECT_EQ(a->sceneObject()->name(), "Widget_First");

    EXPECT_FALSE(Manager.DestroyWidget(a, "")) << "an empty package does nothing";
    EXPECT_TRUE(Manager.IsWidgetOpened(a));
    // With no window given the package name alone decides, and of the two matching windows the one
    // opened later is taken.
    EXPECT_TRUE(Manager.DestroyWidget(nullptr, "PhotoWidgetContent"));
    EXPECT_FALSE(Manager.GetWidget(second));
    EXPECT_EQ(Manager.GetWidget(first).Get(), a.Get());
    // The manager has forgotten the entry at once, but the object is checked only after a step has
    // let the destruction happen.
    Step(1);
    EXPECT_FALSE(b) << "destroyed";
    EXPECT_TRUE(a);
    // The package is still listed because the first window remains open.
    EXPECT_EQ(Manager.GetOpenedPackageNames(), std::vector<std::string>{"PhotoWidgetContent"});
}

// Two rules are kept apart here: the content's close hook runs on each close call, whereas the
// all-closed event needs an open window to go and none to remain.
TEST_F(WidgetManagerTest, ClosingRunsTheContentEveryTimeButRaisesOnlyWhenTheLastOpenWindowGoes) {
    Manager.CloseAllWidgets();
    EXPECT_EQ(Count(MovableWidget::WIDGET_ALL_CLOSED), 0) << "nothing with no window";

    engine::Ref<MovableWidget> a = Open(Photo("A"));
    engine::Ref<MovableWidget> b = Open(Photo("B"));
    // The pointer is borrowed from the window, which stays in existence when closed, so the count
    // can be read after each close.
    auto* content = dynamic_cast<CountingContent*>(a->widgetContent.get());
    ASSERT_NE(content, nullptr);
    Manager.CloseWidget(a);
    EXPECT_EQ(content->Closes, 1);
    // Window B is still open, so neither of the two closes of A may raise the event.
    Manager.CloseWidget(a);
    EXPECT_EQ(content->Closes, 2) << "a closed window closes its content again";
    EXPECT_EQ(Count(MovableWidget::WIDGET_ALL_CLOSED), 0);

    // B and C are open at this point. Closing both in one call raises a single event, not one for
    // each window.
    Open(Photo("C"));
    Manager.CloseAllWidgets();
    EXPECT_EQ(Count(MovableWidget::WIDGET_ALL_CLOSED), 1);
    EXPECT_EQ(Manager.CurrentOpenedWidgetCount(), 0);
    EXPECT_FALSE(b->sceneObject()->activeSelf());
}

// The class name in an entry is only looked up among registered contents. An unregistered name
// gives an error in the log, no window and no record of the entry.
TEST_F(WidgetManagerTest, ABuiltInEntryNamingNoKnownContentClassOpensNothing) {
    const auto unknown = std::make_shared<AppInfo>(APPType::MRWidget, "Evil", "System.Diagnostics.Process",
                                                   std::vector<std::uint8_t>(), "", 0, 0, "");
    EXPECT_FALSE(Open(unknown));
    EXPECT_FALSE(Manager.GetWidget(unknown)) << "nothing registered";
    EXPECT_EQ(Logs->Count(engine::LogType::Error,
                          "[WidgetManager] no window content class ZELVO.HOME.System.Diagnostics.Process"), 1);
    EXPECT_EQ(Logs->Count(engine::LogType::Error, "Get widget failed !!"), 1);

    // The same name in lower case must find the maker registered as PhotoWidgetContent.
    const auto anyCase = std::make_shared<AppInfo>(APPType::MRWidget, "Photo", "photowidgetcontent",
                                                   std::vector<std::uint8_t>(), "", 0, 0, "");
    engine::Ref<MovableWidget> widget = Open(anyCase);
    ASSERT_TRUE(widget) << "the class name is compared without case";
    EXPECT_TRUE(dynamic_cast<CountingContent*>(widget->widgetContent.get()));
    EXPECT_FALSE(Open(std::make_shared<AppInfo>(APPType::MRStandalone, "Game", "mr.game", std::vector<std::uint8_t>(),
                                                "", 0, 0, "")))
        << "a kind without a content";
}

// Opening the farther window first makes it the first candidate, so this catches a mark that is
// not taken back when a nearer window turns up.
TEST_F(WidgetManagerTest, OfTwoWindowsOnTheLaserTheNearerIsPointedAtThoughTheFartherWasOpenedFirst) {
    engine::Ref<MovableWidget> far = Open(Photo("F"), {0, 0, 5});
    engine::Ref<MovableWidget> near = Open(Photo("N"), {0, 0, 2});
    // The ray starts at the origin along +z and meets the windows at about 2 m and 5 m; the null
    // argument means nothing else was hit.
    Manager.UpdateWidgetsPointingAtState(engine::Ray(engine::Vector3(0, 0, 0), engine::Vector3(0, 0, 1)), nullptr);
    EXPECT_TRUE(near->isBeingPointAt());
    EXPECT_FALSE(far->isBeingPointAt()) << "marked while it was the nearest so far";
    EXPECT_EQ(Manager.GetPointingAtWidget().Get(), near.Get());
}

// An entry passed by value has no lasting identity, so the manager must match it by its contents.
// The copy given to OpenWidget is a different object from the one used for the later lookups.
TEST_F(WidgetManagerTest, APassingEntryIsFoundAgainByPackageAndAddress) {
    const AppInfo loader(APPType::MRWidget, "Photo", "PhotoWidgetContent", std::vector<std::uint8_t>(), "", 0, 0, "");
    engine::Ref<MovableWidget> widget =
        Manager.OpenWidget(AppInfo(loader), engine::Vector3(0, 0, 3.25f), engine::Quaternion::identity, true);
    ASSERT_TRUE(widget);
    // The last argument of OpenWidget was true, which hands the window over already picked up.
    EXPECT_TRUE(widget->isPickedUp());
    EXPECT_EQ(Manager.GetWidget(loader).Get(), widget.Get());
    EXPECT_TRUE(Manager.TryDestroyWidget(loader));
    EXPECT_FALSE(Manager.GetWidget(loader));
}

TEST_F(WidgetManagerTest, TheLaserMarksTheNearestWindowAndTheEarlierOneOnATie) {
    // Left and right share exactly one place, so their distances tie and only the opening order
    // can decide.
    engine::Ref<MovableWidget> left = Open(Photo("L"), {-0.2f, 0, 2});
    engine::Ref<MovableWidget> right = Open(Photo("R"), {-0.2f, 0, 2});
    engine::Ref<MovableWidget> far = Open(Photo("F"), {0, 0, 5});
    const engine::Ray ray(engine::Vector3(0, 0, 0), engine::Vector3(0, 0, 1));
    Manager.UpdateWidgetsPointingAtState(ray, nullptr);
    EXPECT_TRUE(left->isBeingPointAt()) << "opened first";
    EXPECT_FALSE(right->isBeingPointAt());
    EXPECT_FALSE(far->isBeingPointAt());
    EXPECT_EQ(Manager.GetPointingAtWidget().Get(), left.Get());

    // A part of the window is no obstacle; something nearer is.
    Manager.UpdateWidgetsPointingAtState(ray, left->m_CloseBtn->sceneObject());
    EXPECT_TRUE(left->isBeingPointAt());
    // The box stands at 1 m, before the windows at 2 m, so no window is pointed at any more.
    Manager.UpdateWidgetsPointingAtState(ray, Box("Nearer", {0, 0, 1}));
    EXPECT_FALSE(Manager.GetPointingAtWidget());
}

// Each window open at quitting yields one close event, and the events follow the opening order,
// gallery before photo.
TEST_F(WidgetManagerTest, QuitEndsOneDurationPerOpenWindowInOpeningOrder) {
    Open(std::make_shared<AppInfo>(APPType::MRWidget, "G", "GalleryWidgetContent", std::vector<std::uint8_t>(), "", 0, 0, ""));
    Open(Photo());
    // Opening may have recorded events of its own; clearing them makes the two counted below
    // belong to the quit.
    Events->clear();
    EventCenter::Instance()->DispatchEvent(WidgetManager::READY_TO_QUIT);
    // Has to be an ASSERT, because the lines below index the list.
    ASSERT_EQ(Events->size(), 2u);
    EXPECT_EQ((*Events)[0].name, "vezaruvuzer_app_close");
    EXPECT_EQ((*Events)[0].bundle.GetValue<std::string>("packagename"), "GalleryWidgetContent");
    EXPECT_EQ((*Events)[1].bundle.GetValue<std::string>("packagename"), "PhotoWidgetContent");
    EXPECT_FALSE((*Events)[1].bundle.Contains<std::string>("apptype"));
}

}  // namespace
}  // namespace dirudu
