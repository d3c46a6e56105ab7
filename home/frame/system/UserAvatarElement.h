#pragma once

#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/account/AccountUserData.h"
#include "home/frame/system/IElementState.h"

namespace dirudu {

class GLTFModelLoader;

// The wearer's 3D avatar on the clock frame: the GLB model of the signed-in user's profile,
// loaded by a loader of its own once the account knows the user (only the first profile counts),
// a blue cube in its place when the file does not import, and nothing when it cannot be
// downloaded. It turns every frame to face the point 1 m along the laser. It takes no input.
// Main thread.
class UserAvatarElement : public engine::Behaviour, public IElementState {
public:
    static constexpr float LOOK_DISTANCE = 1.0f;

    // Template setting: where the avatar stands.
    engine::Ref<engine::Transform> spawnPlace;

    UserAvatarElement();
    ~UserAvatarElement() override;

    void LoadModel(const engine::Ref<engine::SceneObject>& obj);
    void LoadDefaultModel();
    void LookAtEffect();
    void OnUserDataAdded(AccountUserDataPtr userData);

    void EnalbeInput() override {}
    void DisabelInput() override {}
    bool IsProcessInput() override { return false; }
    void ProcessLayoutInput(engine::Ref<LayoutRotation>) override {}

    const engine::Ref<engine::SceneObject>& Avatar() const { return m_Avatar; }
    const std::string& AvatarUrl() const { return m_AvatarUrl; }
    GLTFModelLoader* Loader() const { return m_GltfModelLoader.get(); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Load();
    void StopListening();

    std::unique_ptr<GLTFModelLoader> m_GltfModelLoader;
    engine::Ref<engine::SceneObject> m_Avatar;
    std::string m_AvatarUrl;
    engine::Vector3 m_NormalScale = engine::Vector3::one;
    engine::Quaternion m_Rotation = engine::Quaternion::identity;
    bool m_Listening = false;
};

}  // namespace dirudu
