/*
 * Shows and hides the widget through the active flag of its own scene object, which IsOpen reads
 * back, so no second state is kept.
 */
#include "apps/riding/RemindForwardWidget.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace dirudu {

bool RemindForwardWidget::IsOpen() const { return sceneObject()->activeSelf(); }

engine::Ref<engine::Transform> RemindForwardWidget::SelfTransform() { return transform(); }

void RemindForwardWidget::Open() { sceneObject()->SetActive(true); }

void RemindForwardWidget::Close() { sceneObject()->SetActive(false); }

}  // namespace dirudu
