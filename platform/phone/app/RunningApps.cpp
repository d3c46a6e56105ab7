/*
 * Simulates which apps run on the phone and which one is in front, without running any real code.
 * A start is checked against the package registry, then logged and entered in a map with a rising
 * order number. Bringing an app forward gives it a new number, and the front app, the background
 * check and the screen's text are all worked out by comparing those numbers. One mutex guards the
 * log, the map, the counter and the uninstall answer.
 */
#include "phone/app/RunningApps.h"

#include "phone/JavaException.h"
#include "phone/Phone.h"
#include "phone/app/PackageRegistry.h"

namespace phone {

RunningApps::RunningApps(Phone& phone) : m_Phone(phone) {}

void RunningApps::Start(LaunchRecord launch) {
  auto record = m_Phone.Packages().Find(launch.packageName);
  const bool companion = launch.packageName == m_Phone.Options().companionPackageName;
  // The companion passes without a registry entry; another package needs both an entry and a
  // launcher.
  if (!companion && (!record || !record->launcher))
    throw JavaException("android.content.ActivityNotFoundException",
                        "Unable to find explicit activity class for package " + launch.packageName);
  if (launch.display != 0)
    throw JavaException::IllegalArgument("Display " + std::to_string(launch.display) + " does not exist");
  {
    std::lock_guard lock(m_Mutex);
    m_Launches.push_back(launch);
    // The key is copied first: an assignment evaluates its right side before its left, so
    // launch.packageName would already be moved from when used as the key.
    const std::string name = launch.packageName;
    m_Running[name] = App{std::move(launch), m_NextOrder++};
  }
}

void RunningApps::RecordStart(LaunchRecord launch) {
  std::lock_guard lock(m_Mutex);
  m_Launches.push_back(std::move(launch));
}

bool RunningApps::BringToForeground(const std::string& packageName) {
  std::lock_guard lock(m_Mutex);
  auto it = m_Running.find(packageName);
  if (it == m_Running.end()) return false;
  it->second.order = m_NextOrder++;
  return true;
}

bool RunningApps::KillBackground(const std::string& packageName) {
  std::lock_guard lock(m_Mutex);
  auto it = m_Running.find(packageName);
  if (it == m_Running.end()) return false;
  // In the background means that another app on the same display has a higher order. With A at 1
  // and B at 2, killing A succeeds and killing B returns false.
  for (const auto& [name, app] : m_Running)
    if (name != packageName && app.launch.display == it->second.launch.display && app.order > it->second.order) {
      m_Running.erase(it);
      return true;
    }
  return false;  // in front of its display: not a background process
}

void RunningApps::Stop(const std::string& packageName) {
  std::lock_guard lock(m_Mutex);
  m_Running.erase(packageName);
}

std::vector<LaunchRecord> RunningApps::Launches() const {
  std::lock_guard lock(m_Mutex);
  return m_Launches;
}

std::vector<std::string> RunningApps::Running() const {
  std::lock_guard lock(m_Mutex);
  std::vector<std::string> names;
  // Names come in the map's alphabetical order, not front to back.
  for (const auto& [name, app] : m_Running) names.push_back(name);
  return names;
}

std::optional<LaunchRecord> RunningApps::Foreground(int display) const {
  std::lock_guard lock(m_Mutex);
  const App* front = nullptr;
  for (const auto& [name, app] : m_Running)
    if (app.launch.display == display && (front == nullptr || app.order > front->order)) front = &app;
  if (front == nullptr) return std::nullopt;
  return front->launch;
}

std::vector<std::string> RunningApps::Screen(int display) const {
  // Foreground takes the mutex itself and returns a copy. The mutex is not recursive, so it must
  // not be held here.
  auto front = Foreground(display);
  if (!front) return {};
  auto record = m_Phone.Packages().Find(front->packageName);
  // Without a registry entry, as the companion may be, the package name stands in for the label.
  std::vector<std::string> lines{record ? record->label : front->packageName};
  for (const auto& [key, value] : front->extras) lines.push_back(key + " = " + value.value_or("null"));
  return lines;
}

void RunningApps::SetUninstallAnswer(bool confirm) {
  std::lock_guard lock(m_Mutex);
  m_ConfirmUninstall = confirm;
}

bool RunningApps::UninstallAnswer() const {
  std::lock_guard lock(m_Mutex);
  return m_ConfirmUninstall;
}

}  // namespace phone
