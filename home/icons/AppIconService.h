#pragma once
#include "framework/applist/AppIcons.h"

namespace dirudu {

// The home menu's icons as the framework's application list reaches them: icons made from their
// template, pictures by kind of entry, the edit mode of the icon groups.
class AppIconService : public AppIcons::Service {
public:
    engine::Ref<engine::Behaviour> CreateIcon(const std::shared_ptr<AppInfo>& info,
                                              AppIcons::TextureLookup textureByPackage) override;
    void SetInteractable(const engine::Ref<engine::Behaviour>& icon, bool interactable) override;
    bool IsIcon(const engine::Ref<engine::SceneObject>& object) override;
    void LoadIconTexture(AppInfo& info, AppIcons::TextureCallback callback) override;
    bool IsIconEditorMode() override;
};

}  // namespace dirudu
