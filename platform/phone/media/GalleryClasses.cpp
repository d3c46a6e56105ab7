// The application's gallery helper package ai.zelvo.android.diruduspaceproxy.gallery over the phone's
// media store: the provider the photo widget lists, decodes, locates and inserts through, its bitmap
// info, float array and content observer adapter; with java.io.ByteArrayInputStream and
// android.location.Address, which it hands out and takes.
#include <cmath>
#include <fstream>

#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/android/BitmapObject.h"
#include "phone/android/HandlerObject.h"
#include "phone/android/ListObject.h"
#include "phone/android/RawBitmapObject.h"
#include "phone/android/StreamObject.h"
#include "phone/android/UriObject.h"
#include "phone/content/ObserverAdapterObject.h"
#include "phone/media/MediaStore.h"
#include "phone/media/PictureDecode.h"
#include "phone/media/VideoFrames.h"
#include "phone/os/Looper.h"

namespace phone {

namespace {

// Answers the gallery's Java calls by turning their arguments into media store lookups, picture
// decodes and file writes. Listing and info calls wrap store rows in objects whose fields are read
// through getters, while loads find a row by its uri text and decode the file it points to.
// Inserts write under a temporary name, rename, then ask the store to index the file, and delete
// it again if the store gives no row. Required arguments that are null throw, whereas a missing
// row or an unreadable file gives Java null or false. RegisterGalleryClasses binds all of this to
// class names and signatures.
constexpr const char* kPackage = "ai.zelvo.android.diruduspaceproxy.gallery.";

// Both the definitions and the Make calls build their names here, so an object's class name
// matches its registration: "ImageInfo" becomes
// "ai.zelvo.android.diruduspaceproxy.gallery.ImageInfo".
std::string Class(const char* name) { return std::string(kPackage) + name; }

// One row of the images or video table, with the public fields the record building reads.
class MediaInfoObject : public PhoneObject {
 public:
  MediaInfoObject(const JavaClassInfo& cls, std::uint64_t id, MediaRecord record)
      : PhoneObject(cls, id), m_Record(std::move(record)) {}
  const MediaRecord& Record() const { return m_Record; }

 private:
  // Const from construction on, so the field getters read it without a lock. A later change in the
  // media store does not reach an object already handed out.
  const MediaRecord m_Record;
};

// A fixed-length array the caller allocates and getLatLong fills. The length is set once in the
// constructor; the mutex guards the elements.
class FloatArrayObject : public PhoneObject {
 public:
  // The size must already be checked as non-negative, since the cast would turn -1 into a huge
  // length. newFloatArray does that.
  FloatArrayObject(const JavaClassInfo& cls, std::uint64_t id, int size)
      : PhoneObject(cls, id), m_Values(static_cast<std::size_t>(size), 0.0f) {}
  float Get(int i) const {
    std::lock_guard lock(m_Mutex);
    return m_Values.at(Index(i));
  }
  void Set(int i, float value) {
    std::lock_guard lock(m_Mutex);
    m_Values.at(Index(i)) = value;
  }

 private:
  // Get and Set call this with m_Mutex held, so it must not lock again. For a length of 2, index 2
  // throws with "length=2; index=2", and the guard in the caller releases the mutex.
  std::size_t Index(int i) const {
    if (i < 0 || i >= static_cast<int>(m_Values.size()))
      throw JavaException("java.lang.ArrayIndexOutOfBoundsException",
                          "length=" + std::to_string(m_Values.size()) + "; index=" + std::to_string(i));
    return static_cast<std::size_t>(i);
  }
  mutable std::mutex m_Mutex;
  std::vector<float> m_Values;
};

// Both strings are const, so the getters need no lock and can return references.
class AddressObject : public PhoneObject {
 public:
  AddressObject(const JavaClassInfo& cls, std::uint64_t id, std::string locality, std::string country)
      : PhoneObject(cls, id), m_Locality(std::move(locality)), m_Country(std::move(country)) {}
  const std::string& Locality() const { return m_Locality; }
  const std::string& Country() const { return m_Country; }

 private:
  const std::string m_Locality;
  const std::string m_Country;
};

// The offline geocoder's cities: a position within kCityRadiusKm of one has its address.
struct City {
  const char* locality;
  const char* country;
  // Degrees, north and east positive, so Sydney has a negative latitude and New York a negative
  // longitude.
  double latitude;
  double longitude;
};
constexpr City kCities[] = {
    {"Paris", "France", 48.8566, 2.3522},        {"Tokyo", "Japan", 35.6762, 139.6503},
    {"Beijing", "China", 39.9042, 116.4074},      {"London", "United Kingdom", 51.5074, -0.1278},
    {"New York", "United States", 40.7128, -74.0060}, {"San Francisco", "United States", 37.7749, -122.4194},
    {"Berlin", "Germany", 52.5200, 13.4050},      {"Seoul", "South Korea", 37.5665, 126.9780},
    {"Sydney", "Australia", -33.8688, 151.2093},  {"Shanghai", "China", 31.2304, 121.4737},
    {"Singapore", "Singapore", 1.3521, 103.8198}, {"Rome", "Italy", 41.9028, 12.4964},
};
// Roughly 0.36 degrees of latitude, as one degree is about 111 km in DistanceKm.
constexpr double kCityRadiusKm = 40.0;

double DistanceKm(double lat1, double lon1, double lat2, double lon2) {
  constexpr double kRad = 3.14159265358979323846 / 180.0;
  const double dLat = (lat2 - lat1) * kRad, dLon = (lon2 - lon1) * kRad;
  const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                   std::cos(lat1 * kRad) * std::cos(lat2 * kRad) * std::sin(dLon / 2) * std::sin(dLon / 2);
  return 6371.0 * 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

// Takes the image by value and moves it on, so callers that pass std::move avoid copying the
// pixels.
JavaValue MakeBitmap(Phone& phone, imaging::Image image) {
  return JavaValue(phone.Make<AndroidBitmapObject>(kBitmapClassName, std::move(image)));
}

// The reference points into an object owned by the call's argument, not by this function: the
// local pointer is gone on return. Use it only while the JavaCall is alive, and do not store it.
const UriObject& RequireUri(const JavaCall& c, std::size_t i) {
  auto uri = c.As<UriObject>(i);
  if (!uri) throw JavaException::NullPointer("uri == null");
  return *uri;
}

// A name the gallery files under: one path element, no way out of its folder.
bool IsPlainName(const std::string& name) {
  // Both separators are refused, so "../a.png" fails on the slash and ".." on its own fails by
  // name. An empty name fails too, which is how a null name from Java is turned away. The embedded
  // zero is refused because system calls would cut the name there.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// A free file name in the folder: the name itself, else "<stem>-<n><extension>".
std::filesystem::path FreeFile(const std::filesystem::path& folder, const std::string& name) {
  std::filesystem::path file = folder / name;
  std::error_code ec;
  // Counts up from 1 until a name is free: with "a.png" and "a-1.png" present, "a.png" becomes
  // "a-2.png". The stem and extension come from the original name each time, so suffixes do not
  // pile up. If exists reports an error it returns false, and the current candidate is returned.
  for (int n = 1; std::filesystem::exists(file, ec); ++n)
    file = folder / (std::filesystem::path(name).stem().string() + "-" + std::to_string(n) +
                     std::filesystem::path(name).extension().string());
  return file;
}

// An empty record becomes Java null, otherwise the row's own uri is wrapped.
JavaValue RowUri(Phone& phone, const std::optional<MediaRecord>& record) {
  if (!record) return JavaValue();
  return JavaValue(phone.Make<UriObject>("android.net.Uri", record->Uri()));
}

// Stores the stream's bytes as a new picture and returns its row's uri, or null when a name is
// refused, the write or rename fails, or the store does not take the file. Only a missing stream
// throws. An existing file is not replaced, because FreeFile picks another name.
JavaValue InsertImage(JavaCall& c) {
  Phone& phone = c.phone();
  auto stream = c.As<StreamObject>(0);
  if (!stream) throw JavaException::NullPointer("stream == null");
  // A null name becomes an empty one, which IsPlainName refuses below, so it ends in a log line
  // and a null result instead of an exception.
  const std::string displayName = c.String(1) ? *c.String(1) : "";
  const std::string folderName = c.String(2) ? *c.String(2) : "";
  if (!IsPlainName(displayName) || !IsPlainName(folderName)) {
    phone.Log().W("GalleryDataProvider", "insertImage refused: \"" + folderName + "\" / \"" + displayName +
                                             "\" is not a plain folder and file name");
    return JavaValue();
  }
  const std::filesystem::path folder = GalleryFolder(phone) / folderName;
  std::error_code ec;
  // The error is not examined here: if the folder cannot be made, opening the partial file in it
  // fails and the check after the write reports it.
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = FreeFile(folder, displayName);
  const std::filesystem::path partial = file.string() + ".part";
  {
    // The surrounding block ends the stream's life before the rename, so its buffer is flushed and
    // the file closed while it still has the temporary name.
    std::ofstream out(partial, std::ios::binary);
    out.write(reinterpret_cast<const char*>(stream->Bytes().data()), static_cast<std::streamsize>(stream->Bytes().size()));
    if (!out) {
      phone.Log().E("GalleryDataProvider", "insertImage: cannot write " + file.string());
      std::filesystem::remove(partial, ec);
      return JavaValue();
    }
  }
  // The final name appears only now, so anything reading the folder does not meet a half-written
  // picture under it.
  std::filesystem::rename(partial, file, ec);
  if (ec) return JavaValue();
  auto record = AddMediaFile(phone, file);
  if (!record) {
    phone.Log().W("GalleryDataProvider", "insertImage: " + file.filename().string() + " is no picture");
    // Without a row the gallery could not list the file, so it is taken away again and leaves its
    // name free.
    std::filesystem::remove(file, ec);
    return JavaValue();
  }
  phone.Log().I("GalleryDataProvider", "inserted image " + record->Uri() + " " + file.string());
  return RowUri(phone, record);
}

// Works like InsertImage but copies an existing file, which stays where it is whatever the
// outcome. The origin path is required, while null display or folder names are refused with a null
// result.
JavaValue InsertVideo(JavaCall& c) {
  Phone& phone = c.phone();
  const std::string origin = c.RequireString(0, "originFilePath");
  const std::string displayName = c.String(1) ? *c.String(1) : "";
  const std::string folderName = c.String(2) ? *c.String(2) : "";
  if (!IsPlainName(displayName) || !IsPlainName(folderName)) {
    phone.Log().W("GalleryDataProvider", "insertVideo refused: \"" + folderName + "\" / \"" + displayName +
                                             "\" is not a plain folder and file name");
    return JavaValue();
  }
  std::error_code ec;
  // Also turns away folders and other things that are not regular files, before anything is
  // created in the gallery.
  if (!std::filesystem::is_regular_file(origin, ec)) {
    phone.Log().W("GalleryDataProvider", "insertVideo: no file " + origin);
    return JavaValue();
  }
  const std::filesystem::path folder = GalleryFolder(phone) / folderName;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = FreeFile(folder, displayName);
  const std::filesystem::path partial = file.string() + ".part";
  // Overwriting lets the copy succeed when an earlier attempt left a file with the same temporary
  // name.
  std::filesystem::copy_file(origin, partial, std::filesystem::copy_options::overwrite_existing, ec);
  // The rename runs only after a good copy, and ec then holds the first failure of the two, so one
  // check covers both.
  if (!ec) std::filesystem::rename(partial, file, ec);
  if (ec) {
    // The message must be built before the removal below, which reuses ec and would replace the
    // reason for the failure.
    phone.Log().E("GalleryDataProvider", "insertVideo: cannot copy " + origin + ": " + ec.message());
    std::filesystem::remove(partial, ec);
    return JavaValue();
  }
  auto record = AddMediaFile(phone, file);
  if (!record) {
    phone.Log().W("GalleryDataProvider", "insertVideo: " + origin + " is no video");
    // Deletes only the gallery's copy; the origin is not touched.
    std::filesystem::remove(file, ec);
    return JavaValue();
  }
  phone.Log().I("GalleryDataProvider", "inserted video " + record->Uri() + " " + file.string());
  return RowUri(phone, record);
}

// Serves loadThumbnail and loadBitmap, which share the uri, width and height in arguments 0 to 2.
// An unknown uri or a failed decode is logged and gives null, but a missing uri throws in
// RequireUri.
JavaValue LoadBitmap(JavaCall& c, bool thumbnail) {
  Phone& phone = c.phone();
  const UriObject& uri = RequireUri(c, 0);
  auto record = FindMedia(phone, uri.Text());
  if (!record) {
    phone.Log().W("GalleryDataProvider", "no media for " + uri.Text());
    return JavaValue();
  }
  std::string error;
  // The row decides the decoder, not the method called: a video uri gives its first frame from
  // either method. Both decoders get the requested size and write their reason to error.
  std::optional<imaging::Image> image = record->video ? FirstVideoFrame(record->data, c.Int(1), c.Int(2), &error)
                                                      : DecodePictureFitted(record->data, c.Int(1), c.Int(2), &error);
  if (!image) {
    phone.Log().W("GalleryDataProvider", std::string(thumbnail ? "loadThumbnail" : "loadBitmap") + ": " + error);
    return JavaValue();
  }
  // Argument 3, the flip flag, exists only in loadBitmap's signature. The thumbnail test has to
  // come first so that it is not read for loadThumbnail, which has three arguments.
  if (!thumbnail && c.Bool(3)) imaging::ImageCodec::FlipVertically(*image);
  return MakeBitmap(phone, std::move(*image));
}

// Each call asks the store afresh and wraps the rows in its order. No rows gives an empty list,
// not null.
JavaValue MediaList(JavaCall& c, bool videos) {
  Phone& phone = c.phone();
  std::vector<JavaValue> items;
  // The loop runs over the temporary list that ListMedia returns, so each record can be moved into
  // its object instead of copied.
  for (MediaRecord& record : ListMedia(phone, videos))
    items.emplace_back(phone.Make<MediaInfoObject>(Class(videos ? "VideoInfo" : "ImageInfo"), std::move(record)));
  return JavaValue(phone.Make<ListObject>("java.util.List", std::move(items)));
}

JavaValue MediaInfo(JavaCall& c, bool video) {
  Phone& phone = c.phone();
  auto record = FindMedia(phone, RequireUri(c, 0).Text());
  // The row must come from the table asked for: a video's uri passed to getImageInfo gives null,
  // the same as an unknown uri.
  if (!record || record->video != video) return JavaValue();
  return JavaValue(phone.Make<MediaInfoObject>(Class(video ? "VideoInfo" : "ImageInfo"), std::move(*record)));
}

// Declares the fields as getters that read the object's record at each access. The names match
// media store columns and are what the Java side looks up. ImageInfo and VideoInfo share the first
// nine, and the video flag adds two more.
void DefineRecordFields(JavaClassInfo& cls, bool video) {
  // This helper and int32 are captured by value in the getters, which outlive this function;
  // capturing them by reference would leave them dangling.
  auto record = [](JavaCall& c) -> const MediaRecord& { return c.Self<MediaInfoObject>().Record(); };
  // The fields are declared as Java int ("I"), so wider values are narrowed here and only those
  // within 32 bits keep their value.
  auto int32 = [](std::int64_t v) { return JavaValue(static_cast<std::int32_t>(v)); };
  cls.Field("_id", "I", [=](JavaCall& c) { return int32(record(c).id); })
      .Field("bucket_id", "I", [=](JavaCall& c) { return int32(record(c).bucketId); })
      .Field("bucket_display_name", "Ljava/lang/String;", [=](JavaCall& c) { return JavaValue(record(c).bucketDisplayName); })
      .Field("_display_name", "Ljava/lang/String;", [=](JavaCall& c) { return JavaValue(record(c).displayName); })
      .Field("_data", "Ljava/lang/String;", [=](JavaCall& c) { return JavaValue(record(c).data); })
      .Field("width", "I", [=](JavaCall& c) { return int32(record(c).width); })
      .Field("height", "I", [=](JavaCall& c) { return int32(record(c).height); })
      .Field("date_added", "I", [=](JavaCall& c) { return int32(record(c).dateAdded); })
      .Field("date_modified", "I", [=](JavaCall& c) { return int32(record(c).dateModified); });
  if (video)
    cls.Field("duration", "I", [=](JavaCall& c) { return int32(record(c).durationMs); })
        .Field("album", "Ljava/lang/String;", [=](JavaCall& c) { return JavaValue(record(c).album); });
}

}  // namespace

void RegisterGalleryClasses(ClassRegistry& r) {
  r.Define("java.io.ByteArrayInputStream")
      .Extends("java.io.InputStream")
      .Constructor("([B)V", [](JavaCall& c) {
        // The null test guards AsBytes, so a null argument reaches the throw below without being
        // read as bytes.
        JavaBytes bytes = c.IsNull(0) ? JavaBytes() : c.args()[0].AsBytes();
        if (c.IsNull(0)) throw JavaException::NullPointer("buf == null");
        return JavaValue(c.phone().Make<StreamObject>("java.io.ByteArrayInputStream", std::move(bytes), "byte array"));
      });

  r.Define("android.location.Address")
      .Method("getLocality", "()Ljava/lang/String;", [](JavaCall& c) { return JavaValue(c.Self<AddressObject>().Locality()); })
      .Method("getCountryName", "()Ljava/lang/String;",
              [](JavaCall& c) { return JavaValue(c.Self<AddressObject>().Country()); });

  // The flag given here has to agree with the class name that MediaList and MediaInfo choose from
  // their own flag, or a record would lack its video fields.
  DefineRecordFields(r.Define(Class("ImageInfo")), false);
  DefineRecordFields(r.Define(Class("VideoInfo")), true);

  r.Define(Class("ContentObserverListener"));
  r.Define(Class("ContentObserverAdapter"))
      .Extends("android.database.ContentObserver")
      .Constructor("(Landroid/os/Handler;)V",
                   [](JavaCall& c) {
                     return JavaValue(c.phone().Make<ObserverAdapterObject>(Class("ContentObserverAdapter"),
                                                                            c.As<HandlerObject>(0), "ContentObserverAdapter"));
                   })
      .Method("setContentObserverListener", "(Lai/zelvo/android/diruduspaceproxy/gallery/ContentObserverListener;)V",
              [](JavaCall& c) {
                c.Self<ObserverAdapterObject>().SetListener(c.Object(0));
                return JavaValue();
              });

  r.Define(Class("FloatArray"))
      .StaticMethod("newFloatArray", "(I)Lai/zelvo/android/diruduspaceproxy/gallery/FloatArray;",
                    [](JavaCall& c) {
                      // Limits the length to 0 through 1024 before it is cast to an unsigned size.
                      // Both -1 and 1025 throw the same exception, with the size as its message.
                      if (c.Int(0) < 0 || c.Int(0) > 1024)
                        throw JavaException("java.lang.NegativeArraySizeException", std::to_string(c.Int(0)));
                      return JavaValue(c.phone().Make<FloatArrayObject>(Class("FloatArray"), c.Int(0)));
                    })
      .Method("get", "(I)F", [](JavaCall& c) { return JavaValue(c.Self<FloatArrayObject>().Get(c.Int(0))); })
      .Method("set", "(IF)V", [](JavaCall& c) {
        c.Self<FloatArrayObject>().Set(c.Int(0), c.Float(1));
        return JavaValue();
      });

  // The engine loads raw texture data from the bottom row up, so the raw copy is stored that way.
  RawBitmapObject::DefineReads(r.Define(Class("BitmapInfo")))
      .StaticMethod("createFromBitmap", "(Landroid/graphics/Bitmap;)Lai/zelvo/android/diruduspaceproxy/gallery/BitmapInfo;",
                    [](JavaCall& c) {
                      auto bitmap = c.As<AndroidBitmapObject>(0);
                      // A null bitmap gives a null BitmapInfo, not an exception.
                      if (!bitmap) return JavaValue();
                      // Converting yields a separate four-channel image, so the flip below and the
                      // move of its pixels leave the caller's bitmap as it was.
                      imaging::Image image = imaging::ImageCodec::ConvertChannels(bitmap->Image(), 4);
                      imaging::ImageCodec::FlipVertically(image);
                      return JavaValue(c.phone().Make<RawBitmapObject>(Class("BitmapInfo"), image.width, image.height,
                                                                       std::move(image.pixels)));
                    });

  r.Define(Class("GalleryDataProvider"))
      .Constructor("(Landroid/app/Activity;)V",
                   [](JavaCall& c) {
                     // The activity is only checked for null and not kept. The provider is a plain
                     // PhoneObject without state, and its methods work from the call's phone.
                     if (c.IsNull(0)) throw JavaException::NullPointer("activity == null");
                     return JavaValue(c.phone().Make<PhoneObject>(Class("GalleryDataProvider")));
                   })
      .StaticMethod("getImagesExternalContentUri", "()Landroid/net/Uri;",
                    [](JavaCall& c) { return JavaValue(c.phone().Make<UriObject>("android.net.Uri", kImagesUri)); })
      .StaticMethod("getVideoExternalContentUri", "()Landroid/net/Uri;",
                    [](JavaCall& c) { return JavaValue(c.phone().Make<UriObject>("android.net.Uri", kVideosUri)); })
      .Method("getImageInfos", "()Ljava/util/List;", [](JavaCall& c) { return MediaList(c, false); })
      .Method("getVideoInfos", "()Ljava/util/List;", [](JavaCall& c) { return MediaList(c, true); })
      .Method("getImageInfo", "(Landroid/net/Uri;)Lai/zelvo/android/diruduspaceproxy/gallery/ImageInfo;",
              [](JavaCall& c) { return MediaInfo(c, false); })
      .Method("getVideoInfo", "(Landroid/net/Uri;)Lai/zelvo/android/diruduspaceproxy/gallery/VideoInfo;",
              [](JavaCall& c) { return MediaInfo(c, true); })
      .Method("loadThumbnail", "(Landroid/net/Uri;II)Landroid/graphics/Bitmap;", [](JavaCall& c) { return LoadBitmap(c, true); })
      .Method("loadBitmap", "(Landroid/net/Uri;IIZ)Landroid/graphics/Bitmap;", [](JavaCall& c) { return LoadBitmap(c, false); })
      .StaticMethod("flipBitmap", "(Landroid/graphics/Bitmap;)Landroid/graphics/Bitmap;",
                    [](JavaCall& c) {
                      auto bitmap = c.As<AndroidBitmapObject>(0);
                      if (!bitmap) return JavaValue();
                      // Flips a copy: the source bitmap keeps its rows and the result is a new
                      // object.
                      imaging::Image image = bitmap->Image();
                      imaging::ImageCodec::FlipVertically(image);
                      return MakeBitmap(c.phone(), std::move(image));
                    })
      .Method("getLatLong", "(Landroid/net/Uri;Lai/zelvo/android/diruduspaceproxy/gallery/FloatArray;)Z",
              [](JavaCall& c) {
                auto output = c.As<FloatArrayObject>(1);
                if (!output) throw JavaException::NullPointer("output == null");
                auto record = FindMedia(c.phone(), RequireUri(c, 0).Text());
                // Both coordinates must be present. A picture with only one, or an unknown uri,
                // gives false and leaves the output array untouched.
                if (!record || !record->latitude || !record->longitude) return JavaValue(false);
                // Latitude goes to element 0 and longitude to element 1, so the caller's array
                // needs a length of at least 2; with a shorter one Set throws the index exception.
                output->Set(0, static_cast<float>(*record->latitude));
                output->Set(1, static_cast<float>(*record->longitude));
                return JavaValue(true);
              })
      .Method("getAddresses", "(FFLjava/lang/String;)Ljava/util/List;",
              [](JavaCall& c) {
                std::vector<JavaValue> addresses;
                const City* nearest = nullptr;
                // Starting at the radius makes one comparison do two jobs: it rejects cities too
                // far away and then keeps the nearest of the rest. Exactly 40 km still counts. For
                // 48.80, 2.30 Paris is about 7 km off, so best drops to that and no other city
                // beats it.
                double best = kCityRadiusKm;
                for (const City& city : kCities) {
                  const double distance = DistanceKm(c.Float(0), c.Float(1), city.latitude, city.longitude);
                  if (distance <= best) {
                    best = distance;
                    nearest = &city;
                  }
                }
                // At most one address is returned. With no city in range, or a position that is
                // not a number and so fails every comparison, the list is empty but not null.
                if (nearest)
                  addresses.emplace_back(c.phone().Make<AddressObject>("android.location.Address", nearest->locality,
                                                                       nearest->country));
                return JavaValue(c.phone().Make<ListObject>("java.util.List", std::move(addresses)));
              })
      .Method("insertImage",
              "(Ljava/io/InputStream;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Landroid/net/Uri;",
              InsertImage)
      .Method("insertVideo", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Landroid/net/Uri;", InsertVideo)
      .Method("registerObserver",
              "(Landroid/net/Uri;ZLai/zelvo/android/diruduspaceproxy/gallery/ContentObserverAdapter;)V",
              [](JavaCall& c) {
                const UriObject& uri = RequireUri(c, 0);
                // The uri is checked first, so when both are null the exception names the uri.
                if (c.IsNull(2)) throw JavaException::NullPointer("observer == null");
                c.phone().Content().RegisterObserver(uri.Text(), c.Bool(1), c.args()[2].AsRef());
                return JavaValue();
              })
      .Method("unregisterObserver", "(Lai/zelvo/android/diruduspaceproxy/gallery/ContentObserverAdapter;)V",
              [](JavaCall& c) {
                if (c.IsNull(0)) throw JavaException::NullPointer("observer == null");
                // Takes no uri: the observer alone identifies what to remove, so the caller has to
                // keep the adapter it registered.
                c.phone().Content().UnregisterObserver(c.args()[0].AsRef());
                return JavaValue();
              });
}

}  // namespace phone
