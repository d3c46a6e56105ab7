/*
 * Builds the launcher scene in code: templates first, then the icon layout, the clean tile, the
 * package manager and the menu anchor. The layout has to exist before the package manager, which
 * is given a reference to it. The caller gets references to three of the components; the clean
 * tile is placed but not returned.
 */
#include "home/icons/launcher/PackageLauncherScene.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "home/icons/launcher/AndroidPackageManager.h"
#include "home/icons/launcher/HomeController.h"
#include "home/icons/launcher/IconLayoutManager.h"
#include "home/icons/launcher/LauncherTemplates.h"

namespace dirudu {

PackageLauncherScene::Objects PackageLauncherScene::BuildScene() {
    // Comes first because the clean tile and the home menu below are instantiated from these
    // templates.
    LauncherTemplates::Register();
    Objects objects;

    engine::Ref<engine::SceneObject> layout = engine::SceneObject::Create("IconLayout");
    layout->transform()->SetLocalPosition(engine::Vector3(0.0f, LAYOUT_HEIGHT, LAYOUT_DISTANCE));
    objects.layout = layout->AddComponent<IconLayoutManager>();

    engine::Ref<engine::SceneObject> clean = engine::Templates::Instantiate(LauncherTemplates::CLEAN_PROCESS_ICON);
    if (clean) {
        // Under the first row's names.
        clean->transform()->SetLocalPosition(engine::Vector3(0.0f, LAYOUT_HEIGHT - 2.1f, LAYOUT_DISTANCE));
        clean->transform()->SetLocalScale(engine::Vector3::one * 0.8f);
    }

    engine::Ref<engine::SceneObject> manager = engine::SceneObject::Create("AndroidPackageManager");
    // The object stays off until layoutManager is set, so the component doesn't become active with
    // that reference still empty.
    manager->SetActive(false);
    objects.packages = manager->AddComponent<AndroidPackageManager>();
    objects.packages->layoutManager = objects.layout;
    manager->SetActive(true);

    engine::Ref<engine::SceneObject> anchor = engine::SceneObject::Create("HomeMenuAnchor");
    // Off for the same reason: offsets, menu and sound are all in place before the controller
    // becomes active.
    anchor->SetActive(false);
    objects.menu = anchor->AddComponent<HomeController>();
    objects.menu->diffY = 0.6f;
    objects.menu->diffZ = 1.5f;
    objects.menu->menu = engine::Templates::Instantiate(LauncherTemplates::HOME_MENU);
    engine::Ref<engine::AudioSource> sound = anchor->AddComponent<engine::AudioSource>();
    // Set while the anchor is still off, so that switching it on doesn't play the menu sound.
    sound->SetPlayOnAwake(false);
    sound->SetClip(engine::Resources::Load<engine::AudioClip>(LauncherTemplates::MENU_SOUND));
    objects.menu->sound = sound;
    anchor->SetActive(true);
    return objects;
}

}  // namespace dirudu
