#include <gtest/gtest.h>

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/imgui/GUI.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

// A text area above a scroll view (0, 100, 200, 100) whose 200 × 400 content holds buttons
// "row N" at y = N × 50, each 40 high; what each pass saw is kept.
class ScrollPanel : public Behaviour {
public:
    std::string text;
    Vector2 scroll;
    std::string pressed;

protected:
    void OnEnable() override {
        GUI::AddHandler(Ref<Behaviour>(this), [this] {
            GUI::SetNextControlName("console");
            text = GUI::TextArea(Rect(0, 0, 200, 90), text);
            scroll = GUI::BeginScrollView(Rect(0, 100, 200, 100), scroll, Rect(0, 0, 200, 400));
            for (int row = 0; row < 8; ++row)
                if (GUI::Button(Rect(0, static_cast<float>(row * 50), 200, 40), "row " + std::to_string(row)))
                    pressed = "row " + std::to_string(row);
            GUI::EndScrollView();
        });
    }
};

class GUIScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override { Panel = SceneObject::Create("Panel")->AddComponent<ScrollPanel>(); }
    void Frame() { HostInstance.Step(1.0f / 60.0f); }
    const GUI::Element* Drawn(const std::string& text) {
        for (const GUI::Element& element : GUI::drawList())
            if (element.text == text) return &element;
        return nullptr;
    }

    Host HostInstance;
    Ref<ScrollPanel> Panel;
};

TEST_F(GUIScrollViewTest, TheWheelShiftsTheContentAndClicksReachTheButtonShownThere) {
    struct Case {
        float notches;
        float scrollY;      // kept after the pass
        const char* under;  // the button under (100, 115), near the view's top
    };
    // 40 pixels a notch; the content is 400 high in a 100 high view: at most 300.
    const Case cases[] = {{-1, 40, "row 1"}, {-2, 120, "row 2"}, {-10, 300, "row 6"}, {20, 0, "row 0"}};
    for (const Case& c : cases) {
        GUI::Scroll(Vector2(100, 150), c.notches);
        Frame();
        EXPECT_FLOAT_EQ(Panel->scroll.y, c.scrollY) << c.notches;
        GUI::Click(Vector2(100, 115));
        Frame();
        EXPECT_EQ(Panel->pressed, c.under) << c.notches;
    }
    const GUI::Element* row0 = Drawn("row 0");
    ASSERT_NE(row0, nullptr);
    EXPECT_FLOAT_EQ(row0->rect.y, 100) << "scrolled back to the top";
    EXPECT_TRUE(row0->clipped);
    EXPECT_FLOAT_EQ(row0->clip.y, 100);
    EXPECT_FLOAT_EQ(row0->clip.height, 100);
}

TEST_F(GUIScrollViewTest, AButtonScrolledOutOfTheViewTakesNoClickAndTheWheelElsewhereScrollsNothing) {
    GUI::Scroll(Vector2(100, 50), -3);  // over the text area
    Frame();
    EXPECT_FLOAT_EQ(Panel->scroll.y, 0);
    // "row 2" lies at 200..240 on the screen, below the view's bottom at 200.
    GUI::Click(Vector2(100, 210));
    Frame();
    EXPECT_EQ(Panel->pressed, "");
}

TEST_F(GUIScrollViewTest, ATextAreaKeepsLineBreaksAndRemovesWholeCharacters) {
    GUI::Click(Vector2(10, 10));
    Frame();
    GUI::Type("ab\ncd\xE4\xBD\xA0\b\bX");
    Frame();
    EXPECT_EQ(Panel->text, "ab\ncX");
    const GUI::Element* area = Drawn("ab\ncX");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->kind, GUI::ElementKind::TextArea);
}

TEST_F(GUIScrollViewTest, TheWindowsMouseAndKeysReachThePass) {
    // The window gives positions from its top left, as the GUI places its controls.
    Input::QueueMousePosition(20, 20);
    Input::QueueMouseButton(0, true);
    Frame();
    Input::QueueMouseButton(0, false);
    Frame();
    EXPECT_EQ(GUI::GetNameOfFocusedControl(), "console");
    Input::QueueText("hi\n");
    Frame();
    EXPECT_EQ(Panel->text, "hi\n");
    Input::QueueMousePosition(100, 150);
    Input::QueueScroll(-1);
    Frame();
    EXPECT_FLOAT_EQ(Panel->scroll.y, 40);
}

}  // namespace
