#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "foundation/textures/SharedTexture.h"

namespace dirudu {

class AppInfo;

// What the framework asks of the home menu's icons: an entry's icon, its picture by kind of entry
// and whether the icons are in edit mode. The icons register theirs at start-up; without one, no
// icon or picture is made (logged) and nothing is an icon or in edit mode. Main thread.
class AppIcons {
public:
    using TextureLookup = std::function<SharedTexture(const std::string& packageName)>;
    using TextureCallback = std::function<void(const SharedTexture& texture)>;

    class Service {
    public:
        virtual ~Service() = default;
        // A new icon bound to the entry that asks pictures by package of textureByPackage; null for
        // kinds no icon is made of.
        virtual engine::Ref<engine::Behaviour> CreateIcon(const std::shared_ptr<AppInfo>& info,
                                                          TextureLookup textureByPackage) = 0;
        virtual void SetInteractable(const engine::Ref<engine::Behaviour>& icon, bool interactable) = 0;
        // Whether the object carries an application icon.
        virtual bool IsIcon(const engine::Ref<engine::SceneObject>& object) = 0;
        // Answers once, possibly later; the entry must outlive the load.
        virtual void LoadIconTexture(AppInfo& info, TextureCallback callback) = 0;
        virtual bool IsIconEditorMode() = 0;
    };

    // Replaces the registered icons; nullptr removes them.
    static void Register(std::shared_ptr<Service> service);
    static engine::Ref<engine::Behaviour> CreateIcon(const std::shared_ptr<AppInfo>& info, TextureLookup textureByPackage);
    static void SetInteractable(const engine::Ref<engine::Behaviour>& icon, bool interactable);
    static bool IsIcon(const engine::Ref<engine::SceneObject>& object);
    static void LoadIconTexture(AppInfo& info, TextureCallback callback);
    static bool IsIconEditorMode();
};

}  // namespace dirudu
