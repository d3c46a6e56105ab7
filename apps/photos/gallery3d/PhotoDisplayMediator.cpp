/*
 * Keeps track of one photo, the last one clicked, and moves it to and from the front through two
 * shared state objects that work on the photo's own context. Clicks and album changes arrive as
 * notifications, and a click on another photo sends the former one back before the new one is
 * shown.
 */
#include "apps/photos/gallery3d/PhotoDisplayMediator.h"

#include "apps/photos/gallery3d/PhotoEntity.h"
#include "apps/photos/gallery3d/PhotoEntityDisplayState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundation/logging/ZVLogger.h"
#include "mvc/Notification.h"

namespace dirudu::gallery {

PhotoDisplayMediator::PhotoDisplayMediator(engine::Ref<engine::SceneObject> viewObject)
    : mvc::Mediator(NAME, viewObject),
      m_ViewObject(std::move(viewObject)),
      m_PhotoEntityDisplayState(std::make_shared<PhotoEntityDisplayState>()),
      m_PhotoEntityFallbackState(std::make_shared<PhotoEntityFallbackState>())
{
}

std::vector<std::string> PhotoDisplayMediator::ListNotificationInterests() const
{
    return {"EVENT_ON_CLICK", "event_on_photo_category_changed"};
}

void PhotoDisplayMediator::HandleNotification(const mvc::Notification& notification)
{
    if (notification.Name() == "event_on_photo_category_changed") {
        // The photo stays remembered after this, so on its next click IsDisplaying decides between
        // showing it and putting it back.
        if (m_DisplayEntity) m_PhotoEntityFallbackState->Execute(m_DisplayEntity->Context());
        return;
    }
    if (notification.Name() != "EVENT_ON_CLICK") return;
    // The pointer form gives null for a body of another type, where the reference form would
    // throw. PhotoEntity::Click sends exactly this type.
    const auto* body = std::any_cast<engine::Ref<PhotoEntity>>(&notification.Body());
    if (!body || !*body) return;
    const engine::Ref<PhotoEntity> clicked = *body;
    ZVLogger::Info("[PhotoDisplayMediator]: photo clicked " + clicked->photoInfo.Data);
    if (clicked == m_DisplayEntity) {
        if (m_DisplayEntity->Context().IsDisplaying) {
            m_PhotoEntityFallbackState->Execute(m_DisplayEntity->Context());
            return;
        }
        Display();
        return;
    }
    if (m_DisplayEntity) m_PhotoEntityFallbackState->Execute(m_DisplayEntity->Context());
    m_DisplayEntity = clicked;
    Display();
}

void PhotoDisplayMediator::Display()
{
    if (!m_DisplayEntity) return;
    if (m_ViewObject) {
        engine::Ref<engine::Transform> view = m_ViewObject->transform();
        // Worked out anew for each display, so it follows a gallery that has moved: at z 2 facing
        // +z the target is z 1.4.
        m_PhotoEntityDisplayState->SetTargetPos(view->position() - view->forward() * DISPLAY_DISTANCE);
    }
    m_PhotoEntityDisplayState->Execute(m_DisplayEntity->Context());
}

}  // namespace dirudu::gallery
