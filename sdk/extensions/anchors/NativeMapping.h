#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Pose.h"
#include "sdk/core/trackables/TrackableTypes.h"

namespace dirudu {

class NativeInterface;

// The world-map functions of the native library, one wrapper each, on the session's tracking.
// A failed result is logged ("[NativeMapping] Op: Result") and answered with false, 0 or -1.
class NativeMapping {
public:
    explicit NativeMapping(std::shared_ptr<NativeInterface> nativeInterface);

    bool CreateDataBase();
    bool DestroyDataBase();
    bool LoadMap(const std::string& path);
    bool SaveMap(const std::string& path);
    bool Reset();
    // The new anchor's handle, 0 when none was made.
    std::uint64_t AddAnchor(const engine::Pose& pose);
    std::uint64_t CreateAnchorList();
    bool UpdateAnchor(std::uint64_t list);
    int GetAnchorListSize(std::uint64_t list);
    std::uint64_t AcquireItem(std::uint64_t list, int index);
    bool DestroyAnchorList(std::uint64_t list);
    // Stopped when the library says nothing.
    TrackingState GetTrackingState(std::uint64_t anchor);
    // -1 when the library says nothing.
    static int GetAnchorNativeID(std::uint64_t anchor);
    engine::Pose GetAnchorPose(std::uint64_t anchor);
    bool DestroyAnchor(std::uint64_t anchor);

    std::uint64_t databaseHandle() const { return m_DatabaseHandle; }

private:
    static std::uint64_t Tracking();
    bool Checked(std::int32_t result, const char* operation) const;

    // Class-wide: each construction sets it.
    static std::shared_ptr<NativeInterface> m_NativeInterface;
    std::uint64_t m_DatabaseHandle = 0;
};

}  // namespace dirudu
