#pragma once

#include <functional>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "home/shell/features/photo/AlbumInfo.h"

namespace dirudu {

// The photo application's views as the photo window drives them; the photos library implements
// them. Main thread.

// The album view of the photo window.
class PhotoGalleryMainViewBase : public engine::Behaviour {
public:
    // Called with the parent the album's grid should hang on and the album.
    using AlbumClick = std::function<void(const engine::Ref<engine::Transform>& parent, const AlbumInfo& info)>;
    using Action = std::function<void()>;

    // Shows the albums; a click on one calls the action.
    virtual void UpdateContent(AlbumClick onAlbumClick, const std::vector<AlbumInfo>& albums) = 0;
    virtual void OnSelectedByPickUp() = 0;
    virtual void OnDeselectedByDrop() = 0;
    virtual void SetClearAllAction(Action action) = 0;
    virtual void SetCloseAllAction(Action action) = 0;
    // Shows the album model's albums again after the gallery changed.
    virtual void RefreshAlbumView() = 0;
};

// One album's grid of thumbnails.
class PhotoThumbnailListViewBase : public engine::Behaviour {
public:
    virtual void SetPos(const engine::Ref<engine::Transform>& parent, const engine::Vector3& position) = 0;
    // Stops the album view from taking scroll input and picks the grid up as the laser would.
    virtual void OnTriggerAutoSelect() = 0;
    virtual void SetViewState(bool isShow) = 0;
    virtual void UpdateContent(const AlbumInfo& info) = 0;
    // The key of the album shown.
    virtual int BucketId() const = 0;
    virtual void SetCloseAction(std::function<void()> action) = 0;
};

// One photo or video shown on its own, paging through its album.
class PhotoSingleListViewBase : public engine::Behaviour {
public:
    // The key of the album paged through.
    virtual int BucketId() const = 0;
    virtual bool IsIdenticalBucketId(int id) const = 0;
    // Gives back its pictures and shrinks away.
    virtual void CloseUI() = 0;
};

}  // namespace dirudu
