// java.lang.Object, Runnable, Runtime, java.io.InputStream, java.util.List and HashMap.
#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/android/ListObject.h"
#include "phone/android/StreamObject.h"
#include "phone/android/ValueMapObject.h"

namespace phone {

namespace {

// The maps the system hands over are keyed by strings.
const std::string& StringKey(JavaCall& c) {
  const JavaValue& key = c.args().at(0);
  // Null and non-string keys end in Java exceptions for each method that uses this helper, so get
  // and containsKey throw for them instead of answering null or false.
  if (key.IsNull()) throw JavaException::NullPointer("key == null");
  if (key.Kind() != JavaKind::String)
    throw JavaException("java.lang.ClassCastException", key.TypeName() + " cannot be cast to java.lang.String");
  // The reference points into the call's argument and must not be kept after the call.
  return key.AsString();
}

}  // namespace

// A method is found by its name and JNI descriptor together. Self takes the object to be of the
// C++ type named there, so whatever makes an object must pair the Java class name with that same
// type.
void RegisterLangClasses(ClassRegistry& r) {
  r.Define("java.lang.Object");
  r.Define("java.lang.Runnable");  // an interface the system implements with a proxy

  // The object carries no state, since maxMemory reads the phone's options, so a new one for each
  // getRuntime answers the same.
  r.Define("java.lang.Runtime")
      .StaticMethod("getRuntime", "()Ljava/lang/Runtime;",
                    [](JavaCall& c) { return JavaValue(c.phone().Make<PhoneObject>("java.lang.Runtime")); })
      .Method("maxMemory", "()J", [](JavaCall& c) { return JavaValue(c.phone().Options().maxMemory); });

  // StreamObject keeps no read position, so available is the full byte count. The bytes are
  // already in memory, which leaves close nothing to release.
  r.Define("java.io.InputStream")
      .Method("available", "()I",
              [](JavaCall& c) { return JavaValue(static_cast<std::int32_t>(c.Self<StreamObject>().Bytes().size())); })
      .Method("close", "()V", [](JavaCall&) { return JavaValue(); });

  r.Define("java.util.List")
      .Method("size", "()I", [](JavaCall& c) { return JavaValue(static_cast<std::int32_t>(c.Self<ListObject>().Items().size())); })
      .Method("isEmpty", "()Z", [](JavaCall& c) { return JavaValue(c.Self<ListObject>().Items().empty()); })
      .Method("get", "(I)Ljava/lang/Object;", [](JavaCall& c) {
        const auto& items = c.Self<ListObject>().Items();
        int index = c.Int(0);
        // The index is checked as a signed number before the cast below, which would turn -1 into
        // a huge index. For three items 0 to 2 pass, and 3 throws "Index: 3, Size: 3".
        if (index < 0 || index >= static_cast<int>(items.size()))
          throw JavaException("java.lang.IndexOutOfBoundsException",
                              "Index: " + std::to_string(index) + ", Size: " + std::to_string(items.size()));
        return items[static_cast<std::size_t>(index)];
      });

  r.Define("java.util.HashMap")
      .Constructor("()V", [](JavaCall& c) { return JavaValue(c.phone().Make<ValueMapObject>("java.util.HashMap")); })
      .Method("put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;",
              [](JavaCall& c) {
                auto& values = c.Self<ValueMapObject>().Values();
                const std::string& key = StringKey(c);
                // The old value has to be fetched before Put, because Java's put returns what the
                // key held before, or null for a new key. Putting 1 and then 2 under "a" returns
                // null and then 1.
                auto previous = values.Get(key);
                values.Put(key, c.args()[1]);
                return previous ? *previous : JavaValue();
              })
      .Method("get", "(Ljava/lang/Object;)Ljava/lang/Object;",
              [](JavaCall& c) { return c.Self<ValueMapObject>().Values().Get(StringKey(c)).value_or(JavaValue()); })
      .Method("containsKey", "(Ljava/lang/Object;)Z",
              [](JavaCall& c) { return JavaValue(c.Self<ValueMapObject>().Values().Get(StringKey(c)).has_value()); })
      .Method("size", "()I", [](JavaCall& c) { return JavaValue(c.Self<ValueMapObject>().Values().Size()); });
}

}  // namespace phone
