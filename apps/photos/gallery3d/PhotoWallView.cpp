/*
 * Loads the authored wall slots into memory and carries poses between them and the entities under
 * the content. Awake fills the data, LoadData makes entities from it, and SaveData copies their
 * poses back. Saving changes the data held by this view and writes no asset.
 */
#include "apps/photos/gallery3d/PhotoWallView.h"

#include <exception>

#include "apps/photos/gallery3d/PhotoEntity.h"
#include "apps/photos/gallery3d/PhotoEntityManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/views/MaskArea.h"

namespace dirudu::gallery {

void PhotoWallView::Awake()
{
    engine::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(DATA_ASSET);
    if (!asset) {
        ZVLogger::Error(std::string("[PhotoWallView] no wall slots: the asset \"") + DATA_ASSET + "\" is missing");
        return;
    }
    try {
        // Parsing finishes before the assignment, so a text that throws leaves the data as it was.
        photoWallData = PhotoWallScriptableObject::FromJson(asset->text());
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[PhotoWallView] the wall slots cannot be read: ") + error.what());
    }
}

// Without a mask the caller gets a default-constructed area.
MaskAreaData PhotoWallView::GetMaskArea() const { return m_MaskArea ? m_MaskArea->GetMaskArea() : MaskAreaData{}; }

void PhotoWallView::SaveData()
{
    if (!m_Content) return;
    for (const engine::Ref<PhotoEntity>& entity : m_Content->GetComponentsInChildren<PhotoEntity>()) {
        // Entities without a slot, or with an id of 0 or less, leave the data untouched.
        if (entity->photoWallInfo && entity->photoWallInfo->id > 0) {
            entity->photoWallInfo->localPosition = entity->transform()->localPosition();
            entity->photoWallInfo->localScale = entity->transform()->localScale();
            // The list matches by id, so saving again updates a slot and does not add a second
            // one.
            photoWallData.AddPhotoWallInfo(*entity->photoWallInfo);
        }
        ZVLogger::Info("save wall info for " + entity->sceneObject()->name());
    }
}

void PhotoWallView::LoadData()
{
    // The manager creates the entities, so without it nothing can be loaded.
    if (!photoEntityManager) return;
    for (const PhotoWallInfo& slot : photoWallData.photoWallInfos) photoEntityManager->AddEntity(slot, m_Content);
}

}  // namespace dirudu::gallery
