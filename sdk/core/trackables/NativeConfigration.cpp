/*
 * Brings a session configuration to the native library. Update admits one caller at a time and
 * works on a copy of its request; Apply makes the native configuration on first need, runs the
 * plane step and then the image step, and records what was applied. The image step unpacks,
 * creates, loads and attaches a database, or detaches and destroys the ones made so far. Requests
 * that arrive meanwhile wait in a single pending slot, which the running Update empties before it
 * returns.
 */
#include "sdk/core/trackables/NativeConfigration.h"

#include <exception>
#include <future>

#include "sdk/core/ZVDebugger.h"
#include "sdk/core/config/ZVSdkSettings.h"
#include "sdk/core/errors/NativeErrorListener.h"
#include "sdk/core/session/NativeInterface.h"
#include "sdk/core/tools/ZVTools.h"
#include "sdk/core/tools/ZipUtility.h"
#include "sdk/core/trackables/NativeTrackableImage.h"
#include "sdk/core/trackables/ZVTrackingImageDatabase.h"
#include "zvapi/zv_api.h"

namespace dirudu {

namespace {

const char* Text(bool value) { return value ? "True" : "False"; }

}  // namespace

NativeConfigration::NativeConfigration(NativeInterface& nativeInterface)
    : m_NativeInterface(nativeInterface), m_NativeTrackableImage(nativeInterface.NativeTrackableImage) {}

void NativeConfigration::UpdateConfig(const std::shared_ptr<ZVSessionConfig>& config) { Update(config); }

bool NativeConfigration::Update(const std::shared_ptr<ZVSessionConfig>& config) {
    if (!config) return false;
    {
        std::lock_guard lock(m_Lock);
        if (m_IsUpdateConfigLock) {
            // Copied, so later changes to the caller's object cannot alter the waiting request.
            // The slot holds one entry: if B and then C arrive while A runs, C overwrites B and
            // just A and C are applied.
            m_PendingConfig = std::make_shared<ZVSessionConfig>(*config);
            return false;
        }
        m_IsUpdateConfigLock = true;
    }
    // A copy: the session may change its configuration while this runs.
    ZVSessionConfig next = *config;
    bool first = true;
    bool result = false;
    while (true) {
        bool applied = false;
        // An exception must not leave the loop: m_IsUpdateConfigLock would stay set and later
        // updates would be queued with nobody to run them. A step that throws counts as not
        // applied.
        try {
            applied = Apply(next);
        } catch (const std::exception& error) {
            ZVDebugger::Error(std::string("[NativeConfigration] UpdateConfig failed: ") + error.what());
        }
        // The caller gets the outcome of its own configuration, not of the requests picked up in
        // later rounds.
        if (first) result = applied;
        first = false;
        // Looking at the slot and clearing the flag happen under one lock. Otherwise a request
        // could be queued between the two and wait until some later update came along.
        std::lock_guard lock(m_Lock);
        if (!m_PendingConfig) {
            m_IsUpdateConfigLock = false;
            return result;
        }
        next = *m_PendingConfig;
        m_PendingConfig.reset();
    }
}

bool NativeConfigration::Apply(const ZVSessionConfig& config) {
    if (m_ConfigHandle == 0) m_ConfigHandle = Create();
    // Handle 0 means creation failed, and the next update tries it again. The comparison is with
    // the last configuration whose two steps both ran to their end.
    if (m_ConfigHandle == 0 || m_LastSessionConfig.Equals(&config)) {
        ZVDebugger::Info("[NativeConfigration] Faild to Update ZVSessionConfig!!!");
        return false;
    }
    RunStep([&] { PlaneStep(config); });
    RunStep([&] { ImageStep(config); });
    // Reached when neither step threw, so a configuration cut short by an exception is not taken
    // for a repeat when it is sent again.
    m_LastSessionConfig.CopyFrom(config);
    return true;
}

// get() blocks until the step has ended on its own thread and rethrows here whatever it threw,
// which is how a step's exception reaches the catch in Update.
void NativeConfigration::RunStep(const std::function<void()>& step) { std::async(std::launch::async, step).get(); }

void NativeConfigration::PlaneStep(const ZVSessionConfig& config) {
    // Reads the current mode first, so the native setter is called just for a real change.
    if (GetPlaneFindMode(m_ConfigHandle) != config.PlaneFindingMode) SetPlaneFindMode(m_ConfigHandle, config.PlaneFindingMode);
}

void NativeConfigration::ImageStep(const ZVSessionConfig& config) {
    if (config.ImageTrackingMode == TrackableImageFindingMode::ENABLE) {
        const std::shared_ptr<ZVTrackingImageDatabase> database = config.TrackingImageDatabase;
        if (!database) return;
        // A GUID met before reuses its handle and skips unpacking and creation. Loading and
        // attaching below run in both cases.
        auto known = m_TrackableImageDatabaseDict.find(database->GUID);
        if (known != m_TrackableImageDatabaseDict.end()) {
            m_DatabaseHandle = known->second;
        } else {
            DeployData(*database);
            m_DatabaseHandle = m_NativeTrackableImage.CreateDataBase();
            m_TrackableImageDatabaseDict[database->GUID] = m_DatabaseHandle;
        }
        const std::string path = database->TrackingImageDataPath();
        bool result = m_NativeTrackableImage.LoadDataBase(m_DatabaseHandle, path);
        ZVDebugger::Info("[NativeConfigration] LoadDataBase path:{0} result:{1} ", path, Text(result));
        result = SetTrackableImageDataBase(m_ConfigHandle, m_DatabaseHandle);
        ZVDebugger::Info(std::string("[NativeConfigration] SetTrackableImageDataBase result : ") + Text(result));
    } else if (config.ImageTrackingMode == TrackableImageFindingMode::DISABLE) {
        // Handle 0 stands for no database. The databases are destroyed after this call has
        // succeeded, so the native configuration is not left pointing at a destroyed one; on
        // failure the map and the handle stay as they are.
        const bool result = SetTrackableImageDataBase(m_ConfigHandle, 0);
        if (result) {
            // The next enable makes a database anew: the ones let go would live on unused.
            for (const auto& [guid, database] : m_TrackableImageDatabaseDict)
                if (database != 0) m_NativeTrackableImage.DestroyDataBase(database);
            m_TrackableImageDatabaseDict.clear();
            m_DatabaseHandle = 0;
        }
        ZVDebugger::Info(std::string("[NativeConfigration] Disable trackable image result : ") + Text(result));
    }
}

void NativeConfigration::DeployData(const ZVTrackingImageDatabase& database) {
    const std::string folder = ZVTools::GetTrackingImageDataGenPath();
    ZVDebugger::Info("[TrackingImageDatabase] DeployData to path :" + folder);
    ZipUtility::UnzipFile(&database.RawData(), folder, ZVSdkSettings::TrackingImageArchivePassword(), nullptr);
}

std::uint64_t NativeConfigration::Create() {
    std::uint64_t handle = 0;
    const auto result = static_cast<NativeResult>(::ZVConfigCreate(m_NativeInterface.TrackingHandle.load(), &handle));
    NativeErrorListener::Check(result, this, "Create", false);
    // The handle counts on success alone. A 0 makes Apply return false before either step runs.
    return result == NativeResult::Success ? handle : 0;
}

TrackablePlaneFindingMode NativeConfigration::GetPlaneFindMode(std::uint64_t configHandle) {
    std::int32_t mode = static_cast<std::int32_t>(TrackablePlaneFindingMode::DISABLE);
    const auto result = static_cast<NativeResult>(
        ::ZVConfigGetTrackablePlaneFindingMode(m_NativeInterface.TrackingHandle.load(), configHandle, &mode));
    NativeErrorListener::Check(result, this, "GetPlaneFindMode", false);
    return static_cast<TrackablePlaneFindingMode>(mode);
}

bool NativeConfigration::SetPlaneFindMode(std::uint64_t configHandle, TrackablePlaneFindingMode mode) {
    const auto value = static_cast<std::int32_t>(mode);
    const std::int32_t passed = value >= 0 && value <= 3 ? value : 0;
    const auto result = static_cast<NativeResult>(
        ::ZVConfigSetTrackablePlaneFindingMode(m_NativeInterface.TrackingHandle.load(), configHandle, passed));
    NativeErrorListener::Check(result, this, "SetPlaneFindMode", false);
    return result == NativeResult::Success;
}

std::uint64_t NativeConfigration::GetTrackableImageDataBase(std::uint64_t configHandle) {
    std::uint64_t database = 0;
    const auto result = static_cast<NativeResult>(
        ::ZVConfigGetTrackableImageDatabase(m_NativeInterface.TrackingHandle.load(), configHandle, &database));
    NativeErrorListener::Check(result, this, "GetTrackableImageDataBase", false);
    return database;
}

bool NativeConfigration::SetTrackableImageDataBase(std::uint64_t configHandle, std::uint64_t databaseHandle) {
    const auto result = static_cast<NativeResult>(
        ::ZVConfigSetTrackableImageDatabase(m_NativeInterface.TrackingHandle.load(), configHandle, databaseHandle));
    NativeErrorListener::Check(result, this, "SetTrackableImageDataBase", false);
    return result == NativeResult::Success;
}

bool NativeConfigration::Destroy(std::uint64_t configHandle) {
    const auto result =
        static_cast<NativeResult>(::ZVConfigDestroy(m_NativeInterface.TrackingHandle.load(), configHandle));
    NativeErrorListener::Check(result, this, "Destroy", false);
    return result == NativeResult::Success;
}

}  // namespace dirudu
