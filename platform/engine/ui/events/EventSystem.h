#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/RaycastResult.h"

namespace engine {

class BaseEventData;
class BaseInputModule;
class PointerEventData;

// Routes input to the UI. Each frame the current event system updates every input module on
// its object, activates the first module that wants to run, and lets the current module
// process. It also holds the selected object.
class EventSystem : public UIBehaviour {
public:
    // The first enabled event system (null when none).
    static Ref<EventSystem> current();
    static void SetCurrent(const Ref<EventSystem>& value);

    Ref<BaseInputModule> currentInputModule() const { return m_CurrentInputModule; }
    Ref<SceneObject> currentSelectedGameObject() const { return m_CurrentSelected; }
    bool alreadySelecting() const { return m_SelectionGuard; }
    // Screen distance in pixels a pointer moves before a drag begins.
    int pixelDragThreshold() const { return m_DragThreshold; }
    void SetPixelDragThreshold(int value) { m_DragThreshold = value; }
    bool isFocused() const { return m_HasFocus; }

    // Deselects the old object and selects the new one (both may be null). Refused with an
    // error while a selection is running.
    void SetSelectedGameObject(const Ref<SceneObject>& selected, BaseEventData& pointer);
    void SetSelectedGameObject(const Ref<SceneObject>& selected);

    // Asks every active raycaster and sorts what they found (RaycastComparer).
    void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& raycastResults);
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // The fingers on the touch screen as the UI sees them, by finger id: whether a UI element
    // lies under the finger this frame, and whether one did in the frame it came down. Kept by
    // the current event system from its update until the finger is lifted; a finger it does not
    // know answers false to both.
    bool IsTouchOverGameObject(int fingerId) const;
    bool TouchStartedOverGameObject(int fingerId) const;

    // Re-reads the input modules of this object (modules call it when enabled and disabled).
    void UpdateModules();

    // Order of hits: camera depth (higher first), raycaster sort and render priorities,
    // sorting layer and order (higher first), distance (nearer first), depth (higher first),
    // then index. Negative when lhs comes first.
    static int RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs);

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override { m_HasFocus = focused; }
    void Update() override;

private:
    struct TouchRecord {
        bool over = false;
        bool startedOver = false;
    };

    // Raycasts every finger at its place and forgets the lifted ones.
    void TrackTouches();
    void TickModules();
    void ChangeEventModule(const Ref<BaseInputModule>& module);

    std::vector<Ref<BaseInputModule>> m_SystemInputModules;
    Ref<BaseInputModule> m_CurrentInputModule;
    Ref<SceneObject> m_CurrentSelected;
    int m_DragThreshold = 10;
    bool m_SelectionGuard = false;
    bool m_HasFocus = true;
    std::unique_ptr<BaseEventData> m_DummyData;
    std::map<int, TouchRecord> m_Touches;
};

} // namespace engine
