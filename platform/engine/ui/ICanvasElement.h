#pragma once

namespace engine {

class Object;
class Transform;

// Steps of the canvas update that runs once per frame before rendering.
enum class CanvasUpdate { Prelayout = 0, Layout = 1, PostLayout = 2, PreRender = 3, LatePreRender = 4, MaxUpdateValue = 5 };

// Something that is rebuilt in the canvas update: layouts in the first three steps, graphics
// in the last two.
class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate executing) = 0;
    virtual Transform* canvasElementTransform() const = 0;
    virtual void LayoutComplete() = 0;
    virtual void GraphicUpdateComplete() = 0;
    virtual bool IsDestroyed() const = 0;
    // The engine object whose destruction ends the element; null for plain elements.
    virtual const Object* canvasElementObject() const { return nullptr; }
};

} // namespace engine
