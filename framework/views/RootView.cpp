/*
 * Builds root objects from templates and finds them again by key through one shared map. Load
 * enters its view in the map itself, while the coroutine path leaves that to Awake, which goes by
 * the key the view already carries at that moment. Awake either takes a free key or destroys its
 * own object, and OnDestroy gives the key back. GetOrLoad and CoGetOrLoad look in the map first
 * and build only on a miss.
 */
#include "framework/views/RootView.h"

#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/templates/TemplateRequest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "framework/views/FollowTarget.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

std::map<std::string, engine::Ref<RootView>>& RootView::instanceMap() {
    // Constructed on the first call, so even a caller that runs during static initialisation finds
    // a usable map.
    static std::map<std::string, engine::Ref<RootView>> s_InstanceMap;
    return s_InstanceMap;
}

engine::Ref<RootView> RootView::GetInstance(const std::string& key) {
    auto& map = instanceMap();
    // A lookup with find leaves no empty entry behind for an unknown key, as operator[] would.
    auto it = map.find(key);
    return it == map.end() ? engine::Ref<RootView>() : it->second;
}

engine::Ref<RootView> RootView::GetOrLoad(const std::string& resourcePath, const std::string& multitonKey) {
    // An entry whose reference tests false counts as a miss, and the view is built again.
    if (auto live = GetInstance(multitonKey)) return live;
    return Load(resourcePath, multitonKey);
}

engine::Ref<RootView> RootView::Load(const std::string& resourcePath, const std::string& multitonKey) {
    if (!engine::Templates::Exists(resourcePath)) {
        ZVLogger::Error("root view: missing root view prefab " + resourcePath);
        return {};
    }
    auto object = engine::Templates::Instantiate(resourcePath, engine::Vector3(0, 0, 0), engine::Quaternion::identity);
    if (!object) return {};
    auto view = object->GetComponent<RootView>();
    if (!view) {
        ZVLogger::Error("root view: missing root view prefab " + resourcePath);
        // The instance already exists at this point; without this it would stay in the scene
        // although the caller is told that nothing was loaded.
        engine::Object::DestroyImmediate(object);
        return {};
    }
    object->SetName(multitonKey);
    view->multitonKey = multitonKey;
    // Assigns over whatever the key held, unlike Awake, which yields to a live view.
    instanceMap()[multitonKey] = view;
    return view;
}

void RootView::LoadAsync(const std::string& resourcePath, const std::string& multitonKey, Callback callback) {
    AsyncCoroutineRunner::Run(CoLoad(resourcePath, multitonKey, std::move(callback)));
}

// The strings are taken by value because the routine still reads them after it has been suspended,
// when references to the caller's strings could dangle.
engine::Routine RootView::CoLoad(std::string resourcePath, std::string multitonKey, Callback callback) {
    std::shared_ptr<engine::Templates::Request> request;
    if (engine::Templates::Exists(resourcePath)) request = engine::Templates::InstantiateAsync(resourcePath);
    if (request) {
        co_await request;
    } else {
        // With no request to wait for, the routine still gives up one frame, so a missing template
        // is reported after a suspension like any other result.
        co_await engine::NextFrame{};
    }
    engine::Ref<engine::SceneObject> object = request ? request->result() : engine::Ref<engine::SceneObject>();
    engine::Ref<RootView> view = object ? object->GetComponent<RootView>() : engine::Ref<RootView>();
    // Three cases end here without the callback: no request, an object lacking a RootView, and an
    // empty result. Only the empty result of a template that still exists goes unlogged.
    if (!view) {
        // A view that gave way to a live one of its preset key in its creation step is gone
        // already; that is no missing template.
        if (object || !request || !engine::Templates::Exists(resourcePath)) ZVDebugger::Error("root view: missing root view prefab " + resourcePath);
        if (object) engine::Object::DestroyImmediate(object);
        co_return;
    }
    object->transform()->SetPositionAndRotation(engine::Vector3(0, 0, 0), engine::Quaternion::identity);
    view->multitonKey = multitonKey;
    if (callback) callback(view);
}

engine::Routine RootView::CoGetOrLoad(std::string resourcePath, std::string multitonKey, Callback callback) {
    if (auto live = GetInstance(multitonKey)) {
        if (callback) callback(live);
        co_return;
    }
    engine::RoutineHandle loading = AsyncCoroutineRunner::Run(CoLoad(resourcePath, multitonKey, std::move(callback)));
    co_await loading;
}

void RootView::RegisterTemplates() {
    engine::Templates::Register(ROOT_VIEW_FOLLOW_CAMERA_RESOURCE_PATH, [] {
        auto root = engine::SceneObject::Create(ROOT_VIEW_FOLLOW_CAMERA_KEY);
        root->AddComponent<RootView>()->multitonKey = ROOT_VIEW_FOLLOW_CAMERA_KEY;
        root->AddComponent<FollowTarget>()->targetType = FollowTarget::TargetType::CAMERA;
        // World-space, one unit a millimetre, at the head; the tools place their content on it.
        auto canvas = engine::SceneObject::Create("Canvas", root->transform());
        // At the 0.001 scale set below, 1920 by 1080 comes to 1.92 by 1.08 units under an unscaled
        // root.
        canvas->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(1920, 1080));
        canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
        canvas->transform()->SetLocalScale(engine::Vector3(0.001f, 0.001f, 0.001f));
        return root;
    });
}

void RootView::Awake() {
    auto& map = instanceMap();
    auto it = map.find(multitonKey);
    if (it == map.end() || !it->second) {
        map[multitonKey] = engine::Ref<RootView>(this);
        return;
    }
    // Destroyed at once, not at the end of the frame, so the creating code already finds the
    // object gone when it goes on.
    engine::Object::DestroyImmediate(sceneObject());
}

void RootView::OnDestroy() {
    auto& map = instanceMap();
    auto it = map.find(multitonKey);
    // The identity check matters for a duplicate that destroyed itself in Awake: it carries the
    // same key, and erasing by key alone would unregister the live view.
    if (it != map.end() && it->second.Get() == this) map.erase(it);
}

}  // namespace dirudu
