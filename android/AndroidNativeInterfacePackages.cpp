// The facade's installed packages, package records, package changes and the package-change receiver.
#include <exception>

#include "android/AndroidIntentCallbackProxy.h"
#include "android/AndroidNativeInterface.h"
#include "android/AndroidNativeState.h"
#include "engine/app/Debug.h"
#include "foundation/logging/ZVLogger.h"
#include "phone/JavaException.h"

namespace dirudu {

using android_state::State;

namespace {

constexpr const char* kPackageActions[] = {
    "android.intent.action.PACKAGE_ADDED",    "android.intent.action.PACKAGE_CHANGED",
    "android.intent.action.PACKAGE_REMOVED",  "android.intent.action.PACKAGE_REPLACED",
    "android.intent.action.PACKAGE_INSTALL",
};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        pieces.push_back(text.substr(start, at - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

std::vector<std::string> ReadNames(const phone::JavaObject& list) {
    std::vector<std::string> names;
    const std::int32_t count = list.Call<std::int32_t>("size");
    for (std::int32_t i = 0; i < count; ++i) names.push_back(list.Call<std::string>("get", i));
    return names;
}

// The package manager's changes after the number; a null handle when nothing changed.
phone::JavaObject ChangesSince(std::int32_t sequenceNumber) {
    return AndroidNativeInterface::CurrentPackageManager().Call<phone::JavaObject>("getChangedPackages", sequenceNumber);
}

void KeepSequenceNumber(const phone::JavaObject& changes) {
    const std::int32_t number = changes.Call<std::int32_t>("getSequenceNumber");
    android_state::With([number](State& state) { state.sequenceNumber = number; });
}

}  // namespace

std::int32_t AndroidNativeInterface::SequenceNumber() {
    return android_state::With([](State& state) { return state.sequenceNumber; });
}

std::optional<std::vector<PackageInfo>> AndroidNativeInterface::GetInstalledApps() {
    if (!IsAndroid()) return std::nullopt;
    if (phone::JavaObject changes = ChangesSince(0)) KeepSequenceNumber(changes);
    android_state::With([](State& state) { state.listed = true; });
    phone::JavaObject list = GetInstalledPackages();
    std::vector<PackageInfo> packages;
    const std::int32_t count = list.Call<std::int32_t>("size");
    for (std::int32_t i = 0; i < count; ++i) packages.push_back(AssemblePackageInfo(list.Call<phone::JavaObject>("get", i)));
    return packages;
}

phone::JavaObject AndroidNativeInterface::GetInstalledPackages() {
    return CurrentPackageManagerExtension().CallStatic<phone::JavaObject>("getInstalledPackages", CurrentActivity());
}

PackageInfo AndroidNativeInterface::AssemblePackageInfo(const phone::JavaObject& rawPackageInfo) {
    phone::JavaObject application = rawPackageInfo.Get<phone::JavaObject>("applicationInfo");
    PackageInfo info;
    info.packageName = rawPackageInfo.Get<std::string>("packageName");
    info.firstInstallTime = rawPackageInfo.Get<std::int64_t>("firstInstallTime");
    info.lastUpdateTime = rawPackageInfo.Get<std::int64_t>("lastUpdateTime");
    info.versionCode = rawPackageInfo.Get<std::int32_t>("versionCode");
    info.versionName = rawPackageInfo.Get<std::string>("versionName");
    info.rawPackageInfo = rawPackageInfo;
    info.useZvSDK = UseZvSdk(info.packageName);
    if (info.useZvSDK) {
        const std::string devices = GetSupportedZVDevices(info.packageName);
        if (!devices.empty()) info.supportedDevices = Split(devices, '|');
    }
    info.appInfo = ApplicationInfo{application.Get<std::int32_t>("flags"), application.Get<std::int32_t>("privateFlags")};
    // Callers show this as the entry's label. The listing has no language of its own: the package
    // manager's label, which an entry replaces by the label of the current language when it updates.
    info.applicationName = GetApplicationLabel(info.packageName, "").value_or("");
    return info;
}

bool AndroidNativeInterface::UseZvSdk(const std::string& packageName) {
    return CurrentPackageManagerExtension().CallStatic<bool>("useZvSdk", CurrentActivity(), packageName);
}

std::string AndroidNativeInterface::GetSupportedZVDevices(const std::string& packageName) {
    return CurrentPackageManagerExtension().CallStatic<std::string>("deviceSupport", CurrentActivity(), packageName);
}

std::optional<std::vector<std::string>> AndroidNativeInterface::GetChangedPackageNames(bool shouldUpdateSequenceNumber) {
    const std::int32_t sequenceNumber = SequenceNumber();
    // Number 0 after a listing means nothing had changed since the phone started, not that no
    // listing ran: the changes since then are still asked for.
    if (!android_state::With([](State& state) { return state.listed; })) {
        engine::Debug::LogError(
            "[AndroidNativeInterface] GetChangedPackageNames: GetInstalledApps should be invoked before you call "
            "GetChangedPackageNames");
        return std::nullopt;
    }
    phone::JavaObject changes = ChangesSince(sequenceNumber);
    if (!changes) return std::nullopt;
    if (shouldUpdateSequenceNumber) KeepSequenceNumber(changes);
    return ReadNames(changes.Call<phone::JavaObject>("getPackageNames"));
}

std::optional<std::vector<PackageInfo>> AndroidNativeInterface::GetChangedApps() {
    phone::JavaObject changes = ChangesSince(SequenceNumber());
    if (!changes) return std::nullopt;
    KeepSequenceNumber(changes);
    std::vector<PackageInfo> packages;
    phone::JavaObject packageManager = CurrentPackageManager();
    for (const std::string& name : ReadNames(changes.Call<phone::JavaObject>("getPackageNames"))) {
        phone::JavaObject raw;
        try {
            raw = packageManager.Call<phone::JavaObject>("getPackageInfo", name, 0);
        } catch (const phone::JavaException&) {
            // Removed since it changed; its removal broadcast reports it.
            ZVLogger::Info("[AndroidNativeInterface] GetChangedApps: {0} is not installed any more", name);
            continue;
        }
        packages.push_back(AssemblePackageInfo(raw));
    }
    return packages;
}

std::optional<PackageInfo> AndroidNativeInterface::GetAppInfo(const std::string& packageName) {
    if (!IsAndroid()) return std::nullopt;
    phone::JavaObject raw;
    try {
        raw = CurrentPackageManager().Call<phone::JavaObject>("getPackageInfo", packageName, 0);
    } catch (const phone::JavaException& error) {
        engine::Debug::Log(error.what());
        return std::nullopt;
    }
    return AssemblePackageInfo(raw);
}

std::optional<PackageInfo> AndroidNativeInterface::GetAppInfo() {
    return GetAppInfo(CurrentActivity().Call<std::string>("getPackageName"));
}

std::optional<std::string> AndroidNativeInterface::GetApplicationLabel(const std::string& packageName,
                                                                       const std::string& language) {
    const phone::JavaClass helper = android_state::KeptClass(&State::packageHelper,
                                                             [] { return phone::JavaClass(PACKAGE_HELPER_CLASS); });
    std::optional<std::string> label;
    try {
        label = helper.CallStatic<std::optional<std::string>>("getApplicationLabel", CurrentActivity(), packageName,
                                                              language);
    } catch (const std::exception&) {
        label.reset();
    }
    if (label && !label->empty()) return label;
    try {
        phone::JavaObject packageManager = CurrentPackageManager();
        phone::JavaObject application = packageManager.Call<phone::JavaObject>("getApplicationInfo", packageName, 0);
        if (application) return packageManager.Call<std::string>("getApplicationLabel", application);
    } catch (const std::exception&) {
        // The utility's answer below.
    }
    return label;
}

bool AndroidNativeInterface::isInstalledApp(const std::string& packageName) {
    if (!IsAndroid()) return false;
    try {
        CurrentPackageManager().Call<phone::JavaObject>("getPackageInfo", packageName, 0);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool AndroidNativeInterface::hasLaunchIntent(const std::string& packageName) {
    if (!IsAndroid()) return false;
    try {
        return !CurrentPackageManager().Call<phone::JavaObject>("getLaunchIntentForPackage", packageName).IsNull();
    } catch (const std::exception&) {
        return false;
    }
}

phone::JavaClass AndroidNativeInterface::IntentReceiverClass() {
    bool made = false;
    phone::JavaClass receiverClass = android_state::KeptClass(&State::intentReceiverClass, [&made] {
        made = true;
        return phone::JavaClass(INTENT_RECEIVER_CLASS);
    });
    // The package receiver is registered once per run, when the class is first reached.
    if (made) RegisterPackageIntentReceivers();
    return receiverClass;
}

phone::JavaObject AndroidNativeInterface::IntentReceiver() {
    return android_state::Kept(&State::intentReceiver, [] { return phone::JavaObject::New(INTENT_RECEIVER_CLASS); });
}

void AndroidNativeInterface::SetIntentCallback(const std::shared_ptr<AndroidIntentCallbackProxy>& callback) {
    IntentReceiverClass().CallStatic("SetIntentCallback", phone::JavaValue(callback));
}

void AndroidNativeInterface::RegisterPackageIntentReceivers() {
    phone::JavaObject filter = phone::JavaObject::New("android.content.IntentFilter");
    for (const char* action : kPackageActions) filter.Call("addAction", std::string(action));
    filter.Call("addDataScheme", std::string("package"));
    Context().Call<phone::JavaObject>("registerReceiver", IntentReceiver(), filter);
}

void AndroidNativeInterface::UnregisterIntentReivers() { Context().Call("unregisterReceiver", IntentReceiver()); }

}  // namespace dirudu
