#include "devtools/diagnostics/LoadAssetsScript.h"

#include <memory>

#include "engine/bundles/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Light.h"
#include "engine/render/Primitives.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/resources/ResourceManager.h"

namespace dirudu {

void LoadAssetsScript::Start() { StartCoroutine(CoStart()); }

engine::Routine LoadAssetsScript::CoStart() {
    if (engine::Ref<ResourceManager> manager = ResourceManager::Instance()) co_await manager->Initialize();
    std::shared_ptr<AssetBundleLoadAssetOperation> operation =
        ResourceManager::LoadAssetAsync<engine::Sprite>(AVATARS_BUNDLE, avatarName);
    if (operation) co_await operation;
    ShowSprite(operation ? operation->GetAsset<engine::Sprite>() : nullptr, avatarName, AVATARS_BUNDLE);
    LoadLeftCubeAsync();
}

void LoadAssetsScript::LoadLeftCubeAsync() { StartCoroutine(CoLoadLeftCube()); }

engine::Routine LoadAssetsScript::CoLoadLeftCube() {
    std::shared_ptr<AssetBundleLoadAssetOperation> operation =
        ResourceManager::LoadAssetAsync<engine::TemplateAsset>(CUBE_BUNDLE, cubeName);
    if (operation) co_await operation;
    PlaceCopy(operation ? operation->GetAssetObject() : nullptr, engine::Vector3(-4, 0, 0));
}

void LoadAssetsScript::LoadCube() {
    // The answer comes on the resource manager's routine, possibly after this is gone.
    engine::Ref<LoadAssetsScript> self(this);
    ResourceManager::LoadAssetAsync<engine::TemplateAsset>(
        CUBE_BUNDLE, cubeName, [self](engine::Ref<engine::TemplateAsset> model) {
            if (self) self->PlaceCopy(model, engine::Vector3(4, 0, 0));
        });
}

void LoadAssetsScript::LoadLight() { StartCoroutine(CoLoadLight()); }

engine::Routine LoadAssetsScript::CoLoadLight() {
    std::shared_ptr<AssetBundleLoadOperation> operation = ResourceManager::LoadLevelAsync(LIGHT_BUNDLE, lightName, true);
    if (operation) co_await operation;
    // A scene the bundle does not list is logged by the manager.
    if (engine::SceneManager::GetSceneByName(lightName).isLoaded()) ZVLogger::Info("[LoadAssetsScript] Loaded the scene {0}", lightName);
}

void LoadAssetsScript::LoadSpriteAtlas() {
    engine::Ref<LoadAssetsScript> self(this);
    ResourceManager::LoadAssetAsync<engine::SpriteAtlas>(BIRDS_BUNDLE, atlasName, [self](engine::Ref<engine::SpriteAtlas> atlas) {
        if (self) self->ShowAtlasSprite(atlas);
    });
}

engine::Routine LoadAssetsScript::CoLoadSpriteAtlas() {
    std::shared_ptr<AssetBundleLoadAssetOperation> operation =
        ResourceManager::LoadAssetAsync<engine::SpriteAtlas>(BIRDS_BUNDLE, atlasName);
    if (operation) co_await operation;
    ShowAtlasSprite(operation ? operation->GetAsset<engine::SpriteAtlas>() : nullptr);
}

void LoadAssetsScript::ShowAtlasSprite(const engine::Ref<engine::SpriteAtlas>& atlas) {
    if (!atlas) {
        ZVLogger::Error("[LoadAssetsScript] No sprite atlas {0} in {1}", atlasName, BIRDS_BUNDLE);
        return;
    }
    ShowSprite(atlas->GetSprite(atlasSpriteName), atlasSpriteName, BIRDS_BUNDLE);
}

void LoadAssetsScript::ShowSprite(const engine::Ref<engine::Sprite>& sprite, const std::string& name, const char* bundle) {
    if (!sprite) {
        ZVLogger::Error("[LoadAssetsScript] No sprite {0} in {1}", name, bundle);
        return;
    }
    if (!Image) return;
    Image->SetSprite(sprite);
    ZVLogger::Info("[LoadAssetsScript] Showing {0} from {1}", name, bundle);
}

void LoadAssetsScript::PlaceCopy(const engine::Ref<engine::Object>& model, const engine::Vector3& position) {
    engine::Ref<engine::TemplateAsset> asset = model.As<engine::TemplateAsset>();
    if (!asset) {
        ZVLogger::Error("[LoadAssetsScript] No model {0} in {1}", cubeName, CUBE_BUNDLE);
        return;
    }
    engine::Ref<engine::SceneObject> copy = asset->Instantiate();
    if (!copy) return;
    copy->transform()->SetPosition(position);
    ZVLogger::Info("[LoadAssetsScript] Placed {0} at ({1}, {2}, {3})", {cubeName, position.x, position.y, position.z});
}

void LoadAssetsScript::RegisterBundleContent() {
    engine::Templates::Register(CUBE_TEMPLATE, [] {
        engine::Ref<engine::SceneObject> cube = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
        cube->SetName("Cube");
        return cube;
    });
    // A warm directional light from above, which the renderer then lights with.
    engine::SceneManager::AddScene(LIGHT_SCENE, [](engine::Scene) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Directional Light");
        engine::Ref<engine::Light> light = object->AddComponent<engine::Light>();
        light->SetType(engine::LightType::Directional);
        light->SetColor(engine::Color(1.0f, 0.96f, 0.84f, 1.0f));
        object->transform()->SetRotation(engine::Quaternion::Euler(50.0f, -30.0f, 0.0f));
    });
}

}  // namespace dirudu
