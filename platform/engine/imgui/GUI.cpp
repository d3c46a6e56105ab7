/*
 * Runs the handlers of the immediate-mode GUI once a frame and turns their calls into a list of
 * elements to draw. Click, Type, Scroll and ReleaseReturnKey only fill the pending fields of
 * GUIState. Pass moves those into the current fields, adds the window's mouse and keys from Input,
 * then runs the handlers. Each control works out its screen rectangle, records an element and may
 * consume the click, the wheel or the typed text, so the order of the calls decides who gets them.
 * At the end of the pass the input is dropped and the recording becomes the list that drawList
 * returns.
 */
#include "engine/imgui/GUI.h"

#include <algorithm>
#include <optional>

#include "engine/app/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

constexpr char kSystemName[] = "engine.imgui";

struct GUIState : HostService {
    // The key is a plain address used only for comparison in RemoveHandlers, so it still matches
    // when owner no longer refers to a live object. It must not be dereferenced.
    struct Handler {
        Ref<Behaviour> owner;
        const Behaviour* key = nullptr;
        std::function<void()> run;
    };
    std::vector<Handler> handlers;
    // Filled while the handlers run, whereas drawn keeps the last completed pass. Readers of
    // drawList therefore don't see a half-built list.
    std::vector<GUI::Element> recording;
    std::vector<GUI::Element> drawn;
    struct Area {
        Rect rect;
        float cursor = 0.0f;
    };
    std::vector<Area> areas;
    std::optional<Vector2> pendingClick;
    std::optional<Vector2> click;
    std::string pendingTyped;
    std::string typed;
    bool pendingReturnUp = false;
    bool returnUp = false;
    std::string nextControlName;
    std::string focused;
    // A click of this pass that met no text field.
    bool clickMetField = false;
    struct Wheel {
        Vector2 position;
        float notches = 0;
    };
    std::optional<Wheel> pendingWheel;
    std::optional<Wheel> wheel;
    // Open scroll views: the screen position of their content's origin and their rectangle.
    struct View {
        Vector2 origin;
        Rect rect;
    };
    std::vector<View> views;
};

GUIState* State() { return Host::CurrentService<GUIState>(); }

void Pass() {
    GUIState* state = State();
    if (!state) return;
    // The pending values are taken over before the handlers run. A handler that calls Click or
    // Scroll itself therefore affects the next pass, not the one it is in.
    state->click = state->pendingClick;
    state->pendingClick.reset();
    state->typed.swap(state->pendingTyped);
    state->pendingTyped.clear();
    state->returnUp = state->pendingReturnUp;
    state->pendingReturnUp = false;
    state->clickMetField = false;
    state->wheel = state->pendingWheel;
    state->pendingWheel.reset();
    // The window's mouse and keys; its positions count from the bottom left.
    const Vector3 mouse = Input::mousePosition();
    // Turns the pointer into top-left based pixels: on a screen 600 high, a mouse y of 580 becomes
    // 20.
    const Vector2 pointer(mouse.x, static_cast<float>(Screen::height()) - mouse.y);
    // A click or wheel turn handed in by code wins over the window's in the same pass.
    if (!state->click && Input::GetMouseButtonDown(0)) state->click = pointer;
    if (!state->wheel && Input::mouseScrollDelta().y != 0) state->wheel = GUIState::Wheel{pointer, Input::mouseScrollDelta().y};
    // Keys are popped from Input only while a field had the focus at the start of the pass;
    // otherwise they stay there for another reader of this frame.
    if (!state->focused.empty()) {
        KeyEvent key;
        while (Input::PopKeyEvent(key)) {
            if (key.key == KeyEvent::Key::Character && !key.control) state->typed += utf8::Encode(std::u32string(1, key.character));
            else if (key.key == KeyEvent::Key::Backspace) state->typed += '\b';
            else if (key.key == KeyEvent::Key::Return || key.key == KeyEvent::Key::KeypadEnter) state->typed += '\n';
        }
    }
    // Noted before the handlers run, because the control that takes the click resets it.
    const bool clicked = state->click.has_value();
    state->recording.clear();
    std::erase_if(state->handlers, [](const GUIState::Handler& h) { return !h.owner; });
    // Handlers may add or remove handlers while they run, which would invalidate an iteration over
    // the list itself. One added during the pass first runs in the next, and one removed may still
    // run in this one.
    const auto snapshot = state->handlers;
    for (const auto& handler : snapshot) {
        // Checked again for each handler, since one that ran earlier in the pass may have
        // destroyed or disabled this owner.
        if (!handler.owner || !handler.owner->isActiveAndEnabled()) continue;
        // A handler that throws loses only the rest of its own pass: what it recorded so far stays
        // and the handlers after it still run.
        try {
            handler.run();
        } catch (const std::exception& error) {
            Debug::LogException(error, "OnGUI");
        }
        state->areas.clear();  // an area or view left open ends with its pass
        state->views.clear();
    }
    // This comes after all handlers, as only then is it known that no field took the click.
    // Pressing a button therefore takes the focus away too.
    if (clicked && !state->clickMetField) state->focused.clear();
    state->click.reset();
    state->typed.clear();
    state->returnUp = false;
    state->wheel.reset();
    // The old draw list becomes the next recording buffer, which is cleared when the next pass
    // starts.
    state->drawn.swap(state->recording);
}

// Hands out the next row of the innermost open area and moves its cursor on by 24 + 4 pixels. In
// an area at y 10 the rows start at 10, 38 and 66. The area's height isn't checked, so rows can
// run past its bottom.
Rect NextRect(GUIState& state) {
    // Rows placed without an area stack from the top left of the screen, in a default area that
    // stays open so that the next row goes below.
    if (state.areas.empty()) state.areas.push_back({Rect(0, 0, 100000.0f, 100000.0f), 0.0f});
    GUIState::Area& area = state.areas.back();
    Rect rect(area.rect.x, area.rect.y + area.cursor, area.rect.width, GUI::kLineHeight);
    area.cursor += GUI::kLineHeight + GUI::kSpacing;
    return rect;
}

// Where a control of `rect` lies on the screen, and whether a click there is one for it.
struct Placed {
    Rect screen;
    bool clipped = false;
    Rect clip = Rect();
};

// Only the innermost view is needed: BeginScrollView has already worked the outer views into its
// origin and its rectangle.
Placed Place(const GUIState& state, const Rect& rect) {
    if (state.views.empty()) return {rect};
    const GUIState::View& view = state.views.back();
    return {Rect(rect.x + view.origin.x, rect.y + view.origin.y, rect.width, rect.height), true, view.rect};
}

// A control scrolled partly out of its view answers only on the part that shows, so both the
// control and the view must contain the click.
bool ClickedIn(const GUIState& state, const Placed& placed) {
    return state.click && placed.screen.Contains(*state.click) && (!placed.clipped || placed.clip.Contains(*state.click));
}

void Record(GUIState& state, GUI::ElementKind kind, const Placed& placed, std::string text) {
    state.recording.push_back({kind, placed.screen, std::move(text), placed.clipped, placed.clip});
}

// Applies what was typed into a focused field: '\b' removes the last character (not byte).
void ApplyTyped(std::string& text, const std::string& typed, bool multiLine) {
    for (char c : typed) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are removed first, then the lead
        // byte. For "é" (C3 A9), A9 goes in the loop and C3 after it. On an empty text nothing
        // happens.
        if (c == '\b') {
            while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
            if (!text.empty()) text.pop_back();
        } else if (c == '\n' || c == '\r') {
            if (multiLine) text.push_back('\n');
        } else {
            text.push_back(c);
        }
    }
}

std::string Field(GUI::ElementKind kind, const Rect& rect, const std::string& text) {
    GUIState* state = State();
    if (!state) return text;
    const std::string name = std::move(state->nextControlName);
    // A moved-from string has no certain value, so it is cleared explicitly. The name thus counts
    // for one field and doesn't carry over to the next.
    state->nextControlName.clear();
    const Placed placed = Place(*state, rect);
    if (ClickedIn(*state, placed)) {
        state->clickMetField = true;
        // A field without a name sets an empty focus, so clicking it takes the focus from the
        // others without gaining it.
        state->focused = name;
        state->click.reset();
    }
    std::string result = text;
    // Tested after the click, so a field focused in this pass already receives the text typed for
    // it.
    if (!name.empty() && name == state->focused) {
        ApplyTyped(result, state->typed, kind == GUI::ElementKind::TextArea);
        // Emptied once used, so a second field of the same name doesn't get the same characters
        // again.
        state->typed.clear();
    }
    Record(*state, kind, placed, result);
    return result;
}

}  // namespace

void GUI::AddHandler(const Ref<Behaviour>& owner, std::function<void()> handler) {
    Host* host = Host::Current();
    if (!host || !owner || !handler) return;
    GUIState& state = host->Service<GUIState>();
    state.handlers.push_back({owner, owner.Get(), std::move(handler)});
    // After the canvases' update and before the renderer, which draws this pass's list.
    if (!host->HasSystem(kSystemName)) host->AddSystem(kSystemName, FramePhase::Render, &Pass, -500);
}

void GUI::RemoveHandlers(const Behaviour* owner) {
    if (GUIState* state = State())
        std::erase_if(state->handlers, [owner](const GUIState::Handler& h) { return h.key == owner; });
}

void GUI::BeginArea(const Rect& screenRect) {
    GUIState* state = State();
    if (!state) return;
    state->areas.push_back({screenRect, 0.0f});
    state->recording.push_back({ElementKind::Area, screenRect, {}});
}

void GUI::EndArea() {
    GUIState* state = State();
    if (state && !state->areas.empty()) state->areas.pop_back();
}

bool GUI::Button(const std::string& text) {
    GUIState* state = State();
    if (!state) return false;
    const Rect rect = NextRect(*state);
    state->recording.push_back({ElementKind::Button, rect, text});
    // The row is recorded whether or not it was pressed; the answer is true in just the one pass
    // that carries the click.
    if (state->click && rect.Contains(*state->click)) {
        state->click.reset();  // one click presses one button
        return true;
    }
    return false;
}

void GUI::Label(const std::string& text) {
    GUIState* state = State();
    if (!state) return;
    state->recording.push_back({ElementKind::Label, NextRect(*state), text});
}

void GUI::SetNextControlName(const std::string& name) {
    if (GUIState* state = State()) state->nextControlName = name;
}

std::string GUI::TextField(const Rect& screenRect, const std::string& text) {
    return Field(ElementKind::TextField, screenRect, text);
}

std::string GUI::TextArea(const Rect& screenRect, const std::string& text) {
    return Field(ElementKind::TextArea, screenRect, text);
}

bool GUI::Button(const Rect& rect, const std::string& text) {
    GUIState* state = State();
    if (!state) return false;
    const Placed placed = Place(*state, rect);
    Record(*state, ElementKind::Button, placed, text);
    if (ClickedIn(*state, placed)) {
        state->click.reset();
        return true;
    }
    return false;
}

void GUI::Label(const Rect& rect, const std::string& text) {
    if (GUIState* state = State()) Record(*state, ElementKind::Label, Place(*state, rect), text);
}

Vector2 GUI::BeginScrollView(const Rect& viewRect, const Vector2& scrollPosition, const Rect& contentRect) {
    GUIState* state = State();
    if (!state) return scrollPosition;
    const Placed placed = Place(*state, viewRect);
    Vector2 position = scrollPosition;
    if (state->wheel && placed.screen.Contains(state->wheel->position)) {
        // Positive notches scroll towards the top: one notch of -1 at position 100 gives 140.
        position.y -= state->wheel->notches * kScrollStep;
        state->wheel.reset();
    }
    position.x = std::clamp(position.x, 0.0f, std::max(0.0f, contentRect.width - viewRect.width));
    // Content 500 high in a view of 200 can scroll from 0 to 300. The inner max keeps the upper
    // bound at 0 when the content is smaller than the view, since std::clamp needs its bounds in
    // order.
    position.y = std::clamp(position.y, 0.0f, std::max(0.0f, contentRect.height - viewRect.height));
    Rect visible = placed.screen;
    if (placed.clipped) {
        // A nested view shows only what its outer view lets through, so its rectangle is cut to
        // the outer one.
        visible = Rect::MinMaxRect(std::max(visible.XMin(), placed.clip.XMin()), std::max(visible.YMin(), placed.clip.YMin()),
                                   std::min(visible.XMax(), placed.clip.XMax()), std::min(visible.YMax(), placed.clip.YMax()));
        // Two rectangles that don't meet would give a negative size here; it becomes 0.
        visible.width = std::max(0.0f, visible.width);
        visible.height = std::max(0.0f, visible.height);
    }
    // Adding this origin to a content position gives the screen position. For a view at y 100 with
    // content starting at 0 and scrolled by 40, the origin is 60, so a control at 50 lands at 110.
    state->views.push_back({Vector2(placed.screen.x + contentRect.x - position.x, placed.screen.y + contentRect.y - position.y), visible});
    return position;
}

void GUI::EndScrollView() {
    GUIState* state = State();
    if (state && !state->views.empty()) state->views.pop_back();
}

std::string GUI::GetNameOfFocusedControl() {
    GUIState* state = State();
    return state ? state->focused : std::string();
}

bool GUI::IsReturnKeyUp() {
    GUIState* state = State();
    return state && state->returnUp;
}

void GUI::Type(const std::string& characters) {
    // Typed text adds up until the next pass, while a second Click or Scroll before it replaces
    // the first.
    if (Host* host = Host::Current()) host->Service<GUIState>().pendingTyped += characters;
}

void GUI::ReleaseReturnKey() {
    if (Host* host = Host::Current()) host->Service<GUIState>().pendingReturnUp = true;
}

void GUI::Scroll(const Vector2& screenPosition, float notches) {
    if (Host* host = Host::Current()) host->Service<GUIState>().pendingWheel = GUIState::Wheel{screenPosition, notches};
}

void GUI::Click(const Vector2& screenPosition) {
    if (Host* host = Host::Current()) host->Service<GUIState>().pendingClick = screenPosition;
}

const std::vector<GUI::Element>& GUI::drawList() {
    // Gives the returned reference something that outlives the call when there is no state.
    static const std::vector<Element> empty;
    GUIState* state = State();
    return state ? state->drawn : empty;
}

}  // namespace engine
