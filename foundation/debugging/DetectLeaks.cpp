/*
 * Draws a column of debug buttons and writes the names of loaded objects to the log. OnEnable
 * hooks OnGUI into the immediate-mode GUI, each list button calls a ListLoaded method, and these
 * collect names with NamesOf and format them in ListNames.
 */
#include "foundation/debugging/DetectLeaks.h"

#include <malloc.h>

#include "engine/app/Debug.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/imgui/GUI.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace dirudu {
namespace {

// Objects that are gone yield an empty name rather than being dropped, so the numbering still
// counts them.
template <class T>
std::vector<std::string> NamesOf() {
    std::vector<std::string> names;
    for (const auto& obj : engine::Object::FindObjectsOfType<T>(true)) names.push_back(obj ? obj->name() : std::string());
    return names;
}

}  // namespace

void DetectLeaks::OnEnable() {
    // Adds the handler once, however often the component is enabled again; a second one would draw
    // the buttons twice.
    if (m_Registered) return;
    m_Registered = true;
    engine::GUI::AddHandler(engine::Ref<engine::Behaviour>(this), [this] { OnGUI(); });
}


void DetectLeaks::OnGUI() {
    using engine::GUI;
    // Places the area two thirds across the screen: a width of 1920 gives x = 1280.
    GUI::BeginArea(engine::Rect(static_cast<float>(engine::Screen::width() * 2 / 3), 0.0f, 600.0f, 600.0f));
    if (GUI::Button("Unload Unused Assets")) {
        // The engine keeps no reference counts on assets, so it cannot tell which are unused.
        engine::Debug::LogWarning("Unload Unused Assets is not available: assets are not reference counted.");
    }
    // glibc's malloc_trim returns free heap memory to the system; 0 asks for no extra padding to
    // be kept at the top.
    if (GUI::Button(kGarbageCollectLabel)) malloc_trim(0);
    if (GUI::Button("List Loaded Textures")) ListLoadedTextures();
    if (GUI::Button("List Loaded Materials")) ListLoadedMaterials();
    if (GUI::Button("List Loaded Sprites")) ListLoadedSprites();
    if (GUI::Button("List Loaded Sounds")) ListLoadedSounds();
    if (GUI::Button(kSceneObjectsLabel)) ListLoadedSceneObjects();
    GUI::EndArea();
}

void DetectLeaks::ListNames(const std::vector<std::string>& names, bool splitAfter500) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) continue;
        text += std::to_string(i) + ". " + names[i] + "\n";
        // With 700 named objects and splitting on, the first message holds entries 0 to 500 and
        // the last one 501 to 699.
        if (splitAfter500 && i == 500) {
            engine::Debug::Log(text);
            text.clear();
        }
    }
    // Runs even when no names were collected, so an empty list still writes one empty message.
    engine::Debug::Log(text);
}

void DetectLeaks::ListLoadedTextures() { ListNames(NamesOf<engine::Texture>(), true); }
void DetectLeaks::ListLoadedMaterials() { ListNames(NamesOf<engine::Material>(), true); }
void DetectLeaks::ListLoadedSprites() { ListNames(NamesOf<engine::Sprite>(), true); }
void DetectLeaks::ListLoadedSounds() { ListNames(NamesOf<engine::AudioClip>(), false); }
void DetectLeaks::ListLoadedSceneObjects() { ListNames(NamesOf<engine::SceneObject>(), false); }

}  // namespace dirudu
