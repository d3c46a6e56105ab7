#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/host/Host.h"

namespace engine {

class BaseRaycaster;
class Canvas;
class EventSystem;
class Graphic;
class ICanvasElement;
class IClipper;
class Material;
class Selectable;

// The UI's state in the running host: registries of canvases, graphics, clippers, raycasters
// and event systems, the rebuild queues, and the frame step that brings canvases up to date
// before rendering. Engine internal.
class UISystem : public HostService {
public:
    // The running host's UI state (created with its frame step on first use); null without a host.
    static UISystem* Get();
    // Invalidates the cached canvas relations (and the draw order).
    static void HierarchyChanged();
    // The canvases' draw order must be brought up to date before the next render.
    static void DrawOrderChanged();

    struct QueuedElement {
        ICanvasElement* element = nullptr;
        Ref<Object> guard;
        bool guarded = false;
        std::unique_ptr<ICanvasElement> owned;
        bool Alive() const;
    };

    std::vector<QueuedElement> layoutQueue;
    std::vector<QueuedElement> graphicQueue;
    bool performingLayout = false;
    bool performingGraphics = false;
    long long layoutRebuilds = 0;
    // Layout roots of the running layout pass (by instance id).
    std::vector<int> layoutPassRoots;

    std::vector<Ref<Canvas>> canvases;
    // Grows whenever canvases appear, go, change their sorting or rectangles change parents:
    // cached canvas relations older than it are looked up again.
    std::uint64_t hierarchyVersion = 1;
    std::uint64_t drawOrderVersion = 1;
    std::uint64_t drawOrderApplied = 0;
    std::unordered_map<int, std::vector<Ref<Graphic>>> graphics;
    std::unordered_map<int, std::vector<Ref<Graphic>>> raycastGraphics;
    std::vector<std::pair<IClipper*, Ref<Object>>> clippers;
    std::vector<Ref<BaseRaycaster>> raycasters;
    std::vector<Ref<EventSystem>> eventSystems;
    std::vector<Ref<Graphic>> fadingGraphics;
    std::vector<Ref<Selectable>> selectables;
    Event<> willRenderCanvases;
    Ref<Material> defaultMaterial;

private:
    bool m_FrameStepAdded = false;
};

} // namespace engine
