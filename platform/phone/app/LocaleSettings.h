#pragma once
// The phone's locale list, most preferred first, as the activity's resource configuration reports it.
// It starts from the embedded phone's configuration.json ({"locales":["en-US"]}) and changes through
// the control API.
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace phone {

class PhoneLog;

struct Locale {
  std::string language;  // lower case, "en"
  std::string script;    // title case, "Hans"; may be empty
  std::string country;   // upper case, "GB" or a UN M.49 number "419"; may be empty

  // A language tag of a language, an optional script and an optional region ("en-GB", "zh-Hans-CN"),
  // in any letter case; nothing for anything else.
  static std::optional<Locale> FromLanguageTag(std::string_view tag);
  std::string ToLanguageTag() const;
};

class LocaleSettings {
 public:
  // The list of the file; one "en-US" when the file is missing, and when it does not read (logged).
  LocaleSettings(const std::filesystem::path& configurationFile, PhoneLog& log);

  std::vector<Locale> Locales() const;
  // Replaces the list (an empty one is allowed); false, with nothing changed, when a tag does not read.
  bool SetLocales(const std::vector<std::string>& languageTags);

 private:
  mutable std::mutex m_Mutex;
  std::vector<Locale> m_Locales;
};

}  // namespace phone
