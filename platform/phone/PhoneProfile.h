#pragma once
// A phone model the simulated phone can be: a JSON file of data/phone/profiles/ ("<name>.json") whose
// members, all optional, change the default phone's options:
//   "systemFeatures": ["com.lge.multiscreen"]      what PackageManager.hasSystemFeature answers true for
//   "display": [1080, 2460]                         the main display's size in pixels
//   "engineDrawnScreen": true                        the app draws the phone's screen itself
//   "companionSettings": {"CarrierName": "VD"}      companion rows set at each start
//   "glasses": "Plover"                              the glasses model (data/glasses) it is paired with
#include <filesystem>
#include <string>

namespace phone {

struct PhoneOptions;

// Applies the profile file to the options; false with the reason (nothing changed) for a file that is
// missing, damaged or holds a member of the wrong kind.
bool ApplyProfile(const std::filesystem::path& file, PhoneOptions& options, std::string& error);

}  // namespace phone
