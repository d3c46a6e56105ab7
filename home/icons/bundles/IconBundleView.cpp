/*
 * Keeps a map from package name to cell in step with a bundle's members. An update drops cells of
 * departed members, creates the missing ones from the template and then lays out the grid.
 * SetAppType has to come first if the grid is inactive, as UpdateUI does nothing until it shows.
 */
#include "home/icons/bundles/IconBundleView.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "home/icons/bundles/IconBundleLayout.h"

namespace dirudu {

void IconBundleViewCell::UpdateUI(const engine::Ref<engine::Texture>& iconTexture) {
    if (m_Renderer) m_Renderer->material()->SetMainTexture(iconTexture);
}

void IconBundleView::SetAppType(APPType) {
    if (m_Layout) m_Layout->sceneObject()->SetActive(true);
    if (m_Renderer) m_Renderer->sceneObject()->SetActive(false);
}

void IconBundleView::UpdateUI(const std::vector<std::string>& packageNames, const IconTextureSource& textureSource) {
    if (!m_Layout || !m_Layout->sceneObject()->activeSelf()) return;
    // Going from members A and B to B and C removes A's cell, keeps B's with the picture it has,
    // and adds one for C.
    for (auto it = m_Cells.begin(); it != m_Cells.end();) {
        if (std::find(packageNames.begin(), packageNames.end(), it->first) != packageNames.end()) {
            ++it;
            continue;
        }
        // Out of the layout at once, so that the layout below counts only the members.
        if (it->second) {
            it->second->sceneObject()->SetActive(false);
            engine::Object::Destroy(it->second->sceneObject());
        }
        it = m_Cells.erase(it);
    }
    for (const std::string& name : packageNames) {
        // A name listed twice gets one cell, since the map already holds it the second time.
        if (m_Cells.contains(name) || m_CellBase.empty() || !engine::Templates::Exists(m_CellBase)) continue;
        engine::Ref<engine::SceneObject> copy = engine::Templates::Instantiate(m_CellBase, m_Layout->transform());
        engine::Ref<IconBundleViewCell> cell = copy ? copy->GetComponent<IconBundleViewCell>() : nullptr;
        if (!cell) {
            if (copy) engine::Object::Destroy(copy);
            continue;
        }
        copy->SetActive(true);
        // Held by the cell before the renderer is given the bare texture, which must not be
        // released while shown.
        cell->m_Hold = textureSource ? textureSource(name) : SharedTexture();
        cell->UpdateUI(cell->m_Hold.Get());
        m_Cells.emplace(name, cell);
    }
    m_Layout->UpdateLayout();
}

}  // namespace dirudu
