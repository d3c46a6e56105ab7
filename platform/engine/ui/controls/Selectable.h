#pragma once

#include <vector>

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/controls/ColorBlock.h"
#include "engine/ui/controls/SpriteState.h"
#include "engine/ui/events/EventInterfaces.h"

namespace engine {

class Graphic;
class Image;
class Sprite;

// Base of the controls: interactable state (also off under a canvas group that is not
// interactable), hover, press and selection, and the transition that shows the state on the
// target graphic (colour tint or sprite swap).
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    Selectable();
    ~Selectable() override;

    static std::vector<Ref<Selectable>> allSelectablesArray();
    static int allSelectableCount();

    Transition transition() const { return m_Transition; }
    void SetTransition(Transition value);
    const ColorBlock& colors() const { return m_Colors; }
    void SetColors(const ColorBlock& value);
    const SpriteState& spriteState() const { return m_SpriteState; }
    void SetSpriteState(const SpriteState& value);
    const Ref<Graphic>& targetGraphic() const { return m_TargetGraphic; }
    void SetTargetGraphic(const Ref<Graphic>& value);
    // The target graphic when it is an image.
    Ref<Image> image() const;
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value);
    // Interactable and allowed by the canvas groups above.
    virtual bool IsInteractable() const;

    SelectionState currentSelectionState() const;
    bool IsHighlighted() const { return m_IsPointerInside; }
    bool IsPressed() const { return m_IsPointerDown; }
    // Makes this the event system's selected object.
    virtual void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override;
    void OnTransformParentChanged() override;

protected:
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState();
    void InstantClearState();

private:
    void StartColorTween(const Color& color, bool instant);
    void DoSpriteSwap(const Ref<Sprite>& sprite);

    Transition m_Transition = Transition::ColorTint;
    ColorBlock m_Colors;
    SpriteState m_SpriteState;
    Ref<Graphic> m_TargetGraphic;
    bool m_Interactable = true;
    bool m_GroupsAllowInteraction = true;
    bool m_IsPointerInside = false;
    bool m_IsPointerDown = false;
    bool m_HasSelection = false;
};

} // namespace engine
