#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/applist/APPType.h"
#include "home/icons/IconTextureSource.h"

namespace dirudu {

class IconBundleLayout;

// One member's picture on a bundle icon's face.
class IconBundleViewCell : public engine::Behaviour {
public:
    engine::Ref<engine::MeshRenderer> m_Renderer;

    void UpdateUI(const engine::Ref<engine::Texture>& iconTexture);

private:
    // Keeps the member's picture alive while the cell shows it.
    SharedTexture m_Hold;
    friend class IconBundleView;
};

// A bundle icon's face: its members' pictures on a small grid in place of the plain picture.
// Main thread.
class IconBundleView : public engine::Behaviour {
public:
    engine::Ref<IconBundleLayout> m_Layout;
    // The plain picture it hides.
    engine::Ref<engine::MeshRenderer> m_Renderer;
    // Template path of a cell, whose root carries an IconBundleViewCell.
    std::string m_CellBase;

    // Shows the grid and hides the plain picture, whatever the type.
    void SetAppType(APPType appType);
    // One cell per member, in the members' order; cells of members that left go. Only while the
    // grid shows.
    void UpdateUI(const std::vector<std::string>& packageNames, const IconTextureSource& textureSource);

    const std::map<std::string, engine::Ref<IconBundleViewCell>>& Cells() const { return m_Cells; }

private:
    std::map<std::string, engine::Ref<IconBundleViewCell>> m_Cells;
};

}  // namespace dirudu
