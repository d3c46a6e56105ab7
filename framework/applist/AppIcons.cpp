/*
 * Forwards each request about icons to one registered service held for the whole process, and
 * answers for itself while none is registered. Requests that should produce something log a
 * warning then, while the yes-or-no questions answer false.
 */
#include "framework/applist/AppIcons.h"

#include "engine/app/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "framework/applist/AppInfo.h"

namespace dirudu {
namespace {

// Built on first use, so registering also works from the initializers of static objects in other
// source files.
std::shared_ptr<AppIcons::Service>& Registered() {
    static std::shared_ptr<AppIcons::Service> s_Service;
    return s_Service;
}

}  // namespace

void AppIcons::Register(std::shared_ptr<Service> service) { Registered() = std::move(service); }

engine::Ref<engine::Behaviour> AppIcons::CreateIcon(const std::shared_ptr<AppInfo>& info, TextureLookup textureByPackage) {
    if (!Registered()) {
        engine::Debug::LogWarning("[AppIcons] no icons to make the icon of " + (info ? info->packageName : std::string()));
        return {};
    }
    return Registered()->CreateIcon(info, std::move(textureByPackage));
}

void AppIcons::SetInteractable(const engine::Ref<engine::Behaviour>& icon, bool interactable) {
    if (Registered() && icon) Registered()->SetInteractable(icon, interactable);
}

bool AppIcons::IsIcon(const engine::Ref<engine::SceneObject>& object) {
    return Registered() && object && Registered()->IsIcon(object);
}

void AppIcons::LoadIconTexture(AppInfo& info, TextureCallback callback) {
    if (!Registered()) {
        engine::Debug::LogWarning("[AppIcons] no icons to load the picture of " + info.packageName);
        // The callback is dropped without being run, so a caller must not count on an answer here.
        return;
    }
    Registered()->LoadIconTexture(info, std::move(callback));
}

bool AppIcons::IsIconEditorMode() { return Registered() && Registered()->IsIconEditorMode(); }

}  // namespace dirudu
