/*
 * Looks the view component up on its object at each call, giving an empty reference when there is
 * no object.
 */
#include "apps/photos/tools/VideoRecordMediator.h"

#include "apps/photos/tools/VideoRecordView.h"
#include "engine/core/SceneObject.h"

namespace dirudu {

// Bases are initialised first, so viewObject is read there before it is moved into the member.
VideoRecordMediator::VideoRecordMediator(engine::Ref<engine::SceneObject> viewObject)
    : mvc::Mediator(NAME, viewObject), m_ViewObject(std::move(viewObject)) {}

engine::Ref<VideoRecordView> VideoRecordMediator::View() const {
    return m_ViewObject ? m_ViewObject->GetComponent<VideoRecordView>() : engine::Ref<VideoRecordView>();
}

}  // namespace dirudu
