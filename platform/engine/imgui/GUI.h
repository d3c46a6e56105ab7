#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Behaviour;

// The immediate-mode GUI for developer tools: once a frame (Render phase) every registered
// handler of an active, enabled behaviour runs its pass, placing areas, buttons and labels in
// screen pixels (origin top left). What a pass places is recorded as a draw list the renderer
// (or a headless run) reads; a click given with Click() is seen by the button under it in the
// next pass. The renderer draws the list of the frame's pass over everything else on the screen
// (GUIRenderer). In a window the left mouse button, the wheel and typing reach the pass too.
// Main thread only.
class GUI {
public:
    enum class ElementKind { Area, Button, Label, TextField, TextArea };
    struct Element {
        ElementKind kind;
        Rect rect;  // on the screen
        std::string text;
        // Inside a scroll view only what lies within its rectangle shows.
        bool clipped = false;
        Rect clip = Rect();
    };

    // Runs handler in every pass while owner is active and enabled; removed once owner is gone.
    static void AddHandler(const Ref<Behaviour>& owner, std::function<void()> handler);
    static void RemoveHandlers(const Behaviour* owner);

    // Layout inside a pass: areas stack their content top to bottom.
    static void BeginArea(const Rect& screenRect);
    static void EndArea();
    static bool Button(const std::string& text);
    static void Label(const std::string& text);
    // The same at a rectangle of their own (inside a scroll view, a rectangle of its content).
    static bool Button(const Rect& rect, const std::string& text);
    static void Label(const Rect& rect, const std::string& text);
    // A one-line text field at a screen rectangle, named by SetNextControlName before it; answers
    // its text with what was typed into it since the last pass while it has the focus. A click
    // inside a field focuses it; a click elsewhere takes the focus away.
    static void SetNextControlName(const std::string& name);
    static std::string TextField(const Rect& screenRect, const std::string& text);
    // A text field of several lines that wraps its words; Return types a line break.
    static std::string TextArea(const Rect& screenRect, const std::string& text);
    // Controls up to EndScrollView are placed on a content of contentRect's size seen through
    // viewRect, shifted by the scroll position and clipped to the view; a click outside the view
    // reaches none of them. The wheel over the view scrolls it by kScrollStep a notch. Answers the
    // position to keep for the next pass, within 0 and the content's size less the view's.
    static Vector2 BeginScrollView(const Rect& viewRect, const Vector2& scrollPosition, const Rect& contentRect);
    static void EndScrollView();
    // The name of the focused field; empty when none has the focus.
    static std::string GetNameOfFocusedControl();
    // The pass's current event is the release of the Return key.
    static bool IsReturnKeyUp();

    // A click at a screen position, seen by the next pass.
    static void Click(const Vector2& screenPosition);
    // Characters typed, seen by the focused field in the next pass ('\b' removes the last one);
    // and a release of the Return key, the current event of the next pass.
    static void Type(const std::string& characters);
    static void ReleaseReturnKey();
    // Wheel notches at a screen position (positive: towards the content's top), seen by the next pass.
    static void Scroll(const Vector2& screenPosition, float notches);
    // What the last pass drew, in order.
    static const std::vector<Element>& drawList();

    static constexpr float kLineHeight = 24.0f;
    static constexpr float kSpacing = 4.0f;
    static constexpr float kScrollStep = 40.0f;

    // The look: areas are translucent dark panels, buttons grey plates, texts white.
    static constexpr Color kAreaColor{0.0f, 0.0f, 0.0f, 0.5f};
    static constexpr Color kButtonColor{0.4f, 0.4f, 0.4f, 1.0f};
    static constexpr Color kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color kFieldColor{0.15f, 0.15f, 0.15f, 1.0f};
    // See-through, so what lies under a text area still shows.
    static constexpr Color kTextAreaColor{0.15f, 0.15f, 0.15f, 0.6f};
    static constexpr int kFontSize = 14;
    // Labels' text starts this far inside their rectangle.
    static constexpr float kTextPadding = 4.0f;
};

}  // namespace engine
