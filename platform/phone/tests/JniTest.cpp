#include <future>
#include <thread>

#include "PhoneTestSupport.h"
#include "phone/Jni.h"
#include "phone/PhoneLog.h"

namespace phone::test {
namespace {

using JniTest = PhoneTest;

// The pending exception's text, cleared ("" when none is pending).
std::string TakePending() {
  auto pending = Jni::ExceptionOccurred();
  Jni::ExceptionClear();
  return pending ? pending->what() : "";
}

TEST_F(JniTest, MethodIdsFoundByNameAndDescriptorCallWithoutALookup) {
  JavaObject uri = Uri("content://media/external/images/media/12");
  JniClass cls = Jni::GetObjectClass(uri.Ref());
  ASSERT_NE(cls, nullptr);
  const std::uint64_t lookups = Jni::MethodIdLookups();
  JniMethodId getScheme = Jni::GetMethodID(cls, "getScheme", "()Ljava/lang/String;");
  ASSERT_NE(getScheme, nullptr);
  EXPECT_EQ(Jni::MethodIdLookups(), lookups + 1);

  JniGlobalRef ref = Jni::NewGlobalRef(uri.Ref());
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Jni::CallMethodA(ref, getScheme, {}, JavaKind::String).AsString(), "content");
  EXPECT_EQ(Jni::MethodIdLookups(), lookups + 1) << "calls by id look nothing up";
  // The argument array may hold more than the method reads.
  EXPECT_EQ(Jni::CallMethodA(ref, getScheme, {nullptr}, JavaKind::String).AsString(), "content");
  EXPECT_FALSE(Jni::ExceptionCheck());

  JniMethodId parse = Jni::GetStaticMethodID(cls, "parse", "(Ljava/lang/String;)Landroid/net/Uri;");
  ASSERT_NE(parse, nullptr);
  JavaValue made = Jni::CallStaticMethodA(cls, parse, {"content://a/b"}, JavaKind::Object);
  EXPECT_EQ(JavaObject(made.AsRef()).Call<std::string>("toString"), "content://a/b");
  Jni::DeleteGlobalRef(ref);
}

TEST_F(JniTest, FailuresArePendingUntilCleared) {
  JavaObject uri = Uri("content://a");
  JniClass cls = Jni::GetObjectClass(uri.Ref());
  JniGlobalRef ref = Jni::NewGlobalRef(uri.Ref());
  JniMethodId parse = Jni::GetStaticMethodID(cls, "parse", "(Ljava/lang/String;)Landroid/net/Uri;");
  JniMethodId getScheme = Jni::GetMethodID(cls, "getScheme", "()Ljava/lang/String;");
  struct Case {
    const char* what;
    std::function<JavaValue()> call;
    std::string error;
  } cases[] = {
      {"another descriptor", [&] { return JavaValue(Jni::GetMethodID(cls, "getScheme", "()I") ? 1 : 0); },
       "java.lang.NoSuchMethodError: no non-static method \"Landroid/net/Uri;.getScheme()I\""},
      {"a static method asked as an instance one",
       [&] { return JavaValue(Jni::GetMethodID(cls, "parse", "(Ljava/lang/String;)Landroid/net/Uri;") ? 1 : 0); },
       "java.lang.NoSuchMethodError: no non-static method \"Landroid/net/Uri;.parse(Ljava/lang/String;)Landroid/net/Uri;\""},
      {"a descriptor the phone cannot read", [&] { return JavaValue(Jni::GetMethodID(cls, "getScheme", "()S") ? 1 : 0); },
       "java.lang.NoSuchMethodError: no non-static method \"Landroid/net/Uri;.getScheme()S\""},
      {"what the method throws", [&] { return Jni::CallStaticMethodA(cls, parse, {nullptr}, JavaKind::Object); },
       "java.lang.NullPointerException: uriString == null"},
      {"too few arguments", [&] { return Jni::CallStaticMethodA(cls, parse, {}, JavaKind::Object); },
       "java.lang.IllegalArgumentException: parse(java.lang.String) takes 1 arguments, the array holds 0"},
      {"an argument of another type", [&] { return Jni::CallStaticMethodA(cls, parse, {7}, JavaKind::Object); },
       "java.lang.IllegalArgumentException: argument 1 of parse(java.lang.String) is int"},
      {"the call variant of another result", [&] { return Jni::CallMethodA(ref, getScheme, {}, JavaKind::Int); },
       "java.lang.IllegalArgumentException: getScheme() returns java.lang.String, not int"},
      {"a null object", [&] { return JavaValue(Jni::GetObjectClass(nullptr) ? 1 : 0); },
       "java.lang.NullPointerException: object == null"},
  };
  for (const auto& c : cases) {
    JavaValue result = c.call();
    EXPECT_TRUE(result.IsNull() || (result.Kind() == JavaKind::Int && result.AsInt() == 0)) << c.what;
    EXPECT_EQ(TakePending(), c.error) << c.what;
  }

  // Describing writes the exception where Android prints it, and clears it.
  Jni::GetMethodID(cls, "getFoo", "()V");
  ASSERT_TRUE(Jni::ExceptionCheck());
  Jni::ExceptionDescribe();
  EXPECT_FALSE(Jni::ExceptionCheck());
  EXPECT_TRUE(phone().Log().Contains("W/System.err: java.lang.NoSuchMethodError: no non-static method "
                                     "\"Landroid/net/Uri;.getFoo()V\""));
  Jni::DeleteGlobalRef(ref);
}

TEST_F(JniTest, GlobalReferencesKeepTheirObjectUntilDeleted) {
  const std::size_t before = Jni::GlobalRefCount();
  std::weak_ptr<JavaInstance> watched;
  JniGlobalRef ref = 0;
  {
    JavaObject uri = Uri("content://kept");
    watched = uri.Ref();
    ref = Jni::NewGlobalRef(uri.Ref());
  }
  EXPECT_EQ(Jni::GlobalRefCount(), before + 1);
  EXPECT_FALSE(watched.expired()) << "the reference holds the object";
  JniMethodId toString = Jni::GetMethodID(Jni::GetObjectClass(Jni::Resolve(ref)), "toString", "()Ljava/lang/String;");
  EXPECT_EQ(Jni::CallMethodA(ref, toString, {}, JavaKind::String).AsString(), "content://kept");

  Jni::DeleteGlobalRef(ref);
  Jni::DeleteGlobalRef(ref);  // twice does nothing
  EXPECT_EQ(Jni::GlobalRefCount(), before);
  EXPECT_TRUE(watched.expired());
  EXPECT_TRUE(Jni::CallMethodA(ref, toString, {}, JavaKind::String).IsNull());
  EXPECT_EQ(TakePending(), "java.lang.NullPointerException: Attempt to invoke a method on a null or deleted reference");
  EXPECT_EQ(Jni::NewGlobalRef(nullptr), 0u);
}

TEST_F(JniTest, PendingExceptionsBelongToTheirThread) {
  JniClass cls = Jni::GetObjectClass(Uri("content://a").Ref());
  Jni::GetMethodID(cls, "getFoo", "()V");
  std::packaged_task<std::string()> other([cls] {
    // Not attached: the phone refuses, on this thread only.
    Jni::GetMethodID(cls, "getScheme", "()Ljava/lang/String;");
    return TakePending();
  });
  auto result = other.get_future();
  std::thread(std::move(other)).join();
  EXPECT_THAT(result.get(), ::testing::HasSubstr("is not attached to the Java VM"));
  EXPECT_THAT(TakePending(), ::testing::HasSubstr("getFoo"));
}

}  // namespace
}  // namespace phone::test
