#include "engine/imgui/GUI.h"

#include <optional>

#include "engine/app/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"

namespace engine {
namespace {

constexpr char kSystemName[] = "engine.imgui";

struct GUIState : HostService {
    struct Handler {
        Ref<Behaviour> owner;
        const Behaviour* key = nullptr;
        std::function<void()> run;
    };
    std::vector<Handler> handlers;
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
};

GUIState* State() { return Host::CurrentService<GUIState>(); }

void Pass() {
    GUIState* state = State();
    if (!state) return;
    state->click = state->pendingClick;
    state->pendingClick.reset();
    state->typed.swap(state->pendingTyped);
    state->pendingTyped.clear();
    state->returnUp = state->pendingReturnUp;
    state->pendingReturnUp = false;
    state->clickMetField = false;
    const bool clicked = state->click.has_value();
    state->recording.clear();
    std::erase_if(state->handlers, [](const GUIState::Handler& h) { return !h.owner; });
    const auto snapshot = state->handlers;
    for (const auto& handler : snapshot) {
        if (!handler.owner || !handler.owner->isActiveAndEnabled()) continue;
        try {
            handler.run();
        } catch (const std::exception& error) {
            Debug::LogException(error, "OnGUI");
        }
        state->areas.clear();  // an area left open ends with its pass
    }
    if (clicked && !state->clickMetField) state->focused.clear();
    state->click.reset();
    state->typed.clear();
    state->returnUp = false;
    state->drawn.swap(state->recording);
}

Rect NextRect(GUIState& state) {
    if (state.areas.empty()) state.areas.push_back({Rect(0, 0, 100000.0f, 100000.0f), 0.0f});
    GUIState::Area& area = state.areas.back();
    Rect rect(area.rect.x, area.rect.y + area.cursor, area.rect.width, GUI::kLineHeight);
    area.cursor += GUI::kLineHeight + GUI::kSpacing;
    return rect;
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
    GUIState* state = State();
    if (!state) return text;
    const std::string name = std::move(state->nextControlName);
    state->nextControlName.clear();
    if (state->click && screenRect.Contains(*state->click)) {
        state->clickMetField = true;
        state->focused = name;
        state->click.reset();
    }
    std::string result = text;
    if (!name.empty() && name == state->focused) {
        for (char c : state->typed) {
            if (c == '\b') {
                if (!result.empty()) result.pop_back();
            } else if (c != '\n' && c != '\r') {
                result.push_back(c);
            }
        }
        state->typed.clear();
    }
    state->recording.push_back({ElementKind::TextField, screenRect, result});
    return result;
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
    if (Host* host = Host::Current()) host->Service<GUIState>().pendingTyped += characters;
}

void GUI::ReleaseReturnKey() {
    if (Host* host = Host::Current()) host->Service<GUIState>().pendingReturnUp = true;
}

void GUI::Click(const Vector2& screenPosition) {
    if (Host* host = Host::Current()) host->Service<GUIState>().pendingClick = screenPosition;
}

const std::vector<GUI::Element>& GUI::drawList() {
    static const std::vector<Element> empty;
    GUIState* state = State();
    return state ? state->drawn : empty;
}

}  // namespace engine
