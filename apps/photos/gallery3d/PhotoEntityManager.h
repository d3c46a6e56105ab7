#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/photos/gallery3d/PhotoInfo.h"
#include "apps/photos/gallery3d/PhotoWallInfo.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"
#include "engine/routine/Routine.h"
#include "foundation/routines/CoroutineQueue.h"
#include "foundation/textures/TextureAtlas.h"
#include "framework/views/MaskAreaData.h"

namespace dirudu::gallery {

class PhotoEntity;
class PhotoListCellView;

// Orders photos for the wall: by their slot's left edge, those without a slot last.
struct PhotoEntityCompare {
    int Compare(const engine::Ref<PhotoEntity>& x, const engine::Ref<PhotoEntity>& y) const;
    bool operator()(const engine::Ref<PhotoEntity>& x, const engine::Ref<PhotoEntity>& y) const { return Compare(x, y) < 0; }
};

// The 3D gallery's photo entities and their thumbnail atlases: per album, a list of 1024 x 1024
// atlases whose rectangles are named by the photo's path. Makes the entities from its template,
// runs their texture loads at most ten at a time and moves them between the list and the photo
// wall. Main thread.
class PhotoEntityManager : public engine::Behaviour {
public:
    static constexpr std::uint32_t MAX_LOADS = 10;
    static constexpr float WALL_MOVE_INTERVAL = 0.05f;

    // The template each entity is made from.
    std::string entityBase;
    // The album list's mask area, copied in when the list starts.
    MaskAreaData MaskArea;

    // An entity of the photo under the parent, loading its thumbnail, owned by the cell.
    engine::Ref<PhotoEntity> AddEntity(const PhotoInfo& photoInfo, const engine::Ref<engine::Transform>& parent,
                                       const engine::Ref<PhotoListCellView>& cell);
    // An entity of the slot's stored photo, at the slot's pose, without a cell.
    engine::Ref<PhotoEntity> AddEntity(const PhotoWallInfo& photoWallInfo, const engine::Ref<engine::Transform>& parent);
    // The entities made by AddEntity that still exist, in order of creation.
    const std::vector<engine::Ref<PhotoEntity>>& GetPhotoEntities();
    // Runs the routine through the load queue, ahead of the waiting ones with addToFront.
    void RunCoroutine(engine::Routine routine, bool addToFront);

    // Every photo to the slots whose data its path holds (copies for further slots), the others
    // away; they leave one after another 0.05 s apart, left slots first.
    void MovePhotoEntitiesToWall(const std::vector<PhotoWallInfo>& slots, const engine::Ref<engine::Transform>& wallContent,
                                 const MaskAreaData& wallMask);
    // Photos of list cells back to their cells at their cell scale; copies and wall-only photos go.
    void MovePhotoEntitiesToList(const engine::Ref<engine::Transform>& wallContent);

    void Awake() override;
    void OnDestroy() override;

    static constexpr int ATLAS_SIZE = 1024;
    static constexpr int THUMBNAIL_SIZE = 256;
    static constexpr const char* ATLAS_NAME_PREFIX = "photo_atlas_";

    using AtlasList = std::vector<std::unique_ptr<TextureAtlas>>;

    // The first atlas of the album holding the path, or none.
    static TextureAtlas* GetTextureAtlas(const std::string& group, const std::string& photoPath);
    // The atlas holding the path already (the last such), else the first of the texture's format
    // that takes it, else a new one; none only when not even a new atlas takes it.
    static TextureAtlas* AddTexture(const std::string& group, const std::string& photoPath,
                                    const engine::Ref<engine::Texture2D>& texture);
    // Destroys every album's atlases; the gallery does this when it closes, so their textures do
    // not outlive it.
    static void ReleaseAtlases();
    static std::size_t AtlasCount(const std::string& group);

    // The uv rectangle one pixel inside a packed rectangle, so neighbours do not bleed in.
    static engine::Rect ThumbnailUvRect(const engine::RectInt& rect, int atlasWidth, int atlasHeight);

private:
    void Prune();

    std::vector<engine::Ref<PhotoEntity>> m_Entities;
    std::unique_ptr<CoroutineQueue> m_PhotoLoadCoroutineQueue;

    static AtlasList& Group(const std::string& group);
    static std::map<std::string, AtlasList>& AtlasCache();
};

}  // namespace dirudu::gallery
