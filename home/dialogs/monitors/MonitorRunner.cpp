/*
 * Drives the analytics monitors through their life: added at start, ticked on a repeating call,
 * told of the quit and then removed when the component is destroyed.
 */
#include "home/dialogs/monitors/MonitorRunner.h"

#include "home/dialogs/monitors/ControllerLogEventMonitor.h"
#include "home/dialogs/monitors/GlassesBrightnessLogEventMonitor.h"
#include "home/dialogs/monitors/GlassesTemperatureLogEventMonitor.h"

namespace dirudu {

void MonitorRunner::Start() {
    AddMonitor(std::make_shared<ControllerLogEventMonitor>());
    AddMonitor(std::make_shared<GlassesTemperatureLogEventMonitor>());
    AddMonitor(std::make_shared<GlassesBrightnessLogEventMonitor>());
    // The repeating call holds a reference to the runner and tests it before each tick.
    engine::Ref<MonitorRunner> self(this);
    InvokeRepeating("OnUpdate", [self] {
        if (self) self->OnUpdate();
    }, 1.0f, 1.0f);
}

void MonitorRunner::OnDestroy() { OnAppQuit(); }

void MonitorRunner::AddMonitor(std::shared_ptr<BaseLogEventMonitor> monitor) {
    if (!monitor) return;
    m_Monitors.push_back(monitor);
    // The monitor is already in the list when OnAdd runs.
    monitor->OnAdd();
}

void MonitorRunner::RemoveAllMonitors() {
    // A copy: a monitor's removal may reach the runner.
    const auto monitors = m_Monitors;
    for (const auto& monitor : monitors) monitor->OnRemove();
    m_Monitors.clear();
}

void MonitorRunner::OnUpdate() {
    // Iterates over a copy, so a monitor that adds or removes others during its tick cannot
    // invalidate the loop.
    const auto monitors = m_Monitors;
    for (const auto& monitor : monitors) monitor->Update(1.0f);
}

void MonitorRunner::OnAppQuit() {
    const auto monitors = m_Monitors;
    for (const auto& monitor : monitors) monitor->OnAppQuit();
    // Empties the list, so a quit followed by OnDestroy notifies the monitors once.
    RemoveAllMonitors();
}

}  // namespace dirudu
