// android.graphics: the bitmap and the factory that decodes one from bytes.
#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/android/BitmapObject.h"

namespace phone {

JavaValue MakeAndroidBitmap(Phone& phone, std::span<const std::uint8_t> encoded) {
  auto image = imaging::ImageCodec::Decode(encoded, 4);
  // Bytes that don't decode to a valid image give Java a null bitmap, not an exception, so the
  // caller has to test the result.
  if (!image || !image->IsValid()) return JavaValue();
  return JavaValue(phone.Make<AndroidBitmapObject>(kBitmapClassName, std::move(*image)));
}

void RegisterGraphicsClasses(ClassRegistry& r) {
  r.Define(kBitmapClassName)
      .Implements("android.os.Parcelable")
      .Method("getWidth", "()I",
              [](JavaCall& c) { return JavaValue(static_cast<std::int32_t>(c.Self<AndroidBitmapObject>().Image().width)); })
      .Method("getHeight", "()I", [](JavaCall& c) {
        return JavaValue(static_cast<std::int32_t>(c.Self<AndroidBitmapObject>().Image().height));
      });

  r.Define("android.graphics.BitmapFactory")
      .StaticMethod("decodeByteArray", "([BII)Landroid/graphics/Bitmap;", [](JavaCall& c) {
        if (c.IsNull(0)) throw JavaException::NullPointer("data == null");
        const JavaBytes& data = c.args()[0].AsBytes();
        const std::int32_t offset = c.Int(1), length = c.Int(2);
        // The negative tests come first because a negative number cast to size_t would turn huge.
        // Widening before the addition keeps the sum from overflowing 32-bit signed arithmetic.
        // With 10 bytes, offset 4 and length 6 pass, while length 7 makes 11 and throws.
        if (offset < 0 || length < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(length) > data.size())
          throw JavaException("java.lang.ArrayIndexOutOfBoundsException", "offset or length out of the array");
        // The span points into the Java array without copying it, so it is good only while the
        // call holds its arguments.
        return MakeAndroidBitmap(c.phone(), std::span<const std::uint8_t>(data.data() + offset, static_cast<std::size_t>(length)));
      });
}

}  // namespace phone
