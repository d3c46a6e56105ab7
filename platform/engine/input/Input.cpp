/*
 * Collects input events in a queue and applies them once a frame, so that all readers in a frame
 * see the same state. The Queue functions check their arguments and build an InputEvent, which
 * QueueEvent appends on the main thread or posts there from another. InputState::Advance then runs
 * early in the Input phase, clears what belonged to the last frame and applies the queue, holding
 * back events that would hide a change made in the same frame. The query functions read the
 * result, and off the main thread or without a host they answer with false, zero or an empty
 * value.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <deque>
#include <set>
#include <string>

#include "engine/app/Debug.h"
#include "engine/host/Host.h"
#include "engine/host/MainThread.h"
#include "engine/render/Screen.h"
#include "engine/ui/text/Utf8.h"

namespace engine {

namespace {

constexpr const char* kSystemName = "engine.input";
constexpr int kKeyCount = 512;
constexpr int kButtonCount = 3;
// Unity-like sensitivities: axis units per pixel and per wheel notch.
constexpr float kAxisPerPixel = 0.1f;
constexpr float kAxisPerNotch = 0.1f;
// Events kept for the next frame at most (a stalled host drops the oldest).
constexpr std::size_t kMaxQueued = 4096;

// One shape for all events, with the fields used by kind: code holds the key, button, finger or
// character, and a scroll carries its notches in x.
struct InputEvent {
    enum class Kind { Key, Button, Motion, Position, Scroll, Typed, Acceleration, Touch } kind;
    int code = 0;
    bool down = false;
    float x = 0;
    float y = 0;
    float z = 0;
};

// The host's input: the queue for the next frame and the current frame's state.
class InputState : public HostService {
public:
    // The low order value places Advance ahead of systems with higher ones in the Input phase. The
    // lambda holds this, so the object must stay where it is while the system is registered.
    InputState() {
        if (Host* host = Host::Current())
            host->AddSystem(kSystemName, FramePhase::Input, [this] { Advance(); }, -1000);
    }
    ~InputState() override {
        // Without this the host could still call Advance on a destroyed object.
        if (Host* host = Host::Current()) host->RemoveSystem(kSystemName);
    }

    void Queue(const InputEvent& event) {
        // At the limit the oldest event makes room, so the latest state still arrives.
        if (m_Queue.size() >= kMaxQueued) m_Queue.pop_front();
        m_Queue.push_back(event);
    }

    // The frame's input step: applies the queued events; a key or button's second change waits
    // for the next frame (with that key's later events), the others go on.
    void Advance() {
        // Down and up marks, motion, scroll and typed keys last for one frame. Held keys, held
        // buttons, the pointer position and the acceleration aren't cleared and stay until an
        // event changes them.
        m_KeysDown.reset();
        m_KeysUp.reset();
        m_ButtonsDown.reset();
        m_ButtonsUp.reset();
        m_Motion = Vector2::zero;
        m_Scroll = 0;
        m_Typed.clear();
        // Lifted fingers go one frame after their Ended frame; the others hold still until moved.
        std::erase_if(m_Touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
        for (Touch& touch : m_Touches) {
            touch.phase = TouchPhase::Stationary;
            touch.deltaPosition = Vector2::zero;
        }
        // Keys and buttons that already had an event in this frame.
        std::bitset<kKeyCount> keysChanged;
        std::bitset<kButtonCount> buttonsChanged;
        std::deque<InputEvent> later;
        for (const InputEvent& e : m_Queue) {
            const auto code = static_cast<std::size_t>(e.code);
            if (e.kind == InputEvent::Kind::Key) {
                // A press and release queued together are spread over two frames: the first shows
                // GetKeyDown, the next GetKeyUp. Otherwise a quick tap would go unseen. The
                // indices aren't checked here, because QueueKey and QueueMouseButton let only
                // valid codes into the queue.
                if (keysChanged[code]) {
                    later.push_back(e);
                    continue;
                }
                keysChanged.set(code);
                // A repeated press of a held key changes nothing and sets no down mark, but it
                // still counts as this frame's event for the key.
                if (m_Keys[code] != e.down) {
                    m_Keys.set(code, e.down);
                    (e.down ? m_KeysDown : m_KeysUp).set(code);
                }
            } else if (e.kind == InputEvent::Kind::Button) {
                if (buttonsChanged[code]) {
                    later.push_back(e);
                    continue;
                }
                buttonsChanged.set(code);
                if (m_Buttons[code] != e.down) {
                    m_Buttons.set(code, e.down);
                    (e.down ? m_ButtonsDown : m_ButtonsUp).set(code);
                }
            } else if (e.kind == InputEvent::Kind::Motion) {
                // Motion adds up over the frame, so several small moves count as one: 3 and 4
                // pixels give 7.
                m_Motion.x += e.x;
                m_Motion.y += e.y;
            } else if (e.kind == InputEvent::Kind::Typed) {
                m_Typed.push_back(TypedKey(static_cast<char32_t>(e.code)));
            } else if (e.kind == InputEvent::Kind::Position) {
                // Positions come in counted from the top and are kept counted from the bottom:
                // with a height of 600, y 20 becomes 580.
                m_Position = Vector3(e.x, static_cast<float>(Screen::height()) - e.y, 0);
            } else if (e.kind == InputEvent::Kind::Acceleration) {
                m_Acceleration = Vector3(e.x, e.y, e.z);
            } else if (e.kind == InputEvent::Kind::Touch) {
                if (!ApplyTouch(e)) later.push_back(e);
            } else {
                m_Scroll += e.x;
            }
        }
        // Held-back events become the new queue in their old order, ahead of whatever is queued
        // next, so the events of a key keep their sequence.
        m_Queue.swap(later);
    }

    // False when the finger must wait for the next frame: one lifted this frame and put down
    // again, or put down and lifted in one frame, so that each phase is seen.
    bool ApplyTouch(const InputEvent& e) {
        const Vector2 at(e.x, e.y);
        auto found = std::find_if(m_Touches.begin(), m_Touches.end(), [&](const Touch& t) { return t.fingerId == e.code; });
        if (found == m_Touches.end()) {
            // A lift of a finger that isn't down is used up without effect; holding it back would
            // keep it in the queue.
            if (!e.down) return true;
            m_Touches.push_back(Touch{e.code, at, Vector2::zero, TouchPhase::Began});
            return true;
        }
        // The finger's Ended entry has to stay visible for this frame. The next Advance removes
        // it, and the waiting event then starts a new touch with Began.
        if (found->phase == TouchPhase::Ended) return false;
        if (!e.down && found->phase == TouchPhase::Began) return false;
        const Vector2 moved = at - found->position;
        // The delta is the sum of the frame's moves: from x 10 to 15 to 22 gives 12, while the
        // position holds the last point.
        found->deltaPosition = found->deltaPosition + moved;
        found->position = at;
        // A finger that moves in its first frame keeps Began, so the start of the touch isn't
        // hidden; its position and delta still change.
        if (!e.down) found->phase = TouchPhase::Ended;
        else if (found->phase != TouchPhase::Began && moved != Vector2::zero) found->phase = TouchPhase::Moved;
        return true;
    }

    // Takes the set to look in, so the held, down and up queries share one range check. Codes
    // outside 1 to 511 answer false instead of reaching past the bitset.
    bool Key(KeyCode key, const std::bitset<kKeyCount>& set) const {
        const int code = static_cast<int>(key);
        return code > 0 && code < kKeyCount && set[static_cast<std::size_t>(code)];
    }
    bool Button(int button, const std::bitset<kButtonCount>& set) const {
        return button >= 0 && button < kButtonCount && set[static_cast<std::size_t>(button)];
    }

    // Line breaks and backspaces become key presses, so that readers of the typed keys can tell
    // them from characters.
    static KeyEvent TypedKey(char32_t c) {
        if (c == U'\n') return KeyEvent::Press(KeyEvent::Key::Return);
        if (c == U'\b') return KeyEvent::Press(KeyEvent::Key::Backspace);
        return KeyEvent::Char(c);
    }

    std::deque<InputEvent> m_Queue;
    // Emptied at the start of each Advance, so typed keys that nobody popped are gone in the next
    // frame.
    std::deque<KeyEvent> m_Typed;
    std::bitset<kKeyCount> m_Keys, m_KeysDown, m_KeysUp;
    std::bitset<kButtonCount> m_Buttons, m_ButtonsDown, m_ButtonsUp;
    Vector2 m_Motion = Vector2::zero;
    float m_Scroll = 0;
    Vector3 m_Position = Vector3::zero;
    Vector3 m_Acceleration = Vector3::zero;
    std::vector<Touch> m_Touches;
    std::set<std::string, std::less<>> m_WarnedAxes;
};

// The running host's input on the main thread, else nullptr.
InputState* State() {
    // The state has no lock, so other threads are turned away here before they can touch it.
    if (!Host::Current() || !MainThread::IsMainThread()) return nullptr;
    return Host::CurrentService<InputState>();
}

// Queues on the main thread, hopping there from other threads.
void QueueEvent(const InputEvent& event) {
    if (InputState* state = State()) {
        state->Queue(event);
    } else if (Host::Current()) {
        // The main thread drains posted work before the input phase, so the event reaches the
        // Advance of the frame that runs it. The event is copied because the caller's is gone by
        // then, and the state is looked up again because the host may have ended.
        MainThread::Post([event] {
            if (InputState* state = State()) state->Queue(event);
        });
    }
}

bool ValidKey(KeyCode key) { return static_cast<int>(key) > 0 && static_cast<int>(key) < kKeyCount; }

}  // namespace

bool Input::GetKey(KeyCode key) {
    const InputState* s = State();
    return s && s->Key(key, s->m_Keys);
}

bool Input::GetKeyDown(KeyCode key) {
    const InputState* s = State();
    return s && s->Key(key, s->m_KeysDown);
}

bool Input::GetKeyUp(KeyCode key) {
    const InputState* s = State();
    return s && s->Key(key, s->m_KeysUp);
}

bool Input::anyKey() {
    const InputState* s = State();
    return s && (s->m_Keys.any() || s->m_Buttons.any());
}

bool Input::anyKeyDown() {
    const InputState* s = State();
    return s && (s->m_KeysDown.any() || s->m_ButtonsDown.any());
}

bool Input::GetMouseButton(int button) {
    const InputState* s = State();
    return s && s->Button(button, s->m_Buttons);
}

bool Input::GetMouseButtonDown(int button) {
    const InputState* s = State();
    return s && s->Button(button, s->m_ButtonsDown);
}

bool Input::GetMouseButtonUp(int button) {
    const InputState* s = State();
    return s && s->Button(button, s->m_ButtonsUp);
}

float Input::GetAxis(std::string_view axisName) {
    InputState* s = State();
    if (!s) return 0;
    // Not scaled by frame time: 25 pixels in a frame give 2.5.
    if (axisName == "Mouse X") return s->m_Motion.x * kAxisPerPixel;
    // The sign is turned, so a dy of -20 gives 2.
    if (axisName == "Mouse Y") return -s->m_Motion.y * kAxisPerPixel;
    if (axisName == "Mouse ScrollWheel") return s->m_Scroll * kAxisPerNotch;
    // The insert succeeds only the first time, so an unknown axis asked for in every frame is
    // logged once per name.
    if (s->m_WarnedAxes.insert(std::string(axisName)).second)
        Debug::LogError("Input Axis " + std::string(axisName) + " is not set up");
    return 0;
}

Vector3 Input::mousePosition() {
    const InputState* s = State();
    return s ? s->m_Position : Vector3::zero;
}

Vector2 Input::mouseScrollDelta() {
    const InputState* s = State();
    return s ? Vector2(0, s->m_Scroll) : Vector2::zero;
}

// Takes the key out of the queue, so each typed key goes to one reader. Call it until it returns
// false to get all of the frame's keys.
bool Input::PopKeyEvent(KeyEvent& event) {
    InputState* s = State();
    if (!s || s->m_Typed.empty()) return false;
    event = s->m_Typed.front();
    s->m_Typed.pop_front();
    return true;
}

void Input::QueueText(std::string_view text) {
    // Each code point becomes an event of its own. Carriage returns are left out, so "\r\n" gives
    // one Return instead of two.
    for (const char32_t c : utf8::Decode(text))
        if (c != U'\r') QueueEvent({InputEvent::Kind::Typed, static_cast<int>(c), false, 0, 0});
}

Vector3 Input::acceleration() {
    const InputState* s = State();
    return s ? s->m_Acceleration : Vector3::zero;
}

void Input::QueueKey(KeyCode key, bool down) {
    if (ValidKey(key)) QueueEvent({InputEvent::Kind::Key, static_cast<int>(key), down, 0, 0});
}

void Input::QueueMouseButton(int button, bool down) {
    // Rejected here because Advance uses the code as an index without a check.
    if (button >= 0 && button < kButtonCount) QueueEvent({InputEvent::Kind::Button, button, down, 0, 0});
}

void Input::QueueMouseMotion(float dx, float dy) { QueueEvent({InputEvent::Kind::Motion, 0, false, dx, dy}); }

void Input::QueueMousePosition(float x, float y) { QueueEvent({InputEvent::Kind::Position, 0, false, x, y}); }

void Input::QueueScroll(float notches) { QueueEvent({InputEvent::Kind::Scroll, 0, false, notches, 0}); }

int Input::touchCount() {
    const InputState* s = State();
    return s ? static_cast<int>(s->m_Touches.size()) : 0;
}

Touch Input::GetTouch(int index) {
    const InputState* s = State();
    // An index out of range gives a default Touch. Indices can shift between frames as lifted
    // fingers are removed, so follow a finger by its fingerId.
    if (!s || index < 0 || index >= static_cast<int>(s->m_Touches.size())) return {};
    return s->m_Touches[static_cast<std::size_t>(index)];
}

// A call with down true also reports a move: for a finger already down it updates the position,
// for a new one it starts the touch.
void Input::QueueTouch(int fingerId, bool down, float x, float y) {
    QueueEvent({InputEvent::Kind::Touch, fingerId, down, x, y});
}

void Input::QueueAcceleration(Vector3 g) {
    // A non-finite reading would poison every magnitude computed from it.
    if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z)) return;
    QueueEvent({InputEvent::Kind::Acceleration, 0, false, g.x, g.y, g.z});
}

}  // namespace engine
