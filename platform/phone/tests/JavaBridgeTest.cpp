#include <future>
#include <thread>

#include "PhoneTestSupport.h"
#include "phone/JavaException.h"
#include "phone/JavaVM.h"

namespace phone::test {
namespace {

using BridgeTest = PhoneTest;

TEST_F(BridgeTest, CallsByNameGiveTypedResults) {
  JavaObject runtime = JavaClass("java.lang.Runtime").CallStatic<JavaObject>("getRuntime");
  EXPECT_EQ(runtime.Call<std::int64_t>("maxMemory"), phone().Options().maxMemory);

  JavaObject uri = Uri("content://media/external/images/media/12");
  EXPECT_EQ(uri.Call<std::string>("getScheme"), "content");
  EXPECT_EQ(uri.Call<std::string>("toString"), "content://media/external/images/media/12");
  EXPECT_EQ(uri.Call<std::optional<std::string>>("getLastPathSegment"), "12");
  EXPECT_EQ(Uri("content://a").Call<std::optional<std::string>>("getLastPathSegment"), std::nullopt);

  JavaObject activity = Activity();
  EXPECT_EQ(activity.Call<std::string>("getPackageName"), "ai.zelvo.dirudu.space");
  JavaObject intent = activity.Call<JavaObject>("getIntent");
  EXPECT_EQ(intent.Call<std::optional<std::string>>("getStringExtra", "trigger"), "launcher");
  EXPECT_EQ(intent.Call<std::optional<std::string>>("getStringExtra", "missing"), std::nullopt);

  JavaObject resources = activity.Call<JavaObject>("getResources");
  std::int32_t id = resources.Call<std::int32_t>("getIdentifier", "kaca", "raw", "ai.zelvo.dirudu.space");
  EXPECT_EQ(id & 0xff000000, 0x7f000000);
  EXPECT_EQ(resources.Call<std::int32_t>("getIdentifier", "nothing", "raw", "ai.zelvo.dirudu.space"), 0);

  // The cached activity handle is the same object on every read.
  EXPECT_EQ(Activity(), activity);
}

TEST_F(BridgeTest, FailuresRaiseJavaStyleExceptions) {
  JavaObject activity = Activity();
  JavaObject values = JavaObject::New("android.content.ContentValues");
  struct Case {
    const char* what;
    std::function<void()> call;
    std::string error;
  } cases[] = {
      {"unknown class", [] { JavaClass("com.example.Missing"); },
       "java.lang.ClassNotFoundException: com.example.Missing"},
      {"unknown method", [&] { activity.Call<std::string>("getFoo"); },
       "java.lang.NoSuchMethodError: no method getFoo in class android.app.Activity"},
      {"wrong argument types", [&] { activity.Call<JavaObject>("getSystemService", 5); },
       "java.lang.NoSuchMethodError: no method getSystemService(int) in class android.app.Activity"},
      {"wrong result type", [&] { activity.Call<std::int32_t>("getPackageName"); },
       "java.lang.NoSuchMethodError: no method getPackageName() returning int (it returns java.lang.String) in class "
       "android.app.Activity"},
      {"boxed put with a primitive", [&] { values.Call("put", "a", 1); },
       "java.lang.NoSuchMethodError: no method put(java.lang.String, int) in class android.content.ContentValues"},
      {"instance method called statically", [] { JavaClass("android.app.Activity").CallStatic("finish"); },
       "java.lang.NoSuchMethodError: no method static finish in class android.app.Activity"},
      {"null handle", [] { JavaObject().Call("toString"); },
       "java.lang.NullPointerException: Attempt to invoke method 'toString' on a null object reference"},
      {"package not installed",
       [&] { activity.Call<JavaObject>("getPackageManager").Call<JavaObject>("getApplicationInfo", "ai.zelvo.dirudu.mainland", 0); },
       "android.content.pm.PackageManager$NameNotFoundException: ai.zelvo.dirudu.mainland"},
      {"unknown field", [] { JavaClass(kPlayerClassName).GetStatic<JavaObject>("mActivity"); },
       "java.lang.NoSuchFieldError: no field mActivity in class engine.android.EnginePlayer"},
      {"bad argument value", [] { JavaClass("android.net.Uri").CallStatic<JavaObject>("parse", nullptr); },
       "java.lang.NullPointerException: uriString == null"},
  };
  for (const auto& c : cases) EXPECT_EQ(JavaError(c.call), c.error) << c.what;

  // The right form of the boxed put works: integers go through the helper.
  JavaClass("ai.zelvo.android.toolkitsproxy.ContentValuesHelper").CallStatic("putInt", values, "a", 1);
  values.Call("put", "b", "text");
  EXPECT_EQ(values.Call<std::int32_t>("size"), 2);
}

TEST_F(BridgeTest, UnattachedThreadsAreRefusedUntilAttached) {
  auto onThread = [](auto fn) {
    std::packaged_task<std::string()> task(fn);
    auto result = task.get_future();
    std::thread(std::move(task)).join();
    return result.get();
  };
  auto call = [] {
    return JavaError([] { JavaClass("java.lang.Runtime").CallStatic<JavaObject>("getRuntime"); });
  };
  EXPECT_THAT(onThread(call), ::testing::HasSubstr("is not attached to the Java VM; call AttachCurrentThread first"));
  EXPECT_THAT(onThread([&] {
              JavaVM::AttachCurrentThread();
              std::string attached = call();
              JavaVM::DetachCurrentThread();
              return attached + "|" + call();
            }),
            ::testing::StartsWith("|java.lang.IllegalStateException: thread "));
  EXPECT_EQ(onThread([&] {
              ScopedJavaThread scope;
              return call();
            }),
            "");
  // The system's main thread (the one that started the phone) counts as attached.
  EXPECT_TRUE(JavaVM::IsCurrentThreadAttached());
}

TEST_F(BridgeTest, HandlesOfAStoppedPhoneFailCleanly) {
  JavaObject stale = Activity();
  Restart();
  EXPECT_THAT(JavaError([&] { stale.Call<std::string>("getPackageName"); }),
              ::testing::HasSubstr("belongs to a phone that has stopped"));
  EXPECT_EQ(Activity().Call<std::string>("getPackageName"), "ai.zelvo.dirudu.space");
}

TEST(BridgeWithoutPhone, CallsFailWithoutCrashing) {
  EXPECT_EQ(JavaError([] { JavaClass("java.lang.Runtime"); }), "java.lang.IllegalStateException: no phone is running");
  EXPECT_FALSE(JavaVM::AttachCurrentThread());
}

TEST(JavaSignatureTest, ParsesDescriptors) {
  auto s = JavaSignature::Parse("(ILjava/lang/String;[B[Ljava/lang/String;Landroid/net/Uri;[J)Landroid/database/Cursor;");
  ASSERT_EQ(s.parameters.size(), 6u);
  EXPECT_EQ(s.ParameterList(), "(int, java.lang.String, byte[], java.lang.String[], android.net.Uri, long[])");
  EXPECT_EQ(s.result.Name(), "android.database.Cursor");
  EXPECT_EQ(JavaSignature::Parse("()[B").result.kind, JavaKind::ByteArray);
  EXPECT_THROW(JavaSignature::Parse("(X)V"), std::invalid_argument);
  EXPECT_THROW(JavaSignature::Parse("(I"), std::invalid_argument);
}

}  // namespace
}  // namespace phone::test
