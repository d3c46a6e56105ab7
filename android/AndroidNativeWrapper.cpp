#include "android/AndroidNativeWrapper.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/app/Debug.h"

namespace dirudu {

namespace native_signature {

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

std::string ClassSignature(const std::string& dottedName) {
    std::string path = dottedName;
    for (char& c : path)
        if (c == '.') c = '/';
    return "L" + path + ";";
}

std::string WrapperSignature(const AndroidNativeClass& declaration) {
    if (declaration.NativeClassPath.empty())
        throw AndroidNativeException("AndroidNativeWrapper type: " + declaration.TypeName +
                                     " is in use but it's AndroidNativeClass Attribute not set.");
    return ClassSignature(declaration.NativeClassPath);
}

void UnknownType(const std::string& typeName) {
    throw AndroidNativeException("JNI: Unknown signature for type '" + typeName + "' (obj = ) equal");
}

void NestedArray(const std::string& typeName) {
    throw AndroidNativeException("JNI: No signature for the array of more than one dimension '" + typeName + "'");
}

std::string OfValue(const phone::JavaValue& value) {
    using phone::JavaKind;
    switch (value.Kind()) {
        case JavaKind::Null: return "Ljava/lang/Object;";
        case JavaKind::Boolean: return "Z";
        case JavaKind::Int: return "I";
        case JavaKind::Long: return "J";
        case JavaKind::Float: return "F";
        case JavaKind::Double: return "D";
        case JavaKind::String: return "Ljava/lang/String;";
        case JavaKind::ByteArray: return "[B";
        case JavaKind::IntArray: return "[I";
        case JavaKind::LongArray: return "[J";
        case JavaKind::FloatArray: return "[F";
        case JavaKind::StringArray: return "[Ljava/lang/String;";
        case JavaKind::Object: break;
        default:
            throw AndroidNativeException("JNI: Unknown signature for type '" + value.TypeName() +
                                         "' (obj = " + value.ToString() + ") instance");
    }
    // A proxy stands for its interface, any other object for its class.
    if (auto* proxy = dynamic_cast<const phone::JavaProxy*>(value.AsRef().get()))
        return ClassSignature(proxy->InterfaceName());
    return ClassSignature(value.AsRef()->ClassName());
}

}  // namespace native_signature

namespace {

// The method tables of the wrapper classes, by declaration; each is kept once complete.
struct Cache {
    std::mutex mutex;
    std::map<const AndroidNativeClass*, std::shared_ptr<const AndroidNativeWrapper::MethodTable>> tables;
};

Cache& Tables() {
    static Cache s_Cache;
    return s_Cache;
}

// Throws the pending Java exception, cleared, when there is one.
void RaisePending() {
    std::optional<phone::JavaException> pending = phone::Jni::ExceptionOccurred();
    if (!pending) return;
    phone::Jni::ExceptionClear();
    throw *pending;
}

}  // namespace

AndroidNativeWrapper::AndroidNativeWrapper(const AndroidNativeClass& declaration) : m_Declaration(declaration) {}

AndroidNativeWrapper::AndroidNativeWrapper(const AndroidNativeClass& declaration, const phone::JavaObject& object)
    : m_Declaration(declaration) {
    FromHandle(object);
}

AndroidNativeWrapper::AndroidNativeWrapper(const AndroidNativeClass& declaration, phone::JavaRef rawObject)
    : m_Declaration(declaration) {
    if (!rawObject) throw AndroidNativeException("Object Ptr not initialized. Type:" + declaration.TypeName);
    nativeObjPtr = std::move(rawObject);
    Init();
}

AndroidNativeWrapper::AndroidNativeWrapper(const AndroidNativeClass& declaration, std::string_view className,
                                           const phone::JavaArgs& constructorArguments)
    : m_Declaration(declaration) {
    FromHandle(phone::JavaObject::NewWith(className, constructorArguments));
}

AndroidNativeWrapper::~AndroidNativeWrapper() { Dispose(); }

void AndroidNativeWrapper::FromHandle(const phone::JavaObject& object) {
    if (!object.Ref())
        throw AndroidNativeException("[AndroidNativeWrapper] " + m_Declaration.TypeName +
                                     ": the object reference cannot be taken from the Android object handle");
    nativeObj = object;
    nativeObjPtr = object.Ref();
    Init();
}

void AndroidNativeWrapper::Init() {
    if (!nativeObjPtr) throw AndroidNativeException("Object Ptr not initialized. Type:" + m_Declaration.TypeName);
    nativeClassPtr = phone::Jni::GetObjectClass(nativeObjPtr);
    if (phone::Jni::ExceptionCheck()) {
        phone::Jni::ExceptionDescribe();
        throw AndroidNativeException("[AndroidNativeWrapper] " + m_Declaration.TypeName +
                                     ": the class reference cannot be taken from the object (caused by an exception)");
    }
    if (nativeClassPtr == nullptr)
        throw AndroidNativeException("[AndroidNativeWrapper] " + m_Declaration.TypeName +
                                     ": the class reference cannot be taken from the object");
    nativeObjGlobalRef = phone::Jni::NewGlobalRef(nativeObjPtr);
    try {
        Bind();
    } catch (...) {
        Dispose();
        throw;
    }
}

void AndroidNativeWrapper::Bind() {
    Cache& cache = Tables();
    {
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.tables.find(&m_Declaration); it != cache.tables.end()) {
            nativeMethodIndexedByCustomId = it->second;
            return;
        }
    }
    // Filled aside and kept only whole, so that a failure leaves no partial table for the next wrapper.
    auto table = std::make_shared<MethodTable>();
    for (const AndroidNativeMethod& method : m_Declaration.Methods) {
        const std::string signature = method.Signature();
        phone::JniMethodId id =
            method.isStatic ? phone::Jni::GetStaticMethodID(nativeClassPtr, method.AndroidMethodName, signature)
                            : phone::Jni::GetMethodID(nativeClassPtr, method.AndroidMethodName, signature);
        if (phone::Jni::ExceptionCheck()) {
            phone::Jni::ExceptionDescribe();
            throw AndroidNativeException("Native method " + method.AndroidMethodName + " not found.");
        }
        if (table->count(method.CustomMethodId))
            throw AndroidNativeException("Custom method id is duplicated: " + std::to_string(method.CustomMethodId) +
                                         " in class:" + m_Declaration.TypeName);
        (*table)[method.CustomMethodId] = JavaMethodInfo{id, method.isStatic};
    }
    std::lock_guard lock(cache.mutex);
    auto [it, added] = cache.tables.emplace(&m_Declaration, std::move(table));
    nativeMethodIndexedByCustomId = it->second;
}

std::shared_ptr<const AndroidNativeWrapper::MethodTable> AndroidNativeWrapper::CachedMethods(
    const AndroidNativeClass& declaration) {
    Cache& cache = Tables();
    std::lock_guard lock(cache.mutex);
    auto it = cache.tables.find(&declaration);
    return it == cache.tables.end() ? nullptr : it->second;
}

void AndroidNativeWrapper::Dispose() {
    if (nativeObjGlobalRef == 0) return;
    phone::Jni::DeleteGlobalRef(nativeObjGlobalRef);
    nativeObjGlobalRef = 0;
}

const AndroidNativeWrapper::JavaMethodInfo& AndroidNativeWrapper::Find(std::int32_t customMethodId) const {
    if (nativeMethodIndexedByCustomId) {
        auto it = nativeMethodIndexedByCustomId->find(customMethodId);
        if (it != nativeMethodIndexedByCustomId->end()) return it->second;
    }
    throw AndroidNativeException("Method not found for custom method id:" + std::to_string(customMethodId));
}

phone::JavaValue AndroidNativeWrapper::Invoke(const JavaMethodInfo& method, const phone::JavaArgs& arguments,
                                              phone::JavaKind kind) {
    phone::JavaValue result =
        method.isStatic ? phone::Jni::CallStaticMethodA(nativeClassPtr, method.ptr, arguments, kind)
                        : phone::Jni::CallMethodA(nativeObjGlobalRef, method.ptr, arguments, kind);
    RaisePending();
    return result;
}

phone::JavaValue AndroidNativeWrapper::InvokeById(std::int32_t customMethodId, const phone::JavaArgs* parameters,
                                                  phone::JavaKind kind) {
    const JavaMethodInfo& method = Find(customMethodId);
    // Without a parameter list one null argument goes, which a method without parameters does not read.
    static const phone::JavaArgs s_NoParameters{nullptr};
    return Invoke(method, parameters ? *parameters : s_NoParameters, kind);
}

phone::JavaValue AndroidNativeWrapper::InvokeByName(std::string_view methodName, bool isStatic,
                                                    const std::string& resultSignature,
                                                    const phone::JavaArgs& parameters, phone::JavaKind kind) {
    std::string signature = "(";
    for (const phone::JavaValue& value : parameters) signature += native_signature::OfValue(value);
    signature += ")" + resultSignature;
    JavaMethodInfo method{isStatic ? phone::Jni::GetStaticMethodID(nativeClassPtr, methodName, signature)
                                   : phone::Jni::GetMethodID(nativeClassPtr, methodName, signature),
                          isStatic};
    // A failed lookup calls nothing: its exception reaches the caller.
    RaisePending();
    return Invoke(method, parameters, kind);
}

void AndroidNativeWrapper::Call(std::int32_t customMethodId) {
    InvokeById(customMethodId, nullptr, phone::JavaKind::Void);
}

void AndroidNativeWrapper::Call(std::int32_t customMethodId, const phone::JavaArgs& parameters) {
    try {
        InvokeById(customMethodId, &parameters, phone::JavaKind::Void);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[AndroidNativeWrapper] ") + m_Declaration.TypeName + " call " +
                                std::to_string(customMethodId) + ": " + error.what());
    }
}

bool AndroidNativeWrapper::CallBoolean(std::int32_t customMethodId) {
    return InvokeById(customMethodId, nullptr, phone::JavaKind::Boolean).AsBool();
}

phone::JavaRef AndroidNativeWrapper::CallObject(std::int32_t customMethodId, const phone::JavaArgs& parameters) {
    phone::JavaValue value = InvokeById(customMethodId, &parameters, phone::JavaKind::Object);
    return value.IsNull() ? nullptr : value.AsRef();
}

void AndroidNativeWrapper::UnknownResult(const std::string& typeName) {
    throw AndroidNativeException("JNI: Unknown return type '" + typeName + "'");
}

phone::JavaObject AndroidNativeWrapper::HandleOf(phone::JavaValue&& value) {
    if (value.IsNull()) throw AndroidNativeException("JNI: an Android object handle cannot be made of a null reference");
    return phone::JavaObject(value.AsRef());
}

}  // namespace dirudu
