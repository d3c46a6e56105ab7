/*
 * Keeps the view's scene object and looks up its TakePictureView at each View call, which gives an
 * empty reference when there is no object.
 */
#include "apps/photos/tools/TakePictureMediator.h"

#include "apps/photos/tools/TakePictureView.h"
#include "engine/core/SceneObject.h"

namespace dirudu {

TakePictureMediator::TakePictureMediator(engine::Ref<engine::SceneObject> viewObject)
    : mvc::Mediator(NAME, viewObject), m_ViewObject(std::move(viewObject)) {}

engine::Ref<TakePictureView> TakePictureMediator::View() const {
    return m_ViewObject ? m_ViewObject->GetComponent<TakePictureView>() : engine::Ref<TakePictureView>();
}

}  // namespace dirudu
