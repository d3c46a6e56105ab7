/*
 * Packs thumbnails into atlases, creates photo entities from a template and flies them between
 * their list cells and the photo wall. The atlases sit in one static cache keyed by album, shared
 * by all managers and kept until ReleaseAtlases. The entity list holds references that go null
 * once their object is destroyed, so it is pruned before it is read. A move to the wall saves each
 * entity's scale in TempScale, and the move back animates to that value.
 */
#include "apps/photos/gallery3d/PhotoEntityManager.h"

#include <algorithm>

#include "apps/photos/gallery3d/PhotoEntity.h"
#include "apps/photos/gallery3d/PhotoListCellView.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "foundation/routines/CoroutineQueue.h"
#include "tween/TransformTweens.h"

namespace dirudu::gallery {

namespace {

bool Holds(const TextureAtlas& atlas, const std::string& name)
{
    engine::RectInt rect;
    return atlas.GetRect(name, rect);
}

}  // namespace

std::map<std::string, PhotoEntityManager::AtlasList>& PhotoEntityManager::AtlasCache()
{
    // Built on first use, so the cache does not depend on the order in which statics are
    // initialised.
    static std::map<std::string, AtlasList> s_AtlasCache;
    return s_AtlasCache;
}

// An unknown album gets an empty list here. The reference stays valid while other albums are
// added, because map nodes do not move.
PhotoEntityManager::AtlasList& PhotoEntityManager::Group(const std::string& group) { return AtlasCache()[group]; }

TextureAtlas* PhotoEntityManager::GetTextureAtlas(const std::string& group, const std::string& photoPath)
{
    for (const std::unique_ptr<TextureAtlas>& atlas : Group(group))
        if (Holds(*atlas, photoPath)) return atlas.get();
    return nullptr;
}

TextureAtlas* PhotoEntityManager::AddTexture(const std::string& group, const std::string& photoPath,
                                             const engine::Ref<engine::Texture2D>& texture)
{
    AtlasList& list = Group(group);
    TextureAtlas* holding = nullptr;
    for (const std::unique_ptr<TextureAtlas>& atlas : list)
        if (Holds(*atlas, photoPath)) holding = atlas.get();
    // The path is looked up before the texture is checked, so a photo packed earlier is found even
    // with a null texture and is not packed twice in its album.
    if (holding) return holding;
    if (!texture) return nullptr;
    // Add stands last in the condition because it does the packing; an atlas of another format is
    // passed over untouched.
    for (const std::unique_ptr<TextureAtlas>& atlas : list)
        if (atlas->Texture() && atlas->Texture()->format() == texture->format() && atlas->Add(photoPath, texture))
            return atlas.get();
    auto atlas = std::make_unique<TextureAtlas>(ATLAS_SIZE, ATLAS_SIZE, texture->format());
    if (atlas->Texture()) atlas->Texture()->SetName(ATLAS_NAME_PREFIX + group);
    // Taken before the move empties the unique_ptr. The atlas itself stays put when the list
    // grows, so pointers handed out earlier remain valid.
    TextureAtlas* added = atlas.get();
    list.push_back(std::move(atlas));
    return added->Add(photoPath, texture) ? added : nullptr;
}

// Pointers returned by GetTextureAtlas and AddTexture dangle after this call.
void PhotoEntityManager::ReleaseAtlases() { AtlasCache().clear(); }

std::size_t PhotoEntityManager::AtlasCount(const std::string& group)
{
    // Uses find and not Group, so that asking for a count does not create an entry for the album.
    const auto found = AtlasCache().find(group);
    return found == AtlasCache().end() ? 0 : found->second.size();
}

engine::Rect PhotoEntityManager::ThumbnailUvRect(const engine::RectInt& rect, int atlasWidth, int atlasHeight)
{
    const float w = static_cast<float>(atlasWidth);
    const float h = static_cast<float>(atlasHeight);
    // The size shrinks by two because one pixel goes on each side. A 256 x 256 rectangle at (256,
    // 0) in a 1024 atlas gives x 257/1024, y 1/1024 and both sides 254/1024.
    return engine::Rect(static_cast<float>(rect.x + 1) / w, static_cast<float>(rect.y + 1) / h,
                        static_cast<float>(rect.width - 2) / w, static_cast<float>(rect.height - 2) / h);
}

int PhotoEntityCompare::Compare(const engine::Ref<PhotoEntity>& x, const engine::Ref<PhotoEntity>& y) const
{
    // Two entities without a slot give 1 in either order. The call operator tests only for a
    // negative result, so a sort sees them as equal.
    if (!x || !x->photoWallInfo) return 1;
    if (!y || !y->photoWallInfo) return -1;
    // The left edge is the position less a two-hundredth of the scale: x 3 with scale 400 starts
    // at 1, ahead of x 2 with scale 100, which starts at 1.5.
    const auto left = [](const PhotoWallInfo& slot) { return slot.localPosition.x - slot.localScale.x / 200.0f; };
    const float a = left(*x->photoWallInfo);
    const float b = left(*y->photoWallInfo);
    return a < b ? -1 : (a > b ? 1 : 0);
}

void PhotoEntityManager::Awake()
{
    engine::Ref<PhotoEntityManager> self(this);
    // The queue starts its routines on this behaviour; once the manager is gone, the starter
    // returns an empty handle instead.
    m_PhotoLoadCoroutineQueue = std::make_unique<CoroutineQueue>(MAX_LOADS, [self](engine::Routine routine) {
        return self ? self->StartCoroutine(std::move(routine)) : engine::RoutineHandle();
    });
}

void PhotoEntityManager::OnDestroy() { m_PhotoLoadCoroutineQueue.reset(); }

void PhotoEntityManager::RunCoroutine(engine::Routine routine, bool addToFront)
{
    if (!m_PhotoLoadCoroutineQueue) Awake();
    m_PhotoLoadCoroutineQueue->Run(std::move(routine), addToFront);
}

engine::Ref<PhotoEntity> PhotoEntityManager::AddEntity(const PhotoInfo& photoInfo, const engine::Ref<engine::Transform>& parent,
                                                        const engine::Ref<PhotoListCellView>& cell)
{
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(entityBase, parent);
    if (!object) return nullptr;
    object->SetActive(true);
    engine::Ref<PhotoEntity> entity = object->GetComponent<PhotoEntity>();
    if (!entity) return nullptr;
    // The photo, the manager and the cell are filled in before OnLoad, so that it finds them in
    // place.
    entity->photoInfo = photoInfo;
    entity->photoEntityManager = engine::Ref<PhotoEntityManager>(this);
    entity->m_TempParentCellView = cell;
    entity->OnLoad();
    m_Entities.push_back(entity);
    return entity;
}

engine::Ref<PhotoEntity> PhotoEntityManager::AddEntity(const PhotoWallInfo& photoWallInfo,
                                                        const engine::Ref<engine::Transform>& parent)
{
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(entityBase, parent);
    if (!object) return nullptr;
    object->SetActive(true);
    engine::Ref<PhotoEntity> entity = object->GetComponent<PhotoEntity>();
    if (!entity) return nullptr;
    // No cell is linked on this path, and that link decides the way back: MovePhotoEntitiesToList
    // destroys an entity without one.
    object->transform()->SetPosition(photoWallInfo.localPosition);
    object->transform()->SetLocalScale(photoWallInfo.localScale);
    entity->photoInfo = photoWallInfo.ToPhotoInfo();
    entity->photoWallInfo = photoWallInfo;
    entity->photoEntityManager = engine::Ref<PhotoEntityManager>(this);
    entity->OnLoad();
    m_Entities.push_back(entity);
    return entity;
}

void PhotoEntityManager::Prune()
{
    std::erase_if(m_Entities, [](const engine::Ref<PhotoEntity>& entity) { return !entity; });
}

const std::vector<engine::Ref<PhotoEntity>>& PhotoEntityManager::GetPhotoEntities()
{
    // The result refers to the member itself, so a later AddEntity or prune changes what the
    // caller sees and can invalidate its iterators.
    Prune();
    return m_Entities;
}

void PhotoEntityManager::MovePhotoEntitiesToWall(const std::vector<PhotoWallInfo>& slots,
                                                 const engine::Ref<engine::Transform>& wallContent, const MaskAreaData& wallMask)
{
    Prune();
    std::vector<engine::Ref<PhotoEntity>> moving;
    // Iterates over a copy, so an entity registered in m_Entities during the loop cannot
    // invalidate it.
    for (const engine::Ref<PhotoEntity>& entity : std::vector<engine::Ref<PhotoEntity>>(m_Entities)) {
        std::vector<const PhotoWallInfo*> matched;
        for (const PhotoWallInfo& slot : slots)
            if (entity->photoInfo.Data.find(slot.data) != std::string::npos) matched.push_back(&slot);
        entity->TempScale = entity->transform()->localScale();
        if (matched.empty()) {
            // Drops the slot of an earlier wall; without one the entity sorts last and MoveTo
            // receives an empty slot.
            entity->photoWallInfo.reset();
            moving.push_back(entity);
            continue;
        }
        entity->photoWallInfo = *matched.front();
        moving.push_back(entity);
        // The entity itself takes the first matching slot and clones take the rest, so a photo
        // matched by three slots yields two clones.
        for (std::size_t i = 1; i < matched.size(); ++i) {
            engine::Ref<PhotoEntity> copy = entity->Clone();
            if (!copy) continue;
            copy->photoWallInfo = *matched[i];
            moving.push_back(copy);
        }
    }
    // The sorted position sets the delay, so the third entity starts after 2 x 0.05 = 0.1 s. The
    // stable sort keeps entities with equal left edges in the order they were gathered.
    std::stable_sort(moving.begin(), moving.end(), PhotoEntityCompare{});
    for (std::size_t i = 0; i < moving.size(); ++i)
        moving[i]->MoveTo(wallContent, moving[i]->photoWallInfo, wallMask, static_cast<float>(i) * WALL_MOVE_INTERVAL);
}

void PhotoEntityManager::MovePhotoEntitiesToList(const engine::Ref<engine::Transform>& wallContent)
{
    if (!wallContent) return;
    // Walks the wall's children and not m_Entities, so whatever entity hangs on the wall is
    // handled, however it was made.
    for (const engine::Ref<PhotoEntity>& entity : wallContent->GetComponentsInChildren<PhotoEntity>()) {
        if (!entity) continue;
        if (!entity->m_TempParentCellView) {
            engine::Object::Destroy(entity->sceneObject());
            continue;
        }
        engine::Ref<engine::Transform> cell = entity->m_TempParentCellView->transform();
        entity->transform()->SetParent(cell, true);
        // Tweens left from an earlier move are stopped first, or two of them would drive the same
        // transform.
        entity->m_MoveTween.Kill();
        entity->m_ScaleTween.Kill();
        entity->m_MoveTween = tween::Move(entity->transform(), cell->position(), PhotoEntity::WALL_MOVE_DURATION)
                                  .SetLink(entity->sceneObject());
        entity->m_ScaleTween = tween::Scale(entity->transform(), entity->TempScale, PhotoEntity::WALL_MOVE_DURATION)
                                   .SetLink(entity->sceneObject());
    }
}

}  // namespace dirudu::gallery
