/*
 * Drives the asset-loading diagnostic script on a real host, with the packed bundles copied into a
 * temporary resources folder. StartHost has to come before any scene object is made, and RunUntil
 * then steps frames until a load has finished, because the assets arrive over several frames. The
 * first test builds the registered scene and clicks through its buttons, checking sprites and cube
 * positions after each load. The second attaches the script to a bare object, spoils one asset
 * name per case, and checks the logged error and what still shows.
 */
#include <DiruduSourceDir.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devtools/diagnostics/DiagnosticScenes.h"
#include "devtools/diagnostics/LoadAssetsScript.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/render/Light.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/tests/support/TempFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using engine::testing::LogCapture;

// A host whose resources folder holds the bundles the build packed, as the app installs them.
class LoadAssetsDiagnosticTest : public ::testing::Test {
protected:
    void StartHost() {
        // The old host goes before its resources folder is wiped, and before the new one is built:
        // a plain assignment to the pointer would construct the second host while the first still
        // lived.
        m_Host.reset();
        const fs::path packed = fs::path(DIRUDU_SOURCE_DIR) / "data" / "bundles";
        // Probing one known bundle turns a skipped packing step into a clear message instead of a
        // load that runs out of time later.
        ASSERT_TRUE(fs::exists(packed / "main" / "examples" / "loadassetsexample" / "birds")) << "bundles not packed";
        const fs::path resources = m_Persistent.path / "resources";
        // Clears what the case before copied, since fs::copy without an overwrite option fails on
        // a file that already exists. A missing folder is no error here.
        fs::remove_all(resources);
        fs::copy(packed, resources, fs::copy_options::recursive);
        engine::HostOptions options;
        options.persistentFolder = m_Persistent.path.string();
        m_Host = std::make_unique<engine::Host>(options);
        LoadAssetsScript::RegisterBundleContent();
    }
    bool RunUntil(const std::function<bool()>& done) { return engine::testing::RunFramesUntil(*m_Host, done); }

    // World positions of the transforms named "Cube", in the order the object search returns them.
    // The first test reads the newest cube with back(), so it relies on that order.
    static std::vector<engine::Vector3> CubePositions() {
        std::vector<engine::Vector3> positions;
        for (const engine::Ref<engine::Transform>& transform : engine::Object::FindObjectsOfType<engine::Transform>())
            if (transform->name() == "Cube") positions.push_back(transform->position());
        return positions;
    }
    // Null when no button has the name. The test uses the result at once, so the names passed in
    // must be those of the scene.
    static engine::Ref<engine::Button> FindButton(const std::string& name) {
        for (const engine::Ref<engine::Button>& button : engine::Object::FindObjectsOfType<engine::Button>())
            if (button->name() == name) return button;
        return nullptr;
    }
    // The empty string stands for both no image and no sprite, which lets a wait poll this while
    // nothing has been loaded yet.
    static std::string SpriteName(const engine::Ref<engine::Image>& image) {
        return image && image->sprite() ? image->sprite()->name() : "";
    }

    // Declared before the host, so it is destroyed after it and the folder outlives the host that
    // reads from it.
    engine::testing::TempFolder m_Persistent;
    std::unique_ptr<engine::Host> m_Host;
};

TEST_F(LoadAssetsDiagnosticTest, TheSceneLoadsEachAssetFromThePackedBundles) {
    StartHost();
    // Builds the scene by calling the function registered under its name. If no name matched,
    // nothing would be built and the search for the script below would fail.
    for (const DiagnosticScenes::Scene& scene : DiagnosticScenes::Scenes())
        if (scene.first == LoadAssetsScript::SCENE_NAME) scene.second();
    const engine::Ref<LoadAssetsScript> script = engine::Object::FindObjectOfType<LoadAssetsScript>();
    ASSERT_TRUE(script);
    const engine::Ref<engine::Image> image = script->Image;
    ASSERT_TRUE(image);

    // Started: the avatar shows and the cube stands on the left.
    ASSERT_TRUE(RunUntil([&] { return !CubePositions().empty(); }));
    // Comparing whole vectors checks the count as well as the place: exactly one cube, at x = -4.
    EXPECT_EQ(CubePositions(), std::vector<engine::Vector3>{engine::Vector3(-4, 0, 0)});
    ASSERT_EQ(SpriteName(image), "avatar_012");
    EXPECT_EQ(image->sprite()->rect(), engine::Rect(0, 0, 64, 64));
    // The face's skin at its centre, so the picture is the generated one and not a blank.
    EXPECT_GT(image->sprite()->texture()->GetPixel(32, 40).a, 0.9f);

    FindButton("LoadCube")->onClick().Invoke();
    ASSERT_TRUE(RunUntil([&] { return CubePositions().size() == 2; }));
    EXPECT_EQ(CubePositions().back(), engine::Vector3(4, 0, 0));

    FindButton("LoadSpriteAtlas")->onClick().Invoke();
    ASSERT_TRUE(RunUntil([&] { return SpriteName(image) == "bird_01"; }));
    EXPECT_EQ(image->sprite()->rect(), engine::Rect(0, 0, 64, 64));
    // The sprite's rect is 64 wide but its texture 128, so the picture is a part cut from the
    // atlas and not a texture of its own.
    EXPECT_EQ(image->sprite()->texture()->width(), 128);

    // Both atlas buttons end with bird_01, so the image is emptied first; otherwise the wait below
    // would pass on the sprite left by the previous click.
    image->SetSprite(nullptr);
    FindButton("CoLoadSpriteAtlas")->onClick().Invoke();
    ASSERT_TRUE(RunUntil([&] { return SpriteName(image) == "bird_01"; }));

    FindButton("LoadLight")->onClick().Invoke();
    ASSERT_TRUE(RunUntil([&] { return engine::SceneManager::GetSceneByName(LoadAssetsScript::LIGHT_SCENE).isLoaded(); }));
    EXPECT_TRUE(engine::Object::FindObjectOfType<engine::Light>());
    // Added to the open scenes: the diagnostic stays.
    EXPECT_TRUE(script);
    EXPECT_EQ(CubePositions().size(), 2u);
}

TEST_F(LoadAssetsDiagnosticTest, AnAssetTheBundleLacksIsLoggedAndNothingIsShownOrPlaced) {
    struct Case {
        const char* what;
        // Applied before the first frame, so the script already starts with the wrong name.
        std::function<void(LoadAssetsScript&)> rename;
        // Empty for the avatar, whose load is part of the start and needs no further call.
        std::function<void(LoadAssetsScript&)> operation;  // after the start
        const char* logged;
        bool avatarShown;
        // One is the left cube from the start; it is zero where the model itself is the missing
        // asset.
        std::size_t cubes;
    };
    const std::vector<Case> cases = {
        {"sprite", [](LoadAssetsScript& s) { s.avatarName = "avatar_999"; }, nullptr,
         "No sprite avatar_999 in examples/loadassetsexample/avatars", false, 1},
        {"model", [](LoadAssetsScript& s) { s.cubeName = "Sphere"; }, [](LoadAssetsScript& s) { s.LoadCube(); },
         "No model Sphere in examples/loadassetsexample/cube", true, 0},
        {"atlas sprite", [](LoadAssetsScript& s) { s.atlasSpriteName = "bird_99"; },
         [](LoadAssetsScript& s) { s.LoadSpriteAtlas(); }, "No sprite bird_99 in examples/loadassetsexample/birds", true, 1},
        {"atlas", [](LoadAssetsScript& s) { s.atlasName = "Fish.sd"; },
         [](LoadAssetsScript& s) { s.StartCoroutine(s.CoLoadSpriteAtlas()); },
         "No sprite atlas Fish.sd in examples/loadassetsexample/birds", true, 1},
        {"scene", [](LoadAssetsScript& s) { s.lightName = "Dark"; }, [](LoadAssetsScript& s) { s.LoadLight(); },
         "There is no scene Dark in the examples/loadassetsexample/light bundle", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartHost();
        // Made anew for each case, so a message from an earlier one cannot satisfy the waits
        // below.
        LogCapture capture;
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("LoadAssets");
        const engine::Ref<engine::Image> image = object->AddComponent<engine::Image>();
        const engine::Ref<LoadAssetsScript> script = object->AddComponent<LoadAssetsScript>();
        script->Image = image;
        c.rename(*script);
        // The start ends with the left cube's load.
        ASSERT_TRUE(RunUntil([&] {
            // The second condition ends the wait in the model case, where no cube ever appears.
            return !CubePositions().empty() || capture.Contains(engine::LogType::Error, "No model");
        }));
        if (c.operation) c.operation(*script);
        ASSERT_TRUE(RunUntil([&] { return capture.Contains(engine::LogType::Error, c.logged); }));
        // A few more frames give a sprite, cube or scene that was wrongly loaded the chance to
        // turn up before the checks.
        m_Host->RunFrames(3);
        EXPECT_EQ(SpriteName(image), c.avatarShown ? "avatar_012" : "");
        EXPECT_EQ(CubePositions().size(), c.cubes);
        EXPECT_FALSE(engine::SceneManager::GetSceneByName(LoadAssetsScript::LIGHT_SCENE).isLoaded());
    }
}

}  // namespace
}  // namespace dirudu
