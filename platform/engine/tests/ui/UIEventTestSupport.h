#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/render/Screen.h"
#include "engine/tests/ui/UITestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/BaseInput.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/StandaloneInputModule.h"

namespace engine::uitest {

// A mouse and keyboard driven by the test, one frame at a time.
class ScriptedInput : public BaseInput {
public:
    Vector2 position;
    Vector2 scroll;
    bool held[3] = {false, false, false};
    bool down[3] = {false, false, false};
    bool up[3] = {false, false, false};
    std::deque<KeyEvent> keys;

    bool mousePresent() const override { return true; }
    Vector2 mousePosition() const override { return position; }
    Vector2 mouseScrollDelta() const override { return scroll; }
    bool GetMouseButtonDown(int b) const override { return b >= 0 && b < 3 && down[b]; }
    bool GetMouseButtonUp(int b) const override { return b >= 0 && b < 3 && up[b]; }
    bool GetMouseButton(int b) const override { return b >= 0 && b < 3 && held[b]; }
    bool PopKeyEvent(KeyEvent& e) override
    {
        if (keys.empty())
            return false;
        e = keys.front();
        keys.pop_front();
        return true;
    }
};

// Logs "<name>.<event>" for every pointer, drag and selection event it receives.
class EventRecorder : public UIBehaviour,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IScrollHandler,
                      public ISelectHandler,
                      public IDeselectHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter(PointerEventData&) override { Add("Enter"); }
    void OnPointerExit(PointerEventData&) override { Add("Exit"); }
    void OnPointerDown(PointerEventData&) override { Add("Down"); }
    void OnPointerUp(PointerEventData&) override { Add("Up"); }
    void OnPointerClick(PointerEventData&) override { Add("Click"); }
    void OnScroll(PointerEventData&) override { Add("Scroll"); }
    void OnSelect(BaseEventData&) override { Add("Select"); }
    void OnDeselect(BaseEventData&) override { Add("Deselect"); }
    void Add(const std::string& what)
    {
        if (log)
            log->push_back(name() + "." + what);
    }
};

class DragRecorder : public UIBehaviour,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnInitializePotentialDrag(PointerEventData&) override { Add("InitDrag"); }
    void OnBeginDrag(PointerEventData&) override { Add("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Add("Drag"); }
    void OnEndDrag(PointerEventData&) override { Add("EndDrag"); }
    void OnDrop(PointerEventData&) override { Add("Drop"); }
    void Add(const std::string& what)
    {
        if (log)
            log->push_back(name() + "." + what);
    }
};

// A screen-space overlay canvas (1920 x 1080 screen pixels) with a raycaster, and an event
// system whose standalone module reads a scripted mouse.
struct OverlayUI {
    Host host;
    Ref<Canvas> canvas;
    Ref<EventSystem> eventSystem;
    Ref<StandaloneInputModule> module;
    Ref<ScriptedInput> input;

    OverlayUI()
    {
        // The screen is the process's: a render test before this one may have left its own size.
        Screen::SetResolution(1920, 1080);
        Ref<RectTransform> root = MakeRect("Canvas");
        canvas = root->sceneObject()->AddComponent<Canvas>();
        root->sceneObject()->AddComponent<GraphicRaycaster>();
        Ref<SceneObject> es = SceneObject::Create("EventSystem");
        eventSystem = es->AddComponent<EventSystem>();
        module = es->AddComponent<StandaloneInputModule>();
        input = es->AddComponent<ScriptedInput>();
        module->SetInputOverride(input);
        // Sizes the canvas to the screen, so that world units are screen pixels from now on.
        Canvas::ForceUpdateCanvases();
    }

    // A raycast-target image at a screen rectangle (pixels from the lower-left corner).
    Ref<Image> AddImage(const std::string& name, const Ref<Transform>& parent, const engine::Rect& screenRect)
    {
        Ref<RectTransform> rt = MakeRect(name, parent ? parent : canvas->transform());
        rt->SetAnchorMin(Vector2(0, 0));
        rt->SetAnchorMax(Vector2(0, 0));
        rt->SetPivot(Vector2(0, 0));
        rt->SetSizeDelta(Vector2(screenRect.width, screenRect.height));
        // On the overlay canvas world units are screen pixels.
        rt->SetPosition(Vector3(screenRect.x, screenRect.y, 0.0f));
        return rt->sceneObject()->AddComponent<Image>();
    }

    // Runs one frame with the pointer at p and the left button changing as given.
    void Frame(Vector2 p, bool press = false, bool release = false)
    {
        input->position = p;
        input->down[0] = press;
        input->up[0] = release;
        if (press)
            input->held[0] = true;
        if (release)
            input->held[0] = false;
        host.RunFrames(1);
        input->down[0] = false;
        input->up[0] = false;
        input->scroll = Vector2();
    }
};

} // namespace engine::uitest
