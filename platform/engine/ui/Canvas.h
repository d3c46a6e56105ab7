#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a tree of UI graphics. A screen-space canvas sizes its rectangle to the screen
// (divided by its scale factor); a world-space canvas is a rectangle placed in the scene.
// A canvas inside another one draws with its parent unless it overrides the sorting.
class Canvas : public UIBehaviour {
public:
    RenderMode renderMode() const;
    void SetRenderMode(RenderMode mode);
    // The camera a screen-space-camera canvas is placed in front of, and the event camera of
    // a world-space canvas; a nested canvas uses its root's.
    Ref<Camera> worldCamera() const;
    void SetWorldCamera(const Ref<Camera>& camera) { m_WorldCamera = camera; }
    float planeDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float value) { m_PlaneDistance = value; }

    // Effective sorting: a nested canvas without override uses its root's.
    int sortingLayerID() const;
    void SetSortingLayerID(int id) { m_SortingLayerID = id; }
    std::string sortingLayerName() const;
    void SetSortingLayerName(const std::string& name);
    int sortingOrder() const;
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    int cachedSortingLayerValue() const;
    bool overrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool value);
    int targetDisplay() const { return m_TargetDisplay; }
    void SetTargetDisplay(int value) { m_TargetDisplay = value; }

    bool isRootCanvas() const;
    // The outermost enabled canvas above (itself when none).
    Ref<Canvas> rootCanvas() const;
    // The canvas that sorts this one: itself when root or overriding, else its parent's.
    Ref<Canvas> sortingCanvas() const;

    // Canvas units per screen pixel divisor; a root setting, read by nested canvases.
    float scaleFactor() const;
    void SetScaleFactor(float value);
    float referencePixelsPerUnit() const;
    void SetReferencePixelsPerUnit(float value);
    // Order among root canvases in which the renderer draws them (by sorting, then enabling).
    int renderOrder() const { return m_RenderOrder; }
    // The screen rectangle of a screen-space canvas; its world rectangle otherwise.
    engine::Rect pixelRect() const;

    Ref<RectTransform> rectTransform() const;

    // Brings every canvas up to date at once: layouts, clipping, graphics and draw order.
    static void ForceUpdateCanvases();
    // Raised after the canvases were brought up to date, just before rendering.
    static Event<>& willRenderCanvases();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UISystem;
    friend class CanvasSystem;

    void EnsureRelations() const;

    mutable std::uint64_t m_RelationsVersion = 0;
    mutable Ref<Canvas> m_ParentCanvas;
    mutable Ref<Canvas> m_RootCanvas;
    mutable Ref<Canvas> m_SortingCanvas;
    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_WorldCamera;
    float m_PlaneDistance = 100.0f;
    int m_SortingLayerID = 0;
    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    int m_TargetDisplay = 0;
    float m_ScaleFactor = 1.0f;
    float m_ReferencePixelsPerUnit = 100.0f;
    int m_RenderOrder = 0;
};

} // namespace engine
