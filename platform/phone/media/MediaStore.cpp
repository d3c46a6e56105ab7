/*
 * Keeps a gallery folder and two SQLite tables, one for pictures and one for videos, and answers
 * lookups on them as MediaRecord values. At start the seed gallery is copied if needed, its
 * folders are scanned into the tables, and only then is the provider registered with the phone's
 * content service. Later calls fetch that provider through Store, and reads go from Select through
 * a query to Records, which relies on the column order. Scanning and adding a single file share
 * AddRow, so both file a row under the same rules. Deleting through the provider also removes the
 * files behind the rows.
 */
#include "phone/media/MediaStore.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>

#include <nlohmann/json.hpp>

#include "intake/AsciiCase.h"
#include "phone/JavaException.h"
#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/content/ContentService.h"
#include "phone/content/SqliteProvider.h"
#include "phone/media/VideoFrames.h"
#include "intake/JsonDepth.h"
#include "intake/RegularFile.h"

namespace phone {

// Returns width first and height second, the order in which AddRow unpacks the pair.
std::pair<int, int> ImageSize(const std::filesystem::path& file);

namespace {

// Records reads these columns by position, 0 for _id up to 10 for longitude. Select appends
// duration and album as 11 and 12, so a column added or moved here means new indexes there.
constexpr const char* kColumns =
    "_id, _data, _display_name, bucket_id, bucket_display_name, width, height, date_added, date_modified, "
    "latitude, longitude";

// The media store's tables; a provider that also opens the file of a row.
class MediaStoreProvider : public SqliteProvider {
 public:
  MediaStoreProvider(std::string authority, const std::filesystem::path& file, Notify notify, PhoneLog* log,
                     std::filesystem::path gallery)
      : SqliteProvider(std::move(authority), file, std::move(notify), log), m_Gallery(std::move(gallery)), m_Log(log) {}

  // As Android's media provider: deleting a row deletes its file too, here only a file of the phone's own
  // gallery copy, never one outside it.
  int Delete(const ParsedUri& uri, const std::string* selection, const std::vector<std::string>& selectionArgs) override {
    Target target = Resolve(uri);
    std::vector<SqlValue> args(selectionArgs.begin(), selectionArgs.end());
    // The paths must be read before the rows go, because afterwards nothing tells which files
    // belonged to them. The same selection and arguments serve both statements, so both match the
    // same rows.
    CursorData rows = Db().Query("SELECT _data FROM " + SqliteDb::QuoteIdentifier(target.table->name) + Where(target, selection), args);
    const int deleted = SqliteProvider::Delete(uri, selection, selectionArgs);
    // Both sides are normalised so that ".." cannot disguise a place: with the gallery at
    // /d/gallery, "/d/gallery/../x.jpg" becomes /d/x.jpg and is kept.
    const std::filesystem::path gallery = m_Gallery.lexically_normal();
    for (const auto& row : rows.rows) {
      const auto* data = std::get_if<std::string>(&row[0]);
      if (!data) continue;
      const std::filesystem::path file = std::filesystem::path(*data).lexically_normal();
      // Paths are compared by component, not by character. For /d/gallery, the file
      // /d/gallery/Camera/a.jpg uses up the whole gallery path and leaves Camera/a.jpg, so it is
      // inside; /d/gallery2/a.jpg differs at the second name. Nothing left over means the path is
      // the gallery folder itself, which is kept too.
      const auto [end, rest] = std::mismatch(gallery.begin(), gallery.end(), file.begin(), file.end());
      if (end != gallery.end() || rest == file.end()) {
        if (m_Log) m_Log->W("MediaProvider", "kept " + *data + ": outside the gallery");
        continue;
      }
      std::error_code ec;
      // The error code overload does not throw, so one file that cannot be removed leaves the loop
      // running for the others. A file already gone sets no error and is passed over silently.
      std::filesystem::remove(file, ec);
      if (ec && m_Log) m_Log->W("MediaProvider", "cannot delete " + *data + ": " + ec.message());
    }
    // Counts rows, not files: a row whose file was kept or could not be removed is still included.
    return deleted;
  }
  std::filesystem::path OpenFile(const ParsedUri& uri) override {
    Target target = Resolve(uri);
    // Only a URI that names a single row can be opened; one for a whole table carries no id.
    if (!target.id) throw JavaException("java.io.FileNotFoundException", "No file for " + uri.text);
    CursorData data = Db().Query("SELECT _data FROM " + target.table->name + " WHERE _id = ?", {*target.id});
    if (data.rows.empty() || !std::holds_alternative<std::string>(data.rows[0][0]))
      throw JavaException("java.io.FileNotFoundException", "No entry for content " + uri.text);
    return std::get<std::string>(data.rows[0][0]);
  }

 private:
  // The folder that bounds which files Delete may remove.
  std::filesystem::path m_Gallery;
  // Not owned and may be null, so it is tested before each use.
  PhoneLog* m_Log;
};

std::shared_ptr<SqliteProvider> Store(Phone& phone) {
  // The cast gives null when the provider found is of another type, so callers test the result
  // before they use it.
  return std::dynamic_pointer_cast<SqliteProvider>(phone.Content().Find(kMediaAuthority));
}

std::int64_t BucketId(const std::filesystem::path& folder) {
  // The mask keeps the low 31 bits, so the id is never negative and fits a signed 32-bit integer.
  // The hash is taken over the path's text, so files share a bucket only if their folder is
  // spelled the same way.
  return static_cast<std::int64_t>(std::hash<std::string>{}(folder.string()) & 0x7fffffff);
}

std::int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Cameras name their files after the moment of the shot ("IMG_20260101_090000.jpg"): that moment, UTC.
std::optional<std::int64_t> TimeFromName(const std::string& stem) {
  // Slides a window of 15 characters, 8 digits, an underscore and 6 digits, along the name, so any
  // prefix or suffix is allowed. For "IMG_20260101_090000" it matches at 4. Adding 15 on the left,
  // instead of subtracting it from the size, keeps a shorter name from wrapping the unsigned
  // arithmetic.
  for (std::size_t at = 0; at + 15 <= stem.size(); ++at) {
    bool digits = stem[at + 8] == '_';
    for (std::size_t i = 0; i < 15 && digits; ++i)
      if (i != 8 && !std::isdigit(static_cast<unsigned char>(stem[at + i]))) digits = false;
    if (!digits) continue;
    std::tm tm{};
    // tm counts years from 1900 and months from 0, so 2026 is stored as 126 and "01" as 0.
    tm.tm_year = std::stoi(stem.substr(at, 4)) - 1900;
    tm.tm_mon = std::stoi(stem.substr(at + 4, 2)) - 1;
    tm.tm_mday = std::stoi(stem.substr(at + 6, 2));
    tm.tm_hour = std::stoi(stem.substr(at + 9, 2));
    tm.tm_min = std::stoi(stem.substr(at + 11, 2));
    tm.tm_sec = std::stoi(stem.substr(at + 13, 2));
    // Digits that cannot be a date, such as month 13, do not end the search; a later window may
    // still match.
    if (tm.tm_mon < 0 || tm.tm_mon > 11 || tm.tm_mday < 1 || tm.tm_mday > 31) continue;
    // timegm reads the fields as UTC whatever the machine's time zone: 20260101_090000 gives
    // 1767258000.
    return static_cast<std::int64_t>(timegm(&tm));
  }
  return std::nullopt;
}

std::int64_t Integer(const SqlValue& value) {
  // SQLite may hand back a value of another type than the column declares, so a real is accepted
  // and cut towards zero, and whatever is not a number counts as 0.
  if (auto* i = std::get_if<std::int64_t>(&value)) return *i;
  if (auto* d = std::get_if<double>(&value)) return static_cast<std::int64_t>(*d);
  return 0;
}

std::optional<double> Real(const SqlValue& value) {
  if (auto* d = std::get_if<double>(&value)) return *d;
  if (auto* i = std::get_if<std::int64_t>(&value)) return static_cast<double>(*i);
  // An absent value stays apart from 0, which is a valid latitude or longitude.
  return std::nullopt;
}

std::string Text(const SqlValue& value) {
  if (auto* s = std::get_if<std::string>(&value)) return *s;
  return {};
}

// Expects rows made by Select with the same video flag; with a picture query, columns 11 and 12
// would not exist.
std::vector<MediaRecord> Records(const CursorData& data, bool video) {
  std::vector<MediaRecord> records;
  for (const auto& row : data.rows) {
    MediaRecord record;
    record.video = video;
    record.id = Integer(row[0]);
    record.data = Text(row[1]);
    record.displayName = Text(row[2]);
    record.bucketId = Integer(row[3]);
    record.bucketDisplayName = Text(row[4]);
    record.width = static_cast<int>(Integer(row[5]));
    record.height = static_cast<int>(Integer(row[6]));
    record.dateAdded = Integer(row[7]);
    record.dateModified = Integer(row[8]);
    record.latitude = Real(row[9]);
    record.longitude = Real(row[10]);
    if (video) {
      record.durationMs = Integer(row[11]);
      record.album = Text(row[12]);
    }
    records.push_back(std::move(record));
  }
  return records;
}

std::string Select(bool video) {
  // Ends right after the table name, so callers append a clause that begins with a space.
  return std::string("SELECT ") + kColumns + (video ? ", duration, album FROM videos" : " FROM images");
}

// The places of the seed's photos: positions.json at the gallery's root, keyed by "<album>/<file>".
std::map<std::string, std::pair<double, double>> ReadPositions(Phone& phone, const std::filesystem::path& gallery) {
  std::map<std::string, std::pair<double, double>> positions;
  const intake::FileText read = intake::ReadRegularFile(gallery / "positions.json");
  // A file that cannot be read yields an empty map without a warning, and photos are then filed
  // without places.
  if (!read) return positions;
  nlohmann::json json = intake::TryParseJson(read.text);
  if (!json.is_object()) {
    phone.Log().W("MediaScanner", "positions.json is not a JSON object; photos get no places");
    return positions;
  }
  for (const auto& [name, place] : json.items()) {
    // The contains tests stand before the lookups, so these ask only for keys that exist. A bad
    // entry is skipped and the remaining ones still load.
    if (!place.is_object() || !place.contains("latitude") || !place.contains("longitude") ||
        !place["latitude"].is_number() || !place["longitude"].is_number()) {
      phone.Log().W("MediaScanner", "positions.json: no latitude and longitude for " + name);
      continue;
    }
    // Whole numbers pass the test as well: a latitude of 48 is stored as 48.0.
    positions[name] = {place["latitude"].get<double>(), place["longitude"].get<double>()};
  }
  return positions;
}

// Files one file as a row and tells no observers; that is left to the caller. False means the path
// is already listed or the video could not be probed.
bool AddRow(SqliteProvider& provider, const std::filesystem::path& file, std::optional<std::pair<double, double>> place) {
  std::error_code ec;
  const std::string absolute = std::filesystem::absolute(file).string();
  const bool video = IsVideoFile(file);
  const char* table = video ? "videos" : "images";
  // _data is UNIQUE, so a second insert of the same path would violate the constraint. This check
  // is also what lets every start rescan the whole gallery and add only what is new.
  if (!provider.Db().Query(std::string("SELECT _id FROM ") + table + " WHERE _data = ?", {absolute}).rows.empty())
    return false;
  int width = 0, height = 0;
  std::int64_t duration = 0;
  if (video) {
    auto probe = ProbeVideo(file);
    // No row is written, so a video in the gallery's folders is tried again at the next start.
    if (!probe) return false;
    width = probe->width;
    height = probe->height;
    duration = probe->durationMs;
  } else {
    std::tie(width, height) = ImageSize(file);
  }
  // The file clock and the system clock differ by a fixed offset.
  const auto written = std::filesystem::last_write_time(file, ec);
  // Takes the file's age on the file clock and applies it to the system clock: a file written 60
  // seconds ago gets the current system time less 60.
  const std::int64_t modified = std::chrono::duration_cast<std::chrono::seconds>(
                                    (written - std::filesystem::file_time_type::clock::now() +
                                     std::chrono::system_clock::now())
                                        .time_since_epoch())
                                    .count();
  const std::optional<std::int64_t> taken = TimeFromName(file.stem().string());
  // A time in the name wins for all three dates. Without one, the row counts as added now, while
  // the other two dates use the file's last write.
  const std::int64_t added = taken.value_or(NowSeconds());
  const std::string extension = intake::ToLowerAscii(file.extension().string());
  const std::string mime = video ? "video/mp4" : (extension == ".png" ? "image/png" : "image/jpeg");
  const std::filesystem::path folder = file.parent_path();
  SqlValue latitude, longitude;
  if (place) {
    latitude = place->first;
    longitude = place->second;
  }
  // The order must match the column list of the INSERT below: 14 values for both tables, then
  // duration and album for videos. datetaken is in milliseconds, hence the factor 1000, while the
  // two dates before it are in seconds.
  std::vector<SqlValue> args{absolute,
                             static_cast<std::int64_t>(std::filesystem::file_size(file, ec)),
                             file.filename().string(),
                             mime,
                             file.stem().string(),
                             added,
                             taken.value_or(modified),
                             taken.value_or(modified) * 1000,
                             static_cast<std::int64_t>(width),
                             static_cast<std::int64_t>(height),
                             BucketId(folder),
                             folder.filename().string(),
                             latitude,
                             longitude};
  std::string sql = std::string("INSERT INTO ") + table +
                    " (_data, _size, _display_name, mime_type, title, date_added, date_modified, datetaken, width, "
                    "height, bucket_id, bucket_display_name, latitude, longitude";
  if (video) {
    sql += ", duration, album) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    args.push_back(duration);
    args.push_back(folder.filename().string());
  } else {
    sql += ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
  }
  provider.Db().Run(sql, args);
  return true;
}

// The embedded gallery, copied once: a copy interrupted half-way is discarded and made again.
void CopySeedGallery(Phone& phone) {
  const std::filesystem::path target = GalleryFolder(phone);
  std::error_code ec;
  // The folder's existence alone marks the copy as done, so files deleted from it later do not
  // come back at the next start.
  if (std::filesystem::exists(target, ec)) return;
  const std::filesystem::path seed = phone.Options().assetsFolder / "gallery";
  const std::filesystem::path partial = target.string() + ".part";
  std::filesystem::remove_all(partial, ec);
  // Made even when there is no seed, so that the rename below has a folder to move and the phone
  // starts with an empty gallery.
  std::filesystem::create_directories(partial, ec);
  if (std::filesystem::is_directory(seed, ec)) {
    std::filesystem::copy(seed, partial, std::filesystem::copy_options::recursive, ec);
    if (ec) phone.Log().W("MediaScanner", "cannot copy the gallery " + seed.string() + ": " + ec.message());
  }
  // Comes last so that an interruption earlier leaves only the ".part" folder, which the next
  // start removes. Both names lie in the same parent folder, so this is a move and not a second
  // copy.
  std::filesystem::rename(partial, target, ec);
  if (ec) phone.Log().E("MediaScanner", "cannot keep the gallery copy " + target.string() + ": " + ec.message());
}

}  // namespace

bool IsImageFile(const std::filesystem::path& file) {
  const std::string ext = intake::ToLowerAscii(file.extension().string());
  std::error_code ec;
  // The file must exist on disk: a folder named "a.jpg" or a missing file is no image. The
  // extension is lowered first, so ".JPG" counts.
  return std::filesystem::is_regular_file(file, ec) && (ext == ".jpg" || ext == ".jpeg" || ext == ".png");
}

// Its answer also picks the table, videos or images, in AddRow and FindMediaByPath.
bool IsVideoFile(const std::filesystem::path& file) {
  const std::string ext = intake::ToLowerAscii(file.extension().string());
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec) && (ext == ".mp4" || ext == ".3gp" || ext == ".mkv");
}

std::filesystem::path GalleryFolder(const Phone& phone) { return phone.DataFolder() / "gallery"; }

void StartMediaStore(Phone& phone) {
  // The provider keeps a reference to the phone, through the callback, and a pointer to its log,
  // so the phone must outlive it.
  auto provider = std::make_shared<MediaStoreProvider>(
      kMediaAuthority, phone.DataFolder() / "databases" / "external.db",
      [&phone](const std::string& uri) { phone.Content().NotifyChange(uri); }, &phone.Log(), GalleryFolder(phone));
  // The parenthesis stays open for each table to add its own columns and close it. AUTOINCREMENT
  // never hands out the id of a deleted row again, so an old URI cannot come to name another file.
  const std::string common =
      "(_id INTEGER PRIMARY KEY AUTOINCREMENT, _data TEXT UNIQUE, _size INTEGER, _display_name TEXT, mime_type TEXT, "
      "title TEXT, date_added INTEGER, date_modified INTEGER, datetaken INTEGER, width INTEGER, height INTEGER, "
      "bucket_id INTEGER, bucket_display_name TEXT, latitude REAL, longitude REAL, description TEXT, "
      "isprivate INTEGER DEFAULT 0, mini_thumb_magic INTEGER, is_drm INTEGER DEFAULT 0";
  // The segments are those of kImagesUri after the authority, and the videos table below follows
  // kVideosUri in the same way.
  provider->AddTable({"external", "images", "media"}, "images",
                     "CREATE TABLE IF NOT EXISTS images " + common +
                         ", orientation INTEGER DEFAULT 0, picasa_id TEXT)");
  provider->AddTable({"external", "video", "media"}, "videos",
                     "CREATE TABLE IF NOT EXISTS videos " + common +
                         ", duration INTEGER, album TEXT, artist TEXT, resolution TEXT)");

  // The media scanner: every picture and video of the gallery copy's folders that the tables lack.
  CopySeedGallery(phone);
  const std::filesystem::path gallery = GalleryFolder(phone);
  const auto positions = ReadPositions(phone, gallery);
  std::error_code ec;
  std::vector<std::filesystem::path> folders;
  // Only folders directly under the gallery are scanned, without their subfolders; files at the
  // root, such as positions.json, are passed over.
  for (const auto& entry : std::filesystem::directory_iterator(gallery, ec))
    if (entry.is_directory(ec)) folders.push_back(entry.path());
  // A directory iterator promises no order. Sorting folders, and then the files in each, makes the
  // ids of a first scan follow the names.
  std::sort(folders.begin(), folders.end());
  for (const auto& folder : folders) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
      if (IsImageFile(entry.path()) || IsVideoFile(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      // The key is folder and file name, as in "Camera/a.jpg". A place takes effect only when the
      // row is first inserted, since AddRow leaves listed files as they are.
      auto place = positions.find(folder.filename().string() + "/" + file.filename().string());
      AddRow(*provider, file, place == positions.end() ? std::nullopt : std::optional(place->second));
    }
  }
  // Registered after the scan, so that those who look the provider up find the tables filled.
  phone.Content().AddProvider(kMediaAuthority, provider);
}

std::vector<MediaRecord> ListMedia(Phone& phone, bool videos) {
  auto provider = Store(phone);
  if (!provider) return {};
  // Ids only grow, so ordering by _id gives the order of insertion.
  return Records(provider->Db().Query(Select(videos) + " ORDER BY _id"), videos);
}

std::optional<MediaRecord> FindMedia(Phone& phone, const std::string& uri) {
  for (bool video : {false, true}) {
    const std::string prefix = std::string(video ? kVideosUri : kImagesUri) + "/";
    if (!uri.starts_with(prefix)) continue;
    const std::string id = uri.substr(prefix.size());
    // The rest of the URI must be digits only, so "7/x", "-1" and an empty id find nothing. At
    // most 18 digits stay below the 64-bit limit of about 9.2e18, so stoll cannot go out of range.
    if (id.empty() || id.size() > 18 || !std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c); }))
      return std::nullopt;
    auto provider = Store(phone);
    if (!provider) return std::nullopt;
    auto records = Records(provider->Db().Query(Select(video) + " WHERE _id = ?", {std::stoll(id)}), video);
    if (records.empty()) return std::nullopt;
    return records.front();
  }
  return std::nullopt;
}

std::optional<MediaRecord> FindMediaByPath(Phone& phone, const std::filesystem::path& file) {
  auto provider = Store(phone);
  if (!provider) return std::nullopt;
  const bool video = IsVideoFile(file);
  auto records =
      Records(provider->Db().Query(Select(video) + " WHERE _data = ?", {std::filesystem::absolute(file).string()}), video);
  if (records.empty()) return std::nullopt;
  return records.front();
}

std::optional<MediaRecord> AddMediaFile(Phone& phone, const std::filesystem::path& file) {
  auto provider = Store(phone);
  if (!provider || (!IsImageFile(file) && !IsVideoFile(file))) return std::nullopt;
  // Rows added this way get no place, as positions.json is read only at start.
  if (!AddRow(*provider, file, std::nullopt)) return std::nullopt;
  // The row is read back because the new id, which its URI needs, is assigned by the database.
  auto record = FindMediaByPath(phone, file);
  if (record) phone.Content().NotifyChange(record->Uri());
  return record;
}

bool InsertGalleryPicture(Phone& phone, const std::filesystem::path& picture) {
  if (!Store(phone) || !IsImageFile(picture)) return false;
  // The result is not looked at, so a picture the store lists already counts as success too.
  AddMediaFile(phone, picture);
  return true;
}

}  // namespace phone
