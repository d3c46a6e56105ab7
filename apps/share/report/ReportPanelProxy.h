#pragma once

#include <any>
#include <string>
#include <vector>

#include "mvc/Proxy.h"

namespace dirudu {

// The reasons a shared page can be reported for: their localisation keys in display order.
struct ReportPanelData {
    std::vector<std::string> options;
};

// Holds the report reasons and opens the report panel. Main thread.
class ReportPanelProxy : public mvc::Proxy {
public:
    static constexpr const char* NAME = "RiskControlReportProxy";

    ReportPanelProxy();
    void OnRegister() override;
    // Opens the panel: "REPORTPANEL_INIT" with the reasons.
    void Init();
    // Passes on only "REPORTPANEL_INIT", always with the proxy's own data.
    void SendNotification(const std::string& notificationName, std::any body = {}, const std::string& type = {}) override;

    const ReportPanelData& Data() const { return m_ReportPanelData; }

private:
    void InitData();

    ReportPanelData m_ReportPanelData;
};

}  // namespace dirudu
