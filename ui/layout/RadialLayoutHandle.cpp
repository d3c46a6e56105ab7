#include "ui/layout/RadialLayoutHandle.h"

#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "ui/layout/RadialLayout.h"

namespace dirudu {

void RadialLayoutHandle::Start() {
    m_RadialLayout = GetComponent<RadialLayout>();
    CreateItems(ItemCount);
}

void RadialLayoutHandle::CreateItems(int count) {
    const engine::Ref<engine::Transform> parent = transform();
    for (int i = 0; i < count; ++i) {
        engine::Ref<engine::SceneObject> item = engine::Templates::Instantiate(m_ItemObj, parent);
        if (!item) return;  // an unknown template is logged once by the engine
        // Every copy has the template's height; the first tells it.
        if (m_Objs.empty())
            if (const auto rect = item->GetComponent<engine::RectTransform>()) m_RectHeight = rect->rect().height;
        item->SetActive(true);
        m_Objs.push_back(item);
    }
    if (const auto own = GetComponent<engine::RectTransform>())
        own->SetSizeDelta(engine::Vector2(640.0f, (m_RectHeight + 10.0f) * static_cast<float>(count)));
}

}  // namespace dirudu
