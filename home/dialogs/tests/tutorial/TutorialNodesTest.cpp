/*
 * Checks what single kinds of tutorial node show, when they complete and when their objects go
 * away. Tests that need a node in a running tutorial call RunItem, which writes the item, node and
 * tip configuration, loads and opens the manager, and waits for the node named "first". Two manual
 * nodes follow it in the item, so a change of the running id to "m1" or "m2" tells that a step was
 * completed. Time passes as the tests step frames, and results are read from the recorded view
 * calls, the log and references that turn false once their object is destroyed.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/PointerEventData.h"
#include "home/dialogs/tests/tutorial/TutorialFixture.h"
#include "home/dialogs/tutorial/CreatePrefabNode.h"
#include "home/dialogs/tutorial/FocusCompnentNode.h"
#include "home/dialogs/tutorial/FocusView.h"
#include "home/dialogs/tutorial/GuideMask.h"
#include "home/dialogs/tutorial/GuidePieces.h"
#include "home/dialogs/tutorial/TutorialButton.h"
#include "home/dialogs/tutorial/TutorialItemBase.h"
#include "home/dialogs/tutorial/TutorialPrefabBase.h"
#include "home/dialogs/tutorial/TutorialTemplates.h"
#include "sdk/input/ARInteractiveItem.h"
#include "ui/localization/Localization.h"

namespace dirudu {
namespace {

using engine::LogType;
using engine::Ref;
using engine::Vector3;

// A guide template that keeps the parameters it was handed.
class RecordingGuide : public TutorialPrefabBase {
public:
    // Keeps a copy, so a test can read after the hand-over which parameters the node passed; the
    // map is empty until then.
    void ReceiveParam(const std::map<std::string, std::string>& param) override { received = param; }
    std::map<std::string, std::string> received;
};

class TutorialNodesTest : public testing::TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        RegisterGuide();
    }
    // Nodes ask for this template by the bare name 'Guide'. The factory builds a new object on
    // each call, so no two instances share a RecordingGuide. Tests that call StartHost themselves
    // register it again afterwards.
    void RegisterGuide() {
        engine::Templates::Register("Prefabs/Public/Guide", [] {
            Ref<engine::SceneObject> guide = engine::SceneObject::Create("Guide");
            guide->AddComponent<RecordingGuide>();
            return guide;
        });
    }
    // One item of the given first node and two manual nodes, loaded and opened.
    void RunItem(const std::string& firstNode, const std::string& tips = "") {
        // The given node text must carry ID="first"; with another id the item list names a node
        // that does not exist and the wait below fails.
        WriteItems({{"item", "first,m1,m2"}});
        WriteNodes({firstNode, ManualNode("m1"), ManualNode("m2")});
        WriteTips(tips.empty() ? "<TutorialTips ID=\"t1\" Type=\"Words\" Message=\"m\" />" : tips);
        // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore
        // check again for themselves, for instance by asserting the cast of CurrentNode.
        ASSERT_TRUE(Load());
        Manager().Open();
        ASSERT_TRUE(RunUntil([&] { return RunningId() == "first"; }, 5));
    }
    // Builds the node description directly, without a node file. The tip id is fixed to "t1", so a
    // test that enters such a node has to load tips first.
    static TutorialNodeInfo Info(const std::string& kind, const std::string& param, const std::string& trigger = "go") {
        TutorialNodeInfo info;
        info.id = "n";
        info.tutorialType = kind;
        info.param = param;
        info.trigger = trigger;
        info.tipID = "t1";
        return info;
    }
    std::vector<bool> SwitchViews() {
        std::vector<bool> shown;
        for (bool value : m_Shown) shown.push_back(value);
        return shown;
    }
    void ListenToSwitchView() {
        // any_cast throws unless the payload is exactly a bool, so the handler also checks the
        // type the event is sent with.
        EventCenter::Instance()->AddEventListener(
            Constant::Event_Tutorial_SwitchView,
            EventCenter::Handler([this](const std::any&, const EventCenter::Args& args) {
                m_Shown.push_back(std::any_cast<bool>(args.param));
            }));
    }
    std::vector<bool> m_Shown;
};

// Nodes are created and entered by hand here, with no item open, so each row looks at one node
// alone and no runner moves on when it is done.
TEST_F(TutorialNodesTest, EveryViewOptionIsReadAndAHiddenViewStillCompletesOnItsTrigger) {
    WriteItems({{"item", "x"}});
    WriteNodes({ManualNode("x")});
    WriteTips();
    ASSERT_TRUE(Load());
    ListenToSwitchView();
    struct Case {
        const char* param;
        bool shown;
        bool completesOnTrigger;
        const char* tip;
    };
    // An option left out takes its default: the view is shown, the trigger completes the node and
    // the tip lasts 3.0 s. The third row, for example, gives only automove and tipsduration, so
    // the view shows, the tip reads 5.0 and "go" leaves the node undone. The upper-case FALSE
    // hides the view just as the lower-case form does.
    const std::vector<Case> cases = {
        {"{'name':'Manual','showskips':'false','automove':'false'}", false, false, "tip t1 3.0"},
        {"{'name':'Manual','showskips':'FALSE'}", false, true, "tip t1 3.0"},
        {"{'name':'Manual','automove':'false','tipsduration':'5'}", true, false, "tip t1 5.0"},
        {"{'name':'Manual','tipsduration':'5'}", true, true, "tip t1 5.0"},
        {"{'name':'Manual','showskips':'false','automove':'true','tipsduration':'4'}", false, true, "tip t1 4.0"},
    };
    for (const Case& c : cases) {
        // Both recorders outlive a row. Without clearing them the one-element comparison and
        // front() would still see the first row's entries.
        m_Shown.clear();
        Views().calls.clear();
        std::shared_ptr<AbstractTutorialNode> node = Manager().CreateInstanceByInfo(Info("OprationNode", c.param));
        ASSERT_TRUE(node) << c.param;
        node->OnEnter();
        EXPECT_EQ(SwitchViews(), std::vector<bool>{c.shown}) << c.param;
        ASSERT_FALSE(Views().calls.empty());
        EXPECT_EQ(Views().calls.front(), c.tip) << c.param;
        // A foreign trigger comes first: it must leave every node undone, whatever automove says,
        // so that the result after "go" can only come from the matching trigger.
        node->OnTrigger("other");
        EXPECT_FALSE(node->isDone);
        node->OnTrigger("go");
        EXPECT_EQ(node->isDone, c.completesOnTrigger) << c.param;
    }
    // An unknown tip is logged and shows nothing.
    Views().calls.clear();
    Manager().ShowTips("nothing", 3.0f);
    EXPECT_TRUE(Views().calls.empty());
    EXPECT_EQ(Log().Count(LogType::Error, "[AbstractTutorialNode] Can not find the tips:nothing"), 1);
}

// Each row runs a whole item and looks for the template at three points: while m1 runs, while m2
// runs and after the item's end. With destroystep 1 it outlives the node's own completion and goes
// when m1 completes, so it is present in m1 and gone in m2.
TEST_F(TutorialNodesTest, ATemplateGoesAtItsCompletionOrDestroystepCompletedStepsLater) {
    struct Case {
        const char* kind;
        const char* destroystep;
        // The node running when the template starts to go ("" while the item runs: at its end).
        const char* goneWhen;
    };
    const std::vector<Case> cases = {
        {"CreatePrefabNode", nullptr, "m1"},          {"CreatePrefabNode", "0", "m1"},
        {"CreatePrefabNode", "1", "m2"},              {"CreatePrefabTutorialNode", nullptr, ""},
        {"CreatePrefabTutorialNode", "0", "m1"},      {"CreatePrefabTutorialNode", "1", "m2"},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.kind) + " " + (c.destroystep ? c.destroystep : "-");
        StartHost();
        RegisterGuide();
        // The closing brace is left off so that destroystep can be appended; it is added when the
        // node text is put together.
        std::string param = "{'name':'Guide','delay':'0.5'";
        if (c.destroystep) param += ",'destroystep':'" + std::string(c.destroystep) + "'";
        RunItem("ID=\"first\" TutorialType=\"" + std::string(c.kind) + "\" TipID=\"t1\" Param=\"" + param + "}\"");
        // The cast has to succeed for both kinds in the table, so this one type serves to reach
        // the template of either.
        auto node = std::dynamic_pointer_cast<CreatePrefabNode>(Manager().CurrentNode());
        ASSERT_TRUE(node);
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(node->CurrentPrefab()); }, 5)) << label;
        // Kept beyond the node's life. The reference does not keep the object alive: it reads
        // false after the destruction, which is what the later checks use.
        Ref<engine::SceneObject> guide = node->CurrentPrefab();
        EXPECT_EQ(guide->transform()->localScale(), Vector3(0, 0, 0));
        // Grown in after 0.6 s, then handed the parameters and completed 0.5 s later.
        ASSERT_TRUE(RunUntil([&] { return RunningId() == "m1"; }, 120)) << label;
        EXPECT_NEAR(guide->transform()->localScale().x, 1.5f, 0.01f) << label;
        EXPECT_EQ(guide->GetComponent<RecordingGuide>()->received.at("name"), "Guide");
        EXPECT_EQ(Views().calls.front(), "dots 0");
        // Going away takes time too, so about 0.8 s passes before the template is looked for.
        Frames(50);
        EXPECT_EQ(static_cast<bool>(guide), std::string(c.goneWhen) != "m1") << label;
        Manager().Tirgger("go");
        ASSERT_TRUE(RunUntil([&] { return RunningId() == "m2"; }, 5));
        Frames(50);
        // By now the template has gone in every row but the one that keeps it to the item's end,
        // the CreatePrefabTutorialNode without destroystep.
        EXPECT_EQ(static_cast<bool>(guide), std::string(c.goneWhen).empty()) << label;
        Manager().Tirgger("go");
        Frames(50);
        EXPECT_FALSE(guide) << label << ": the item's end removes it";
    }
}

TEST_F(TutorialNodesTest, TheTemplateNodeHandsItsTipWindowKeyToTheGuideOnceItHasAppeared) {
    struct Case {
        const char* kind;
        const char* shown;
    };
    for (const Case& c : {Case{"CreatePrefabNode", "Closer"}, Case{"CreatePrefabTutorialNode", ""}}) {
        // A new run each, with a tip window template.
        StartHost();
        engine::Templates::Register("Prefabs/Public/Window", [] {
            Ref<engine::SceneObject> guide = engine::SceneObject::Create("Window");
            // The object is inactive while the component is added, so m_Text is already set when
            // the object is activated.
            guide->SetActive(false);
            Ref<TipGuideWindowGuide> window = guide->AddComponent<TipGuideWindowGuide>();
            window->m_Text = engine::SceneObject::Create("Text", guide->transform())->AddComponent<engine::Text>();
            guide->SetActive(true);
            return guide;
        });
        // Fixes the language, because the expected "Closer" is the English text of common_closer.
        Localization::SetLanguage("en");
        RunItem(std::string("ID=\"first\" TutorialType=\"") + c.kind +
                "\" Param=\"{'name':'Window','automove':'false','tipwindow':'common_closer'}\" Trigger=\"go\"");
        auto node = std::dynamic_pointer_cast<CreatePrefabNode>(Manager().CurrentNode());
        ASSERT_TRUE(node);
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(node->CurrentPrefab()); }, 5)) << c.kind;
        Ref<TipGuideWindowGuide> window = node->CurrentPrefab()->GetComponent<TipGuideWindowGuide>();
        EXPECT_EQ(window->m_Text->text(), "") << "not before it has appeared";
        // 45 frames are 0.75 s, just past the 0.6 s a template needs to grow in; the key is handed
        // over only after that.
        Frames(45);
        EXPECT_EQ(window->m_Text->text(), c.shown) << c.kind;
        Manager().Close();
    }
}

// With no template there is no appearance to time the completion from. The node logs the failure
// once, is still running a second later and moves on only when "go" arrives.
TEST_F(TutorialNodesTest, AMissingTemplateIsLoggedAndTheNodeWaitsForItsTrigger) {
    RunItem("ID=\"first\" TutorialType=\"CreatePrefabNode\" Param=\"{'name':'Nothing'}\" Trigger=\"go\"");
    Frames(60);
    EXPECT_EQ(Log().Count(LogType::Error, "[CreatePrefabTutorialNode] Instantiate prefab exception. path:TutorialPrefabs/Nothing"), 1);
    EXPECT_EQ(RunningId(), "first");
    Manager().Tirgger("go");
    EXPECT_TRUE(RunUntil([&] { return RunningId() == "m1"; }, 5));
}

TEST_F(TutorialNodesTest, MultilanAddsTheLanguageToTheTemplateName) {
    // Korean and English have names of their own, while Japanese falls back to the English one.
    // Without multilan the name stays as configured, whatever the language.
    for (const auto& [language, name] : std::vector<std::pair<const char*, const char*>>{{"ko", "Guide_ko"}, {"en", "Guide_en"}, {"ja", "Guide_en"}}) {
        Localization::SetLanguage(language);
        CreatePrefabNode node(Info("CreatePrefabNode", "{'name':'Guide','multilan':'true'}"));
        EXPECT_EQ(node.PrefabName(), name) << language;
    }
    CreatePrefabNode plain(Info("CreatePrefabNode", "{'name':'Guide'}"));
    EXPECT_EQ(plain.PrefabName(), "Guide");
}

TEST_F(TutorialNodesTest, AFocusNodeFramesItsItemInTheFrameItIsRegistered) {
    // The frame is made from the tutorial's real templates, so they have to be registered before
    // the node runs.
    TutorialTemplates::Register();
    RunItem("ID=\"first\" TutorialType=\"FocusCompnentNode\" TipID=\"t1\" Param=\"{'name':'Panel','size':'2,3'}\" Trigger=\"go\"");
    auto node = std::dynamic_pointer_cast<FocusCompnentNode>(Manager().CurrentNode());
    ASSERT_TRUE(node);
    EXPECT_EQ(Views().calls.back(), "tip t1 3.0");
    // Nothing is registered as "Panel" yet. The node must stay without a frame over these frames
    // and pick the item up later.
    Frames(3);
    EXPECT_FALSE(node->FocusFrame());

    Ref<engine::SceneObject> object = engine::SceneObject::Create("Panel");
    // Position, rotation and scale all differ from their defaults, so a mix-up of local and world
    // space would move the expected corners.
    object->transform()->SetPosition(Vector3(1, 2, 3));
    object->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    object->transform()->SetLocalScale(Vector3(2, 2, 2));
    Ref<TutorialItemBase> item = object->AddComponent<TutorialItemBase>();
    // The corners lie at half the region from the centre: 0.4 by 0.2 gives x of ±0.2 and y of ±0.1
    // in the item's space, set 0.1 towards negative z.
    item->region = engine::Vector2(0.4f, 0.2f);
    item->Regist("Panel");
    Frames(1);
    Ref<FocusView> frame = node->FocusFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->transform()->parent(), object->transform());
    const auto near = [](const Vector3& a, const Vector3& b) { return Vector3::Distance(a, b) < 1e-4f; };
    EXPECT_TRUE(near(frame->LeftUpAnchor->position(), object->transform()->TransformPoint(Vector3(-0.2f, 0.1f, -0.1f))));
    EXPECT_TRUE(near(frame->RightDownAnchor->position(), object->transform()->TransformPoint(Vector3(0.2f, -0.1f, -0.1f))));
    // The size '2,3' of the parameters becomes the x and y scale of the corner, with z left at 1.
    EXPECT_EQ(frame->LeftUpAnchor->localScale(), Vector3(2, 3, 1));
    // The mask's hole spans the corners: 0.8 × 0.4 m at the item's scale, 2 mm a unit of its canvas.
    ASSERT_TRUE(frame->mask);
    Frames(1);
    EXPECT_TRUE(near(frame->mask->transform()->position(), object->transform()->TransformPoint(Vector3(0, 0, -0.1f))));
    // 0.8 m at 0.002 m a unit is 400 units, so the hole runs from -200 to 200 about its centre;
    // the 0.4 m of height give -100 to 100.
    EXPECT_NEAR(frame->mask->_targetMin.x, -200.0f, 0.01f);
    EXPECT_NEAR(frame->mask->_targetMin.y, -100.0f, 0.01f);
    EXPECT_NEAR(frame->mask->_targetMax.x, 200.0f, 0.01f);
    EXPECT_NEAR(frame->mask->_targetMax.y, 100.0f, 0.01f);

    // Its trigger completes it and takes the frame and the tip away.
    Manager().Tirgger("go");
    // The tip is cleared within the trigger call, whereas the destroyed frame needs one more frame
    // to be gone.
    EXPECT_EQ(Views().calls.back(), "clear tips");
    Frames(1);
    EXPECT_FALSE(frame);
}

// Find answers per node class: a key taken in FocusCompnentNode is unknown to
// FocusCompnentTutorialNode. An item that lost out on a taken key is not kept in reserve, so it
// has to register again after the holder is destroyed.
TEST_F(TutorialNodesTest, TheRegistryKeepsTheFirstLiveItemOfAKeyAndForgetsDestroyedOnes) {
    const auto makeItem = [](const std::string& key) {
        Ref<engine::SceneObject> object = engine::SceneObject::Create(key);
        // The key is set while the object is inactive; activating it is what registers the item,
        // and by then the key must be there.
        object->SetActive(false);
        Ref<TutorialItemBase> item = object->AddComponent<TutorialItemBase>();
        item->key = key;
        object->SetActive(true);
        return item;
    };
    Ref<TutorialItemBase> first = makeItem("K");
    Ref<TutorialItemBase> second = makeItem("K");
    EXPECT_EQ(FocusCompnentNode::Find("K"), first);
    EXPECT_FALSE(FocusCompnentTutorialNode::Find("K"));
    engine::Object::Destroy(first->sceneObject());
    Frames(1);
    EXPECT_FALSE(FocusCompnentNode::Find("K"));
    second->Regist("K");
    EXPECT_EQ(FocusCompnentNode::Find("K"), second);
    FocusCompnentTutorialNode::Regist("K", first);
    EXPECT_FALSE(FocusCompnentTutorialNode::Find("K")) << "a destroyed item is never handed out";
    FocusCompnentNode::FocuseToButton("Missing");
    EXPECT_EQ(Log().Count(LogType::Error, "m_Button == null"), 1);
    // Leaves no live item under "K" behind for a later test, since the registry is reached through
    // static calls.
    engine::Object::Destroy(second->sceneObject());
    Frames(1);
}

TEST_F(TutorialNodesTest, ATutorialButtonSendsItsKeyOnClickAndLongPressPlusKeyOnALongPress) {
    RunItem(ManualNode("first", "K"));
    Ref<engine::SceneObject> object = engine::SceneObject::Create("Button");
    Ref<ARInteractiveItem> pointable = object->AddComponent<ARInteractiveItem>();
    Ref<TutorialButton> button = object->AddComponent<TutorialButton>();
    int longPresses = 0;
    button->onLongPress.Subscribe([&] { ++longPresses; });
    Frames(1);
    // Counts what the node of that id logged, so a match shows both the text sent and which node
    // received it. The counts add up over the test.
    const auto triggers = [&](const std::string& id, const std::string& text) {
        return Log().Count(LogType::Log, "[dirudu.OprationNode] id:" + id + " OnTrigger:" + text);
    };
    button->key = "K";
    pointable->Click();
    EXPECT_EQ(triggers("first", "K"), 1);
    ASSERT_TRUE(RunUntil([&] { return RunningId() == "m1"; }, 5));

    // m1 waits for "go", so it logs the long press but keeps running and can take the second one
    // below.
    pointable->LongPress();
    EXPECT_EQ(triggers("m1", "LongPressK"), 1);
    EXPECT_EQ(longPresses, 1);
    // A pointer held past the threshold is one long press.
    engine::PointerEventData data{nullptr};
    button->OnPointerDown(data);
    // 90 frames are 1.5 s of holding; one more trigger, not one per frame, has to come out of it.
    Frames(90);
    EXPECT_EQ(triggers("m1", "LongPressK"), 2);
    EXPECT_EQ(longPresses, 2);
    button->OnPointerUp(data);
}

}  // namespace
}  // namespace dirudu
