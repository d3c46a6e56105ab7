#include "android/BaseApplication2D.h"

#include <exception>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace dirudu {

BaseApplication2D::BaseApplication2D(std::shared_ptr<IDisplayProxy> proxy) : displayProxy(std::move(proxy)) {}

BaseApplication2D::~BaseApplication2D() = default;

void BaseApplication2D::initModel() { model = engine::SceneObject::Create(); }

void BaseApplication2D::Update() {}

void BaseApplication2D::applyTexture() {
    if (!displayProxy) return;
    // A resize wraps the display's texture anew; the wrapper made before goes first.
    if (screen) engine::Object::Destroy(screen);
    screen = nullptr;
    virtualDisplayTextureId = static_cast<std::uintptr_t>(static_cast<std::uint32_t>(displayProxy->CreateTexture()));
    // A display without a texture (no renderer to make one in) shows nothing.
    if (virtualDisplayTextureId != 0)
        screen = engine::Texture2D::CreateExternalTexture(Width(), Height(), engine::TextureFormat::RGBA32, false, true,
                                                          virtualDisplayTextureId);
    if (screen) screen->SetWrapMode(engine::TextureWrapMode::Clamp);
    if (!targetMaterial) targetMaterial = getMaterial();
    if (targetMaterial) targetMaterial->SetMainTexture(screen);
}

void BaseApplication2D::sizeChange() {
    if (model)
        model->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(Rotation()) * 90.0f) *
                                             engine::Quaternion::Euler(LocalEulerAngle()));
    applyTexture();
    if (!OnDisplayChanged) return;
    try {
        OnDisplayChanged();
    } catch (const std::exception& error) {
        engine::Debug::LogException(error, "[BaseApplication2D] OnDisplayChanged");
    }
}

void BaseApplication2D::beforeDisplayResourceRelease() {
    if (targetMaterial) targetMaterial->SetMainTexture(nullptr);
    if (screen) engine::Object::Destroy(screen);
    screen = nullptr;
}

void BaseApplication2D::BringMeToFront() {}

void BaseApplication2D::SetTransform(const engine::Ref<engine::Transform>& parent, const engine::Vector3& localPosition,
                                     const engine::Quaternion& localRotation, const engine::Vector3& localScale) {
    if (!model) return;
    engine::Ref<engine::Transform> transform = model->transform();
    transform->SetParent(parent, false);
    transform->SetLocalPosition(localPosition);
    transform->SetLocalRotation(localRotation);
    transform->SetLocalScale(localScale);
}

void BaseApplication2D::Release() {
    displayProxy.reset();
    if (screen) engine::Object::Destroy(screen);
    screen = nullptr;
    if (model) engine::Object::Destroy(model);
    model = nullptr;
}

int BaseApplication2D::Rotation() const { return displayProxy ? displayProxy->GetRotation() : 0; }
int BaseApplication2D::Width() const { return displayProxy ? displayProxy->GetWidth() : 0; }
int BaseApplication2D::Height() const { return displayProxy ? displayProxy->GetHeight() : 0; }
int BaseApplication2D::DisplayId() const { return displayProxy ? displayProxy->GetDisplayId() : 0; }

engine::Vector3 BaseApplication2D::LocalPosition() const {
    return displayProxy ? displayProxy->GetPosition() : engine::Vector3(0.0f, 0.0f, 0.0f);
}

engine::Vector3 BaseApplication2D::LocalEulerAngle() const {
    return displayProxy ? displayProxy->GetOrientation() : engine::Vector3(0.0f, 0.0f, 0.0f);
}

}  // namespace dirudu
