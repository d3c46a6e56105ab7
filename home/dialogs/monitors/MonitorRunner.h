#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "home/dialogs/monitors/BaseLogEventMonitor.h"

namespace dirudu {

// Owns the analytics monitors and ticks each with one second every second, the first after 1 s.
class MonitorRunner : public engine::Behaviour {
public:
    void AddMonitor(std::shared_ptr<BaseLogEventMonitor> monitor);
    void RemoveAllMonitors();
    void OnUpdate();
    void OnAppQuit();

    const std::vector<std::shared_ptr<BaseLogEventMonitor>>& monitors() const { return m_Monitors; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<BaseLogEventMonitor>> m_Monitors;
};

}  // namespace dirudu
