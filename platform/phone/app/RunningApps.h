#pragma once
// The phone applications the application manager and the activity start. A start runs a simulated app on
// a display (display 0 is the phone's own screen): it becomes the display's foreground app and shows its
// label and the string extras it was started with. Every start is kept as a launch record for the control
// API. The phone has no app of its own besides the home application, so nothing else runs.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace phone {

class Phone;

using LaunchExtras = std::vector<std::pair<std::string, std::optional<std::string>>>;

struct LaunchRecord {
  // Empty for an intent that names no package (a view intent resolved by its data).
  std::string packageName;
  int display = 0;
  std::string action;
  std::string data;
  // String extras as the app receives them; a null value stays null.
  LaunchExtras extras;
  // The activity class of an explicit intent, and the intent's flags.
  std::string component;
  std::int32_t flags = 0;
};

class RunningApps {
 public:
  explicit RunningApps(Phone& phone);

  // Starts the package on the display (or brings it back there) with the record's extras. Throws
  // ActivityNotFoundException for a package that is not installed or has no launcher entry (the
  // companion application always has one), and
  // IllegalArgumentException for a display the phone does not have.
  void Start(LaunchRecord launch);
  // Records an intent start that runs no simulated app (a view intent).
  void RecordStart(LaunchRecord launch);
  // Moves a running app to the front of its display; false when it does not run.
  bool BringToForeground(const std::string& packageName);
  // Stops the package when it runs in the background (not in front of its display); false otherwise.
  bool KillBackground(const std::string& packageName);
  // Stops the package wherever it runs (it was removed).
  void Stop(const std::string& packageName);

  std::vector<LaunchRecord> Launches() const;
  std::vector<std::string> Running() const;
  // The app in front of the display, with the record of its last start.
  std::optional<LaunchRecord> Foreground(int display) const;
  // What the display shows: the foreground app's label, then one "key = value" line per extra ("null" for
  // a null value); empty when nothing runs there.
  std::vector<std::string> Screen(int display) const;

  // How the next uninstall confirmations are answered (confirmed by default).
  void SetUninstallAnswer(bool confirm);
  bool UninstallAnswer() const;

 private:
  struct App {
    LaunchRecord launch;
    std::uint64_t order = 0;  // larger is further in front
  };

  Phone& m_Phone;
  mutable std::mutex m_Mutex;
  std::vector<LaunchRecord> m_Launches;
  std::map<std::string, App> m_Running;
  std::uint64_t m_NextOrder = 1;
  bool m_ConfirmUninstall = true;
};

}  // namespace phone
