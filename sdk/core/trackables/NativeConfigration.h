#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "sdk/core/config/ZVSessionConfig.h"
#include "sdk/core/session/ISessionConfigration.h"
#include "sdk/core/trackables/TrackableTypes.h"

namespace dirudu {

class NativeInterface;
class NativeTrackableImage;
class ZVTrackingImageDatabase;

// The native configuration of one session: plane finding and the image database, set from the
// session configuration. The native configuration is made by the first update and kept; image
// databases are unpacked and made once per GUID. Updates run one at a time: a request that
// arrives while one runs is kept (the latest wins) and applied when the running one ends, so no
// configuration is lost. Called on the SDK worker thread.
class NativeConfigration : public ISessionConfigration {
public:
    explicit NativeConfigration(NativeInterface& nativeInterface);

    void UpdateConfig(const std::shared_ptr<ZVSessionConfig>& config) override;
    // The update itself: false when the configuration equals the one applied last, when no
    // native configuration can be made, or when it was kept for after the running update.
    bool Update(const std::shared_ptr<ZVSessionConfig>& config);

    std::uint64_t Create();
    TrackablePlaneFindingMode GetPlaneFindMode(std::uint64_t configHandle);
    // Modes outside 0..3 are passed as DISABLE.
    bool SetPlaneFindMode(std::uint64_t configHandle, TrackablePlaneFindingMode mode);
    std::uint64_t GetTrackableImageDataBase(std::uint64_t configHandle);
    bool SetTrackableImageDataBase(std::uint64_t configHandle, std::uint64_t databaseHandle);
    bool Destroy(std::uint64_t configHandle);
    // Unpacks the database's archive into the databases' folder with the SDK's archive password.
    void DeployData(const ZVTrackingImageDatabase& database);

    std::uint64_t configHandle() const { return m_ConfigHandle; }
    std::uint64_t databaseHandle() const { return m_DatabaseHandle; }

protected:
    // Runs one step of an update (the plane step, then the image step) and waits for it.
    virtual void RunStep(const std::function<void()>& step);

private:
    bool Apply(const ZVSessionConfig& config);
    void PlaneStep(const ZVSessionConfig& config);
    void ImageStep(const ZVSessionConfig& config);

    NativeInterface& m_NativeInterface;
    std::map<std::string, std::uint64_t> m_TrackableImageDatabaseDict;
    std::uint64_t m_ConfigHandle = 0;
    std::uint64_t m_DatabaseHandle = 0;
    ZVSessionConfig m_LastSessionConfig;
    NativeTrackableImage& m_NativeTrackableImage;

    std::mutex m_Lock;
    bool m_IsUpdateConfigLock = false;
    std::shared_ptr<ZVSessionConfig> m_PendingConfig;
};

}  // namespace dirudu
