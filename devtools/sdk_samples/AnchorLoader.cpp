#include "devtools/sdk_samples/AnchorLoader.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/templates/Templates.h"
#include "sdk/extensions/anchors/ZVWorldAnchor.h"
#include "sdk/extensions/anchors/tools/ImageTrackingAnchorTool.h"

namespace dirudu {

void AnchorLoader::Start() {
    m_ImageTrackingAnchorTool = GetComponent<ImageTrackingAnchorTool>();
    if (!m_ImageTrackingAnchorTool) return;
    engine::Ref<AnchorLoader> self(this);
    m_ImageTrackingAnchorTool->OnAnchorLoaded.push_back(
        [self](const std::string& key, const engine::Ref<ZVWorldAnchor>& anchor) {
            if (self) self->OnImageTrackingAnchorLoaded(key, anchor);
        });
}

void AnchorLoader::OnImageTrackingAnchorLoaded(const std::string& key, const engine::Ref<ZVWorldAnchor>& anchor) {
    if (!anchor) return;
    engine::Ref<engine::SceneObject> model = engine::Templates::Instantiate(AnchorPrefab);
    if (!model) return;
    model->transform()->SetParent(anchor->transform());
    model->transform()->SetLocalPosition(engine::Vector3::zero);
    model->transform()->SetLocalRotation(engine::Quaternion::identity);
    model->SetName(key);
    model->SetActive(true);
}

}  // namespace dirudu
