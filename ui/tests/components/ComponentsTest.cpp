/*
 * Checks three kinds of interface component against a live host: a view that opens and closes, a
 * mask that reveals content by sliding or scaling, and toggles that work alone or in a radio
 * group. The fixtures build small object trees and fill component fields directly, as a scene
 * template would. Toggle tests then step the host once before they click, and compare the recorded
 * change events in order. Mask tests apply values and read positions and scales back at once,
 * without a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/ui/RectTransform.h"
#include "sdk/input/ARInteractiveItem.h"
#include "ui/components/MXToggle.h"
#include "ui/components/MXToggleGroup.h"
#include "ui/components/UICompDynMask.h"
#include "ui/components/UIComponentBase.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;

// A view that records its hooks.
class RecordingView : public UIComponentBase {
public:
    std::vector<std::string> Calls;
    void OnOpen() override { Calls.push_back("open"); }
    void OnClose() override { Calls.push_back("close"); }
};

TEST(UIComponentBaseTest, OpenCloseAndShowSwitchTheObjectThenTellTheView) {
    engine::Host host;
    const Ref<RecordingView> view = SceneObject::Create("View")->AddComponent<RecordingView>();
    // Closing first matters because a new object starts out active; the later Show calls must
    // reach the same hooks as Open and Close, which the recorded order confirms.
    view->Close();
    EXPECT_FALSE(view->IsShow());
    view->Open();
    EXPECT_TRUE(view->IsShow());
    view->Show(false);
    EXPECT_FALSE(view->IsShow());
    view->Show(true);
    EXPECT_TRUE(view->IsShow());
    EXPECT_EQ(view->Calls, (std::vector<std::string>{"close", "open", "close", "open"}));
}

// Builds a 200 by 100 root holding the mask rectangle, with the content inside that rectangle. The
// content inherits the mask's shift and scale, which is why it needs the opposite ones to stay in
// place.
class DynMaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        const Ref<SceneObject> root = SceneObject::Create("Mask");
        root->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 100});
        m_Mask = root->AddComponent<UICompDynMask>();
        const Ref<SceneObject> mask = SceneObject::Create("Rect", root->transform());
        m_Mask->m_Mask = mask->AddComponent<engine::RectTransform>();
        m_Mask->m_Child = SceneObject::Create("Content", mask->transform())->AddComponent<engine::RectTransform>();
    }
    engine::Host m_Host;
    Ref<UICompDynMask> m_Mask;
};

TEST_F(DynMaskTest, EachTypeMovesOrScalesTheMaskAndTheContentTheOppositeWay) {
    using T = UICompDynMask::MASK_TYPE;
    struct Case {
        T type;
        float percentage;
        engine::Vector2 maskPosition;
        engine::Vector2 maskScale;
    };
    // Slides are the percentage of the root's size, limited to -1 to 1: VERTICAL at 0.5 gives y =
    // -0.5 * 100 = -50, and -3 acts as -1, giving 100. Scaling types stop at 0.000001 instead of
    // zero, so the content's inverse scale stays finite. One mask runs through the cases in turn,
    // so each row also shows that the shift or scale left by the row before is cleared.
    const Case cases[] = {
        {T::VERTICAL, 0.5f, {0, -50}, {1, 1}},
        {T::VERTICAL, -3.0f, {0, 100}, {1, 1}},
        {T::HORIZON, 0.25f, {50, 0}, {1, 1}},
        {T::HORIZON, 2.0f, {200, 0}, {1, 1}},  // acts as 1
        {T::C_2_TB, 0.5f, {0, 0}, {1, 0.5f}},
        {T::C_2_LR, 0.0f, {0, 0}, {0.000001f, 1}},
        {T::C_2_LR, -0.5f, {0, 0}, {0.000001f, 1}},
    };
    for (const Case& c : cases) {
        // Written straight to the field, so the type changes without applying anything;
        // ChangeMaskValue then does the work.
        m_Mask->m_MaskType = c.type;
        m_Mask->ChangeMaskValue(c.percentage);
        const std::string label = std::to_string(static_cast<int>(c.type)) + " at " + std::to_string(c.percentage);
        EXPECT_FLOAT_EQ(m_Mask->m_Mask->anchoredPosition().x, c.maskPosition.x) << label;
        EXPECT_FLOAT_EQ(m_Mask->m_Mask->anchoredPosition().y, c.maskPosition.y) << label;
        EXPECT_FLOAT_EQ(m_Mask->m_Mask->localScale().x, c.maskScale.x) << label;
        EXPECT_FLOAT_EQ(m_Mask->m_Mask->localScale().y, c.maskScale.y) << label;
        EXPECT_FLOAT_EQ(m_Mask->m_Child->anchoredPosition().x, -c.maskPosition.x) << label;
        EXPECT_FLOAT_EQ(m_Mask->m_Child->anchoredPosition().y, -c.maskPosition.y) << label;
        EXPECT_FLOAT_EQ(m_Mask->m_Child->localScale().x, 1 / c.maskScale.x) << label;
        EXPECT_FLOAT_EQ(m_Mask->m_Child->localScale().y, 1 / c.maskScale.y) << label;
    }
    // The content stays where it was: its world scale is the mask's undone.
    m_Mask->m_MaskType = T::C_2_LR;
    m_Mask->ChangeMaskValue(0);
    // The tolerance is loose because 0.000001 has no exact float form, so its product with the
    // inverse scale may miss 1 slightly.
    EXPECT_NEAR(m_Mask->m_Child->lossyScale().x, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(m_Mask->m_Child->localScale().x, 1000000.0f);
}

TEST_F(DynMaskTest, AnotherTypeReappliesTheLastPercentageAndTheSameTypeDoesNothing) {
    m_Mask->m_MaskType = UICompDynMask::MASK_TYPE::HORIZON;
    m_Mask->ChangeMaskValue(0.5f);
    // A marker position that the mask would not produce itself: HORIZON at 0.5 had set x to 100,
    // so a remaining 7 proves that nothing was applied again.
    m_Mask->m_Mask->SetAnchoredPosition({7, 7});
    m_Mask->ChangeMaskType(UICompDynMask::MASK_TYPE::HORIZON);
    EXPECT_FLOAT_EQ(m_Mask->m_Mask->anchoredPosition().x, 7) << "the same type applies nothing";
    m_Mask->ChangeMaskType(UICompDynMask::MASK_TYPE::VERTICAL);
    // The remembered 0.5 now acts on the height, 0.5 * 100 downward, and the horizontal shift
    // returns to zero.
    EXPECT_FLOAT_EQ(m_Mask->m_Mask->anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(m_Mask->m_Mask->anchoredPosition().y, -50);
}

class ToggleTest : public ::testing::Test {
protected:
    // Keeps a toggle together with the parts a test clicks or inspects; item is null when the
    // toggle was made without one.
    struct Made {
        Ref<MXToggle> toggle;
        Ref<ARInteractiveItem> item;
        Ref<SceneObject> on, off;
    };
    // Fills the fields before the test's first host step, so the toggle finds them set when it
    // starts up. Writing m_IsOn directly raises no event, unlike a later change of value.
    Made Toggle(const std::string& name, bool isOn, const Ref<MXToggleGroup>& group, bool withItem = true) {
        Made made;
        const Ref<SceneObject> object = SceneObject::Create(name);
        made.toggle = object->AddComponent<MXToggle>();
        if (withItem) made.item = object->AddComponent<ARInteractiveItem>();
        made.on = SceneObject::Create("On", object->transform());
        made.off = SceneObject::Create("Off", object->transform());
        made.toggle->m_InteractiveItem = made.item;
        made.toggle->m_CheckOnMark = made.on;
        made.toggle->m_CheckOffMark = made.off;
        made.toggle->m_IsOn = isOn;
        made.toggle->m_ToggleGroup = group;
        // The name is captured by copy because the listener outlives this call; all toggles of a
        // test write to one list, which makes the order between them visible.
        made.toggle->AddListener([this, name](bool value) { m_Raised.push_back(name + (value ? "=on" : "=off")); });
        return made;
    }
    engine::Host m_Host;
    engine::testing::LogCapture m_Log;
    std::vector<std::string> m_Raised;
};

TEST_F(ToggleTest, ARadioGroupSwitchesTheOldOneOffBeforeTheClickedOneOn) {
    const Ref<MXToggleGroup> group = SceneObject::Create("Group")->AddComponent<MXToggleGroup>();
    Made first = Toggle("first", false, group);
    Made second = Toggle("second", true, group);
    Made third = Toggle("third", false, group);
    m_Host.Step(0.01f);
    ASSERT_EQ(group->AllToggles().size(), 3u);
    EXPECT_TRUE(second.on->activeSelf());
    EXPECT_FALSE(second.off->activeSelf());
    EXPECT_TRUE(m_Raised.empty()) << "the initial marks raise nothing";

    // In a group a click can select but not deselect, so one toggle stays on.
    second.item->OnClick.Invoke();
    EXPECT_TRUE(m_Raised.empty()) << "clicking the one that is on changes nothing";
    EXPECT_TRUE(second.toggle->IsOn());

    third.item->OnClick.Invoke();
    // The old choice reports first, so listeners do not see two toggles on at once. The first
    // toggle was off already and reports nothing.
    EXPECT_EQ(m_Raised, (std::vector<std::string>{"second=off", "third=on"}));
    EXPECT_TRUE(third.on->activeSelf());
    EXPECT_TRUE(second.off->activeSelf());
    EXPECT_FALSE(first.toggle->IsOn());
}

TEST_F(ToggleTest, WithoutAGroupAClickFlipsAndTheSameValueRaisesNothing) {
    Made alone = Toggle("alone", false, nullptr);
    m_Host.Step(0.01f);
    alone.item->OnClick.Invoke();
    alone.item->OnClick.Invoke();
    // Two clicks have brought the value from off to on and back to off, so this call sets what is
    // already there.
    alone.toggle->SetIsOn(false);
    EXPECT_EQ(m_Raised, (std::vector<std::string>{"alone=on", "alone=off"}));
    alone.toggle->RemoveAllListeners();
    // The value still flips with no listeners left; just the reporting ends, so the count stays at
    // two.
    alone.item->OnClick.Invoke();
    EXPECT_EQ(m_Raised.size(), 2u);
    EXPECT_TRUE(alone.toggle->IsOn());
}

TEST_F(ToggleTest, AToggleWithoutItemLogsShowsNoMarksAndStillJoinsItsGroupUntilDestroyed) {
    const Ref<MXToggleGroup> group = SceneObject::Create("Group")->AddComponent<MXToggleGroup>();
    Made bare = Toggle("bare", true, group, false);
    Made other = Toggle("other", false, group);
    m_Host.Step(0.01f);
    EXPECT_TRUE(m_Log.Contains(engine::LogType::Error, "ARInteractiveItem is null !!"));
    EXPECT_TRUE(bare.on->activeSelf() && bare.off->activeSelf()) << "the marks stay as the template left them";
    ASSERT_EQ(group->AllToggles().size(), 2u);
    // The toggle that cannot be clicked still obeys its group: choosing the other one switches it
    // off and raises its event.
    other.item->OnClick.Invoke();
    EXPECT_EQ(m_Raised, (std::vector<std::string>{"bare=off", "other=on"}));
    // Destroying the object must take the toggle out of the group's list, or the group would keep
    // switching a dead member.
    engine::Object::DestroyImmediate(bare.toggle->sceneObject());
    ASSERT_EQ(group->AllToggles().size(), 1u);
    EXPECT_EQ(group->AllToggles().front(), other.toggle);
}

}  // namespace
}  // namespace dirudu
