#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu::photo {

// The album strip's templates: a cell, a page of cells and a page dot, and the strip itself as
// the main view's "PhotoAlbumView" holder.
class PhotoAlbumViewTemplates {
public:
    static constexpr const char* CELL = "Photo/PhotoAlbumListCellView";
    static constexpr const char* PAGE = "Photo/PhotoAlbumPage";
    static constexpr const char* DOT = "Photo/IndexDotItem";

    static void Register();
    // A world-space strip of 800 x 300 canvas units, a thousandth of a metre each.
    static engine::Ref<engine::SceneObject> BuildAlbumView(const engine::Ref<engine::Transform>& parent);
};

}  // namespace dirudu::photo
