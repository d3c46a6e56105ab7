/*
 * Keeps one cached hidden scene object and forwards callback registration to CallbackUtil.
 */
#include "framework/events/MonoDelegate.h"

#include "engine/core/Object.h"
#include "framework/events/CallbackUtil.h"

namespace dirudu {

engine::Ref<engine::SceneObject> MonoDelegate::s_HiddenObject;

engine::Ref<engine::SceneObject> MonoDelegate::GetHiddenObject() {
    if (s_HiddenObject) return s_HiddenObject;
    if (engine::Ref<engine::SceneObject> leftover = engine::SceneObject::Find(OBJ_NAME)) {
        // Destroyed before the new object is created, so that the two do not share the name.
        engine::Object::DestroyImmediate(leftover);
    }
    s_HiddenObject = engine::SceneObject::Create(OBJ_NAME);
    engine::Object::DontDestroyOnLoad(s_HiddenObject);
    return s_HiddenObject;
}

void MonoDelegate::DestroyHiddeObject() {
    if (s_HiddenObject) engine::Object::Destroy(s_HiddenObject);
    // Clearing the cache sends the next GetHiddenObject down the creation path.
    s_HiddenObject = nullptr;
}

// Passing false makes the record a per-frame one. CallbackUtil needs its lists by then, otherwise
// the callback is logged and dropped.
void MonoDelegate::AddUpdateCallback(const Action& callback) { CallbackUtil::MainThreadCall(callback, false); }

void MonoDelegate::RemoveUpdateCallback(const Action& callback) { CallbackUtil::RemoveMainThreadCall(callback); }

void MonoDelegate::AddFixedUpdateCallback(const Action& callback) { CallbackUtil::AddFixedUpdate(callback); }

void MonoDelegate::RemoveFixedUdpateCallback(const Action& callback) { CallbackUtil::RemoveFixedUpdate(callback); }

}  // namespace dirudu
