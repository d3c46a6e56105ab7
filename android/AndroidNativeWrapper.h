#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "phone/Jni.h"
#include "phone/JavaClass.h"
#include "phone/JavaObject.h"
#include "phone/JavaProxy.h"

namespace dirudu {

// A failure of binding or calling a wrapper; what the Android side throws reaches the caller as
// phone::JavaException instead.
class AndroidNativeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "No result", where a call names its result type.
struct Void {};

class AndroidNativeWrapper;

// One Android method a wrapper class uses: its Android name, its number within the class, and the
// shape of the wrapper's own method (Result(Parameters...)), from which its JNI signature follows.
struct AndroidNativeMethod {
    std::int32_t CustomMethodId = 0;
    std::string AndroidMethodName;
    bool isStatic = false;
    // The JNI signature; throws AndroidNativeException for a type that has none.
    std::string (*Signature)() = nullptr;

    template <class Shape>
    static AndroidNativeMethod Of(std::int32_t customMethodId, std::string androidMethodName, bool isStatic = false);
};

// The declaration of a wrapper class: its own name (for messages), the Android class it mirrors in
// dotted form (empty when it declares none) and its methods in order.
struct AndroidNativeClass {
    std::string TypeName;
    std::string NativeClassPath;
    std::vector<AndroidNativeMethod> Methods;
};

namespace native_signature {

template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {
    using Element = E;
};
template <class T>
struct ProxyOf : std::false_type {};
template <class P>
struct ProxyOf<std::shared_ptr<P>> : std::bool_constant<std::is_base_of_v<phone::JavaProxy, P>> {
    using Proxy = P;
};

// The C++ name of a type, for messages.
std::string Demangle(const char* mangled);
template <class T>
std::string NameOf() {
    return Demangle(typeid(T).name());
}
// "L" + the path with slashes + ";".
std::string ClassSignature(const std::string& dottedName);
std::string WrapperSignature(const AndroidNativeClass& declaration);
[[noreturn]] void UnknownType(const std::string& typeName);
[[noreturn]] void NestedArray(const std::string& typeName);

// The JNI signature of a declared type, tested in the order the JNI rules give them.
template <class T>
std::string Of() {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_void_v<U> || std::is_same_v<U, Void>) {
        return "V";
    } else if constexpr (std::is_same_v<U, std::nullptr_t>) {
        return "Ljava/lang/Object;";
    } else if constexpr (std::is_same_v<U, bool>) {
        return "Z";
    } else if constexpr (std::is_same_v<U, std::uint8_t>) {
        return "B";
    } else if constexpr (std::is_same_v<U, std::int16_t>) {
        return "S";
    } else if constexpr (std::is_same_v<U, std::int32_t>) {
        return "I";
    } else if constexpr (std::is_same_v<U, std::int64_t>) {
        return "J";
    } else if constexpr (std::is_same_v<U, float>) {
        return "F";
    } else if constexpr (std::is_same_v<U, double>) {
        return "D";
    } else if constexpr (std::is_same_v<U, char16_t>) {
        return "C";
    } else if constexpr (std::is_arithmetic_v<U>) {
        return "";  // another number type has no signature of its own
    } else if constexpr (std::is_same_v<U, std::string>) {
        return "Ljava/lang/String;";
    } else if constexpr (ProxyOf<U>::value) {
        // The interface is asked of a proxy made for the purpose.
        auto probe = std::make_shared<typename ProxyOf<U>::Proxy>();
        return ClassSignature(probe->InterfaceName());
    } else if constexpr (std::is_same_v<U, phone::JavaClass>) {
        return "Ljava/lang/Class;";
    } else if constexpr (std::is_same_v<U, phone::JavaObject>) {
        return "Ljava/lang/Object;";
    } else if constexpr (std::is_base_of_v<AndroidNativeWrapper, U>) {
        return WrapperSignature(U::NativeClass());
    } else if constexpr (IsVector<U>::value) {
        if constexpr (IsVector<typename IsVector<U>::Element>::value) NestedArray(NameOf<U>());
        else return "[" + Of<typename IsVector<U>::Element>();
    } else {
        UnknownType(NameOf<U>());
    }
}

// The signature of an argument value (a by-name call): its kind, or for an object its Android class.
std::string OfValue(const phone::JavaValue& value);

template <class Shape>
struct Method;
template <class R, class... A>
struct Method<R(A...)> {
    static std::string Signature() { return "(" + (std::string() + ... + Of<A>()) + ")" + Of<R>(); }
};

}  // namespace native_signature

template <class Shape>
AndroidNativeMethod AndroidNativeMethod::Of(std::int32_t customMethodId, std::string androidMethodName, bool isStatic) {
    return {customMethodId, std::move(androidMethodName), isStatic, &native_signature::Method<Shape>::Signature};
}

namespace native_result {

// What a call with result type T gives: a wrapper as its own object, an array as a vector (none for
// a null array), Void as nothing.
template <class T, class = void>
struct Of {
    using Type = T;
};
template <>
struct Of<Void> {
    using Type = void;
};
template <class T>
struct Of<T, std::enable_if_t<std::is_base_of_v<AndroidNativeWrapper, T>>> {
    using Type = std::unique_ptr<T>;
};
template <class E>
struct Of<std::vector<E>> {
    using Type = std::optional<std::vector<E>>;
};

}  // namespace native_result

template <class T>
using NativeResult = typename native_result::Of<T>::Type;

// The base of the home-side classes that each mirror one Android class. A subclass declares its
// Android methods once (AndroidNativeClass); the first wrapper of the class resolves them to JNI
// method ids and the table stays with the class for the run, so later calls name only the number and
// go straight through JNI. A class's table is kept only once every method resolved: a wrapper class
// with a missing or doubled method fails every construction the same way.
//
// A wrapper holds a global reference to its object from construction to Dispose (also run by the
// destructor). Built and called on the main thread. A by-number call that fails raises
// AndroidNativeException (the call's own errors) or phone::JavaException (what the Android side threw);
// only the void call with parameters logs the failure instead.
class AndroidNativeWrapper {
public:
    struct JavaMethodInfo {
        phone::JniMethodId ptr = nullptr;
        bool isStatic = false;
    };
    using MethodTable = std::unordered_map<std::int32_t, JavaMethodInfo>;

    virtual ~AndroidNativeWrapper();
    AndroidNativeWrapper(const AndroidNativeWrapper&) = delete;
    AndroidNativeWrapper& operator=(const AndroidNativeWrapper&) = delete;

    // Deletes the global reference; later calls fail, a second Dispose does nothing.
    void Dispose();
    bool IsDisposed() const { return nativeObjGlobalRef == 0; }

    void Call(std::int32_t customMethodId);
    // Logs a failure instead of raising it.
    void Call(std::int32_t customMethodId, const phone::JavaArgs& parameters);
    bool CallBoolean(std::int32_t customMethodId);
    template <class T>
    NativeResult<T> Call(std::int32_t customMethodId, const phone::JavaArgs& parameters);
    // Resolves the method by name for this call only; the signature follows from T and the argument
    // values. Nothing is called when the lookup fails.
    template <class T>
    NativeResult<T> Call(std::string_view methodName, bool isStatic, const phone::JavaArgs& parameters);
    // The object an object-returning method answers, nullptr for null.
    phone::JavaRef CallObject(std::int32_t customMethodId, const phone::JavaArgs& parameters);

    // The table the wrapper class holds for the run; nullptr until a construction completed one.
    static std::shared_ptr<const MethodTable> CachedMethods(const AndroidNativeClass& declaration);

protected:
    // From an Android object handle.
    AndroidNativeWrapper(const AndroidNativeClass& declaration, const phone::JavaObject& object);
    // From a raw reference an Android call returned; null fails with "Object Ptr not initialized".
    AndroidNativeWrapper(const AndroidNativeClass& declaration, phone::JavaRef rawObject);
    // A new Android object of the class, made with the arguments.
    AndroidNativeWrapper(const AndroidNativeClass& declaration, std::string_view className,
                         const phone::JavaArgs& constructorArguments);
    // Nothing bound yet: the subclass sets nativeObjPtr and calls Init.
    explicit AndroidNativeWrapper(const AndroidNativeClass& declaration);

    // The global reference of nativeObjPtr, then the binding.
    void Init();
    // Takes the object of an Android object handle, then Init.
    void FromHandle(const phone::JavaObject& object);

    phone::JavaObject nativeObj;
    phone::JavaRef nativeObjPtr;
    phone::JniGlobalRef nativeObjGlobalRef = 0;
    phone::JniClass nativeClassPtr = nullptr;
    std::shared_ptr<const MethodTable> nativeMethodIndexedByCustomId;

private:
    void Bind();
    const JavaMethodInfo& Find(std::int32_t customMethodId) const;
    phone::JavaValue Invoke(const JavaMethodInfo& method, const phone::JavaArgs& arguments, phone::JavaKind kind);
    phone::JavaValue InvokeById(std::int32_t customMethodId, const phone::JavaArgs* parameters, phone::JavaKind kind);
    phone::JavaValue InvokeByName(std::string_view methodName, bool isStatic, const std::string& resultSignature,
                                  const phone::JavaArgs& parameters, phone::JavaKind kind);

    template <class T>
    static constexpr phone::JavaKind KindOf();
    template <class T>
    static NativeResult<T> Convert(phone::JavaValue&& value);
    [[noreturn]] static void UnknownResult(const std::string& typeName);
    static phone::JavaObject HandleOf(phone::JavaValue&& value);

    const AndroidNativeClass& m_Declaration;
};

template <class T>
constexpr phone::JavaKind AndroidNativeWrapper::KindOf() {
    using phone::JavaKind;
    if constexpr (std::is_same_v<T, Void>) return JavaKind::Void;
    else if constexpr (std::is_same_v<T, bool>) return JavaKind::Boolean;
    else if constexpr (std::is_same_v<T, std::int32_t>) return JavaKind::Int;
    else if constexpr (std::is_same_v<T, std::int64_t>) return JavaKind::Long;
    else if constexpr (std::is_same_v<T, float>) return JavaKind::Float;
    else if constexpr (std::is_same_v<T, double>) return JavaKind::Double;
    else if constexpr (std::is_same_v<T, std::string>) return JavaKind::String;
    else return JavaKind::Object;
}

template <class T>
NativeResult<T> AndroidNativeWrapper::Convert(phone::JavaValue&& value) {
    if constexpr (std::is_same_v<T, Void>) {
        return;
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> ||
                         std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
                         std::is_same_v<T, std::string>) {
        return phone::JavaResult<T>::From(std::move(value));
    } else if constexpr (std::is_same_v<T, phone::JavaObject>) {
        return HandleOf(std::move(value));
    } else if constexpr (std::is_base_of_v<AndroidNativeWrapper, T>) {
        return std::make_unique<T>(value.IsNull() ? phone::JavaRef() : value.AsRef());
    } else if constexpr (native_signature::IsVector<T>::value &&
                         (std::is_same_v<T, std::vector<std::int32_t>> || std::is_same_v<T, std::vector<float>> ||
                          std::is_same_v<T, std::vector<std::string>> || std::is_same_v<T, std::vector<std::uint8_t>>)) {
        if (value.IsNull()) return std::nullopt;
        return phone::JavaResult<T>::From(std::move(value));
    } else {
        UnknownResult(native_signature::NameOf<T>());
    }
}

template <class T>
NativeResult<T> AndroidNativeWrapper::Call(std::int32_t customMethodId, const phone::JavaArgs& parameters) {
    if constexpr (KindOf<T>() == phone::JavaKind::Object && !std::is_same_v<T, phone::JavaObject> &&
                  !std::is_base_of_v<AndroidNativeWrapper, T> && !native_signature::IsVector<T>::value)
        UnknownResult(native_signature::NameOf<T>());
    return Convert<T>(InvokeById(customMethodId, &parameters, KindOf<T>()));
}

template <class T>
NativeResult<T> AndroidNativeWrapper::Call(std::string_view methodName, bool isStatic,
                                           const phone::JavaArgs& parameters) {
    if constexpr (KindOf<T>() == phone::JavaKind::Object && !std::is_same_v<T, phone::JavaObject> &&
                  !std::is_base_of_v<AndroidNativeWrapper, T> && !native_signature::IsVector<T>::value)
        UnknownResult(native_signature::NameOf<T>());
    return Convert<T>(InvokeByName(methodName, isStatic, native_signature::Of<T>(), parameters, KindOf<T>()));
}

}  // namespace dirudu
