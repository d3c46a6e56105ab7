#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"
#include "framework/files/Disposable.h"
#include "home/frame/model/FrameInfo.h"

namespace dirudu {

class FrameViewBase;

// Finds a frame's view template by its type, or by its size when its type has none, and makes
// the view from it. The templates found are kept by type and size until disposal. Main thread.
class FrameViewFactory : public Disposable {
public:
    static constexpr const char* FrameViewResDir = "HomeFrame";
    static constexpr const char* FrameViewPrefix = "HomeFrame/HomeFrame_";
    using SizeKey = std::pair<int, int>;

    FrameViewFactory() = default;
    ~FrameViewFactory() override = default;

    // The typed template's path, or none.
    std::optional<std::string> GetPrefab(const FrameInfo& frame);
    // The generic template of the size, or none.
    std::optional<std::string> GetPrefabBySize(const engine::Vector2Int& size);
    // A new view object with its view component, or none (logged) without a template.
    engine::Ref<FrameViewBase> CreateFrame(const FrameInfo& frame);

    // "HomeFrame/HomeFrame_" + the type's name; "HomeFrame/HomeFrame_Recommend_{w}x{h}".
    static std::string TypedPath(FrameType type);
    static std::string RecommendPath(const engine::Vector2Int& size);
    // "HomeFrame/UIFrame_{w}_{h}".
    static std::string CommonPath(const engine::Vector2Int& size);

    const std::map<FrameType, std::string>& TypedFramePrefabs() const { return mTypedFramePrefabs; }
    const std::map<SizeKey, std::string>& CommonFramePrefabs() const { return mCommonFramePrefabs; }
    const std::map<SizeKey, std::string>& RecommendFramePrefabs() const { return mRecommendFramePrefabs; }

protected:
    void DisposeManagedObjects() override;

private:
    std::map<FrameType, std::string> mTypedFramePrefabs;
    std::map<SizeKey, std::string> mCommonFramePrefabs;
    std::map<SizeKey, std::string> mRecommendFramePrefabs;
};

}  // namespace dirudu
