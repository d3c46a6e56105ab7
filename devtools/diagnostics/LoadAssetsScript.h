#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace dirudu {

// Loads sprites, a model, a sprite atlas and a scene from the asset bundles under
// "examples/loadassetsexample/" through the resource manager. When it starts it waits for the
// manager's start-up, shows the sprite "avatar_012" in `Image` and places the model "Cube" at
// (-4, 0, 0); its buttons load the cube again to (4, 0, 0), the scene "Light" beside the open ones,
// and the atlas "Birds.sd" whose "bird_01" goes into `Image` (by callback or by a routine that
// waits for the load). An asset the bundle lacks is logged and nothing is placed or shown.
// Main thread.
class LoadAssetsScript : public engine::Behaviour {
public:
    static constexpr const char* SCENE_NAME = "LoadAssetsScript";
    static constexpr const char* AVATARS_BUNDLE = "examples/loadassetsexample/avatars";
    static constexpr const char* CUBE_BUNDLE = "examples/loadassetsexample/cube";
    static constexpr const char* LIGHT_BUNDLE = "examples/loadassetsexample/light";
    static constexpr const char* BIRDS_BUNDLE = "examples/loadassetsexample/birds";
    // The view template that the cube bundle's "Cube" names, and the scene the light bundle lists.
    static constexpr const char* CUBE_TEMPLATE = "Examples/LoadAssetsExample/Cube";
    static constexpr const char* LIGHT_SCENE = "Light";

    engine::Ref<engine::Image> Image;
    // The assets asked for, by name in their bundles.
    std::string avatarName = "avatar_012";
    std::string cubeName = "Cube";
    std::string lightName = LIGHT_SCENE;
    std::string atlasName = "Birds.sd";
    std::string atlasSpriteName = "bird_01";

    void Start() override;

    void LoadLeftCubeAsync();
    void LoadCube();
    void LoadLight();
    void LoadSpriteAtlas();
    engine::Routine CoLoadSpriteAtlas();

    // The cube's template and the scene "Light", which the bundles name. They belong to the
    // running host, so this runs at start-up.
    static void RegisterBundleContent();

private:
    engine::Routine CoStart();
    engine::Routine CoLoadLeftCube();
    engine::Routine CoLoadLight();
    void ShowSprite(const engine::Ref<engine::Sprite>& sprite, const std::string& name, const char* bundle);
    // The atlas's sprite `atlasSpriteName` in `Image`; a missing atlas is logged.
    void ShowAtlasSprite(const engine::Ref<engine::SpriteAtlas>& atlas);
    void PlaceCopy(const engine::Ref<engine::Object>& model, const engine::Vector3& position);
};

}  // namespace dirudu
