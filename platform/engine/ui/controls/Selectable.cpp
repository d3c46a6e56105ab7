/*
 * Tracks whether a control is usable, pressed, selected or hovered and shows the result on a
 * target graphic. Event handlers and setters change a flag or a property and then call
 * EvaluateAndTransitionToSelectionState, which derives one state from the flags and applies it as
 * a tint or a sprite. Enabled controls are also listed in the UISystem, from OnEnable until
 * OnDisable. Selection itself belongs to the EventSystem; m_HasSelection is a local copy of it.
 */
#include "engine/ui/controls/Selectable.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ChangeProperty.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {

Selectable::Selectable() = default;
Selectable::~Selectable() = default;

std::vector<Ref<Selectable>> Selectable::allSelectablesArray()
{
    UISystem* ui = UISystem::Get();
    if (!ui)
        return {};
    // Drops empty references first, then returns a copy, so the caller can enable or disable
    // controls while looping over it.
    std::erase_if(ui->selectables, [](const Ref<Selectable>& s) { return !s; });
    return ui->selectables;
}

int Selectable::allSelectableCount() { return static_cast<int>(allSelectablesArray().size()); }

void Selectable::SetTransition(Transition value)
{
    if (ChangeProperty(m_Transition, value))
        EvaluateAndTransitionToSelectionState();
}

void Selectable::SetColors(const ColorBlock& value)
{
    m_Colors = value;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetSpriteState(const SpriteState& value)
{
    m_SpriteState = value;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTargetGraphic(const Ref<Graphic>& value)
{
    m_TargetGraphic = value;
    EvaluateAndTransitionToSelectionState();
}

// Null when the target graphic is missing or is some other kind of Graphic.
Ref<Image> Selectable::image() const { return m_TargetGraphic.As<Image>(); }

void Selectable::SetInteractable(bool value)
{
    if (m_Interactable == value)
        return;
    m_Interactable = value;
    // A control that can't be used must not stay selected, so the selection is given up before the
    // new state is shown.
    if (!m_Interactable) {
        Ref<EventSystem> system = EventSystem::current();
        if (system && system->currentSelectedGameObject() == sceneObject())
            system->SetSelectedGameObject(Ref<SceneObject>());
    }
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const { return m_GroupsAllowInteraction && m_Interactable; }

void Selectable::OnCanvasGroupChanged()
{
    bool allow = true;
    // Walks from this object up to the root. One enabled group that isn't interactable is enough
    // to block the control, and the walk ends there.
    for (Transform* t = transform().Get(); t != nullptr && allow; t = t->parentPtr()) {
        bool stop = false;
        for (const auto& group : t->sceneObjectPtr()->GetComponents<CanvasGroup>()) {
            if (!group || !group->enabled())
                continue;
            if (!group->interactable())
                allow = false;
            // Takes effect after the other groups on the same object have been read. If a panel's
            // group ignores its parents, a blocking group on the window above it has no say.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop)
            break;
    }
    // Group changes can come often; a transition starts only when the answer differs.
    if (allow != m_GroupsAllowInteraction) {
        m_GroupsAllowInteraction = allow;
        EvaluateAndTransitionToSelectionState();
    }
}

void Selectable::OnTransformParentChanged() { OnCanvasGroupChanged(); }

Selectable::SelectionState Selectable::currentSelectionState() const
{
    // The order of the tests is the priority. A control that was clicked and is still hovered
    // shows Selected, not Highlighted, and while held down it shows Pressed.
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (m_IsPointerDown)
        return SelectionState::Pressed;
    if (m_HasSelection)
        return SelectionState::Selected;
    if (m_IsPointerInside)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Awake()
{
    // Falls back to a Graphic on the same object only when none was assigned.
    if (!m_TargetGraphic)
        m_TargetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable()
{
    if (UISystem* ui = UISystem::Get()) {
        Ref<Selectable> self(this);
        // Keeps a control from being listed twice when it is enabled again.
        if (std::find(ui->selectables.begin(), ui->selectables.end(), self) == ui->selectables.end())
            ui->selectables.push_back(self);
    }
    Ref<EventSystem> system = EventSystem::current();
    // OnDisable cleared this flag, so it is read back from the event system, which may already
    // have this object selected.
    m_HasSelection = system && system->currentSelectedGameObject() == sceneObject();
    OnCanvasGroupChanged();
    // Comes last, when selection and groups are known. It is instant, so an enabled control
    // doesn't fade in from an old look.
    DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable()
{
    if (UISystem* ui = UISystem::Get()) {
        Ref<Selectable> self(this);
        std::erase_if(ui->selectables, [&](const Ref<Selectable>& s) { return !s || s == self; });
    }
    InstantClearState();
}

void Selectable::InstantClearState()
{
    m_IsPointerInside = false;
    m_IsPointerDown = false;
    m_HasSelection = false;
    // Puts back the neutral look, white tint or no override sprite. It calls the helpers directly
    // because DoStateTransition returns early on an inactive object.
    switch (m_Transition) {
    case Transition::ColorTint: StartColorTween(Color(1, 1, 1, 1), true); break;
    case Transition::SpriteSwap: DoSpriteSwap(Ref<Sprite>()); break;
    default: break;
    }
}

void Selectable::EvaluateAndTransitionToSelectionState()
{
    if (!IsActive())
        return;
    DoStateTransition(currentSelectionState(), false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    if (!IsActive())
        return;
    Color tint;
    Ref<Sprite> sprite;
    switch (state) {
    // Normal leaves the sprite null, which under SpriteSwap removes the override so that the image
    // shows its own sprite.
    case SelectionState::Normal: tint = m_Colors.normalColor; break;
    case SelectionState::Highlighted:
        tint = m_Colors.highlightedColor;
        sprite = m_SpriteState.highlightedSprite;
        break;
    case SelectionState::Pressed:
        tint = m_Colors.pressedColor;
        sprite = m_SpriteState.pressedSprite;
        break;
    case SelectionState::Selected:
        tint = m_Colors.selectedColor;
        sprite = m_SpriteState.selectedSprite;
        break;
    case SelectionState::Disabled:
        tint = m_Colors.disabledColor;
        sprite = m_SpriteState.disabledSprite;
        break;
    }
    switch (m_Transition) {
    // The multiplier can lift a tint above its stored colour: a channel of 0.5 with a multiplier
    // of 2 gives 1.
    case Transition::ColorTint: StartColorTween(tint * m_Colors.colorMultiplier, instant); break;
    case Transition::SpriteSwap: DoSpriteSwap(sprite); break;
    default: break;
    }
}

void Selectable::StartColorTween(const Color& color, bool instant)
{
    if (!m_TargetGraphic)
        return;
    m_TargetGraphic->CrossFadeColor(color, instant ? 0.0f : m_Colors.fadeDuration, true, true);
}

void Selectable::DoSpriteSwap(const Ref<Sprite>& sprite)
{
    if (Ref<Image> img = image())
        img->SetOverrideSprite(sprite);
}

void Selectable::Select()
{
    Ref<EventSystem> system = EventSystem::current();
    // The second test keeps a call made from inside a select or deselect handler from starting
    // another selection change.
    if (!system || system->alreadySelecting())
        return;
    system->SetSelectedGameObject(sceneObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    Ref<EventSystem> system = EventSystem::current();
    // Selecting first lets any OnSelect transition run before the pressed flag is set, so Pressed
    // is the look that remains.
    if (IsInteractable() && system)
        system->SetSelectedGameObject(sceneObject(), eventData);
    // Set even when the control isn't interactable. Disabled wins in currentSelectionState, but a
    // control made usable during the press goes straight to Pressed.
    m_IsPointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    m_IsPointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    // Hover is recorded in every state, so the highlight is right as soon as the control becomes
    // usable or loses the selection.
    m_IsPointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    m_IsPointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&)
{
    // Only mirrors the event system's choice; to change the selection, call Select.
    m_HasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&)
{
    m_HasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

} // namespace engine
