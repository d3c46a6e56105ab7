#include "devtools/sdk_samples/LocalMapExample.h"

#include <cstdio>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/extensions/anchors/NativeMapping.h"
#include "sdk/extensions/anchors/ZVWorldAnchor.h"
#include "sdk/extensions/anchors/ZVWorldAnchorStore.h"
#include "sdk/extensions/anchors/tools/ImageTrackingAnchorTool.h"

namespace dirudu {

void LocalMapExample::Start() {
    m_ImageTrackingAnchorTool = GetComponent<ImageTrackingAnchorTool>();
    CollectItems();
    engine::Ref<LocalMapExample> self(this);
    for (const engine::Ref<ImageTrackingAnchorTool>& tool : {m_ImageTrackingAnchorTool, m_ImageTrackingAnchorTool2}) {
        if (!tool) continue;
        tool->OnAnchorLoaded.push_back([self](const std::string& key, const engine::Ref<ZVWorldAnchor>& anchor) {
            if (self) self->OnImageTrackingAnchorLoaded(key, anchor);
        });
    }
}

void LocalMapExample::Update() {
    AnchorItemPanel::Update();
    ReportPlaced();
}

void LocalMapExample::Append(const std::string& line) {
    AnchorItemPanel::Append(line);
    engine::Debug::Log("[LocalMapExample] " + line);
}

void LocalMapExample::ReportPlaced() {
    for (const auto& [key, object] : m_LoadedAnchorDict) {
        if (!object || m_Reported.contains(object->GetInstanceID())) continue;
        const engine::Ref<engine::Transform> parent = object->transform()->parent();
        const engine::Ref<ZVWorldAnchor> anchor = parent ? parent->sceneObject()->GetComponent<ZVWorldAnchor>()
                                                         : engine::Ref<ZVWorldAnchor>();
        if (!anchor || !anchor->isLocated()) continue;
        m_Reported.insert(object->GetInstanceID());
        const engine::Vector3 at = object->transform()->position();
        char text[96];
        std::snprintf(text, sizeof text, " stands at (%.3f, %.3f, %.3f)", at.x, at.y, at.z);
        engine::Debug::Log("[LocalMapExample] " + key + text);
    }
}

void LocalMapExample::OnImageTrackingAnchorLoaded(const std::string& key, const engine::Ref<ZVWorldAnchor>& anchor) {
    if (!anchor) return;
    engine::Ref<engine::SceneObject> cube = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
    if (engine::Ref<engine::BoxCollider> collider = cube->GetComponent<engine::BoxCollider>())
        engine::Object::DestroyImmediate(collider);
    cube->transform()->SetParent(anchor->transform());
    cube->transform()->SetLocalPosition(engine::Vector3::zero);
    cube->transform()->SetLocalRotation(engine::Quaternion::identity);
    cube->transform()->SetLocalScale(engine::Vector3::one * kCubeScale);
    cube->SetName(key);
}

void LocalMapExample::Load() {
    engine::Ref<LocalMapExample> self(this);
    ZVWorldAnchorStore::GetAsync([self](std::shared_ptr<ZVWorldAnchorStore> store) {
        if (self) self->GetAnchorStoreCallBack(std::move(store));
    });
}

void LocalMapExample::GetAnchorStoreCallBack(std::shared_ptr<ZVWorldAnchorStore> store) {
    if (!store) {
        ZVDebugger::Info("store is null");
        return;
    }
    TakeStore(std::move(store));
}

void LocalMapExample::Save() {
    if (!m_ZVWorldAnchorStore) return;
    const bool saved = m_ZVWorldAnchorStore->Save();
    Append(std::string("Save map result:") + (saved ? "True" : "False"));
}

void LocalMapExample::Clear() {
    if (!m_ZVWorldAnchorStore) return;
    m_ZVWorldAnchorStore->Clear();
    Append("Clear map anchor");
}

void LocalMapExample::Reset() {
    if (m_ZVWorldAnchorStore && m_ZVWorldAnchorStore->nativeMapping()) m_ZVWorldAnchorStore->nativeMapping()->Reset();
    Append("Reset map");
}

}  // namespace dirudu
