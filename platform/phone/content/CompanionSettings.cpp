#include "phone/content/CompanionSettings.h"

#include <nlohmann/json.hpp>

#include "phone/Phone.h"
#include "phone/app/FileUtil.h"
#include "phone/content/ContentService.h"

namespace phone {

CompanionSettings::CompanionSettings(Phone& phone, const std::filesystem::path& seedFile) {
  nlohmann::json seed = nlohmann::json::object();
  if (auto text = ReadFile(seedFile)) {
    try {
      seed = nlohmann::json::parse(*text);
    } catch (const std::exception& e) {
      phone.Log().E("SettingsProvider", "bad seed " + seedFile.string() + ": " + e.what());
    }
  } else {
    phone.Log().W("SettingsProvider", "no seed at " + seedFile.string());
  }
  m_Authority = seed.value("authority", std::string("ai.zelvo.dirudu.universal"));
  m_Provider = std::make_shared<SqliteProvider>(
      m_Authority, phone.DataFolder() / "databases" / (m_Authority + ".settings.db"),
      [&phone](const std::string& uri) { phone.Content().NotifyChange(uri); });
  m_Provider->AddTable({"settings"}, "settings",
                       "CREATE TABLE IF NOT EXISTS settings (_id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "name TEXT UNIQUE NOT NULL, value TEXT)");

  CursorData count = m_Provider->Db().Query("SELECT COUNT(*) FROM settings");
  bool empty = !count.rows.empty() && std::get<std::int64_t>(count.rows[0][0]) == 0;
  if (empty && seed.contains("rows") && seed["rows"].is_array()) {
    m_Provider->Db().InTransaction([&] {
      for (const auto& row : seed["rows"]) {
        if (!row.is_object() || !row.contains("name") || !row["name"].is_string()) continue;
        std::string value = row.contains("value") && row["value"].is_string() ? row["value"].get<std::string>()
                                                                               : std::string();
        m_Provider->Db().Run("INSERT OR REPLACE INTO settings (name, value) VALUES (?, ?)",
                             {row["name"].get<std::string>(), value});
      }
    });
  }
  phone.Content().AddProvider(m_Authority, m_Provider);
}

std::optional<std::string> CompanionSettings::Get(const std::string& name) const {
  CursorData data = m_Provider->Db().Query("SELECT value FROM settings WHERE name = ?", {name});
  if (data.rows.empty()) return std::nullopt;
  if (auto* s = std::get_if<std::string>(&data.rows[0][0])) return *s;
  return std::string();
}

void CompanionSettings::Set(const std::string& name, const std::string& value) {
  ParsedUri uri = ParsedUri::Parse(TableUri());
  ValueMapObject::Map values{{"value", JavaValue(value)}};
  std::string selection = "name = ?";
  if (m_Provider->Update(uri, values, &selection, {name}) == 0)
    m_Provider->Insert(uri, {{"name", JavaValue(name)}, {"value", JavaValue(value)}});
}

}  // namespace phone
