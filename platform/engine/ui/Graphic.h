#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ICanvasElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;
class Canvas;
class CanvasRenderer;
class Material;
class RectTransform;
class Texture;

// Base of everything a canvas draws: colour, material, the raycast-target flag and the draw
// order the canvas gives it. Changes mark the graphic for a rebuild before the next render;
// size changes also mark the layout around it.
class Graphic : public UIBehaviour, public ICanvasElement {
public:
    Graphic();
    ~Graphic() override;

    const Color& color() const { return m_Color; }
    virtual void SetColor(const Color& value);
    bool raycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool value);

    // Position in the canvas's draw order; -1 until the canvas has drawn it.
    int depth() const;
    Ref<RectTransform> rectTransform() const;
    // The nearest enabled canvas above the graphic.
    Ref<Canvas> canvas() const;
    Ref<CanvasRenderer> canvasRenderer() const;

    // The material set on the graphic, else its default one.
    Ref<Material> material() const;
    void SetMaterial(const Ref<Material>& value);
    virtual Ref<Material> defaultMaterial() const { return defaultGraphicMaterial(); }
    // The UI's default material (shader "UI/Default"), one per host.
    static Ref<Material> defaultGraphicMaterial();
    virtual Ref<Texture> mainTexture() const { return Ref<Texture>(); }

    virtual void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    // Counts the geometry and material rebuilds, so a renderer knows what to refresh.
    int geometryVersion() const { return m_GeometryVersion; }
    int materialVersion() const { return m_MaterialVersion; }
    void RegisterDirtyLayoutCallback(std::function<void()> action) { m_OnDirtyLayout.Subscribe(std::move(action)); }
    void RegisterDirtyVerticesCallback(std::function<void()> action) { m_OnDirtyVertices.Subscribe(std::move(action)); }
    void RegisterDirtyMaterialCallback(std::function<void()> action) { m_OnDirtyMaterial.Subscribe(std::move(action)); }

    // Whether a raycast at the screen point hits this graphic: the filters on its object and its
    // parents (canvas groups, masks, its own alpha test) must all agree; a canvas that overrides
    // sorting ends the walk.
    virtual bool Raycast(const Vector2& screenPoint, const Ref<Camera>& eventCamera);
    virtual void SetNativeSize() {}

    // Tints the canvas renderer towards a colour over time (unscaled time when ignoreTimeScale).
    void CrossFadeColor(const Color& targetColor, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // ICanvasElement
    void Rebuild(CanvasUpdate update) override;
    Transform* canvasElementTransform() const override;
    void LayoutComplete() override {}
    void GraphicUpdateComplete() override {}
    bool IsDestroyed() const override { return UIBehaviour::IsDestroyed(); }
    const Object* canvasElementObject() const override { return this; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;
    void OnCanvasHierarchyChanged() override;

    // Advances a running cross fade; false once it has finished.
    bool UpdateFade(float scaledDelta, float unscaledDelta);

protected:
    // Geometry and material were rebuilt (called in the canvas update's render step).
    virtual void UpdateGeometry() {}
    virtual void UpdateMaterial() {}
    void CacheCanvas() const;

private:
    struct Fade {
        Color from;
        Color to;
        float duration = 0.0f;
        float elapsed = 0.0f;
        bool ignoreTimeScale = false;
        bool active = false;
    };

    Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_RaycastTarget = true;
    Ref<Material> m_Material;
    mutable Ref<Canvas> m_Canvas;
    mutable bool m_CanvasCached = false;
    mutable Ref<CanvasRenderer> m_CanvasRenderer;
    // Looked up again once the transform it was found on is gone.
    mutable Ref<RectTransform> m_RectTransform;
    Ref<Canvas> m_RegisteredCanvas;
    bool m_VertsDirty = false;
    bool m_MaterialDirty = false;
    int m_GeometryVersion = 0;
    int m_MaterialVersion = 0;
    Event<> m_OnDirtyLayout;
    Event<> m_OnDirtyVertices;
    Event<> m_OnDirtyMaterial;
    Fade m_Fade;
};

} // namespace engine
