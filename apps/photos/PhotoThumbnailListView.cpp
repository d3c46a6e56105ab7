/*
 * A plain grid view of one album, made from a template and filled by rebuilding its cells from the
 * album it is given. It keeps a copy of that album, from which the bucket id is answered, and
 * leaves closing to an action set from outside.
 */
#include "apps/photos/PhotoThumbnailListView.h"

#include <filesystem>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

namespace {

constexpr float kCell = 0.12f;

}  // namespace

engine::Ref<PhotoThumbnailListView> PhotoThumbnailListView::Create(const engine::Ref<engine::Transform>& anchor,
                                                                   const engine::Ref<engine::Transform>& parent) {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(TEMPLATE, parent);
    if (!object) return {};
    // Without an anchor the grid keeps the place the template gave it.
    if (anchor) object->transform()->SetPositionAndRotation(anchor->position(), anchor->rotation());
    return object->GetComponent<PhotoThumbnailListView>();
}

void PhotoThumbnailListView::SetPos(const engine::Ref<engine::Transform>& parent, const engine::Vector3& position) {
    transform()->SetParent(parent, true);
    // Set after the reparenting, so the given scene position is what counts under the new parent.
    transform()->SetPosition(position);
}

void PhotoThumbnailListView::OnTriggerAutoSelect() {
    if (m_InterItem) m_InterItem->TriggerAutoSelect();
}

void PhotoThumbnailListView::SetViewState(bool isShow) { sceneObject()->SetActive(isShow); }

void PhotoThumbnailListView::UpdateContent(const AlbumInfo& info) {
    m_Album = info;
    // The old grid goes at once, so old and new cells never stand side by side.
    if (m_Grid) engine::Object::DestroyImmediate(m_Grid->sceneObject());
    m_Grid = engine::SceneObject::Create("Grid", transform())->transform();
    for (std::size_t i = 0; i < info.photoInfos.size(); ++i) {
        // Cells run left to right, then down: photo 5 is column 1, row 1, at (0.12, -0.12).
        const int column = static_cast<int>(i) % COLUMNS;
        const int row = static_cast<int>(i) / COLUMNS;
        engine::Ref<engine::SceneObject> cell =
            engine::SceneObject::Create(info.photoInfos[i]->DisplayName, m_Grid);
        cell->transform()->SetLocalPosition(engine::Vector3(kCell * static_cast<float>(column), -kCell * static_cast<float>(row), 0));
    }
}

int PhotoThumbnailListView::ThumbnailCount() const { return m_Grid ? m_Grid->childCount() : 0; }

void PhotoThumbnailListView::Close() {
    if (m_CloseAction) m_CloseAction();
}

}  // namespace dirudu
