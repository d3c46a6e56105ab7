/*
 * Reports the input keyboard's showing and hiding to analytics as the start and end of one timed
 * event, through two subscriptions that the destructor removes.
 */
#include "home/dialogs/monitors/KeyboardMonitor.h"

#include "framework/analytics/DataAnalysisManager.h"
#include "framework/settings/SystemSettings.h"

namespace dirudu {

void KeyboardMonitor::Init() {
    // Zero means not subscribed, so a repeated Init adds no second handler and no event is
    // reported twice.
    if (m_ShowToken == 0) {
        m_ShowToken = SystemSettings::OnInputKeyboardShowEvent().Subscribe([] {
            if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogStartEvent(EVENT_OPEN);
        });
    }
    if (m_HideToken == 0) {
        m_HideToken = SystemSettings::OnInputKeyboardHideEvent().Subscribe([] {
            // The opening event's name goes along so that the end can be matched with its start.
            if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEndEvent(EVENT_CLOSE, EVENT_OPEN);
        });
    }
}

KeyboardMonitor::~KeyboardMonitor() {
    if (m_ShowToken != 0) SystemSettings::OnInputKeyboardShowEvent().Unsubscribe(m_ShowToken);
    if (m_HideToken != 0) SystemSettings::OnInputKeyboardHideEvent().Unsubscribe(m_HideToken);
}

}  // namespace dirudu
