// BitmapHelper: decodes image files and streams into raw pixels for the system's textures.
#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/android/StreamObject.h"
#include "phone/app/FileUtil.h"

namespace phone {

namespace {

constexpr const char* kBitmapClass = "ai.zelvo.android.toolkitsproxy.BitmapHelper$Bitmap";

class BitmapObject : public PhoneObject {
 public:
  BitmapObject(const JavaClassInfo& cls, std::uint64_t id, int width, int height, JavaBytes raw)
      : PhoneObject(cls, id), m_Width(width), m_Height(height), m_Raw(std::move(raw)) {}
  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  const JavaBytes& Raw() const { return m_Raw; }

 private:
  const int m_Width;
  const int m_Height;
  const JavaBytes m_Raw;
};

}  // namespace

std::pair<int, int> ImageSize(const std::filesystem::path&) { return {0, 0}; }

void RegisterBitmapClasses(ClassRegistry& r) {
  r.Define(kBitmapClass)
      .Method("getRawData", "()[B", [](JavaCall& c) { return JavaValue(c.Self<BitmapObject>().Raw()); })
      .Method("getWidth", "()I", [](JavaCall& c) { return JavaValue(c.Self<BitmapObject>().Width()); })
      .Method("getHeight", "()I", [](JavaCall& c) { return JavaValue(c.Self<BitmapObject>().Height()); });

  r.Define("ai.zelvo.android.toolkitsproxy.BitmapHelper")
      .StaticMethod("loadSampledBitmap", "(Ljava/lang/String;II)Lai/zelvo/android/toolkitsproxy/BitmapHelper$Bitmap;",
                    [](JavaCall& c) {
                      c.phone().Log().E("BitmapHelper", "no image decoder");
                      return JavaValue();
                    })
      .StaticMethod("decodeBitmap", "(Ljava/io/InputStream;)Lai/zelvo/android/toolkitsproxy/BitmapHelper$Bitmap;",
                    [](JavaCall& c) {
                      c.phone().Log().E("BitmapHelper", "no image decoder");
                      return JavaValue();
                    });
}

}  // namespace phone
