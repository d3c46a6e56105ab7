/*
 * Forwards each of the wheel's requests unchanged: the tracking mode goes to the status bar's home
 * object, the two window actions to the widget manager's instance, and the three interaction
 * queries to static calls of the persistence proxy.
 */
#include "home/shell/wheel/ShellWheelHome.h"

#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "home/shell/WidgetManager.h"

namespace dirudu {

void ShellWheelHome::ChangeSlamMode(int mode, bool showTip) { m_Home.ChangeSlamMode(mode, showTip); }

void ShellWheelHome::CollectAllWidgets(bool immediate) { WidgetManager::Instance().CollectAllWidgets(immediate); }

void ShellWheelHome::CloseAllWidgets() { WidgetManager::Instance().CloseAllWidgets(); }

bool ShellWheelHome::IsAnythingDragged() { return PersistenceDataProxy::IsAnythingDragged(); }

bool ShellWheelHome::IsPressingIcon() { return PersistenceDataProxy::IsPressingIcon(); }

bool ShellWheelHome::IsEditorMode() { return PersistenceDataProxy::IsEditorMode(); }

}  // namespace dirudu
