/*
 * Adds the stereo renderer to this object at Start and hands it the two cameras set beforehand.
 */
#include "devtools/sdk_samples/display/RenderStandlone.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "sdk/core/rendering/ZVRenderer.h"

namespace dirudu {

void RenderStandlone::Start() {
    m_ZVRenderer = sceneObject()->AddComponent<ZVRenderer>();
    m_ZVRenderer->Initialize(left, right);
}

}  // namespace dirudu
