/*
 * Keeps one PointCloudCoroutine on a scene object that outlives scene loads; Instance builds it on
 * demand, and again whenever the stored reference tests false.
 */
#include "sdk/extensions/anchors/PointCloudCoroutine.h"

#include "engine/core/SceneObject.h"

namespace dirudu {

engine::Ref<PointCloudCoroutine> PointCloudCoroutine::_instance;

engine::Ref<PointCloudCoroutine> PointCloudCoroutine::Instance() {
    if (!_instance) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("PointCloudCoroutine");
        engine::Object::DontDestroyOnLoad(object);
        _instance = object->AddComponent<PointCloudCoroutine>();
    }
    return _instance;
}

}  // namespace dirudu
