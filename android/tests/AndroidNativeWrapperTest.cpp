/*
 * Checks the layer that calls Android objects through JNI: how C++ types and values turn into
 * signatures, how a wrapper class's method table is resolved and kept, and how failures reach the
 * caller. The tests wrap android.net.Uri and count method lookups and global references to see
 * work that results alone do not show. Tables are kept per class for the whole process, so each
 * test that resolves one uses its own Tag and fills s_Methods before the first wrapper is made.
 */
#include <map>

#include "AndroidTestSupport.h"
#include "android/AndroidNativeWrapper.h"
#include "android/LaunchCallback.h"
#include "android/LaunchManager.h"
#include "android/NativeAppInfo.h"
#include "phone/JavaException.h"
#include "phone/Jni.h"
#include "phone/PhoneLog.h"

namespace dirudu {
namespace {

using engine::LogType;

// A wrapper of android.net.Uri, whose methods the test declares; each test class has its own table.
template <int Tag>
class UriWrapper : public AndroidNativeWrapper {
public:
    static inline std::vector<AndroidNativeMethod> s_Methods;
    static inline std::string s_Path = "android.net.Uri";

    static const AndroidNativeClass& NativeClass() {
        // Built once, on the first call. The tag becomes part of the name that error messages
        // quote, such as "UriWrapper3".
        static const AndroidNativeClass s_Class{"UriWrapper" + std::to_string(Tag), s_Path, s_Methods};
        return s_Class;
    }
    explicit UriWrapper(const phone::JavaObject& object) : AndroidNativeWrapper(NativeClass(), object) {}
    explicit UriWrapper(phone::JavaRef raw) : AndroidNativeWrapper(NativeClass(), std::move(raw)) {}

    using AndroidNativeWrapper::Call;
};

constexpr std::int32_t kScheme = 1;
constexpr std::int32_t kText = 2;
constexpr std::int32_t kParse = 3;

// The C++ signature given to Of supplies the JNI one, and the final true marks parse as static.
// Returning UriWrapper<0> suits the tables of the other tags as well, because a wrapper type
// enters a signature only through its Android path, which they share.
std::vector<AndroidNativeMethod> UriMethods() {
    return {AndroidNativeMethod::Of<std::string()>(kScheme, "getScheme"),
            AndroidNativeMethod::Of<std::string()>(kText, "toString"),
            AndroidNativeMethod::Of<UriWrapper<0>(std::string)>(kParse, "parse", true)};
}

class AndroidNativeWrapperTest : public testing::AndroidFixture {
protected:
    static phone::JavaObject Uri(const std::string& text) {
        return phone::JavaClass("android.net.Uri").CallStatic<phone::JavaObject>("parse", text);
    }
    // Returns the message of what fn throws, or an empty string when it throws nothing, so a call
    // that unexpectedly succeeds fails the comparison too.
    template <class Fn>
    static std::string ErrorOf(Fn&& fn) {
        try {
            fn();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }
};

// A type without a JNI signature.
struct Opaque {};
// A wrapper class that names no Android class.
class Unnamed : public AndroidNativeWrapper {
public:
    static const AndroidNativeClass& NativeClass() {
        static const AndroidNativeClass s_Class{"Unnamed", "", {}};
        return s_Class;
    }
};

// A plain TEST without the fixture: these signatures come from types alone and need no running
// phone.
TEST(AndroidNativeSignatures, FollowTheJniRules) {
    using native_signature::Method;
    // Pointers to the static Signature functions let one loop go through many template
    // instantiations. A signature lists the parameters in parentheses and then the result, so
    // (String, int, int) returning bool is "(Ljava/lang/String;II)Z". Note the row with unsigned
    // and long double: both are expected to be left out, giving "()V", while Opaque further down
    // has to throw.
    struct Case {
        std::string (*signature)();
        std::string expected;
    } cases[] = {
        {&Method<bool(std::string, std::int32_t, std::int32_t)>::Signature, "(Ljava/lang/String;II)Z"},
        {&Method<void()>::Signature, "()V"},
        {&Method<Void(std::int64_t, float, double, char16_t, std::int16_t, std::uint8_t)>::Signature, "(JFDCSB)V"},
        {&Method<void(unsigned, long double)>::Signature, "()V"},
        {&Method<void(std::shared_ptr<LaunchCallback>)>::Signature, "(Lai/zelvo/dirudu/service/LaunchCallback;)V"},
        {&Method<NativeAppInfo(std::int32_t)>::Signature, "(I)Lai/zelvo/dirudu/service/AppProxy;"},
        {&Method<phone::JavaObject(phone::JavaClass, std::nullptr_t)>::Signature,
         "(Ljava/lang/Class;Ljava/lang/Object;)Ljava/lang/Object;"},
        {&Method<std::vector<std::uint8_t>(std::vector<std::string>)>::Signature, "([Ljava/lang/String;)[B"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.signature(), c.expected);

    // Catches only the wrapper layer's own exception; another type would escape and fail the test.
    auto error = [](std::string (*signature)()) {
        try {
            signature();
        } catch (const AndroidNativeException& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(error(&Method<void(Unnamed)>::Signature),
              "AndroidNativeWrapper type: Unnamed is in use but it's AndroidNativeClass Attribute not set.");
    // The message is compared whole and contains the type's qualified name, so moving or renaming
    // Opaque means changing this text too.
    EXPECT_EQ(error(&Method<void(Opaque)>::Signature),
              "JNI: Unknown signature for type 'dirudu::(anonymous namespace)::Opaque' (obj = ) equal");
    EXPECT_THAT(error(&Method<void(std::vector<std::vector<std::int32_t>>)>::Signature),
                ::testing::HasSubstr("more than one dimension"));
}

// Here the signature comes from the value at run time. A Uri held in a JavaObject gives its real
// class, "Landroid/net/Uri;", whereas the type JavaObject in the test above gives only
// "Ljava/lang/Object;". A null has no class to ask and falls back to Object.
TEST_F(AndroidNativeWrapperTest, ArgumentValuesGiveTheirOwnSignatures) {
    Start();
    struct Case {
        phone::JavaValue value;
        std::string expected;
    } cases[] = {
        {nullptr, "Ljava/lang/Object;"},
        {true, "Z"},
        {7, "I"},
        {std::int64_t(7), "J"},
        {1.5f, "F"},
        {2.5, "D"},
        {"text", "Ljava/lang/String;"},
        {phone::JavaBytes{1}, "[B"},
        {std::vector<std::string>{"a"}, "[Ljava/lang/String;"},
        {std::make_shared<LaunchCallback>(), "Lai/zelvo/dirudu/service/LaunchCallback;"},
        {Uri("content://a"), "Landroid/net/Uri;"},
    };
    for (const auto& c : cases) EXPECT_EQ(native_signature::OfValue(c.value), c.expected) << c.value.ToString();
}

TEST_F(AndroidNativeWrapperTest, ATableIsResolvedOncePerClassAndCallsGoByNumber) {
    Start();
    UriWrapper<1>::s_Methods = UriMethods();
    // Asking for the kept table does not resolve it; null means that no wrapper of this class has
    // been made yet.
    EXPECT_EQ(AndroidNativeWrapper::CachedMethods(UriWrapper<1>::NativeClass()), nullptr);
    // Lookups are compared as differences from this point, since starting the phone may already
    // have made some.
    const std::uint64_t before = phone::Jni::MethodIdLookups();
    UriWrapper<1> first(Uri("content://first/1"));
    // One lookup for each entry of the table: getScheme, toString and parse.
    EXPECT_EQ(phone::Jni::MethodIdLookups(), before + 3);
    UriWrapper<1> second(Uri("https://second"));
    EXPECT_EQ(phone::Jni::MethodIdLookups(), before + 3) << "the second wrapper takes the class's table";
    EXPECT_EQ(AndroidNativeWrapper::CachedMethods(UriWrapper<1>::NativeClass())->size(), 3u);

    EXPECT_EQ(first.Call<std::string>(kScheme, {}), "content");
    EXPECT_EQ(second.Call<std::string>(kText, {}), "https://second");
    // A static method goes to the object's class: the result is a new wrapper of the returned object.
    std::unique_ptr<UriWrapper<1>> parsed = first.Call<UriWrapper<1>>(kParse, {"geo:1,2"});
    EXPECT_EQ(parsed->Call<std::string>(kScheme, {}), "geo");
    // Three calls by number and a new wrapper of the same class have added no lookup.
    EXPECT_EQ(phone::Jni::MethodIdLookups(), before + 3);

    // By name, the signature comes from the result type and the argument values, looked up for the call.
    EXPECT_EQ(first.Call<std::string>("getLastPathSegment", false, {}), "1");
    EXPECT_EQ(phone::Jni::MethodIdLookups(), before + 4);
    // getScheme exists, but the result type is part of what is looked up: asking for an int32
    // searches for "()I", which no overload has.
    EXPECT_THAT(ErrorOf([&] { first.Call<std::int32_t>("getScheme", false, {}); }),
                ::testing::HasSubstr("no non-static method \"Landroid/net/Uri;.getScheme()I\""));

    EXPECT_EQ(ErrorOf([&] { first.Call<std::string>(99, {}); }), "Method not found for custom method id:99");
    // The number is a known one, so this failure comes from the result type alone.
    EXPECT_EQ(ErrorOf([&] { first.Call<Opaque>(kScheme, {}); }),
              "JNI: Unknown return type 'dirudu::(anonymous namespace)::Opaque'");
    // What the Android side throws reaches the caller as its exception.
    EXPECT_EQ(ErrorOf([&] { first.Call<UriWrapper<1>>(kParse, {nullptr}); }),
              "java.lang.NullPointerException: uriString == null");
    // A Java exception left pending would upset the next JNI call, so it has to be cleared when it
    // is turned into a C++ one.
    EXPECT_FALSE(phone::Jni::ExceptionCheck());
}

TEST_F(AndroidNativeWrapperTest, AMissingMethodFailsEveryConstruction) {
    Start();
    UriWrapper<2>::s_Methods = UriMethods();
    // Uri has no recycle(). Placed last, it fails after the other three have been found, which is
    // when a partial table could be left behind.
    UriWrapper<2>::s_Methods.push_back(AndroidNativeMethod::Of<void()>(4, "recycle"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(ErrorOf([&] { UriWrapper<2> wrapper(Uri("content://a")); }), "Native method recycle not found.")
            << "attempt " << attempt;
        EXPECT_EQ(AndroidNativeWrapper::CachedMethods(UriWrapper<2>::NativeClass()), nullptr)
            << "no partial table is kept";
    }
    EXPECT_FALSE(phone::Jni::ExceptionCheck()) << "described and cleared";
    // One line for each attempt: the failure is not remembered, so the second construction looks
    // the methods up again.
    EXPECT_EQ(PhoneLines("System.err").size(), 2u);
}

TEST_F(AndroidNativeWrapperTest, ADuplicatedIdNamesTheIdAndTheClass) {
    Start();
    UriWrapper<3>::s_Methods = UriMethods();
    // getPath is a real method of Uri, so the number it shares with getScheme is the only reason
    // to fail.
    UriWrapper<3>::s_Methods.push_back(AndroidNativeMethod::Of<std::string()>(kScheme, "getPath"));
    const std::size_t references = phone::Jni::GlobalRefCount();
    EXPECT_EQ(ErrorOf([&] { UriWrapper<3> wrapper(Uri("content://a")); }),
              "Custom method id is duplicated: 1 in class:UriWrapper3");
    EXPECT_EQ(phone::Jni::GlobalRefCount(), references) << "a failed construction keeps no reference";
}

TEST_F(AndroidNativeWrapperTest, ConstructionsCheckTheirObjectAndANullRecordFails) {
    Start();
    UriWrapper<4>::s_Methods = UriMethods();
    // The braces matter: with parentheses, wrapper(phone::JavaRef()) would declare a function and
    // construct nothing.
    EXPECT_EQ(ErrorOf([] { UriWrapper<4> wrapper{phone::JavaRef()}; }), "Object Ptr not initialized. Type:UriWrapper4");
    EXPECT_THAT(ErrorOf([] { UriWrapper<4> wrapper{phone::JavaObject()}; }),
                ::testing::HasSubstr("the object reference cannot be taken from the Android object handle"));
    // A proxy gets one step further than the null object above: the failure is now about its class
    // reference, not the object's.
    EXPECT_THAT(ErrorOf([] { UriWrapper<4> wrapper{phone::JavaObject(std::make_shared<LaunchCallback>())}; }),
                ::testing::HasSubstr("the class reference cannot be taken"));

    // The launch service's record of an application that does not run is null.
    LaunchManager& manager = LaunchManager::Instance();
    EXPECT_EQ(ErrorOf([&] { manager.Call<NativeAppInfo>(LaunchManager::MethodGetApp, {"com.example.notes"}); }),
              "Object Ptr not initialized. Type:NativeAppInfo");
    // The same missing application, asked for through getApp, is a null result and not an
    // exception.
    EXPECT_EQ(manager.getApp("com.example.notes"), nullptr);
}

TEST_F(AndroidNativeWrapperTest, OnlyTheVoidCallWithParametersLogsItsFailure) {
    Start();
    UriWrapper<5>::s_Methods = UriMethods();
    UriWrapper<5> wrapper(Uri("content://a"));
    // No method has the number 42. Given an argument list, the void call logs the error and
    // returns; the same number without a list throws, as the next check shows.
    wrapper.Call(42, {1});
    EXPECT_EQ(Log().CountContaining(LogType::Error, "Method not found for custom method id:42"), 1);
    EXPECT_THROW(wrapper.Call(42), AndroidNativeException);
    EXPECT_THROW(wrapper.CallBoolean(kScheme), phone::JavaException) << "getScheme returns no boolean";

    const std::size_t references = phone::Jni::GlobalRefCount();
    wrapper.Dispose();
    wrapper.Dispose();
    // Two disposals release exactly one reference, so the second must do nothing.
    EXPECT_EQ(phone::Jni::GlobalRefCount(), references - 1);
    EXPECT_THROW(wrapper.Call<std::string>(kScheme, {}), phone::JavaException) << "a disposed wrapper has no object";
}

}  // namespace
}  // namespace dirudu
