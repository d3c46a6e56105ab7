/*
 * Keeps the process-wide analytics back end and its ready flag in file-level variables and brings
 * them up through a coroutine. Initialize creates the back end, gives it a callback and yields
 * frame by frame until the flag is set. Install sets both at once and Reset clears both.
 */
#include "framework/analytics/DataAnalysisManager.h"

#include "foundation/logging/ZVLogger.h"
#include "framework/analytics/AndroidDataAnalysisSystem.h"

#include <exception>
#include <string>

namespace dirudu {

namespace {

std::unique_ptr<DataAnalysisSystem> m_DataAnalysisSystem;
bool m_IsInitialized = false;

}  // namespace

DataAnalysisSystem* DataAnalysisManager::System() {
    return m_DataAnalysisSystem.get();
}

bool DataAnalysisManager::isInitialized() {
    return m_IsInitialized;
}

std::unique_ptr<DataAnalysisSystem> DataAnalysisManager::Create() {
    return std::make_unique<AndroidDataAnalysisSystem>();
}

void DataAnalysisManager::Reset() {
    m_DataAnalysisSystem.reset();
    m_IsInitialized = false;
}

void DataAnalysisManager::Install(std::unique_ptr<DataAnalysisSystem> system) {
    m_DataAnalysisSystem = std::move(system);
    // Installing nullptr leaves the flag false, so a later Initialize creates the default back
    // end.
    m_IsInitialized = m_DataAnalysisSystem != nullptr;
}

engine::Routine DataAnalysisManager::Initialize() {
    if (m_IsInitialized) co_return;
    // A second caller arriving before the answer skips creation and just joins the wait loop
    // below.
    if (!m_DataAnalysisSystem) {
        m_DataAnalysisSystem = Create();
        m_DataAnalysisSystem->IsAvailable([](bool available) {
            ZVLogger::Info("[DataAnalysisManager] Wait for DataAnalysisManager Initialize...");
            if (available && m_DataAnalysisSystem) {
                try {
                    m_DataAnalysisSystem->Initialize();
                } catch (const std::exception& failure) {
                    ZVLogger::Error(std::string("[AndroidDataAnalysisSystem] Init error:") + failure.what());
                }
            }
            // Set even when the back end is unavailable or its Initialize threw a std::exception,
            // because the waiting coroutines would otherwise keep yielding.
            m_IsInitialized = true;
        });
    }
    while (!m_IsInitialized) co_await engine::NextFrame{};
}

}  // namespace dirudu
