#include "devtools/diagnostics/TempInput.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/utilities/CacheTransform.h"
#include "sdk/core/permissions/ZVAndroidPermissionsManager.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

void TempInput::Start() {
    if (!ZVAndroidPermissionsManager::IsPermissionGranted(INJECT_EVENTS)) ZVAndroidPermissionsManager::RequestPermission(INJECT_EVENTS);
}

void TempInput::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        ZVLogger::Info("Left");
        engine::Ref<engine::Camera> camera = CacheTransform::mainCamera();
        if (!camera) return;
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit) || !hit.collider) return;
        engine::Ref<engine::SceneObject> object = hit.collider->sceneObject();
        ZVLogger::Info(object->name());
        engine::Ref<ARInteractiveItem> item = object->GetComponent<ARInteractiveItem>();
        if (!item) return;
        item->Click();
    } else if (engine::Input::anyKey()) {
        ZVLogger::Info("Key in Launcher");
    }
}

}  // namespace dirudu
