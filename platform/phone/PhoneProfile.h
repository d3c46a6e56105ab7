#pragma once
// A phone model the simulated phone can be: a JSON file of data/phone/profiles/ ("<name>.json") whose
// members, all optional, change the default phone's options:
//   "systemFeatures": ["com.lge.multiscreen"]      what PackageManager.hasSystemFeature answers true for
//   "display": [1080, 2460]                         the main display's size in pixels
//   "engineDrawnScreen": true                        the app draws the phone's screen itself
//   "companionSettings": {"CarrierName": "VD"}      companion rows set at each start
//   "glasses": "Plover"                              the glasses model (data/glasses) it is paired with
//   "appConfiguration": {"enableDebugView": true}   keys of the app's external configuration file
//                                                   (ZVResource/Config.json of its persistent folder)
//                                                   that the phone carries, set at each start
#include <filesystem>
#include <string>

namespace phone {

struct PhoneOptions;

// Applies the profile file to the options; false with the reason (nothing changed) for a file that is
// missing, damaged or holds a member of the wrong kind.
// The profile's app configuration, when given, is handed over as a JSON object's text (empty without
// one): it is a file of the app's, which the app lays down.
bool ApplyProfile(const std::filesystem::path& file, PhoneOptions& options, std::string& error,
                  std::string* appConfiguration = nullptr);

}  // namespace phone
