/*
 * Keeps the list of installed packages in memory, loaded from JSON and written back to the data
 * folder after each install or removal. Install and Remove change the list, append to the change
 * history and save under one lock, then log and call the listeners once the lock is released.
 * ChangedSince answers from that history, which lives in memory and is not saved. Records from the
 * files and from FromJson go through the same Read, so they get the same defaults and limits.
 */
#include "phone/app/PackageRegistry.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "intake/JsonDepth.h"
#include "intake/Utf8.h"
#include "phone/PhoneLog.h"
#include "phone/app/FileUtil.h"
#include "phone/display/SimulatedApp.h"

namespace phone {

namespace {

using nlohmann::json;

// As Android's package manager does with the labels it shows: a longer one is cut.
constexpr std::size_t kMaxLabelCharacters = 1000;

std::string Bounded(const std::string& label) { return std::string(intake::FirstCharacters(label, kMaxLabelCharacters)); }

// Turns one JSON object into a record, filling in defaults for absent fields. A missing
// packageName or a field of the wrong type throws, and the callers catch it. The order matters:
// label falls back to packageName, flags to system, and lastUpdateTime to firstInstallTime, so
// those must be read first.
PackageRecord Read(const json& j) {
  PackageRecord r;
  r.packageName = j.at("packageName").get<std::string>();
  r.label = Bounded(j.value("label", r.packageName));
  r.category = j.value("category", "");
  r.icon = j.value("icon", "");
  r.versionName = j.value("versionName", "1.0");
  r.versionCode = j.value("versionCode", 1);
  r.system = j.value("system", false);
  // For a system package without flags this gives 1 + 4 + 8388608 = 8388613. Flags given in the
  // record are taken as they are, even where they disagree with system.
  r.flags = j.value("flags", kFlagHasCode | kFlagInstalled | (r.system ? kFlagSystem : 0));
  r.privateFlags = j.value("privateFlags", 0);
  r.firstInstallTime = j.value("firstInstallTime", std::int64_t(0));
  r.lastUpdateTime = j.value("lastUpdateTime", r.firstInstallTime);
  r.launcher = j.value("launcher", true);
  r.useZvSDK = j.value("useZvSDK", false);
  // A kind the phone does not know runs as a list, as packages without one do.
  r.kind = j.value("kind", "list");
  if (!SimulatedApp::IsKnownKind(r.kind)) r.kind = "list";
  r.supportedDevices = j.value("supportedDevices", std::vector<std::string>{});
  r.labels = j.value("labels", std::map<std::string, std::string>{});
  for (auto& [language, label] : r.labels) label = Bounded(label);
  r.resources = j.value("resources", std::map<std::string, std::vector<std::string>>{});
  if (r.packageName.empty()) throw std::invalid_argument("empty packageName");
  return r;
}

// The keys must match those Read looks up; a field left out here would fall back to its default
// after the next start.
json Write(const PackageRecord& r) {
  return json{{"packageName", r.packageName},
              {"label", r.label},
              {"category", r.category},
              {"icon", r.icon},
              {"versionName", r.versionName},
              {"versionCode", r.versionCode},
              {"system", r.system},
              {"flags", r.flags},
              {"privateFlags", r.privateFlags},
              {"firstInstallTime", r.firstInstallTime},
              {"lastUpdateTime", r.lastUpdateTime},
              {"launcher", r.launcher},
              {"useZvSDK", r.useZvSDK},
              {"kind", r.kind},
              {"supportedDevices", r.supportedDevices},
              {"labels", r.labels},
              {"resources", r.resources}};
}

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A missing file gives an empty list without a log line. The inner catch costs one bad entry, the
// outer one covers a document that does not parse or has no "packages".
std::vector<PackageRecord> ReadList(const std::filesystem::path& file, PhoneLog& log) {
  std::vector<PackageRecord> list;
  auto text = ReadFile(file);
  if (!text) return list;
  try {
    json doc = intake::ParseJson(*text);
    for (const auto& entry : doc.at("packages")) {
      try {
        list.push_back(Read(entry));
      } catch (const std::exception& e) {
        log.W("PackageManager", "skipping a package of " + file.string() + ": " + e.what());
      }
    }
  } catch (const std::exception& e) {
    log.E("PackageManager", "cannot read " + file.string() + ": " + e.what());
  }
  return list;
}

}  // namespace

// The choice rests on whether the state file exists, not on what it holds: a saved list with no
// packages stays empty and does not bring the embedded packages back.
PackageRegistry::PackageRegistry(const std::filesystem::path& assetsFolder, const std::filesystem::path& dataFolder,
                                 PhoneLog& log)
    : m_Assets(assetsFolder), m_StateFile(dataFolder / "packages.json"), m_Log(log) {
  // The data folder's list, once written, replaces the embedded one: it holds installs and removals.
  m_Packages = std::filesystem::exists(m_StateFile) ? ReadList(m_StateFile, log)
                                                    : ReadList(assetsFolder / "packages.json", log);
}

std::optional<PackageRecord> PackageRegistry::Find(const std::string& packageName) const {
  std::lock_guard lock(m_Mutex);
  for (const auto& p : m_Packages)
    if (p.packageName == packageName) return p;
  return std::nullopt;
}

std::vector<PackageRecord> PackageRegistry::All() const {
  std::lock_guard lock(m_Mutex);
  return m_Packages;
}

std::filesystem::path PackageRegistry::IconPath(const PackageRecord& record) const {
  if (record.icon.empty()) return {};
  std::filesystem::path icon(record.icon);
  return icon.is_absolute() ? icon : m_Assets / icon;
}

// The type index counts the map's keys in sorted order. With "drawable" and "raw" as the types,
// the second "raw" name has type 2 and entry 1, so its id is 0x7f020001. Adding a type that sorts
// earlier shifts the ids of those after it.
std::int32_t PackageRegistry::ResourceId(const PackageRecord& record, const std::string& type, const std::string& name) {
  std::int32_t typeIndex = 1;
  for (const auto& [t, names] : record.resources) {
    if (t == type) {
      for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return 0x7f000000 | (typeIndex << 16) | static_cast<std::int32_t>(i);
      return 0;
    }
    ++typeIndex;
  }
  return 0;
}

// Goes back from id to name by computing the id of each raw name and comparing. An id of 0 matches
// nothing, since the names tried are in the record and their ids carry the 0x7f prefix.
std::filesystem::path PackageRegistry::RawResourcePath(const PackageRecord& record, std::int32_t id) const {
  auto raw = record.resources.find("raw");
  if (raw == record.resources.end()) return {};
  for (const std::string& name : raw->second)
    if (ResourceId(record, "raw", name) == id) return m_Assets / "res" / record.packageName / "raw" / (name + ".wav");
  return {};
}

void PackageRegistry::Install(const PackageRecord& record) {
  std::string action = "android.intent.action.PACKAGE_ADDED";
  {
    std::lock_guard lock(m_Mutex);
    PackageRecord installed = record;
    // The times in the record passed in are overwritten: both become now, and an earlier record of
    // the package then gives back its first-install time.
    installed.lastUpdateTime = NowMs();
    installed.firstInstallTime = installed.lastUpdateTime;
    auto it = std::find_if(m_Packages.begin(), m_Packages.end(),
                           [&](const PackageRecord& p) { return p.packageName == record.packageName; });
    if (it != m_Packages.end()) {
      installed.firstInstallTime = it->firstInstallTime;
      action = "android.intent.action.PACKAGE_REPLACED";
      // The old record must be read before this erase, which ends the iterator. The new one goes
      // to the end of the list, so a reinstall changes the package's place in All.
      m_Packages.erase(it);
    }
    m_Packages.push_back(std::move(installed));
    // Numbers run 1, 2, 3 because the history only grows; its size is therefore also the current
    // sequence number. Dropping old entries would break both.
    m_Changes.emplace_back(static_cast<std::int32_t>(m_Changes.size()) + 1, record.packageName);
    Save();
  }
  m_Log.I("PackageManager", "installed " + record.packageName);
  // Called outside the block above because Notify takes the same mutex, which is not recursive.
  Notify(action, record.packageName);
}

bool PackageRegistry::Remove(const std::string& packageName) {
  {
    std::lock_guard lock(m_Mutex);
    // An unknown package returns early, with no change counted, nothing saved and no listener
    // called.
    auto removed = std::erase_if(m_Packages, [&](const PackageRecord& p) { return p.packageName == packageName; });
    if (removed == 0) return false;
    m_Changes.emplace_back(static_cast<std::int32_t>(m_Changes.size()) + 1, packageName);
    Save();
  }
  m_Log.I("PackageManager", "removed " + packageName);
  Notify("android.intent.action.PACKAGE_REMOVED", packageName);
  return true;
}

// Listeners run on the calling thread from a copy of the list, without the lock, so they may call
// Find or even AddListener. One added during the round is first called for the next change.
void PackageRegistry::Notify(const std::string& action, const std::string& packageName) {
  std::vector<Listener> listeners;
  {
    std::lock_guard lock(m_Mutex);
    listeners = m_Listeners;
  }
  for (auto& l : listeners) l(action, packageName);
}

std::int32_t PackageRegistry::SequenceNumber() const {
  std::lock_guard lock(m_Mutex);
  return static_cast<std::int32_t>(m_Changes.size());
}

// After changes to a, b and a again, ChangedSince(0) gives b, a with sequence number 3, and
// ChangedSince(3) gives nothing.
std::optional<PackageChanges> PackageRegistry::ChangedSince(std::int32_t sequenceNumber) const {
  std::lock_guard lock(m_Mutex);
  PackageChanges changes;
  changes.sequenceNumber = static_cast<std::int32_t>(m_Changes.size());
  for (const auto& [sequence, name] : m_Changes) {
    if (sequence <= sequenceNumber) continue;
    // Taking the earlier mention out before appending keeps a name single and moves it to the
    // place of its latest change.
    std::erase(changes.packageNames, name);
    changes.packageNames.push_back(name);
  }
  if (changes.packageNames.empty()) return std::nullopt;
  return changes;
}

void PackageRegistry::AddListener(Listener listener) {
  std::lock_guard lock(m_Mutex);
  m_Listeners.push_back(std::move(listener));
}

// Writes the whole list, not a difference. A failed write is logged and the change stays in
// memory, so it is lost at the next start unless a later save succeeds.
void PackageRegistry::Save() const {
  json list = json::array();
  for (const auto& p : m_Packages) list.push_back(Write(p));
  std::string error;
  if (!WriteFileAtomically(m_StateFile, json{{"packages", list}}.dump(2), error))
    m_Log.E("PackageManager", "cannot save " + m_StateFile.string() + ": " + error);
}

// Installs nothing; it just parses. The error text is set only when the result is empty.
std::optional<PackageRecord> PackageRegistry::FromJson(const std::string& text, std::string& error) {
  try {
    return Read(intake::ParseJson(text));
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace phone
