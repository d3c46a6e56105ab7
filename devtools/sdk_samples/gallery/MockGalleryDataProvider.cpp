/*
 * Checks both names before touching the disk, then creates the folder and writes the bytes in one
 * go, keeping no state between calls.
 */
#include "devtools/sdk_samples/gallery/MockGalleryDataProvider.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/app/Application.h"
#include "foundation/text/StringUtility.h"

namespace dirudu::samples {

namespace {

// Both kinds of separator are refused on every platform, and so is an embedded null character, at
// which a C-style path would end early. Only the exact names "." and ".." are barred, so a name
// like ".a" passes.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

void MockGalleryDataProvider::InsertImage(const std::vector<std::uint8_t>& data, const std::string& displayName,
                                          const std::string& folderName) const {
    // The names come from callers; they must not lead the file out of the shots folder.
    if (!IsPlainName(folderName)) throw std::invalid_argument("not a plain folder name: \"" + folderName + "\"");
    if (!IsPlainName(displayName)) throw std::invalid_argument("not a plain file name: \"" + displayName + "\"");
    const std::string folder = StringUtility::Format("{0}/ZelvoShots/{1}", engine::Application::persistentDataPath(), folderName);
    // Creates missing parents and accepts a folder that already exists, so later images need no
    // check.
    std::filesystem::create_directories(folder);
    const std::string file = StringUtility::Format("{0}/{1}", folder, displayName);
    std::ofstream out;
    // Set before open, so that a failed open, write or closing flush throws instead of passing
    // unnoticed.
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out.open(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    out.close();
}

void MockGalleryDataProvider::InsertVideo(const std::string&, const std::string&, const std::string&) const {}

}  // namespace dirudu::samples
