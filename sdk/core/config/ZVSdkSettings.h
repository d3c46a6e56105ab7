#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dirudu {

// Settings of the SDK itself, apart from the application's: read once at start-up from a JSON
// file ({"trackingImageArchivePassword": "<guid>"}). The archive password of the image tracking
// databases must be the one they were packed with; it is never logged. Any thread.
class ZVSdkSettings {
public:
    // False (logged, without the value) for a missing or malformed file or a password that is not
    // in the GUID form; the password is then empty.
    static bool Load(const std::filesystem::path& file);
    static std::string TrackingImageArchivePassword();
    // For fixtures: "" forgets it.
    static void SetTrackingImageArchivePassword(std::string password);

    // Five groups of 8, 4, 4, 4 and 12 lower-case hexadecimal digits joined by hyphens.
    static bool IsGuidForm(std::string_view text);
};

}  // namespace dirudu
