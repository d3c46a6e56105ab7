#include "devtools/diagnostics/ServiceTest.h"

#include "android/ScreenTouch2.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "framework/utilities/CacheTransform.h"

namespace dirudu {

void ServiceTest::Update() {
    if (lastScreenTouch && needRelease) {
        lastScreenTouch->touchUp();
        lastScreenTouch = nullptr;
        needRelease = false;
    }
    engine::Ref<engine::Camera> camera = CacheTransform::mainCamera();
    if (engine::Input::touchCount() > 0 && camera) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(touch.position.x, touch.position.y, 0));
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(ray, hit) && hit.collider) {
            if (engine::Ref<ScreenTouch2> surface = hit.collider->sceneObject()->GetComponent<ScreenTouch2>()) {
                surface->touch(hit.point, false);
                lastScreenTouch = surface;
                needRelease = false;
                return;
            }
        }
    }
    needRelease = true;
}

}  // namespace dirudu
