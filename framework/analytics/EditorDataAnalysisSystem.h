#pragma once

#include "framework/analytics/DataAnalysisSystem.h"

namespace dirudu {

// The back end for running off the phone: available at once, sends nothing.
class EditorDataAnalysisSystem : public DataAnalysisSystem {
public:
    bool IsAvailable() override { return true; }
    void IsAvailable(std::function<void(bool)> callback) override {
        m_IsAvailable = true;
        if (callback) callback(true);
    }
};

}  // namespace dirudu
