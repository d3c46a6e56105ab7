#pragma once
// A handle of one Java class by its name: static methods and static fields, and new objects.
#include <string>
#include <string_view>

#include "phone/JavaObject.h"

namespace phone {

class JavaClassInfo;

class JavaClass {
 public:
  // Finds the class on the running phone; ClassNotFoundException when it has none of that name.
  explicit JavaClass(std::string_view className);

  const std::string& Name() const { return m_Name; }

  template <class R = void, class... A>
  R CallStatic(std::string_view method, A&&... args) const {
    JavaValue result = CallStaticWith(method, JavaArgs{JavaValue(std::forward<A>(args))...}, JavaResult<R>::Type());
    return JavaResult<R>::From(std::move(result));
  }
  JavaValue CallStaticWith(std::string_view method, const JavaArgs& args, const JavaType& wanted) const;

  template <class R>
  R GetStatic(std::string_view field) const {
    return JavaResult<R>::From(GetStaticWith(field, JavaResult<R>::Type()));
  }
  JavaValue GetStaticWith(std::string_view field, const JavaType& wanted) const;
  void SetStatic(std::string_view field, const JavaValue& value) const;

  template <class... A>
  JavaObject New(A&&... args) const {
    return JavaObject::NewWith(m_Name, JavaArgs{JavaValue(std::forward<A>(args))...});
  }

 private:
  std::string m_Name;
};

}  // namespace phone
