#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace dirudu {

class ARInteractiveItem;
class MXTweenButton;
class PhotoSingleListViewBase;
class PhotoThumbnailListViewBase;

// The bar of a photo view that floats on its own (a single photo or an album's grid): its move
// button picks the view up like a window; what its close button closes is the subclass's.
class PhotoSingleViewWidgetBarUI : public engine::Behaviour {
public:
    engine::Ref<ARInteractiveItem> m_InterItem;
    engine::Ref<engine::SceneObject> m_ViewBarUIRoot;
    engine::Ref<ARInteractiveItem> m_MoveBtn;
    engine::Ref<MXTweenButton> m_CloseBtn;
    engine::Ref<engine::Text> m_WidgetTitleText;

    void Start() override;
    virtual void OnMoveBtnDown();
    virtual void OnMoveBtnClick();
    virtual void OnCloseBtnClick() {}
    virtual void OnCloseBtnHover();
    virtual void SetWidgetTitle(const std::string& title);
    void ShowViewBarUI(bool isShow);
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
