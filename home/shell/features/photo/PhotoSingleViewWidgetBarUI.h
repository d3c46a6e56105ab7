#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "home/shell/features/photo/PhotoBarControls.h"

namespace dirudu {

class ARInteractiveItem;
class PhotoSingleListViewBase;
class PhotoThumbnailListViewBase;

// The bar of a photo view that floats on its own (a single photo or an album's grid): its move
// button picks the view up like a window; what its close button closes is the subclass's.
class PhotoSingleViewWidgetBarUI : public engine::Behaviour, public PhotoBarControls {
public:
    engine::Ref<ARInteractiveItem> m_InterItem;

    void Start() override;
    void OnMoveBtnDown() override;
    void OnMoveBtnClick() override;
    void OnCloseBtnClick() override {}
};

// Closes its single-photo list view.
class PhotoSingleListViewWidgetBarUI : public PhotoSingleViewWidgetBarUI {
public:
    engine::Ref<PhotoSingleListViewBase> m_SingleListView;
    void OnCloseBtnClick() override;
};

// Closes its album grid.
class PhotoThumbnailWidgetBarUI : public PhotoSingleViewWidgetBarUI {
public:
    engine::Ref<PhotoThumbnailListViewBase> m_ThumbnailView;
    void OnCloseBtnClick() override;
};

}  // namespace dirudu
