#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class AppIcon;
class AppInfo;
class IconGroupPanel;

// The small group that offers the suggested save icon of the open windows: one panel holding it,
// its icons following edit mode while the group is enabled.
class IconBundleSaveGroup : public engine::Behaviour {
public:
    engine::Ref<IconGroupPanel> m_IconGroupPanel;

    // Into the panel's first cell, interactable.
    void PlaceIcon(const engine::Ref<AppIcon>& icon);
    bool ContainsIcon(const std::shared_ptr<AppInfo>& appInfo) const;
    bool IsEmpty() const;
    // Its icons (those that still exist) enter or leave edit mode at once.
    void SetIsEditorMode(bool isEditorMode);
    const std::vector<engine::Ref<AppIcon>>& Icons() const { return m_IconList; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<AppIcon>> m_IconList;
    engine::EventToken m_EditorModeToken = 0;
};

}  // namespace dirudu
