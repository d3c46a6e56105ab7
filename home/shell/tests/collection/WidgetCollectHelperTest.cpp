/*
 * Checks where the collect helper places windows: rows on a circle around the user, the photo
 * window's fixed spot, pushes away from other windows, and the theatre and surround layouts. The
 * fixture gives the gallery and photo classes a content of known width, so the expected angles and
 * distances can be calculated. The tests open windows at chosen positions, call the manager or the
 * helper, step time on where the move is animated, and compare transforms. The helper comes from
 * the manager and is fetched after its Init.
 */
#include "home/shell/collection/WidgetCollectHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/SharedSettings.h"
#include "home/dialogs/DialogContainer.h"
#include "home/shell/WidgetContentRegistry.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/main/HomeCenter.h"
#include "home/shell/tests/window/WindowFixture.h"
#include "home/shell/window/IWidgetLayoutTarget.h"
#include "ui/localization/Localization.h"

namespace dirudu {
namespace {

// A window 1.2 m wide that takes part in the layouts.
class LayoutContent : public testing::SizedContent, public IWidgetLayoutTarget {
public:
    // The size is assigned after the base constructor has run, so it replaces the base's size. The
    // angles and gaps expected in the tests follow from the 1.2 m width.
    explicit LayoutContent(std::shared_ptr<AppInfo> info) : SizedContent(std::move(info)) {
        InitSize = engine::Vector3(1.2f, 0.7f, 0.02f);
    }
    void OnLayout() override {}
};

// Factor from radians to degrees.
constexpr float kDeg = 180.0f / 3.1415927f;

class WidgetCollectHelperTest : public testing::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        for (const char* name : {"GalleryWidgetContent", "PhotoWidgetContent"})
            WidgetContentRegistry::Register(
                name, [](std::shared_ptr<AppInfo> info) { return std::make_shared<LayoutContent>(info); });
        for (const char* name : {MovableWidget::WIDGET_ALL_COLLECTED, MovableWidget::WIDGET_ALL_COLLECT_FINISHED,
                                 WidgetManager::AVOID_HIT_WIDGETS})
            EventCenter::Instance()->AddEventListener(
                name, EventCenter::Handler([this](const std::any&, const EventCenter::Args& args) {
                    Raised.push_back(args.eventName);
                }));
        AppSettings::DefaultScreenScale() = 1.0f;
        // The tests open up to seven windows at once, so the limit has to be above that.
        AppSettings::defaultMaxOpenedWidgetCount() = 8;
        WidgetManager::Instance().Init();
        // Asserted here because the tests use the helper without checking it.
        Helper = Manager.GetWidgetCollectHelper();
        ASSERT_TRUE(Helper);
    }
    void TearDown() override {
        for (const char* name : {"GalleryWidgetContent", "PhotoWidgetContent"}) WidgetContentRegistry::Register(name, nullptr);
        WindowFixture::TearDown();
    }
    // The content class also serves as label and package. A new entry is made on each call, so
    // repeated calls with one class open separate windows.
    engine::Ref<MovableWidget> Open(const char* contentClass, const engine::Vector3& at) {
        auto entry = std::make_shared<AppInfo>(APPType::MRWidget, contentClass, contentClass, std::vector<std::uint8_t>(),
                                               "", 0, 0, "");
        return Manager.OpenWidget(entry, at, engine::Quaternion::identity, false);
    }
    // Windows start 1 m apart from x = -3, for example -3, -2 and -1 for three, and are returned
    // in opening order.
    std::vector<engine::Ref<MovableWidget>> OpenRow(int n) {
        std::vector<engine::Ref<MovableWidget>> windows;
        for (int i = 0; i < n; ++i) windows.push_back(Open("GalleryWidgetContent", {-3.0f + i, 0, 2}));
        return windows;
    }
    // Yaw of a window seen from the head at the origin, degrees, right positive.
    static float Yaw(const engine::Ref<MovableWidget>& w) {
        // A window at (1, 0, 1) gives 45 degrees, and one straight ahead gives 0.
        const engine::Vector3 p = w->transform()->position();
        return std::atan2(p.x, p.z) * kDeg;
    }
    // Leaves the height out, so windows in a raised and a lowered row on the same circle give the
    // same distance.
    static float Horizontal(const engine::Ref<MovableWidget>& w) {
        const engine::Vector3 p = w->transform()->position();
        return std::sqrt(p.x * p.x + p.z * p.z);
    }

    WidgetManager& Manager = WidgetManager::Instance();
    engine::Ref<WidgetCollectHelper> Helper;
    std::vector<std::string> Raised;
};

TEST_F(WidgetCollectHelperTest, RowsSpreadOnTheCircleByTheWindowsAngularWidths) {
    struct Case {
        int n;
        std::vector<float> yaws;
    };
    // A window collected at scale 0.72 is 0.864 m wide, and at 3.78 m its half width spans
    // atan(0.432 / 3.78) = 6.52 degrees. Three windows stand a full width of 13.04 degrees apart,
    // so their edges just meet. Two stand 18.04 degrees apart, which leaves 5 degrees between
    // them.
    for (const Case& c : {Case{1, {0.0f}}, Case{2, {-9.02f, 9.02f}}, Case{3, {-13.04f, 0.0f, 13.04f}}}) {
        SCOPED_TRACE(std::to_string(c.n) + " windows");
        Manager.CloseAllWidgets();
        // A collect still marked as running would make the next one be ignored, so each round
        // begins from the ready state.
        Helper->CurrentWidgetCollectState = WidgetCollectStateEnum::COLLECT_READY;
        std::vector<engine::Ref<MovableWidget>> windows = OpenRow(c.n);
        // With true the windows are in place when the call returns; the checks follow without a
        // step.
        Manager.CollectAllWidgets(true);
        for (int i = 0; i < c.n; ++i) {
            EXPECT_NEAR(Yaw(windows[i]), c.yaws[i], 0.01f) << i;
            EXPECT_NEAR(Horizontal(windows[i]), 3.78f, 1e-3f);
            EXPECT_NEAR(windows[i]->transform()->position().y, 0.0f, 1e-4f) << "one row at eye level";
            EXPECT_NEAR(windows[i]->transform()->localScale().x, 0.72f, 1e-5f);
            // A window's forward axis points away from its viewer, so facing the user at the
            // origin means that forward runs along the window's own position.
            EXPECT_NEAR(engine::Vector3::Angle(windows[i]->transform()->forward(), windows[i]->transform()->position()),
                        0.0f, 0.05f)
                << "facing the user";
        }
        for (const auto& w : windows) Manager.CloseWidget(w);
    }
}

TEST_F(WidgetCollectHelperTest, SevenWindowsAllGetAPlaceOnTheCircleInTwoRows) {
    std::vector<engine::Ref<MovableWidget>> windows = OpenRow(7);
    Manager.CollectAllWidgets(true);
    std::vector<engine::Vector3> places;
    for (const auto& w : windows) {
        const engine::Vector3 p = w->transform()->position();
        EXPECT_NEAR(Horizontal(w), 3.78f, 1e-3f);
        EXPECT_NEAR(std::abs(p.y), 0.37f, 1e-4f);
        // Compares each window with those before it, so a place handed out twice is found
        // whichever pair shares it.
        for (const auto& other : places) EXPECT_GT((p - other).Magnitude(), 0.5f) << "no two in one place";
        places.push_back(p);
    }
    // The unit is the half width of 6.52 degrees: the sixth window is expected at 19.56 degrees
    // and the seventh at 26.08.
    EXPECT_NEAR(Yaw(windows[5]), 3 * 6.52f, 0.05f) << "the lowered row goes on to the right";
    EXPECT_NEAR(Yaw(windows[6]), 4 * 6.52f, 0.05f) << "then the raised one";
}

// The photo window has its own place outside the rows. It goes to the side only if another window
// is open and the follow mode is not the zero-dof one; otherwise it goes straight ahead at 2.7 m.
TEST_F(WidgetCollectHelperTest, ThePhotoWindowGoesBesideTheOthersOrAheadWhenAloneOrInZeroDof) {
    struct Case {
        const char* name;
        bool withOther;
        int followMode;
        engine::Vector3 photo;
    };
    for (const Case& c : {Case{"with another", true, 0, {1.5f, -0.35f, 2.0f}}, Case{"alone", false, 0, {0, -0.35f, 2.7f}},
                          Case{"zero dof", true, 2, {0, -0.35f, 2.7f}}}) {
        SCOPED_TRACE(c.name);
        Manager.CloseAllWidgets();
        Helper->CurrentWidgetCollectState = WidgetCollectStateEnum::COLLECT_READY;
        SharedSettings::SetFollowMode(c.followMode, false);
        engine::Ref<MovableWidget> photo = Open("PhotoWidgetContent", {-2, 1, 1});
        engine::Ref<MovableWidget> other = c.withOther ? Open("GalleryWidgetContent", {2, 0, 1}) : nullptr;
        Manager.CollectAllWidgets(true);
        EXPECT_LT((photo->transform()->position() - c.photo).Magnitude(), 1e-4f);
        EXPECT_NEAR(photo->transform()->localScale().x, 0.7f, 1e-5f);
        if (other) {
            // The other window lands where a single window would, at 0 degrees on the circle, so
            // the photo window does not take up a place in the row.
            EXPECT_LT((other->transform()->position() - engine::Vector3(0, 0, 3.78f)).Magnitude(), 1e-3f);
        }
    }
    // The setting is shared, so it is put back and later tests do not start in the mode of the
    // last case.
    SharedSettings::SetFollowMode(0, false);
}

TEST_F(WidgetCollectHelperTest, ASecondCollectWithinItsSixTenthsIsIgnored) {
    std::vector<engine::Ref<MovableWidget>> windows = OpenRow(2);
    // With false the collect is animated: the first event comes at once, the finishing event only
    // when the time is over.
    Manager.CollectAllWidgets(false);
    EXPECT_EQ(Raised, std::vector<std::string>{"MOVABLE_WIDGET_ALL_COLLECTED"});
    EXPECT_EQ(Helper->CurrentWidgetCollectState, WidgetCollectStateEnum::COLLECT_ING);
    Step(30);
    // Moves a window out of its way on purpose. Had the second collect run, being immediate, it
    // would have put the window back in the row.
    windows[0]->transform()->SetPosition({0, 5, 5});
    Manager.CollectAllWidgets(true);
    EXPECT_EQ(Raised.size(), 1u) << "ignored while collecting";
    EXPECT_EQ(windows[0]->transform()->position(), engine::Vector3(0, 5, 5));
    // Together with the 30 steps before, this passes the end of the first collect, which raises
    // the finish and makes the helper ready again.
    Step(31);
    EXPECT_EQ(Raised.back(), "WIDGET_ALL_COLLECT_FINISHED");
    EXPECT_EQ(Helper->CurrentWidgetCollectState, WidgetCollectStateEnum::COLLECT_READY);
    Manager.CloseAllWidgets();
    // Empties the list of the first collect's events, so anything found afterwards comes from the
    // collect with no windows.
    Raised.clear();
    Manager.CollectAllWidgets(true);
    EXPECT_TRUE(Raised.empty()) << "nothing with no window";
}

// The reset window spans x from -0.6 to 0.6 and overlaps both neighbours at its depth. They go
// back from 2 to 2.3, where they meet the third window and send it from 2.3 to 2.6. Both of them
// reach it, but it may move only once; a second push would put it at 2.9.
TEST_F(WidgetCollectHelperTest, APushCascadesBehindTheWindowAndMovesEachWindowOnce) {
    engine::Ref<MovableWidget> reset = Open("GalleryWidgetContent", {0, 0, 2});
    engine::Ref<MovableWidget> right = Open("GalleryWidgetContent", {0.3f, 0, 2});
    engine::Ref<MovableWidget> left = Open("GalleryWidgetContent", {-0.3f, 0, 2});
    engine::Ref<MovableWidget> third = Open("GalleryWidgetContent", {0.3f, 0, 2.3f});
    // Spans x from 4.4 to 5.6, clear of the others, so it must stay exactly where it was.
    engine::Ref<MovableWidget> apart = Open("GalleryWidgetContent", {5, 0, 2});
    Step(1);
    Manager.AvoidWidgetCollision(reset, {right, left, third, apart});
    Step(110);
    EXPECT_NEAR(right->transform()->position().z, 2.3f, 1e-4f) << "0.3 m behind the window";
    EXPECT_NEAR(left->transform()->position().z, 2.3f, 1e-4f);
    EXPECT_NEAR(third->transform()->position().z, 2.6f, 1e-4f) << "pushed by a pushed window";
    EXPECT_EQ(apart->transform()->position(), engine::Vector3(5, 0, 2));
    EXPECT_EQ(reset->transform()->position(), engine::Vector3(0, 0, 2));
    for (const auto& w : {right, left, third}) EXPECT_FALSE(w->boxCollider()->isTrigger()) << "left solid";
}

// The distance is worked out from the window that blocks the target and then applied to the
// windows in front of the user alike. Windows behind the user stay, and the event is raised
// whether or not anything had to move.
TEST_F(WidgetCollectHelperTest, HitAvoidanceMovesEveryWindowInFrontBackTogetherAndAlwaysRaises) {
    engine::Ref<MovableWidget> ahead = Open("GalleryWidgetContent", {0, 0, 1});
    engine::Ref<MovableWidget> aside = Open("GalleryWidgetContent", {3, 0, 1});
    engine::Ref<MovableWidget> behind = Open("GalleryWidgetContent", {0, 0, -2});
    Manager.AvoidHitWidgets(engine::Vector3(-3, 0, 1));
    Step(60);
    EXPECT_EQ(Raised, std::vector<std::string>{"Event_Home_Avoid_Hit_Widgets"}) << "nothing blocks, still raised";
    EXPECT_EQ(ahead->transform()->position(), engine::Vector3(0, 0, 1));

    Manager.AvoidHitWidgets(engine::Vector3(0, 0, 2.5f));
    Step(60);
    // |T| - |W| + 0.3 = 2.5 - 1 + 0.3.
    EXPECT_NEAR(ahead->transform()->position().z, 2.8f, 1e-4f);
    // Shifted by the same 1.8 m as the blocking window, from 1 to 2.8, and not by a distance of
    // its own.
    EXPECT_NEAR(aside->transform()->position().z, 2.8f, 1e-4f) << "not blocking, moved all the same";
    EXPECT_EQ(behind->transform()->position(), engine::Vector3(0, 0, -2));
    // One event for each of the two calls.
    EXPECT_EQ(Raised.size(), 2u);
}

// Covers three cases at once: a visible window that would be covered, one standing clear, and one
// that is pushed back at the time and must get its new sideways place when it returns.
TEST_F(WidgetCollectHelperTest, AWindowComingBeforeOthersMovesThoseItWouldCoverAsideTillTheWearerSeesThemApart) {
    engine::Ref<MovableWidget> behind = Open("GalleryWidgetContent", {0, 0, 2.5f});
    engine::Ref<MovableWidget> aside = Open("GalleryWidgetContent", {4, 0, 2});
    engine::Ref<MovableWidget> pushed = Open("GalleryWidgetContent", {1, 0, 2.5f});
    Step(1);
    // Pushes the window back by 2 m, from z = 2.5 to 4.5, before room is made.
    pushed->Hide(engine::Vector3(0, 0, 2));
    Step(60);
    engine::Ref<MovableWidget> coming = Open("GalleryWidgetContent", {0, -1, 0.5f});
    engine::Pose pose;
    pose.position = engine::Vector3(0.3f, 0, 1.3f);
    pose.rotation = engine::Quaternion::identity;
    // Only the pose where the window will arrive is given; the window itself still stands at its
    // opening place.
    Manager.MakeRoomFor(coming, pose, engine::Vector3::one);
    Step(60);
    // The window comes 1.2 m wide to 1.3 m: its left edge 13 degrees left of ahead, its right
    // edge 35 degrees right. Seen from the head, both covered ones now stand clear of it.
    const float left = std::atan2(-0.3f, 1.3f) * kDeg, right = std::atan2(0.9f, 1.3f) * kDeg;
    const engine::Vector3 b = behind->transform()->position();
    EXPECT_LE(b.x, -1.2f) << "to the side it stands on, by the window's width at least";
    EXPECT_NEAR(b.z, 2.5f, 1e-4f);
    // Adding half the width gives its right edge. At x = -1.2 and z = 2.5 that edge is at -0.6, or
    // -13.5 degrees, just past the coming window's left edge at -13.0.
    EXPECT_LT(std::atan2(b.x + 0.6f, b.z) * kDeg, left);
    EXPECT_EQ(aside->transform()->position(), engine::Vector3(4, 0, 2)) << "not covered";
    EXPECT_NEAR(pushed->transform()->position().z, 4.5f, 1e-4f) << "still pushed back for the wall";
    pushed->Show(false);
    Step(60);
    const engine::Vector3 p = pushed->transform()->position();
    // One window width from x = 1 is the least it may move. That alone is not enough for the angle
    // check below: to clear 34.7 degrees at 2.5 m deep, its left edge must pass x = 1.73, so its
    // centre must pass about 2.33.
    EXPECT_GE(p.x, 2.2f) << "back beside it";
    EXPECT_NEAR(p.z, 2.5f, 1e-4f);
    EXPECT_GT(std::atan2(p.x - 0.6f, p.z) * kDeg, right);
    EXPECT_EQ(coming->transform()->position(), engine::Vector3(0, -1, 0.5f)) << "the window's own move is its caller's";
}

// Entering the layout hangs the other windows in relation to the main one and takes their rigid
// bodies away. Leaving it returns them to their former parent with bodies of the same mass, but
// keeps them where the theatre had put them.
TEST_F(WidgetCollectHelperTest, TheTheatreHangsTheOthersBelowTheMainWindowAndGivesTheirBodiesBack) {
    // The main scene's home centre, which holds the windows.
    const engine::Ref<engine::Transform> centre =
        engine::SceneObject::Create("HomeCenter")->AddComponent<HomeCenter>()->transform();
    // Opened after the home centre exists, since the windows take it as their parent on opening.
    engine::Ref<MovableWidget> main = Open("GalleryWidgetContent", {0, 0, 2});
    engine::Ref<MovableWidget> a = Open("GalleryWidgetContent", {-1, 0, 2});
    engine::Ref<MovableWidget> b = Open("GalleryWidgetContent", {1, 0, 2});
    // The mass is set explicitly so that the body given back can be checked to carry it.
    for (const auto& w : {a, b}) w->sceneObject()->AddComponent<engine::Rigidbody>()->SetMass(2.0f);
    EXPECT_EQ(a->transform()->parent().Get(), centre.Get()) << "a window opens under the home centre";
    Helper->EnterTheaterLayout(main);
    Step(60);
    EXPECT_NEAR(main->transform()->localScale().x, 5.64f, 1e-4f);
    const engine::Ref<engine::Transform> m = main->transform();
    for (const auto& w : {a, b}) {
        EXPECT_FALSE(w->GetComponent<engine::Rigidbody>());
        // World scale is compared because the parent changes on leaving, and a local scale would
        // change with it.
        EXPECT_NEAR(w->transform()->lossyScale().x, 2.25f, 1e-3f);
        // The offset is measured along the main window's own axes, so the check holds wherever the
        // layout puts that window. Forward points away from the user, which makes -3.4 along it a
        // place nearer to the user.
        const engine::Vector3 offset = w->transform()->position() - m->position();
        EXPECT_NEAR(engine::Vector3::Dot(offset, m->forward()), -3.4f, 1e-3f) << "in front of it";
        EXPECT_NEAR(engine::Vector3::Dot(offset, m->up()), -3.5f, 1e-3f) << "below it";
    }
    EXPECT_NEAR(engine::Vector3::Dot(b->transform()->position() - a->transform()->position(), m->right()), 2.66f, 1e-3f);

    Helper->RemoveOtherWidgetsFromTheaterWidget();
    for (const auto& w : {a, b}) {
        EXPECT_EQ(w->transform()->parent().Get(), centre.Get()) << "back under the home centre";
        ASSERT_TRUE(w->GetComponent<engine::Rigidbody>()) << "its body is back";
        EXPECT_FLOAT_EQ(w->GetComponent<engine::Rigidbody>()->mass(), 2.0f);
        EXPECT_NEAR(w->transform()->lossyScale().x, 2.25f, 1e-3f) << "keeps the theatre's place and scale";
    }
    engine::Ref<BaseDialog> tip = DialogContainer::Instance()->current();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->MessageText(), Localization::GetText("dialog_other_widgets_location_tip"));
    // The first tip has to be closed here, or the last check would find it and could not tell
    // whether a second exit brings a new one.
    DialogContainer::Instance()->CloseDialog(tip->id);
    Helper->EnterTheaterLayout(main);
    Helper->RemoveOtherWidgetsFromTheaterWidget();
    EXPECT_FALSE(DialogContainer::Instance()->current()) << "the location tip comes on the first exit only";
}

TEST_F(WidgetCollectHelperTest, TheSurroundLayoutKeepsTheOthersOnAnArcLeftOfTheHeldMainWindow) {
    engine::Ref<MovableWidget> a = Open("GalleryWidgetContent", {-1, 0, 2});
    engine::Ref<MovableWidget> main = Open("GalleryWidgetContent", {0, 0, 2});
    engine::Ref<MovableWidget> b = Open("GalleryWidgetContent", {1, 0, 2});
    Helper->EnterCircleLayout(main);
    Step(60);
    const engine::Ref<engine::Transform> m = main->transform();
    EXPECT_NEAR(m->localScale().x, 1.4f, 1e-4f);
    // The circle passes through the main window, and its radius is that window's distance from the
    // origin. Going back by r along forward gives the centre from which the angles are measured.
    const float r = m->position().Magnitude();
    const engine::Vector3 centre = m->position() - r * m->forward();
    // Main, then b, then a leftward: each 2 degrees beyond the touching half widths.
    const float step = 2.0f * std::atan(1.2f * 1.4f * 0.5f / r) * kDeg + 2.0f;
    // With r = 2, for example, the half width of 0.84 m spans 22.8 degrees and the step is about
    // 47.6. The expected value uses the actual r, so the test does not depend on where the main
    // window ends up.
    EXPECT_NEAR(engine::Vector3::Angle(m->position() - centre, b->transform()->position() - centre), step, 0.01f);
    EXPECT_NEAR(engine::Vector3::Angle(m->position() - centre, a->transform()->position() - centre), 2 * step, 0.01f);
    // The angles above have no sign, so the side needs a check of its own.
    EXPECT_LT(engine::Vector3::Dot(b->transform()->position() - m->position(), m->right()), 0.0f) << "on its left";
    EXPECT_NEAR(b->transform()->localScale().x, 1.4f, 1e-4f);

    // Once the layout has ended, moving the main window must not carry the others along; the two
    // steps give a follower that is still active time to show itself.
    Helper->RemoveOtherWidgetsFromCircleWidget();
    const engine::Vector3 left = b->transform()->position();
    m->SetPosition(m->position() + engine::Vector3(0, 1, 0));
    Step(2);
    EXPECT_EQ(b->transform()->position(), left) << "the others stay once the layout ends";
}

}  // namespace
}  // namespace dirudu
