/*
 * Reads a JSON profile, checks its members one by one and carries each into a working copy of the
 * phone's options. The copy replaces the caller's options after the last check has passed, so a
 * refusal part way leaves them as they were. A member that is absent keeps its current value, and
 * one with an unknown name is ignored.
 */
#include "phone/PhoneProfile.h"

#include <map>
#include <set>

#include "intake/JsonDepth.h"
#include "intake/RegularFile.h"
#include "phone/Phone.h"

namespace phone {

bool ApplyProfile(const std::filesystem::path& file, PhoneOptions& options, std::string& error,
                  std::string* appConfiguration) {
  const intake::FileText read = intake::ReadRegularFile(file);
  if (!read) {
    error = "the phone profile " + file.string() + " cannot be read: " + read.error;
    return false;
  }
  const nlohmann::json profile = intake::TryParseJson(read.text);
  if (!profile.is_object()) {
    error = "the phone profile " + file.string() + " is not a JSON object";
    return false;
  }
  // Sets the error text and returns false, so that each check can refuse and leave the function in
  // one statement.
  const auto refuse = [&](const char* member, const char* kind) {
    error = "the phone profile " + file.string() + ": \"" + member + "\" must be " + kind;
    return false;
  };
  PhoneOptions changed = options;
  if (const auto it = profile.find("systemFeatures"); it != profile.end()) {
    if (!it->is_array()) return refuse("systemFeatures", "an array of names");
    std::set<std::string> features;
    for (const nlohmann::json& feature : *it) {
      if (!feature.is_string()) return refuse("systemFeatures", "an array of names");
      features.insert(feature.get<std::string>());
    }
    // The profile's list replaces the earlier features, it does not add to them: an empty array
    // leaves the phone with none.
    changed.systemFeatures = std::move(features);
  }
  if (const auto it = profile.find("display"); it != profile.end()) {
    const auto side = [](const nlohmann::json& value) {
      // The range is checked in 64 bits because the later get<int>() narrows without a check:
      // 4294967297 would become 1 there, but is refused here.
      return value.is_number_integer() && value.get<std::int64_t>() >= 1 && value.get<std::int64_t>() <= 16384;
    };
    if (!it->is_array() || it->size() != 2 || !side((*it)[0]) || !side((*it)[1]))
      return refuse("display", "[width, height] in pixels from 1 to 16384");
    changed.displayWidth = (*it)[0].get<int>();
    changed.displayHeight = (*it)[1].get<int>();
  }
  if (const auto it = profile.find("engineDrawnScreen"); it != profile.end()) {
    if (!it->is_boolean()) return refuse("engineDrawnScreen", "true or false");
    changed.engineDrawnScreen = it->get<bool>();
  }
  if (const auto it = profile.find("glasses"); it != profile.end()) {
    // A plain model name: it becomes a file name of the glasses' folder.
    const bool plain = it->is_string() && !it->get<std::string>().empty() &&
                       it->get<std::string>().find_first_of("/\\") == std::string::npos &&
                       it->get<std::string>() != "." && it->get<std::string>() != "..";
    if (!plain) return refuse("glasses", "the plain name of a glasses model");
    changed.glasses = it->get<std::string>();
  }
  if (const auto it = profile.find("companionSettings"); it != profile.end()) {
    if (!it->is_object()) return refuse("companionSettings", "an object of texts");
    std::map<std::string, std::string> rows;
    for (const auto& [name, value] : it->items()) {
      if (!value.is_string()) return refuse("companionSettings", "an object of texts");
      rows[name] = value.get<std::string>();
    }
    changed.companionSettings = std::move(rows);
  }
  // Stays empty when the profile has no such member, and is still handed over below, so a text
  // left in the caller's string from before is cleared.
  std::string configuration;
  if (const auto it = profile.find("appConfiguration"); it != profile.end()) {
    if (!it->is_object()) return refuse("appConfiguration", "an object of configuration keys");
    configuration = it->dump();
  }
  options = std::move(changed);
  if (appConfiguration) *appConfiguration = std::move(configuration);
  return true;
}

}  // namespace phone
