/*
 * Sizes the live-television window and gives it a child object slightly off its centre, which is
 * handed to the current media centre. Without a current centre the object is still made and stays
 * reachable through Offset().
 */
#include "home/shell/features/live/LiveWindowWidgetContent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "home/shell/LiveMediaCentre.h"
#include "home/shell/window/MovableWidget.h"

namespace dirudu {

void LiveWindowWidgetContent::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetContent::Init(widget);
    SetSize(engine::Vector3(1.134f, 0.714f, 0.168f));
    m_Offset = engine::SceneObject::Create("Offset", widget->transform());
    m_Offset->transform()->SetLocalPosition(engine::Vector3(-0.05f, 0.094f, 0));
    if (LiveMediaCentre* centre = LiveMediaCentre::Current()) centre->SetOffsetObject(m_Offset);
}

}  // namespace dirudu
