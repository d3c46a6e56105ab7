#pragma once
// The companion application's settings provider: table "settings" (_id, name, value) at
// "content://{authority}/settings", created on first run from the seed JSON of the default phone.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "phone/content/SqliteProvider.h"

namespace phone {

class Phone;

class CompanionSettings {
 public:
  // Reads the seed (companion_settings.json: {"authority": ..., "rows": [{"name", "value"}]}) and opens
  // or creates the database in the data folder. A field of the seed that does not read takes its default
  // (one warning line names them all); a seed that is not an object gives the defaults with an error
  // line. The authority names the database file, so one that is not a plain name is refused.
  CompanionSettings(Phone& phone, const std::filesystem::path& seedFile);

  const std::string& Authority() const { return m_Authority; }
  std::string TableUri() const { return "content://" + m_Authority + "/settings"; }
  std::shared_ptr<SqliteProvider> Provider() const { return m_Provider; }

  std::optional<std::string> Get(const std::string& name) const;
  // As the companion application changes a row: update or insert it, then notify the row's URI.
  void Set(const std::string& name, const std::string& value);

 private:
  std::string m_Authority;
  std::shared_ptr<SqliteProvider> m_Provider;
};

}  // namespace phone
