#pragma once

#include "engine/routine/Routine.h"
#include "framework/analytics/DataAnalysisSystem.h"

#include <memory>

namespace dirudu {

// Holds the one analytics back end. Callers check System() for nothing before sending.
class DataAnalysisManager {
public:
    static DataAnalysisSystem* System();
    static bool isInitialized();
    // Once: creates the back end, asks whether it is available (which initializes it) and ends
    // in the frame after that answer.
    static engine::Routine Initialize();
    // The Android back end, the only one the application makes.
    static std::unique_ptr<DataAnalysisSystem> Create();

    // Drops the back end (the next Initialize starts over).
    static void Reset();
    // Puts a ready back end in place of the one Initialize makes (another back end, or a test's).
    static void Install(std::unique_ptr<DataAnalysisSystem> system);
};

}  // namespace dirudu
