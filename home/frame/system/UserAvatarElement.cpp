/*
 * Takes the model address from the account's user, at once or through a one-time listener, hands
 * it to the loader and keeps the object that comes back as the avatar. Start makes the loader
 * before it asks for the user, since Load does nothing without one. A null model leads to the cube
 * instead. Update turns whichever object is kept, and does nothing until there is one.
 */
#include "home/frame/system/UserAvatarElement.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "framework/account/AccountManager.h"
#include "home/frame/gltf/GLTFModelLoader.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"

namespace dirudu {

// Defined here, where GLTFModelLoader is a complete type: the header only declares it, and the
// unique_ptr member cannot delete an incomplete type.
UserAvatarElement::UserAvatarElement() = default;

UserAvatarElement::~UserAvatarElement() = default;

void UserAvatarElement::Start() {
    m_GltfModelLoader = std::make_unique<GLTFModelLoader>();
    AccountManager& accounts = AccountManager::Instance();
    if (AccountUserDataPtr user = accounts.accountUserData()) {
        m_AvatarUrl = user->Avatar3DUrl();
        Load();
        return;
    }
    accounts.AddUserDataListener(AccountManager::UserDataCallback(this, &UserAvatarElement::OnUserDataAdded));
    m_Listening = true;
}

void UserAvatarElement::OnDestroy() {
    StopListening();
    if (m_GltfModelLoader) m_GltfModelLoader->Dispose();
}

// Runs both on the first profile and on destroy; the flag makes the second call do nothing. The
// callback is built from the same object and method as in Start, so that it matches the one added
// there.
void UserAvatarElement::StopListening() {
    if (!m_Listening) return;
    m_Listening = false;
    AccountManager::Instance().RemoveUserDataListener(
        AccountManager::UserDataCallback(this, &UserAvatarElement::OnUserDataAdded));
}

void UserAvatarElement::OnUserDataAdded(AccountUserDataPtr userData) {
    // Only the first profile counts.
    if (!m_Listening) return;
    StopListening();
    // A null profile gives an empty address, and the load is still tried with it.
    m_AvatarUrl = userData ? userData->Avatar3DUrl() : std::string();
    Load();
}

void UserAvatarElement::Load() {
    if (!m_GltfModelLoader) return;
    // The load may end after this element is gone. The callback then finds self empty and destroys
    // the model, which nobody would otherwise keep.
    const engine::Ref<UserAvatarElement> self(this);
    m_GltfModelLoader->LoadGLTFModel(m_AvatarUrl, spawnPlace, [self](const engine::Ref<engine::SceneObject>& obj) {
        if (self) {
            self->LoadModel(obj);
        } else if (obj) {
            engine::Object::Destroy(obj);
        }
    });
}

void UserAvatarElement::LoadModel(const engine::Ref<engine::SceneObject>& obj) {
    if (!obj) {
        LoadDefaultModel();
        return;
    }
    m_Avatar = obj;
    engine::Ref<engine::Transform> avatar = obj->transform();
    // Clears any placement the model came with, so it stands at its parent's origin, unturned and
    // at its parent's scale.
    avatar->SetLocalPosition(engine::Vector3::zero);
    avatar->SetLocalRotation(engine::Quaternion::identity);
    avatar->SetLocalScale(engine::Vector3::one);
    m_NormalScale = avatar->localScale();
    m_Rotation = avatar->rotation();
}

void UserAvatarElement::LoadDefaultModel() {
    m_Avatar = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
    engine::Ref<engine::Transform> avatar = m_Avatar->transform();
    avatar->SetParent(spawnPlace, false);
    avatar->SetLocalPosition(engine::Vector3::zero);
    avatar->SetLocalRotation(engine::Quaternion::identity);
    avatar->SetLocalScale(engine::Vector3::one);
    if (engine::Ref<engine::MeshRenderer> renderer = m_Avatar->GetComponent<engine::MeshRenderer>())
        if (engine::Ref<engine::Material> material = renderer->material())
            material->SetColor("_Color", engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
    m_NormalScale = avatar->localScale();
    m_Rotation = avatar->localRotation();
}

void UserAvatarElement::Update() { LookAtEffect(); }

void UserAvatarElement::LookAtEffect() {
    if (!m_Avatar) return;
    engine::Ref<ZVPointerRaycaster> raycaster = ZVEventCenter::GetRaycaster();
    if (!raycaster) return;
    const engine::Ref<engine::Transform> laser = raycaster->transform();
    // With the laser at (0, 1.5, 0) and a forward of (0, 0, 1), the point is (0, 1.5, 1).
    const engine::Vector3 point = laser->position() + laser->forward() * LOOK_DISTANCE;
    m_Avatar->transform()->LookAt(point, engine::Vector3::up);
}

}  // namespace dirudu
