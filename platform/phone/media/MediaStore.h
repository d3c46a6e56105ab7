#pragma once
// The phone's media store: the "media" provider's images and video tables over the phone's own copy of
// the gallery. On first start the phone copies the embedded gallery (data/phone/gallery) into its data
// folder and from then on scans only that copy, so nothing written or deleted later touches the seed.
// Each folder of the copy is one bucket (album); positions.json at its root gives photos their places.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace phone {

class Phone;

inline constexpr const char* kMediaAuthority = "media";
inline constexpr const char* kImagesUri = "content://media/external/images/media";
inline constexpr const char* kVideosUri = "content://media/external/video/media";

// One row of the images or video table.
struct MediaRecord {
  bool video = false;
  std::int64_t id = 0;
  std::string data;  // the file's absolute path
  std::string displayName;
  std::int64_t bucketId = 0;
  std::string bucketDisplayName;
  int width = 0;
  int height = 0;
  std::int64_t dateAdded = 0;     // seconds since 1970
  std::int64_t dateModified = 0;  // seconds since 1970
  std::int64_t durationMs = 0;    // videos
  std::string album;              // videos
  std::optional<double> latitude;
  std::optional<double> longitude;

  std::string Uri() const { return std::string(video ? kVideosUri : kImagesUri) + "/" + std::to_string(id); }
};

// The phone's gallery copy: <data folder>/gallery.
std::filesystem::path GalleryFolder(const Phone& phone);

// Every image (or video) row, oldest row first.
std::vector<MediaRecord> ListMedia(Phone& phone, bool videos);
// The row a content URI names exactly ("content://media/external/images/media/<id>" or the video
// form), or nullopt.
std::optional<MediaRecord> FindMedia(Phone& phone, const std::string& uri);

// Files a picture or video (already in place) as a row of its folder's bucket and tells the observers of
// its table; nullopt for a file that is neither, or that the store lists already (the row is then found
// by FindMediaByPath).
std::optional<MediaRecord> AddMediaFile(Phone& phone, const std::filesystem::path& file);
std::optional<MediaRecord> FindMediaByPath(Phone& phone, const std::filesystem::path& file);

bool IsImageFile(const std::filesystem::path& file);
bool IsVideoFile(const std::filesystem::path& file);

}  // namespace phone
