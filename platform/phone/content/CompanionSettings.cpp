/*
 * Sets up a SQLite settings table behind a content provider and reads and changes its values by
 * name. The constructor takes the authority and first rows from a seed file, opens the database
 * named after that authority, fills the table only when it is empty, and registers the provider
 * last. From then on the database is what counts: Get queries it directly, while Set goes through
 * the provider's Update and Insert.
 */
#include "phone/content/CompanionSettings.h"

#include <cctype>
#include <cstring>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "intake/JsonDepth.h"
#include "phone/Phone.h"
#include "phone/app/FileUtil.h"
#include "phone/content/ContentService.h"

namespace phone {

namespace {

constexpr const char* kTag = "SettingsProvider";
constexpr const char* kDefaultAuthority = "ai.zelvo.dirudu.universal";
constexpr const char* kDatabaseSuffix = ".settings.db";
// The longest file name the usual file systems take, in bytes.
constexpr std::size_t kMaxFileName = 255;

// The seed as a typed record; what does not read takes its default.
struct CompanionSeed {
  std::string authority = kDefaultAuthority;
  std::vector<std::pair<std::string, std::string>> rows;
};

// The authority names the database file, so it must stay one plain file name.
bool IsPlainAuthority(const std::string& authority) {
  // Together with the character check, this keeps the database in its folder: "a.b-c_1" passes,
  // while an empty name, ".a", "a..b" and "a/b" are refused.
  if (authority.empty() || authority.front() == '.' || authority.find("..") != std::string::npos) return false;
  // The unsigned type is needed, because std::isalnum is undefined for negative char values.
  for (unsigned char c : authority)
    if (!std::isalnum(c) && c != '.' && c != '-' && c != '_') return false;
  return true;
}

CompanionSeed ReadSeed(const std::filesystem::path& seedFile, PhoneLog& log) {
  CompanionSeed seed;
  auto text = ReadFile(seedFile);
  if (!text) {
    log.W(kTag, "no seed at " + seedFile.string());
    return seed;
  }
  const nlohmann::json document = intake::TryParseJson(*text);
  if (!document.is_object()) {
    log.E(kTag, "bad seed " + seedFile.string() + ": not a JSON object; the defaults are used");
    return seed;
  }
  // Every field that does not read is named in one warning line.
  std::vector<std::string> faults;
  const auto authority = document.find("authority");
  // The type is tested first, as get throws on a value that is not a string. The length test
  // further on counts the 12 characters of the suffix, which leaves 243 for the authority.
  if (authority == document.end() || !authority->is_string())
    faults.push_back("\"authority\" is not a string");
  else if (!IsPlainAuthority(authority->get<std::string>()))
    faults.push_back("\"authority\" is not a plain name");
  else if (authority->get<std::string>().size() + std::strlen(kDatabaseSuffix) > kMaxFileName)
    faults.push_back("\"authority\" is too long for a file name");
  else
    seed.authority = authority->get<std::string>();

  const auto rows = document.find("rows");
  if (rows == document.end() || !rows->is_array()) {
    faults.push_back("\"rows\" is not a list");
  } else {
    for (std::size_t i = 0; i < rows->size(); ++i) {
      const nlohmann::json& row = (*rows)[i];
      const std::string at = "rows[" + std::to_string(i) + "]";
      if (!row.is_object() || !row.contains("name") || !row["name"].is_string() ||
          row["name"].get<std::string>().empty()) {
        faults.push_back(at + " has no \"name\" and is skipped");
        continue;
      }
      std::string value;
      // Unlike a row without a name, one with an unreadable value is kept, with an empty value.
      if (row.contains("value") && row["value"].is_string()) value = row["value"].get<std::string>();
      else faults.push_back(at + " \"value\" is not a string");
      seed.rows.emplace_back(row["name"].get<std::string>(), std::move(value));
    }
  }
  if (!faults.empty()) {
    std::string line = "seed " + seedFile.string() + ":";
    for (std::size_t i = 0; i < faults.size(); ++i) line += (i == 0 ? " " : "; ") + faults[i];
    log.W(kTag, line + " (defaults used)");
  }
  return seed;
}

}  // namespace

CompanionSettings::CompanionSettings(Phone& phone, const std::filesystem::path& seedFile) {
  CompanionSeed seed = ReadSeed(seedFile, phone.Log());
  m_Authority = seed.authority;
  // The change callback holds the phone by reference, so the phone must outlive the provider.
  m_Provider = std::make_shared<SqliteProvider>(
      m_Authority, phone.DataFolder() / "databases" / (m_Authority + kDatabaseSuffix),
      [&phone](const std::string& uri) { phone.Content().NotifyChange(uri); }, &phone.Log());
  m_Provider->AddTable({"settings"}, "settings",
                       "CREATE TABLE IF NOT EXISTS settings (_id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "name TEXT UNIQUE NOT NULL, value TEXT)");

  CursorData count = m_Provider->Db().Query("SELECT COUNT(*) FROM settings");
  // A query that returns no row at all counts as not empty, so the seed is not written over a
  // table whose state is unknown.
  bool empty = !count.rows.empty() && std::get<std::int64_t>(count.rows[0][0]) == 0;
  if (empty && !seed.rows.empty()) {
    // One transaction keeps the seed whole: a table left half filled would no longer be empty at
    // the next start, and the other rows would never be added.
    m_Provider->Db().InTransaction([&] {
      // Names are unique in the table, so when the seed repeats a name, its last row wins.
      for (const auto& [name, value] : seed.rows)
        m_Provider->Db().Run("INSERT OR REPLACE INTO settings (name, value) VALUES (?, ?)", {name, value});
    });
  }
  // Registered only now, so those who reach the provider through the content service find the
  // table created and seeded.
  phone.Content().AddProvider(m_Authority, m_Provider);
}

std::optional<std::string> CompanionSettings::Get(const std::string& name) const {
  CursorData data = m_Provider->Db().Query("SELECT value FROM settings WHERE name = ?", {name});
  if (data.rows.empty()) return std::nullopt;
  if (auto* s = std::get_if<std::string>(&data.rows[0][0])) return *s;
  // The row exists but holds no text, such as NULL; the empty string tells this apart from a
  // missing row, which gives nullopt.
  return std::string();
}

void CompanionSettings::Set(const std::string& name, const std::string& value) {
  ParsedUri uri = ParsedUri::Parse(TableUri());
  ValueMapObject::Map values{{"value", JavaValue(value)}};
  std::string selection = "name = ?";
  // Zero updated rows means the name is not there yet, so it is inserted. The name is bound as an
  // argument, so quotes in it cannot change the selection.
  if (m_Provider->Update(uri, values, &selection, {name}) == 0)
    m_Provider->Insert(uri, {{"name", JavaValue(name)}, {"value", JavaValue(value)}});
}

}  // namespace phone
