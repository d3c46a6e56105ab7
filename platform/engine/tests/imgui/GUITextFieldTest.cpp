/*
 * Drives one text field through whole host frames and checks when typed text reaches it. A test
 * hands a click or typed string to GUI, steps a frame so that the panel's handler runs, then reads
 * what the handler copied into the panel's public fields. A Frame() must therefore stand between
 * an input and its check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/imgui/GUI.h"

using namespace engine;

namespace {

// A named field at (50, 50, 120, 30) editing one string; what each pass saw is kept.
class FieldPanel : public Behaviour {
public:
    std::string text;
    std::string focusedInPass;
    int returnUps = 0;

protected:
    void OnEnable() override {
        GUI::AddHandler(Ref<Behaviour>(this), [this] {
            GUI::SetNextControlName("inputField");
            text = GUI::TextField(Rect(50, 50, 120, 30), text);
            focusedInPass = GUI::GetNameOfFocusedControl();
            // Counting, rather than keeping a flag, would show a release that two passes both saw
            // as 2.
            if (GUI::IsReturnKeyUp()) ++returnUps;
        });
    }
};

class GUITextFieldTest : public ::testing::Test {
protected:
    void SetUp() override { Panel = SceneObject::Create("Panel")->AddComponent<FieldPanel>(); }
    void Frame() { HostInstance.Step(1.0f / 60.0f); }

    Host HostInstance;
    Ref<FieldPanel> Panel;
};

TEST_F(GUITextFieldTest, OnlyAFocusedFieldTakesTypedTextAndAClickElsewhereTakesTheFocus) {
    GUI::Type("ignored");
    Frame();
    EXPECT_EQ(Panel->text, "") << "not focused";
    GUI::Click(Vector2(60, 60));
    Frame();
    EXPECT_EQ(Panel->focusedInPass, "inputField");
    // The \b deletes the character before it: "fangdajingx" loses its x, then " true" is appended.
    GUI::Type("fangdajingx\b true");
    Frame();
    EXPECT_EQ(Panel->text, "fangdajing true");
    ASSERT_EQ(GUI::drawList().size(), 1u);
    EXPECT_EQ(GUI::drawList()[0].kind, GUI::ElementKind::TextField);
    EXPECT_EQ(GUI::drawList()[0].text, "fangdajing true");
    // (10, 10) lies outside the field, which covers x 50 to 170 and y 50 to 80.
    GUI::Click(Vector2(10, 10));
    Frame();
    EXPECT_EQ(GUI::GetNameOfFocusedControl(), "");
    GUI::Type("more");
    Frame();
    EXPECT_EQ(Panel->text, "fangdajing true");
}

TEST_F(GUITextFieldTest, AReturnReleaseIsTheCurrentEventOfOnePass) {
    GUI::ReleaseReturnKey();
    Frame();
    Frame();
    EXPECT_EQ(Panel->returnUps, 1);
}

}  // namespace
