/*
 * Parses language tags into Locale values and holds the phone's current list of them behind a
 * mutex. The constructor starts from a single default locale, then tries the configuration file,
 * and hands the tags it finds to SetLocales, the same path later changes take. FromLanguageTag
 * does the checking and the letter casing, so a stored locale has one spelling and ToLanguageTag
 * can simply join the parts.
 */
#include "phone/app/LocaleSettings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "phone/PhoneLog.h"
#include "phone/app/FileUtil.h"
#include "intake/JsonDepth.h"

namespace phone {

namespace {

constexpr const char* kDefaultTag = "en-US";

// ASCII only, whatever the C library's locale.
bool IsLetters(std::string_view text) {
  // An empty text passes here and in IsDigits, so callers check the length as well.
  return std::all_of(text.begin(), text.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}
bool IsDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Cased(std::string_view text, bool upper) {
  std::string out(text);
  for (char& c : out) {
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The result has at least one part, so parts[0] exists even for an empty tag; "en-" gives "en" and
// "". The views point into the tag's characters and must not outlive them.
std::vector<std::string_view> Subtags(std::string_view tag) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dash = tag.find('-', start);
    parts.push_back(tag.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start));
    if (dash == std::string_view::npos) return parts;
    start = dash + 1;
  }
}

}  // namespace

// Reads the subtags from left to right, with next moving on only when a part is accepted.
// "ZH-hans-cn" becomes "zh", "Hans" and "CN".
std::optional<Locale> Locale::FromLanguageTag(std::string_view tag) {
  const std::vector<std::string_view> parts = Subtags(tag);
  std::size_t next = 0;
  Locale locale;
  const std::string_view language = parts[next++];
  if (language.size() < 2 || language.size() > 8 || !IsLetters(language)) return std::nullopt;
  locale.language = Cased(language, false);
  // A script is told from a region by its length: in "zh-CN" the second part has two letters, so
  // it falls through to the region check.
  if (next < parts.size() && parts[next].size() == 4 && IsLetters(parts[next])) {
    locale.script = Cased(parts[next].substr(0, 1), true) + Cased(parts[next].substr(1), false);
    ++next;
  }
  if (next < parts.size()) {
    const std::string_view region = parts[next];
    const bool letters = region.size() == 2 && IsLetters(region);
    const bool digits = region.size() == 3 && IsDigits(region);
    if (!letters && !digits) return std::nullopt;
    locale.country = Cased(region, true);
    ++next;
  }
  // Parts left over refuse the whole tag: "en-GB-x" stops with next at 2 of 3 parts.
  if (next != parts.size()) return std::nullopt;
  return locale;
}

std::string Locale::ToLanguageTag() const {
  std::string tag = language;
  if (!script.empty()) tag += "-" + script;
  if (!country.empty()) tag += "-" + country;
  return tag;
}

LocaleSettings::LocaleSettings(const std::filesystem::path& configurationFile, PhoneLog& log)
    : m_Locales{*Locale::FromLanguageTag(kDefaultTag)} {
  const std::optional<std::string> text = ReadFile(configurationFile);
  if (!text) return;
  // Reports why the file was turned down; the default set in the initializer list stays in place
  // because nothing has been assigned yet.
  const auto fail = [&](const std::string& why) {
    log.W("Configuration", "the locales of " + configurationFile.string() + " do not read (" + why + "); using " +
                               kDefaultTag);
  };
  const nlohmann::json configuration = intake::TryParseJson(*text);
  if (configuration.is_discarded() || !configuration.is_object()) {
    fail("not a JSON object");
    return;
  }
  const auto locales = configuration.find("locales");
  if (locales == configuration.end() || !locales->is_array()) {
    fail("no \"locales\" list");
    return;
  }
  std::vector<std::string> tags;
  for (const auto& tag : *locales) {
    if (!tag.is_string()) {
      fail("a locale that is not a text");
      return;
    }
    tags.push_back(tag.get<std::string>());
  }
  // An empty "locales" list passes and leaves the phone with no locale, not with the default.
  if (!SetLocales(tags)) fail("a locale that is not a language tag");
}

std::vector<Locale> LocaleSettings::Locales() const {
  std::lock_guard lock(m_Mutex);
  return m_Locales;
}

bool LocaleSettings::SetLocales(const std::vector<std::string>& languageTags) {
  // The new list is built aside and swapped in under the lock, so a bad tag in the middle leaves
  // the old list whole and readers never see half a change.
  std::vector<Locale> locales;
  for (const std::string& tag : languageTags) {
    std::optional<Locale> locale = Locale::FromLanguageTag(tag);
    if (!locale) return false;
    locales.push_back(std::move(*locale));
  }
  std::lock_guard lock(m_Mutex);
  m_Locales = std::move(locales);
  return true;
}

}  // namespace phone
