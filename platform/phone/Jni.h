#pragma once
// The raw side of the bridge, as JNI works: method ids resolved once by name and descriptor and called
// without a lookup, global references, and a pending Java exception per thread. A JNI function never
// throws: a failure leaves its exception pending (ExceptionCheck), and the call answers nothing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "phone/JavaException.h"
#include "phone/JavaValue.h"

namespace phone {

class JavaClassInfo;
struct JavaOverload;

// What GetMethodID answers: one method of one class, valid for the whole process.
using JniMethodId = const JavaOverload*;
// A class reference (GetObjectClass); nullptr for none.
using JniClass = const JavaClassInfo*;
// A global reference: an entry of the process's table that keeps its object alive until deleted.
// 0 is no reference.
using JniGlobalRef = std::uint64_t;

class Jni {
 public:
  // The class of an object; nullptr, with NullPointerException pending, for a null reference or an
  // object that is no phone class (a proxy of the system's).
  static JniClass GetObjectClass(const JavaRef& object);
  // The method of the class (or a superclass) with this name and exactly this descriptor
  // ("(Ljava/lang/String;II)Z"); nullptr, with NoSuchMethodError pending, when there is none.
  static JniMethodId GetMethodID(JniClass cls, std::string_view name, std::string_view descriptor);
  static JniMethodId GetStaticMethodID(JniClass cls, std::string_view name, std::string_view descriptor);

  static JniGlobalRef NewGlobalRef(const JavaRef& object);
  // Deleting 0 or a deleted reference does nothing.
  static void DeleteGlobalRef(JniGlobalRef ref);
  // The object behind a global reference; nullptr for 0 or a deleted one.
  static JavaRef Resolve(JniGlobalRef ref);
  static std::size_t GlobalRefCount();

  // One call of a resolved method; args is the JNI argument array, of which the method reads as many as
  // it has parameters. `kind` is the result kind of the JNI call variant (Void for CallVoidMethodA,
  // Object for CallObjectMethodA, ...); a method that returns another kind is an error. Whatever the
  // method throws is left pending and the call answers null.
  static JavaValue CallMethodA(JniGlobalRef object, JniMethodId method, const JavaArgs& args, JavaKind kind);
  static JavaValue CallStaticMethodA(JniClass cls, JniMethodId method, const JavaArgs& args, JavaKind kind);

  static bool ExceptionCheck();
  // The pending exception, left pending.
  static std::optional<JavaException> ExceptionOccurred();
  // Writes the pending exception to the phone's log as "System.err" and clears it.
  static void ExceptionDescribe();
  static void ExceptionClear();

  // How many method ids were looked up so far (each GetMethodID and GetStaticMethodID), and how many
  // calls by method id were made.
  static std::uint64_t MethodIdLookups();
  static std::uint64_t MethodCalls();
};

}  // namespace phone
