/*
 * Loads an image database from a JSON asset and the raw archive beside it, then serves its entries
 * by index. Load checks size, shape, GUID and archive name in turn and builds the object only
 * after the last check, so a refused asset leaves no half-filled database. Count and the index
 * operator share one lock, and entries leave as copies, so no caller holds a reference into the
 * guarded list.
 */
#include "sdk/core/trackables/ZVTrackingImageDatabase.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "sdk/core/ZVDebugger.h"
#include "sdk/core/config/ZVSdkSettings.h"
#include "sdk/core/tools/ZVTools.h"
#include "intake/JsonDepth.h"

namespace dirudu {

namespace {

// The shifts give 1,048,576 bytes (1 MiB) for the asset and 268,435,456 bytes (256 MiB) for the
// archive.
constexpr std::uintmax_t kMaxAssetBytes = 1 << 20;
constexpr std::uintmax_t kMaxArchiveBytes = 256u << 20;

bool ReadFile(const std::filesystem::path& file, std::uintmax_t limit, std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return false;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // Checked before reading, so an oversized file is never brought into memory; a file of exactly
    // the limit passes.
    if (error || size > limit) return false;
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Catches a short read or a file whose length changed after it was measured.
    return bytes.size() == size;
}

}  // namespace

// Stores what it is given; the checks are made in Load.
ZVTrackingImageDatabase::ZVTrackingImageDatabase(std::string guid, std::vector<ZVTrackingImageDatabaseEntry> images,
                                                 std::vector<std::uint8_t> rawData)
    : GUID(std::move(guid)), m_Images(std::move(images)), m_RawData(std::move(rawData)) {}

std::shared_ptr<ZVTrackingImageDatabase> ZVTrackingImageDatabase::Load(const std::filesystem::path& file) {
    const auto refuse = [&](const std::string& why) {
        ZVDebugger::Error("[TrackingImageDatabase] " + file.string() + ": " + why);
        return std::shared_ptr<ZVTrackingImageDatabase>();
    };
    std::vector<std::uint8_t> text;
    // Also the message for an asset that is over the limit or cannot be read in full.
    if (!ReadFile(file, kMaxAssetBytes, text)) return refuse("no such asset");
    const nlohmann::json asset = intake::TryParseJson(intake::AsText(text.data(), text.size()));
    if (!asset.is_object() || !asset.contains("GUID") || !asset.at("GUID").is_string() || !asset.contains("images") ||
        !asset.at("images").is_array() || !asset.contains("rawData") || !asset.at("rawData").is_string())
        return refuse("not an image database");
    const std::string guid = asset.at("GUID").get<std::string>();
    // The GUID becomes a folder name in TrackingImageDataPath, so its form is settled before it is
    // stored.
    if (!ZVSdkSettings::IsGuidForm(guid)) return refuse("its GUID is not in the GUID form");
    std::vector<ZVTrackingImageDatabaseEntry> images;
    for (const nlohmann::json& image : asset.at("images")) {
        // One nameless image refuses the whole asset; skipping it would shift later indices, so
        // the third image would move from 2 to 1. Absent sizes read as 0, absent quality and
        // texture as empty.
        if (!image.is_object() || !image.contains("Name") || !image.at("Name").is_string()) return refuse("an image has no name");
        ZVTrackingImageDatabaseEntry entry(image.at("Name").get<std::string>(), image.value("Width", 0.0f),
                                           image.value("Height", 0.0f));
        entry.Quality = image.value("Quality", std::string());
        entry.TextureGUID = image.value("TextureGUID", std::string());
        images.push_back(std::move(entry));
    }
    // The archive is named beside the asset, never by a path of its own.
    const std::string rawName = asset.at("rawData").get<std::string>();
    // "images.bin" is accepted, while "data/images.bin" and ".." are refused. Both slash kinds are
    // tested on every platform.
    if (rawName.empty() || rawName == "." || rawName == ".." || rawName.find_first_of("/\\") != std::string::npos)
        return refuse("its raw data is not a file beside it");
    std::vector<std::uint8_t> rawData;
    if (!ReadFile(file.parent_path() / rawName, kMaxArchiveBytes, rawData)) return refuse("its raw data cannot be read");
    return std::make_shared<ZVTrackingImageDatabase>(guid, std::move(images), std::move(rawData));
}

std::string ZVTrackingImageDatabase::TrackingImageDataPath() const {
    // The GUID is appended directly, so the base path must bring its own separator.
    return ZVTools::GetTrackingImageDataGenPath() + GUID + "/";
}

std::string ZVTrackingImageDatabase::TrackingImageDataOutPutPath() const { return ZVTools::GetTrackingImageDataGenPath(); }

int ZVTrackingImageDatabase::Count() const {
    std::lock_guard lock(m_Lock);
    return static_cast<int>(m_Images.size());
}

ZVTrackingImageDatabaseEntry ZVTrackingImageDatabase::operator[](int index) const {
    std::lock_guard lock(m_Lock);
    // With three images, 0 to 2 are accepted and -1 or 3 throws. The sign is tested before the
    // cast to an unsigned type.
    if (index < 0 || static_cast<std::size_t>(index) >= m_Images.size())
        throw std::out_of_range("index is outside the database's images");
    return m_Images[static_cast<std::size_t>(index)];
}

}  // namespace dirudu
