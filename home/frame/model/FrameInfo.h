#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "home/frame/model/FrameRecommendJumpMessage.h"
#include "home/frame/model/FrameType.h"

namespace dirudu {

class AppInfo;

// One frame of the home wall. Shared by reference: the frame proxy owns the records, the filters
// and views hold them.
class FrameInfo {
public:
    // Placement priority: restored frames take their slots first.
    static constexpr int PriorityLocal = 0;
    static constexpr int PriorityConfig = 1;
    static constexpr int PriorityRestored = 2;

    std::string idFrame;
    FrameType frameType = FrameType::Unknown;
    std::string name;
    std::string title;
    // Lower-left slot (column, row) and extent in slots.
    engine::Vector2Int position{0, 0};
    engine::Vector2Int size{1, 1};
    std::string glbUrl;
    engine::Vector3 glbPos{0.0f, 0.0f, 0.0f};
    engine::Quaternion glbRot = engine::Quaternion::identity;
    engine::Vector3 glbScale{1.0f, 1.0f, 1.0f};
    int priority = PriorityLocal;
    std::optional<std::vector<FrameRecommendLinkInfo>> allRecommendLinkInfo;
    std::shared_ptr<AppInfo> appInfo;

    // A shortcut of the entry: its package name is the id.
    explicit FrameInfo(std::shared_ptr<AppInfo> appInfo);
    FrameInfo(std::string idFrame, FrameType frameType);

    // "idFrame={0}, name={1}, frameType={2}, position={3}, size={4}".
    std::string ToString() const;
};

using FrameInfoList = std::vector<std::shared_ptr<FrameInfo>>;

// One saved position of "frameLayout.json".
struct FrameLayoutInfo {
    std::string idFrame;
    int posX = 0;
    int posY = 0;
};

// Numeric ids for frames made on this device: 1000001, 1000002, ...
class FrameIDGenerator {
public:
    static constexpr int k_LocalIDShift = 1000000;

    FrameIDGenerator() = default;
    static FrameIDGenerator& Instance();
    int GeneraFrameId() { return k_LocalIDShift + ++m_AllocatedCounter; }

private:
    int m_AllocatedCounter = 0;
};

}  // namespace dirudu
