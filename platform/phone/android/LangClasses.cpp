// java.lang.Object, Runnable, Runtime, java.io.InputStream, java.util.List.
#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/android/ListObject.h"
#include "phone/android/StreamObject.h"

namespace phone {

void RegisterLangClasses(ClassRegistry& r) {
  r.Define("java.lang.Object");
  r.Define("java.lang.Runnable");  // an interface the system implements with a proxy

  r.Define("java.lang.Runtime")
      .StaticMethod("getRuntime", "()Ljava/lang/Runtime;",
                    [](JavaCall& c) { return JavaValue(c.phone().Make<PhoneObject>("java.lang.Runtime")); })
      .Method("maxMemory", "()J", [](JavaCall& c) { return JavaValue(c.phone().Options().maxMemory); });

  r.Define("java.io.InputStream")
      .Method("available", "()I",
              [](JavaCall& c) { return JavaValue(static_cast<std::int32_t>(c.Self<StreamObject>().Bytes().size())); })
      .Method("close", "()V", [](JavaCall&) { return JavaValue(); });

  r.Define("java.util.List")
      .Method("size", "()I", [](JavaCall& c) { return JavaValue(static_cast<std::int32_t>(c.Self<ListObject>().Items().size())); })
      .Method("get", "(I)Ljava/lang/Object;", [](JavaCall& c) {
        const auto& items = c.Self<ListObject>().Items();
        int index = c.Int(0);
        if (index < 0 || index >= static_cast<int>(items.size()))
          throw JavaException("java.lang.IndexOutOfBoundsException",
                              "Index: " + std::to_string(index) + ", Size: " + std::to_string(items.size()));
        return items[static_cast<std::size_t>(index)];
      });
}

}  // namespace phone
