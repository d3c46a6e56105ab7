#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "android/IDisplayProxy.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace dirudu {

// One window of an Android virtual display: the display's picture on a model in the space. The model
// and its texture are made when the window is (Create), before its creator names its package; the
// window follows the display's size and rotation on sizeChange. Display values are read from the
// display each time. A plain object owned by the window manager (Application2DManager). Main thread.
class BaseApplication2D {
public:
    // Makes a window of the kind and gives it its model and texture.
    template <class T>
    static std::shared_ptr<T> Create(std::shared_ptr<IDisplayProxy> displayProxy) {
        auto window = std::make_shared<T>(std::move(displayProxy));
        window->initModel();
        window->applyTexture();
        return window;
    }

    virtual ~BaseApplication2D();
    BaseApplication2D(const BaseApplication2D&) = delete;
    BaseApplication2D& operator=(const BaseApplication2D&) = delete;

    // The model: an empty scene object in the base.
    virtual void initModel();
    // Once a frame, after the launch service's tick.
    virtual void Update();
    // Takes the texture off the material and destroys it.
    virtual void beforeDisplayResourceRelease();
    // After the display reported a new size or rotation: the model turns by the rotation's quarter
    // turns about z on the left of the display's own orientation, the texture is made again, and
    // OnDisplayChanged runs (what it throws is logged).
    virtual void sizeChange();
    // Wraps the display's GL texture (linear RGBA8, no mips, clamped) as the material's main texture,
    // destroying the texture made before.
    virtual void applyTexture();
    virtual engine::Ref<engine::Material> getMaterial() = 0;

    void BringMeToFront();
    // Parents the model and sets its local pose and scale.
    void SetTransform(const engine::Ref<engine::Transform>& parent, const engine::Vector3& localPosition,
                      const engine::Quaternion& localRotation, const engine::Vector3& localScale);
    // Forgets the display and destroys the texture and the model.
    void Release();

    engine::Ref<engine::SceneObject> Model() const { return model; }
    engine::Ref<engine::Texture2D> Screen() const { return screen; }
    std::uintptr_t VirtualDisplayTextureId() const { return virtualDisplayTextureId; }
    const std::shared_ptr<IDisplayProxy>& Display() const { return displayProxy; }
    // Read from the display now; 0 (a zero vector) once released.
    int Rotation() const;
    int Width() const;
    int Height() const;
    int DisplayId() const;
    engine::Vector3 LocalPosition() const;
    engine::Vector3 LocalEulerAngle() const;

    std::function<void()> OnDisplayChanged;
    // The package (phone application) or key (web page) the display belongs to.
    std::string PackageName;
    bool IsMainApplication2D = false;

    explicit BaseApplication2D(std::shared_ptr<IDisplayProxy> displayProxy);

protected:
    std::shared_ptr<IDisplayProxy> displayProxy;
    std::uintptr_t virtualDisplayTextureId = 0;
    engine::Ref<engine::Texture2D> screen;
    engine::Ref<engine::SceneObject> model;
    engine::Ref<engine::Material> targetMaterial;
};

}  // namespace dirudu
