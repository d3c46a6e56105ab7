#pragma once

#include <cstdint>
#include <string>

#include "sdk/extensions/anchors/PointCloudPoint.h"

namespace dirudu {

// The point-cloud functions of the native tracking library, one wrapper each. A failed checked
// call is logged ("[NativePointCloud] Op: Result"); nothing throws.
class NativePointCloud {
public:
    bool Create();
    bool IsUpdatedThisFrame();
    // 0 when none was made.
    std::uint64_t CreatPointCloudList();
    void UpdatePointCloudList(std::uint64_t list);
    int GetSize(std::uint64_t list);
    // The point with z negated into the engine's frame; zero when the library writes nothing.
    PointCloudPoint AquireItem(std::uint64_t list, int index);
    void DestroyPointCloudList(std::uint64_t list);
    // -1 when the library writes nothing.
    static int GetConfidence();
    bool SaveMap(const std::string& path);
    bool Destroy();

    static std::uint64_t databaseHandle() { return m_DatabaseHandle; }

private:
    bool Checked(std::int32_t result, const char* operation) const;

    // Class-wide, written by Create.
    static std::uint64_t m_DatabaseHandle;
};

}  // namespace dirudu
