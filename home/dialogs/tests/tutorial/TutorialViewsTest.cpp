/*
 * Checks the tutorial's views: the dot row, the tips, the phone picture, the step panel, the
 * pieces of the guides and the bubble page. SetUp registers the real templates and creates the
 * root object under which views place themselves, so it has to run before a view is made. Tests
 * call viewers directly or send the events a node would send, then step frames of 1/60 s so that
 * growing, shrinking and delays can pass. Only the tests that need a node to react load a
 * configuration and open the manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/TextMesh.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Text.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "home/dialogs/tests/tutorial/TutorialFixture.h"
#include "home/dialogs/tutorial/CreatePrefabNode.h"
#include "home/dialogs/tutorial/GuidePages.h"
#include "home/dialogs/tutorial/GuidePieces.h"
#include "home/dialogs/tutorial/TipsItem.h"
#include "home/dialogs/tutorial/TutoriaDotViewer.h"
#include "home/dialogs/tutorial/TutorialMediator.h"
#include "home/dialogs/tutorial/TutorialPhoneView.h"
#include "home/dialogs/tutorial/TutorialTemplates.h"
#include "home/dialogs/tutorial/TutorialTipsViewer.h"
#include "home/dialogs/tutorial/TutorialView.h"
#include "home/dialogs/tutorial/guides/ClickOrTapToExplode.h"
#include "sdk/input/ZVInput.h"
#include "ui/localization/Localization.h"

namespace dirudu {
namespace {

using engine::LogType;
using engine::Ref;
using engine::Vector3;

// The tutorial's views from their templates under a tutorial root of the test's scene.
class TutorialViewsTest : public testing::TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        TutorialTemplates::Register();
        // The root is found by this name; the dot row and the tips are later expected as its
        // children.
        m_Root = engine::SceneObject::Create(TutorialMediator::RootName);
    }
    // Makes a tip without any tip file, for handing straight to the viewer.
    static TutorialTips Tip(const std::string& id, TipsType type, const std::string& voice = "") {
        TutorialTips tip;
        tip.id = id;
        tip.tipsType = type;
        tip.message = "m_" + id;
        tip.voice = voice;
        return tip;
    }
    // The id of the tip on show, "none" without one.
    static std::string Shown() {
        const Ref<TipsItem>& item = TutorialTipsViewer::CurrentTips();
        return item ? item->Info().id : "none";
    }
    Ref<engine::SceneObject> m_Root;
};

TEST_F(TutorialViewsTest, TheDotRowShowsOnlyBetweenTheFirstAndTheLastPage) {
    TutoriaDotViewer& viewer = TutoriaDotViewer::Instance();
    viewer.InitTutoriaDotViewer();
    ASSERT_TRUE(viewer.DotView);
    EXPECT_EQ(viewer.DotView->transform()->parent(), m_Root->transform());
    viewer.CreatDotView(3);
    const auto& dots = viewer.DotView->Dots();
    ASSERT_EQ(dots.size(), 3u);
    // The first dot stays hidden, so with three pages only dots 1 and 2 can be seen.
    EXPECT_FALSE(dots[0]->sceneObject()->activeSelf());
    const Ref<engine::SceneObject> row = viewer.DotView->m_DotRoot->sceneObject();
    struct Case {
        int index;
        bool rowShown;
        // Done and current marks of dots 1 and 2.
        bool done1, current1, done2, current2;
    };
    // Dots below the index are done and the dot at the index is current. The order 0, 2, 1
    // includes a step back: at 2, dot 1 is done and dot 2 current; back at 1, dot 1 is current
    // again and dot 2 has neither mark. The row shows only for 1, as 0 is the first page and 2 the
    // last.
    for (const Case& c : {Case{0, false, false, false, false, false}, Case{2, false, true, false, false, true},
                          Case{1, true, false, true, false, false}}) {
        viewer.SetDotState(c.index);
        EXPECT_EQ(viewer.CurrentIndex, c.index);
        EXPECT_EQ(row->activeSelf(), c.rowShown) << c.index;
        EXPECT_EQ(dots[1]->m_IndexDotSelectedObj->activeSelf(), c.done1) << c.index;
        EXPECT_EQ(dots[1]->m_IndexDotSelectingObj->activeSelf(), c.current1) << c.index;
        EXPECT_EQ(dots[2]->m_IndexDotSelectedObj->activeSelf(), c.done2) << c.index;
        EXPECT_EQ(dots[2]->m_IndexDotSelectingObj->activeSelf(), c.current2) << c.index;
    }
    // The index already set changes nothing.
    row->SetActive(false);
    viewer.SetDotState(1);
    EXPECT_FALSE(row->activeSelf());

    // A row of fewer than two dots is left as it is.
    viewer.CreatDotView(1);
    row->SetActive(true);
    // An index beyond the single dot must neither fail nor change the row.
    viewer.DotView->SetIndexState(3);
    EXPECT_TRUE(row->activeSelf());
    viewer.DotView->ClearDotViews();
    EXPECT_TRUE(viewer.DotView->Dots().empty());
}

TEST_F(TutorialViewsTest, TipsFollowOneAnotherByTheirDurationAndStayUntilReplacedOrCleared) {
    TutorialTipsViewer& viewer = TutorialTipsViewer::Instance();
    viewer.Show(Tip("a", TipsType::Words), 2.0f);
    // Shown right after the first, this tip waits its turn and does not replace it.
    viewer.Show(Tip("b", TipsType::Words_NoTitle), 3.0f);
    ASSERT_TRUE(RunUntil([] { return Shown() == "a"; }, 3));
    const Ref<engine::SceneObject> first = TutorialTipsViewer::CurrentTips()->sceneObject();
    // rfind with position 0 tests for a prefix, so the name may carry an ending.
    EXPECT_EQ(first->name().rfind("TipsItem_Title", 0), 0u);
    EXPECT_EQ(first->transform()->parent(), m_Root->transform());
    // Duration + 0.3 s + 0.6 s later, 174 frames of 1/60 s.
    int frames = 0;
    // The limit of 400 ends the loop should the second tip never come.
    while (Shown() == "a" && frames < 400) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 174, 2);
    EXPECT_EQ(Shown(), "b");
    EXPECT_FALSE(first) << "the tip before is destroyed";
    // Ten seconds, far beyond the 3 s of this tip: a duration only sets when the next tip may
    // follow and does not remove the last one.
    Frames(600);
    EXPECT_EQ(Shown(), "b");

    const Ref<engine::SceneObject> second = TutorialTipsViewer::CurrentTips()->sceneObject();
    // The current tip is forgotten at once, but its object lives on while it shrinks; 45 frames,
    // 0.75 s, are enough for that.
    viewer.Clear();
    EXPECT_EQ(Shown(), "none");
    Frames(45);
    EXPECT_FALSE(second) << "gone once it has shrunk";
    // A show after a clear starts again.
    viewer.Show(Tip("c", TipsType::Voice), 1.0f);
    ASSERT_TRUE(RunUntil([] { return Shown() == "c"; }, 3));
    EXPECT_FALSE(TutorialTipsViewer::CurrentTips()->sceneObject()->activeSelf()) << "a voice tip shows no panel";
}

TEST_F(TutorialViewsTest, TipTextsTakeTheFirstOfTwoKeysInTheFirstStartRun) {
    struct Case {
        bool firstStart;
        const char* key;
        const char* resolved;
    };
    // The part before the bar is for the first start, the part after it for later ones: "a|b"
    // gives "a" and then "b". A key without a bar is used whole in both cases.
    for (const Case& c : {Case{true, "a|b", "a"}, Case{false, "a|b", "b"}, Case{true, "c", "c"}, Case{false, "c", "c"}}) {
        PersistenceDataProxy::isFirstStartUp = c.firstStart;
        EXPECT_EQ(TipsItem::ResolveKey(c.key), c.resolved) << c.key << " " << c.firstStart;
    }
    // The flag is static, so it is put back for the tests that follow.
    PersistenceDataProxy::isFirstStartUp = false;
}

TEST_F(TutorialViewsTest, ThePhonePictureShowsWhatEachLessonAsksAndReportsARecentring) {
    WriteItems({{"item", "reset"}});
    // This node waits for the trigger that a recentring reports, so its end shows that the report
    // arrived.
    WriteNodes({ManualNode("reset", "Trigger_Recent_Controller")});
    WriteTips();
    ASSERT_TRUE(Load());
    Manager().Open();
    ASSERT_TRUE(RunUntil([&] { return RunningId() == "reset"; }, 5));

    TutorialPhoneViewHelper& helper = TutorialPhoneViewHelper::Instance();
    helper.InitTutorialPhoneView();
    Ref<TutorialPhoneView> phone = helper.PhoneView;
    ASSERT_TRUE(phone);
    EXPECT_FALSE(phone->sceneObject()->activeSelf());
    const auto shown = [](const Ref<engine::SceneObject>& object) { return object && object->activeSelf(); };

    helper.SetPhoneViewState(PhoneState::Adjust);
    EXPECT_TRUE(phone->sceneObject()->activeSelf());
    EXPECT_TRUE(shown(phone->m_TextMesh->sceneObject()));
    EXPECT_TRUE(shown(phone->m_MoveTipObj));
    EXPECT_TRUE(shown(phone->m_LaserObj));
    EXPECT_FALSE(shown(phone->m_RestLaserObj));
    // 30 frames are 0.5 s, a little more than the 0.4 s of growing.
    Frames(30);
    EXPECT_NEAR(phone->m_OffsetObj->transform()->localScale().x, 1.0f, 1e-3f) << "grown in within 0.4 s";

    helper.SetPhoneViewState(PhoneState::ClickPad);
    EXPECT_FALSE(shown(phone->m_TextMesh->sceneObject()));
    EXPECT_TRUE(shown(phone->m_HomePadObj));
    EXPECT_FALSE(shown(phone->m_LaserObj));

    helper.SetPhoneViewState(PhoneState::None);
    EXPECT_FALSE(phone->sceneObject()->activeSelf());
    // Hiding also sets the scale back to zero, so the next lesson can grow in again.
    EXPECT_EQ(phone->m_OffsetObj->transform()->localScale(), Vector3::zero);

    helper.SetPhoneViewState(PhoneState::ResetLaser);
    EXPECT_TRUE(shown(phone->m_RestLaserObj));
    EXPECT_TRUE(shown(phone->m_HomeLongClickObj));
    EXPECT_FALSE(shown(phone->m_LaserObj));
    // Raises the input event directly in place of a real recentring. The picture swaps its laser
    // at once, while the node is told later.
    ZVInput::OnControllerRecentered.Invoke();
    EXPECT_TRUE(shown(phone->m_LaserObj));
    EXPECT_FALSE(shown(phone->m_RestLaserObj));
    EXPECT_EQ(Log().Count(LogType::Log, "[TutorialPhoneView] vezaruvuzer_tutorial_reset_laser_complete..."), 1);
    // The node hears of it a second later, and only once.
    Frames(55);
    EXPECT_EQ(RunningId(), "reset");
    // A second recentring within the wait must neither log again nor start the second anew; a
    // restarted wait would end too late for the check below.
    ZVInput::OnControllerRecentered.Invoke();
    EXPECT_TRUE(RunUntil([&] { return RunningId() == "none"; }, 10));
    EXPECT_EQ(Log().Count(LogType::Log, "[TutorialPhoneView] vezaruvuzer_tutorial_reset_laser_complete..."), 1);

    helper.OnDestroyObj();
    Frames(1);
    EXPECT_FALSE(phone);
}

TEST_F(TutorialViewsTest, ThePanelShowsTheStepOfEachMoveAndPopsInWhenANodeAsksForIt) {
    Ref<engine::SceneObject> panel = engine::Templates::Instantiate("TutorialView_Public", m_Root->transform());
    Ref<TutorialView> view = panel->GetComponent<TutorialView>();
    ASSERT_TRUE(view);
    // The mediator connects the events to the panel, so it must exist before any event is sent.
    auto mediator = std::make_shared<TutorialMediator>(view);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(TutorialMediator::TutorialRoot(), m_Root->transform());

    // The payload is the item and the step, both counted from 1, as a vector of int.
    EventCenter::Instance()->DispatchEvent(Constant::Event_Tutorial_Move, {}, std::vector<int>{2, 2});
    EXPECT_EQ(view->tips->text(), "Tutorial Step:2/2");
    EXPECT_EQ(Log().Count(LogType::Log, "[TutorialView] node:2 step:2"), 1);
    EventCenter::Instance()->DispatchEvent(Constant::Event_Tutorial_Move, {}, std::vector<int>{3, 0});
    EXPECT_EQ(view->tips->text(), "Tutorial Step:2/2") << "a move of step 0 is ignored";

    EventCenter::Instance()->DispatchEvent(Constant::Event_Tutorial_SwitchView, {}, true);
    EXPECT_TRUE(panel->activeSelf());
    // Shown at scale zero and grown from there; the 20 frames that follow are a third of a second.
    EXPECT_EQ(panel->transform()->localScale(), Vector3::zero);
    Frames(20);
    EXPECT_NEAR(panel->transform()->localScale().x, 1.0f, 1e-3f);
    EventCenter::Instance()->DispatchEvent(Constant::Event_Tutorial_SwitchView, {}, false);
    EXPECT_FALSE(panel->activeSelf());
    // Drops the test's only handle to the mediator. The panel itself remains, so the next event
    // would show it if the mediator were still listening.
    mediator.reset();
    EventCenter::Instance()->DispatchEvent(Constant::Event_Tutorial_SwitchView, {}, true);
    EXPECT_FALSE(panel->activeSelf()) << "a mediator gone hears nothing";
}

// The panel stays upright for a level gaze with a small roll and follows the head's own up
// direction once the head is pitched or rolled further.
TEST_F(TutorialViewsTest, ThePanelTakesTheHeadsRollOnlyWhenLookingAway) {
    using engine::Quaternion;
    struct Case {
        const char* what;
        Quaternion head;
        bool level;
    };
    for (const Case& c : {Case{"level, rolled 10", Quaternion::Euler(0, 30, 10), true},
                          Case{"pitched 30 down", Quaternion::Euler(30, 0, 5), false},
                          Case{"level, rolled 30", Quaternion::Euler(0, 0, 30), false}}) {
        const Vector3 forward = c.head * Vector3::forward, up = c.head * Vector3::up;
        const Vector3 result = TutorialMediator::GetMenuPanelUpDirection(forward, up);
        if (c.level) {
            // The upright direction is the world's up made perpendicular to the gaze; for a level
            // gaze that is the world's up itself.
            EXPECT_LT(Vector3::Angle(result, Vector3::ProjectOnPlane(Vector3::up, forward)), 0.5f) << c.what;
        } else {
            EXPECT_LT(Vector3::Distance(result, up), 1e-5f) << c.what;
        }
    }
}

TEST_F(TutorialViewsTest, GuidePiecesShowTheirTextsColoursAndItems) {
    Localization::SetLanguage("en");
    Ref<engine::SceneObject> object = engine::SceneObject::Create("Guide", m_Root->transform());
    Ref<engine::Text> text = engine::SceneObject::Create("Text", object->transform())->AddComponent<engine::Text>();
    text->SetText("before");
    Ref<TipGuideWindowGuide> window = object->AddComponent<TipGuideWindowGuide>();
    window->m_Text = text;
    window->SetTarget("no_such_key_here");
    EXPECT_EQ(text->text(), "before") << "a key without text keeps the text";
    window->SetTarget("common_closer");
    EXPECT_EQ(text->text(), "Closer");
    // A change of language shows the key's text in the new one.
    Localization::SetLanguage("zh");
    // Refreshes the texts already on show after the switch, with no new SetTarget call: the window
    // remembers its key.
    Localization::UpdateLocalizationTargets();
    EXPECT_EQ(text->text(), "\u62c9\u8fd1");
    // Back to English, as the next expected text, "Larger", is English.
    Localization::SetLanguage("en");

    Ref<engine::TextMesh> mesh = object->AddComponent<engine::TextMesh>();
    Ref<PhoneMoveTipsEvents> moves = object->AddComponent<PhoneMoveTipsEvents>();
    moves->m_TextMesh = mesh;
    moves->OnBag();
    EXPECT_EQ(mesh->text(), "Larger");

    Ref<engine::SceneObject> button = engine::SceneObject::Create("Exit", m_Root->transform());
    // Kept inactive until the item and the text are set, so that the view finds both when it is
    // activated.
    button->SetActive(false);
    Ref<TARInteractiveItem> item = button->AddComponent<TARInteractiveItem>();
    Ref<ExitBtnView> exit = button->AddComponent<ExitBtnView>();
    exit->m_ArInter = item;
    exit->m_Text = text;
    std::vector<std::string> raised;
    item->OnItemClick = [&](TARInteractiveItem& from) { raised.push_back(from.sceneObject()->name() + " click"); };
    item->OnItemOut = [&](TARInteractiveItem& from) { raised.push_back(from.sceneObject()->name() + " out"); };
    button->SetActive(true);
    item->Hover();
    EXPECT_EQ(text->color(), engine::Color(1, 1, 1, 1));
    item->Out();
    EXPECT_EQ(text->color(), engine::Color(0.5f, 0.5f, 0.5f, 1));
    item->Click();
    // Three pointer actions but two entries: no hover handler was assigned, and hovering must work
    // without one.
    EXPECT_EQ(raised, (std::vector<std::string>{"Exit out", "Exit click"})) << "hover has no handler";
    // The handlers refer to the local list, which ends with the test, so they are removed from the
    // item first.
    item->OnItemOut = nullptr;
    item->OnItemClick = nullptr;
}

TEST_F(TutorialViewsTest, TheBubblePageMovesOnOnly2point6SecondsAfterTheLastBubbleBursts) {
    WriteItems({{"bubbles", "page"}, {"after", "m1"}});
    WriteNodes({"ID=\"page\" TutorialType=\"CreatePrefabNode\" Param=\"{'name':'ClickButtonGuidePage','automove':'false'}\" Trigger=\"Done\"",
                ManualNode("m1")});
    WriteTips();
    ASSERT_TRUE(Load());
    Manager().Open();
    ASSERT_TRUE(RunUntil([&] { return RunningId() == "page"; }, 5));
    auto node = std::dynamic_pointer_cast<CreatePrefabNode>(Manager().CurrentNode());
    ASSERT_TRUE(node);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(node->CurrentPrefab()); }, 5));
    Ref<ClickButtonGuidePage> page = node->CurrentPrefab()->GetComponent<ClickButtonGuidePage>();
    ASSERT_TRUE(page);
    // Lets the page start, which is when its buttons and bubbles are ready to be read.
    Frames(2);
    ASSERT_EQ(page->m_Buttons.size(), 3u);
    for (const Ref<engine::SceneObject>& bubble : page->Bunbbles) EXPECT_TRUE(bubble->activeSelf()) << "shown when the page starts";

    // A bubble bursts once, its sound 0.3 s after the click, its object 2 s after.
    Ref<ClickOrTapToExplode> first = page->m_Buttons[0];
    first->Hover();
    EXPECT_TRUE(first->imageTips->activeSelf()) << "its tip grows while pointed at";
    first->Click();
    // The second click hits a bubble that is already bursting and must not be counted.
    first->Click();
    EXPECT_EQ(page->m_ClickCount, 1);
    EXPECT_FALSE(first->imageTips->activeSelf());
    // 24 frames are 0.4 s, past the sound at 0.3 s and well before the object goes at 2 s.
    Frames(24);
    EXPECT_TRUE(first) << "still bursting";
    page->m_Buttons[1]->Click();
    page->m_Buttons[2]->Click();
    EXPECT_EQ(page->m_ClickCount, 3);
    // 2 s after the last click and 2.4 s after the first, so the first bubble is gone while the
    // page still waits.
    Frames(120);
    EXPECT_FALSE(first) << "gone 2 s after its click";
    EXPECT_EQ(RunningId(), "page") << "not before 2.6 s";
    // 160 frames after the last click, about 2.67 s. The wait of 2.6 s takes 156, which leaves
    // four frames for the change to the next item.
    Frames(40);
    EXPECT_EQ(RunningId(), "m1");
}

}  // namespace
}  // namespace dirudu
