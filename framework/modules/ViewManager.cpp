/*
 * Opens views, either built from a template under a shared root object or already existing, and
 * closes them. Both Open overloads run the callback at once and then start LoadView, which calls
 * the view's OnLoad after two frame ends, so the callback can still prepare the view before it
 * loads. When no usable view is found, the call logs an error and returns without running the
 * callback.
 */
#include "framework/modules/ViewManager.h"

#include <exception>

#include "engine/app/Debug.h"
#include "engine/templates/Templates.h"
#include "framework/modules/ViewBase.h"

namespace dirudu {

std::string ViewIDName(ViewID view) {
    switch (view) {
        case ViewID::IconModuleView: return "IconModuleView";
    }
    // Reached only for a value outside the enumerators: static_cast<ViewID>(7) gives "7", and Open
    // then looks for the template "View/7".
    return std::to_string(static_cast<int>(view));
}

engine::Ref<engine::Transform> ViewManager::ViewRoot() {
    // An empty cached reference leads to a new lookup by name, so an object already in the scene
    // is preferred to creating one.
    if (m_ViewRoot)
        return m_ViewRoot;
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Find("ViewRoot");
    if (!root)
        root = engine::SceneObject::Create("ViewRoot");
    m_ViewRoot = root->transform();
    return m_ViewRoot;
}

void ViewManager::Open(ViewID view, const ViewCallback& callback) {
    const std::string name = ViewIDName(view);
    const std::string path = "View/" + name;
    engine::Debug::Log("Open a view:" + name);
    if (!engine::Templates::Exists(path)) {
        engine::Debug::LogError("Can not find the view which id is :" + name);
        return;
    }
    engine::Ref<engine::SceneObject> copy = engine::Templates::Instantiate(path, ViewRoot());
    if (!copy) {
        engine::Debug::LogError("Can not find the view which id is :" + name);
        return;
    }
    engine::Ref<ViewBase> viewBase = copy->GetComponent<ViewBase>();
    if (!viewBase) {
        engine::Debug::LogError("The view " + name + " should derive from ViewBase.");
        return;
    }
    if (callback)
        callback(copy);
    StartCoroutine(LoadView(viewBase));
}

void ViewManager::Open(const engine::Ref<ViewBase>& view, const ViewCallback& callback) {
    if (!view) {
        engine::Debug::LogError("Current view is null!");
        return;
    }
    if (callback)
        callback(view->sceneObject());
    StartCoroutine(LoadView(view));
}

void ViewManager::Close(const engine::Ref<ViewBase>& view, const ViewCallback& callback) {
    if (!view) {
        engine::Debug::LogError("Current view is null!");
        return;
    }
    if (callback)
        callback(view->sceneObject());
    view->OnClosed();
}

engine::Routine ViewManager::LoadView(engine::Ref<ViewBase> view) {
    co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    // The view may have been destroyed during the two waits, so the reference is tested again
    // before use.
    if (!view)
        co_return;
    try {
        // A std::exception from the hook becomes a log line here instead of leaving the coroutine.
        view->OnLoad();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("Load view failed:") + error.what());
    }
}

} // namespace dirudu
