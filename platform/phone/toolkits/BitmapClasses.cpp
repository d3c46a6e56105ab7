// BitmapHelper: decodes image files and streams into raw pixels for the system's textures. The raw data
// has four 8-bit channels and rows from the bottom up, as the engine's textures load raw data: R, G, B, A
// for sampled loads (made into RGBA textures), A, R, G, B for decoded streams (made into ARGB textures).
#include "imaging/ImageCodec.h"
#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/android/RawBitmapObject.h"
#include "phone/android/StreamObject.h"
#include "phone/app/FileUtil.h"

namespace phone {

namespace {

constexpr const char* kBitmapClass = "ai.zelvo.android.toolkitsproxy.BitmapHelper$Bitmap";

// Android's sample size for a reference size: the largest power of two that keeps both sides at least
// as large as asked.
int SampleSize(int width, int height, int reqWidth, int reqHeight) {
  int sample = 1;
  if (reqWidth <= 0 || reqHeight <= 0) return sample;
  if (height > reqHeight || width > reqWidth) {
    int halfWidth = width / 2, halfHeight = height / 2;
    while (halfHeight / sample >= reqHeight && halfWidth / sample >= reqWidth) sample *= 2;
  }
  return sample;
}

JavaValue MakeBitmap(Phone& phone, imaging::Image image, bool argb) {
  imaging::ImageCodec::FlipVertically(image);
  if (argb) {
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
      std::uint8_t a = image.pixels[i + 3];
      image.pixels[i + 3] = image.pixels[i + 2];
      image.pixels[i + 2] = image.pixels[i + 1];
      image.pixels[i + 1] = image.pixels[i];
      image.pixels[i] = a;
    }
  }
  return JavaValue(phone.Make<RawBitmapObject>(kBitmapClass, image.width, image.height, std::move(image.pixels)));
}

JavaValue LoadSampled(JavaCall& c) {
  Phone& phone = c.phone();
  const std::string* path = c.String(0);
  if (!path) return JavaValue();
  auto bytes = ReadFile(*path);
  if (!bytes) {
    phone.Log().E("BitmapFactory", "Unable to decode stream: java.io.FileNotFoundException: " + *path +
                                       ": open failed: ENOENT (No such file or directory)");
    return JavaValue();
  }
  std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
  std::string error;
  auto info = imaging::ImageCodec::ReadInfo(data, &error);
  if (!info) {
    phone.Log().W("BitmapHelper", "cannot decode " + *path + ": " + error);
    return JavaValue();
  }
  std::optional<imaging::Image> image;
  if (info->format == imaging::ImageFormat::Jpeg) {
    image = imaging::ImageCodec::DecodeScaled(data, c.Int(1), c.Int(2), false, 4, &error);
  } else {
    image = imaging::ImageCodec::Decode(data, 4, &error);
    int sample = SampleSize(info->width, info->height, c.Int(1), c.Int(2));
    if (image && sample > 1)
      image = imaging::ImageCodec::Resize(*image, std::max(1, image->width / sample), std::max(1, image->height / sample));
  }
  if (!image || !image->IsValid()) {
    phone.Log().W("BitmapHelper", "cannot decode " + *path + ": " + error);
    return JavaValue();
  }
  return MakeBitmap(phone, std::move(*image), false);
}

}  // namespace

std::pair<int, int> ImageSize(const std::filesystem::path& file) {
  auto bytes = ReadFile(file);
  if (!bytes) return {0, 0};
  auto info = imaging::ImageCodec::ReadInfo(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
  return info ? std::pair{info->width, info->height} : std::pair{0, 0};
}

void RegisterBitmapClasses(ClassRegistry& r) {
  RawBitmapObject::DefineReads(r.Define(kBitmapClass));

  // A decode that finds nothing answers null rather than failing.
  r.Define("ai.zelvo.android.toolkitsproxy.BitmapHelper")
      .StaticMethod("loadSampledBitmap", "(Ljava/lang/String;II)Lai/zelvo/android/toolkitsproxy/BitmapHelper$Bitmap;",
                    LoadSampled)
      .StaticMethod("decodeBitmap", "(Ljava/io/InputStream;)Lai/zelvo/android/toolkitsproxy/BitmapHelper$Bitmap;",
                    [](JavaCall& c) {
                      auto stream = c.As<StreamObject>(0);
                      if (!stream) return JavaValue();
                      std::string error;
                      auto image = imaging::ImageCodec::Decode(stream->Bytes(), 4, &error);
                      if (!image) {
                        c.phone().Log().W("BitmapHelper", "cannot decode " + stream->Source() + ": " + error);
                        return JavaValue();
                      }
                      return MakeBitmap(c.phone(), std::move(*image), true);
                    });
}

}  // namespace phone
