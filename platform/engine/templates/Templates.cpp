/*
 * Builds object trees from builder functions registered by path, either at once or at the next
 * frame-start pass. Both Instantiate overloads go through Build, which runs the builder in a world
 * batch and removes the leftovers if it fails. InstantiateAsync only queues a request; Process
 * later calls Instantiate for it and completes it. Builders and pending requests live in a host
 * service.
 */
#include "engine/templates/Templates.h"

#include <deque>
#include <map>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/host/Host.h"
#include "engine/templates/TemplateRequest.h"

namespace engine {

struct TemplateService : HostService {
    // The transparent std::less<> lets find() take a string_view without making a string.
    std::map<std::string, Templates::Builder, std::less<>> builders;
    std::deque<std::shared_ptr<Templates::Request>> pending;

    TemplateService() {
        Host::Current()->AddSystem("engine.templates", FramePhase::FrameStart, [this] { Process(); }, -900);
    }

    void Process() {
        // Counted up front, so requests that builders add during this pass wait for the next one.
        std::size_t budget = pending.size();
        while (!pending.empty() && budget-- > 0) {
            std::shared_ptr<Templates::Request> request = std::move(pending.front());
            pending.pop_front();
            // If a parent was given but is gone by now, nothing is built, rather than placing the
            // object at the root. The request still finishes, with a null result.
            if (!request->m_HasParent || request->m_Parent)
                request->m_Result = Templates::Instantiate(request->m_Path, request->m_Parent);
            request->Finish();
        }
    }
};

namespace {
TemplateService* Service(std::string_view what) {
    if (!detail::World::Require(what)) return nullptr;
    return Host::CurrentService<TemplateService>();
}
}  // namespace

void Templates::Register(std::string path, Builder builder) {
    // Registering a path again replaces its builder.
    if (TemplateService* service = Service("Templates::Register")) service->builders[std::move(path)] = std::move(builder);
}

bool Templates::Exists(std::string_view path) {
    TemplateService* service = Service("Templates::Exists");
    return service && service->builders.find(path) != service->builders.end();
}

std::vector<std::string> Templates::Paths() {
    std::vector<std::string> paths;
    if (TemplateService* service = Service("Templates::Paths"))
        for (const auto& entry : service->builders) paths.push_back(entry.first);
    return paths;
}

void Templates::Unregister(std::string_view path) {
    TemplateService* service = Service("Templates::Unregister");
    if (!service) return;
    auto it = service->builders.find(path);
    if (it != service->builders.end()) service->builders.erase(it);
}

namespace {
// Position and rotation are pointers so that null can mean to keep what the builder set; they are
// applied only when both are given.
Ref<SceneObject> Build(std::string_view path, const Ref<Transform>& parent, bool worldPositionStays,
                       const Vector3* position, const Quaternion* rotation) {
    TemplateService* service = Service("Templates::Instantiate");
    if (!service) return {};
    auto it = service->builders.find(path);
    if (it == service->builders.end()) {
        Debug::LogError("No template at '" + std::string(path) + "'");
        return {};
    }
    const Templates::Builder builder = it->second;  // the builder may register templates itself
    detail::World& world = *detail::World::Current();
    world.BeginBatch();
    // Marks where this build starts, so that a failure removes only objects created after it and
    // not earlier ones from an enclosing batch.
    const std::size_t mark = world.BatchMark();
    Ref<SceneObject> root;
    bool failed = false;
    try {
        root = builder();
    } catch (...) {
        failed = true;
        detail::World::ReportException(std::current_exception(), nullptr,
                                       ("building template '" + std::string(path) + "'").c_str());
    }
    // Covers a throw and a null root alike. Only objects without a parent are destroyed directly,
    // since children go with their root, and the null check skips those already gone.
    if (failed || !root) {
        // Leave nothing half-built behind.
        for (const Ref<SceneObject>& created : world.BatchCreatedSince(mark))
            if (SceneObject* obj = created.Get(); obj && !obj->transformPtr()->parentPtr()) world.DestroyImmediate(obj);
        world.EndBatch();
        if (!failed) Debug::LogError("The template '" + std::string(path) + "' built nothing");
        return {};
    }
    // Parenting comes before placement, so SetParent cannot disturb the requested position. Both
    // happen inside the batch, before EndBatch.
    if (parent) root->transform()->SetParent(parent, worldPositionStays);
    if (position && rotation) root->transform()->SetPositionAndRotation(*position, *rotation);
    world.EndBatch();
    return root;
}
}  // namespace

Ref<SceneObject> Templates::Instantiate(std::string_view path, const Ref<Transform>& parent, bool worldPositionStays) {
    return Build(path, parent, worldPositionStays, nullptr, nullptr);
}

// Passes false for worldPositionStays because the given position and rotation replace the old ones
// anyway.
Ref<SceneObject> Templates::Instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation,
                                        const Ref<Transform>& parent) {
    return Build(path, parent, false, &position, &rotation);
}

std::shared_ptr<Templates::Request> Templates::InstantiateAsync(std::string path, const Ref<Transform>& parent) {
    TemplateService* service = Service("Templates::InstantiateAsync");
    if (!service) return nullptr;
    auto request = std::make_shared<Request>();
    request->m_Path = std::move(path);
    request->m_Parent = parent;
    // Remembers that a parent was asked for, so Process can tell a lost parent from none at all.
    request->m_HasParent = static_cast<bool>(parent);
    // The queue and the caller share the request, so it stays alive until processed even if the
    // caller drops it.
    service->pending.push_back(request);
    return request;
}

}  // namespace engine
