/*
 * Fills the list of report reasons at registration and sends a copy of it as the body of the one
 * notification that opens the panel.
 */
#include "apps/share/report/ReportPanelProxy.h"

#include "apps/share/report/RiskControl.h"

namespace dirudu {

ReportPanelProxy::ReportPanelProxy() : mvc::Proxy(NAME) {}

void ReportPanelProxy::OnRegister() { InitData(); }

void ReportPanelProxy::InitData() {
    // The order pairs by index with ReportPanelUGUIView::kReasonNames: the second key labels the
    // toggle that is sent as "sexy".
    m_ReportPanelData.options = {"share_report_illegal", "share_report_pornography", "share_report_underbred", "share_report_gambling",
                                 "share_report_bloody",  "share_report_attacks",     "share_report_teenage",   "share_report_other"};
}

void ReportPanelProxy::Init() { SendNotification(RiskControl::Topic::REPORTPANEL_INIT); }

void ReportPanelProxy::SendNotification(const std::string& notificationName, std::any, const std::string& type) {
    if (notificationName != RiskControl::Topic::REPORTPANEL_INIT) return;
    mvc::Proxy::SendNotification(notificationName, m_ReportPanelData, type);
}

}  // namespace dirudu
