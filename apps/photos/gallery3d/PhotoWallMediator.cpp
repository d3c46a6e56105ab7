/*
 * Moves the gallery between list and wall, one switch per "OnLayerChanged". A flag tells which way
 * to go: towards the wall the window's pose and size are saved first, and the way back uses those
 * saved values. The window's three tweens and the photos' flight are started separately, so either
 * still runs when the other's object is missing. The tweens are kept as members so that the next
 * switch can stop them.
 */
#include "apps/photos/gallery3d/PhotoWallMediator.h"

#include "apps/photos/gallery3d/PhotoEntityManager.h"
#include "apps/photos/gallery3d/PhotoWallView.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/WidgetContent.h"
#include "mvc/Notification.h"
#include "tween/TransformTweens.h"
#include "tween/ValueTweens.h"

namespace dirudu::gallery {

namespace {

const engine::Vector3 kWallPosition(0.0f, 0.0f, 4.0f);

}  // namespace

PhotoWallMediator::PhotoWallMediator(engine::Ref<PhotoWallView> view, engine::Ref<MovableWidget> widget)
    : mvc::Mediator(NAME, view), m_View(std::move(view)), m_Widget(std::move(widget))
{
}

std::vector<std::string> PhotoWallMediator::ListNotificationInterests() const { return {"OnLayerChanged"}; }

void PhotoWallMediator::HandleNotification(const mvc::Notification& notification)
{
    // The flag picks the direction and flips after the switch has been started, not when its
    // tweens end, so a second notification during the flight already turns back.
    if (notification.Name() != "OnLayerChanged") return;
    if (m_InWallLayer)
        ToList();
    else
        ToWall();
    m_InWallLayer = !m_InWallLayer;
}

// Starts the three tweens together, with the same duration and ease, so position, rotation and
// size arrive at the same time. OutQuad is fast first and slow at the end: halfway, after 0.15 s,
// 1 - 0.5 * 0.5 = 75% of the way is done, so a width growing from 1 to 1.5866 stands at about
// 1.44.
void PhotoWallMediator::TweenWidget(const engine::Vector3& position, const engine::Quaternion& rotation,
                                    const engine::Vector3& size)
{
    if (!m_Widget) return;
    // A switch while the last one still runs starts from where the window stands now.
    m_MoveTween.Kill();
    m_RotateTween.Kill();
    m_SizeTween.Kill();
    engine::Ref<engine::Transform> widget = m_Widget->transform();
    m_MoveTween = tween::Move(widget, position, WIDGET_MOVE_DURATION).SetEase(tween::Ease::OutQuad).SetLink(m_Widget->sceneObject());
    m_RotateTween = tween::RotateQuaternion(widget, rotation, WIDGET_MOVE_DURATION)
                        .SetEase(tween::Ease::OutQuad)
                        .SetLink(m_Widget->sceneObject());
    // A window without content still moves and turns; only the resizing is left out.
    if (!m_Widget->widgetContent) return;
    engine::Ref<MovableWidget> owner = m_Widget;
    // The size has no transform to tween, so it is read and written through two functions. Both
    // check the window and its content again, as they run on later frames when either may be gone.
    m_SizeTween = tween::ToVector3(
                      [owner] { return owner && owner->widgetContent ? owner->widgetContent->Size : engine::Vector3::zero; },
                      [owner](const engine::Vector3& value) {
                          if (owner && owner->widgetContent) owner->widgetContent->SetSize(value);
                      },
                      size, WIDGET_MOVE_DURATION)
                      .SetEase(tween::Ease::OutQuad)
                      .SetLink(m_Widget->sceneObject());
}

void PhotoWallMediator::ToWall()
{
    if (m_Widget) {
        engine::Ref<engine::Transform> widget = m_Widget->transform();
        // The pose must be read before TweenWidget starts to change it, since ToList has no other
        // record of it.
        m_ListPosition = widget->position();
        m_ListRotation = widget->rotation();
        m_ListSize = m_Widget->widgetContent ? m_Widget->widgetContent->Size : engine::Vector3::zero;
        // The target rotation is the window's present one, so going to the wall does not turn it.
        // The size is scaled from the list size: a width of 2 grows to 3.1732.
        TweenWidget(kWallPosition, m_ListRotation, m_ListSize * WALL_SIZE_FACTOR);
    }
    if (m_View && m_View->photoEntityManager)
        m_View->photoEntityManager->MovePhotoEntitiesToWall(m_View->photoWallData.photoWallInfos, m_View->Content(),
                                                            m_View->GetMaskArea());
}

void PhotoWallMediator::ToList()
{
    if (m_View && m_View->photoEntityManager) m_View->photoEntityManager->MovePhotoEntitiesToList(m_View->Content());
    // Back to the list's place and size, so the next wall grows from the list's size again.
    TweenWidget(m_ListPosition, m_ListRotation, m_ListSize);
}

}  // namespace dirudu::gallery
