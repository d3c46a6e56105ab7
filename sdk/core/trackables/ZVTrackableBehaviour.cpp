/*
 * Strips the preview mesh from a scene object by destroying its renderer and then its filter, each
 * only when the object has one.
 */
#include "sdk/core/trackables/ZVTrackableBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace dirudu {

void ZVTrackableBehaviour::RemovePreview() {
    if (engine::Ref<engine::MeshRenderer> renderer = GetComponent<engine::MeshRenderer>())
        engine::Object::Destroy(renderer);
    if (engine::Ref<engine::MeshFilter> filter = GetComponent<engine::MeshFilter>()) engine::Object::Destroy(filter);
}

}  // namespace dirudu
