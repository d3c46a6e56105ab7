/*
 * Turns a frame record into a view object by picking a template path and instantiating it.
 * CreateFrame asks GetPrefab for a path chosen by type, falls back to GetPrefabBySize, and then
 * makes sure the new object carries a view component. Both lookups check a map first and
 * Templates::Exists second, and keep just the paths that were found.
 */
#include "home/frame/views/FrameViewFactory.h"

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "home/frame/views/FrameViewAppIcon.h"
#include "home/frame/views/FrameViewBase.h"

namespace dirudu {

namespace {

// Compares enum values as integers, so it relies on the system types being declared in one
// unbroken run from SysWeather to SysRecommandWindow. A type placed inside that run counts as
// typed.
bool HasTypedTemplate(FrameType type) {
    const int value = static_cast<int>(type);
    return type == FrameType::WrapAppInfo ||
           (value >= static_cast<int>(FrameType::SysWeather) && value <= static_cast<int>(FrameType::SysRecommandWindow));
}

}  // namespace

std::string FrameViewFactory::TypedPath(FrameType type) { return std::string(FrameViewPrefix) + ToString(type); }

std::string FrameViewFactory::RecommendPath(const engine::Vector2Int& size) {
    return std::string(FrameViewPrefix) + ToString(FrameType::Recommend) + "_" + std::to_string(size.x) + "x" +
           std::to_string(size.y);
}

// Joins the sizes with an underscore where RecommendPath uses "x": (2, 1) gives
// "HomeFrame/UIFrame_2_1".
std::string FrameViewFactory::CommonPath(const engine::Vector2Int& size) {
    return std::string(FrameViewResDir) + "/UIFrame_" + std::to_string(size.x) + "_" + std::to_string(size.y);
}

std::optional<std::string> FrameViewFactory::GetPrefab(const FrameInfo& frame) {
    if (auto cached = mTypedFramePrefabs.find(frame.frameType); cached != mTypedFramePrefabs.end()) return cached->second;
    if (HasTypedTemplate(frame.frameType)) {
        std::string path = TypedPath(frame.frameType);
        // A miss is not remembered, so a template registered later is found by the next call.
        if (!engine::Templates::Exists(path)) return std::nullopt;
        mTypedFramePrefabs.emplace(frame.frameType, path);
        return path;
    }
    if (frame.frameType == FrameType::Recommend) {
        // The size alone is enough as key because this map holds just recommendation paths; the
        // generic path of the same size lives in mCommonFramePrefabs.
        const SizeKey key{frame.size.x, frame.size.y};
        if (auto cached = mRecommendFramePrefabs.find(key); cached != mRecommendFramePrefabs.end()) return cached->second;
        std::string path = RecommendPath(frame.size);
        if (!engine::Templates::Exists(path)) return std::nullopt;
        mRecommendFramePrefabs.emplace(key, path);
        return path;
    }
    return std::nullopt;
}

std::optional<std::string> FrameViewFactory::GetPrefabBySize(const engine::Vector2Int& size) {
    const SizeKey key{size.x, size.y};
    if (auto cached = mCommonFramePrefabs.find(key); cached != mCommonFramePrefabs.end()) return cached->second;
    std::string path = CommonPath(size);
    if (!engine::Templates::Exists(path)) return std::nullopt;
    mCommonFramePrefabs.emplace(key, path);
    return path;
}

engine::Ref<FrameViewBase> FrameViewFactory::CreateFrame(const FrameInfo& frame) {
    std::optional<std::string> path = GetPrefab(frame);
    // Reached by types without a template of their own and by typed ones whose template does not
    // exist.
    if (!path) path = GetPrefabBySize(frame.size);
    if (!path) {
        engine::Debug::LogError("[FrameViewFactory] CreateFrame Error:(" + std::to_string(frame.size.x) + ", " +
                                std::to_string(frame.size.y) + ")");
        return nullptr;
    }
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(*path);
    if (!object) return nullptr;
    // The typed views of the clock, recommendation and application frames come with their own
    // templates; any template without a view gets the plain one.
    if (frame.frameType == FrameType::WrapAppInfo) {
        // An application frame needs this exact view class, so a plain FrameViewBase on the
        // template would not do.
        engine::Ref<FrameViewBase> icon = object->GetComponent<FrameViewAppIcon>();
        return icon ? icon : engine::Ref<FrameViewBase>(object->AddComponent<FrameViewAppIcon>());
    }
    engine::Ref<FrameViewBase> view = object->GetComponent<FrameViewBase>();
    if (!view) view = object->AddComponent<FrameViewBase>();
    return view;
}

void FrameViewFactory::DisposeManagedObjects() {
    mTypedFramePrefabs.clear();
    mCommonFramePrefabs.clear();
    mRecommendFramePrefabs.clear();
}

}  // namespace dirudu
