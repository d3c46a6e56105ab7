/*
 * AndroidDoubles registers one shared instance of each service when it is constructed and
 * registers null pointers when it is destroyed, so a test keeps it alive for as long as the
 * framework needs the services. Reads look up the current phone on each call and fall back to
 * nothing, false or zero when there is none. App starts and toasts are recorded under a lock and
 * not carried out, while volume changes are written to the phone. Tests reach the recordings,
 * listeners and switches through the fields of AndroidDoubles.
 */
#pragma once
// Doubles of the Android layer's services for the framework's tests. They answer from the simulated
// phone's own state (its installed packages, its device settings) and record what the framework asks
// of them, so a test sees the framework's side of each call.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/android/natives/NativeActivity.h"
#include "framework/android/AndroidServices.h"
#include "framework/android/IAndroidNativeInterface.h"
#include "framework/android/IInputKeyboardStateChangeListener.h"
#include "framework/android/ILaunchServiceCheck.h"
#include "framework/android/INativeSettings.h"
#include "framework/android/IVolumeKeyListener.h"
#include "phone/Phone.h"
#include "phone/app/DeviceState.h"
#include "phone/app/PackageRegistry.h"

namespace dirudu::testing {

// The facade: the phone's package records, and a record of starts and toasts.
class PhoneAndroid : public IAndroidNativeInterface {
public:
    // One record serves both kinds of start; a display of -1 tells that target is a URI and not a
    // package name.
    struct Start {
        std::string target;  // the package, or the URI of a start by scheme
        int display = 0;     // -1 for a start by scheme
        LaunchExtras extras;
        bool isExitThisApp = false;
    };

    // Makes the listing fail with this error.
    void FailListing(std::string error) {
        std::lock_guard lock(m_Lock);
        // The error stays set for the life of the object, so each later listing throws as well.
        m_ListingError = std::move(error);
    }
    std::vector<Start> Starts() const {
        // The copy is made under the lock, so a test can walk through it while further starts are
        // being recorded.
        std::lock_guard lock(m_Lock);
        return m_Starts;
    }
    std::vector<std::string> Toasts() const {
        std::lock_guard lock(m_Lock);
        return m_Toasts;
    }

    // The record of an installed package as the listing makes it.
    static std::optional<PackageInfo> Package(const std::string& packageName) {
        // No phone and no such package give the same empty result.
        phone::Phone* phone = phone::Phone::Current();
        if (!phone) return std::nullopt;
        auto record = phone->Packages().Find(packageName);
        if (!record) return std::nullopt;
        return Assemble(*record);
    }

    bool IsAndroid() override { return phone::Phone::Current() != nullptr; }
    phone::JavaObject CurrentPackageManager() override {
        // Without a phone this returns a default object and does not ask for the current activity.
        if (!IsAndroid()) return {};
        return NativeActivity::CurrentActivity().Call<phone::JavaObject>("getPackageManager");
    }
    std::optional<std::vector<PackageInfo>> GetInstalledApps() override {
        {
            // The inner block releases the lock before the packages are assembled, so it is not
            // held during the calls into the activity. It is also released when the error is
            // thrown.
            std::lock_guard lock(m_Lock);
            // Checked before the phone, so a failure set by the test wins even when there is no
            // phone.
            if (m_ListingError) throw std::runtime_error(*m_ListingError);
        }
        phone::Phone* phone = phone::Phone::Current();
        // An empty optional means there is no phone; an empty vector means a phone without
        // packages.
        if (!phone) return std::nullopt;
        std::vector<PackageInfo> packages;
        for (const phone::PackageRecord& record : phone->Packages().All()) packages.push_back(Assemble(record));
        return packages;
    }
    bool isInstalledApp(const std::string& packageName) override { return Record(packageName).has_value(); }
    bool hasLaunchIntent(const std::string& packageName) override {
        auto record = Record(packageName);
        // A package that is not installed has no launch intent either, so both cases give false.
        return record && record->launcher;
    }
    std::optional<std::string> GetApplicationLabel(const std::string& packageName, const std::string& language) override {
        auto record = Record(packageName);
        if (!record) return std::nullopt;
        auto localized = record->labels.find(language);
        // A language without its own label falls back to the default one: if labels holds only
        // "de", asking for "fr" returns record->label. Only an unknown package gives no label.
        return localized != record->labels.end() ? localized->second : record->label;
    }
    void StartAppWithArgs(const std::string& packageName, int display, LaunchExtras* extras, bool isExitThisApp) override {
        std::lock_guard lock(m_Lock);
        // The extras are copied because the pointer is the caller's. Null is recorded as empty
        // extras, so a test cannot tell the two apart.
        m_Starts.push_back({packageName, display, extras ? *extras : LaunchExtras(), isExitThisApp});
    }
    void StartAppBySchemeWithArgs(const std::string& uri, LaunchExtras* extras, bool isExitThisApp) override {
        std::lock_guard lock(m_Lock);
        m_Starts.push_back({uri, -1, extras ? *extras : LaunchExtras(), isExitThisApp});
    }
    void ShowToast(const std::string& message) override {
        std::lock_guard lock(m_Lock);
        m_Toasts.push_back(message);
    }

private:
    static std::optional<phone::PackageRecord> Record(const std::string& packageName) {
        phone::Phone* phone = phone::Phone::Current();
        // Looked up again on each call, so packages installed or removed during a test are seen.
        return phone ? phone->Packages().Find(packageName) : std::nullopt;
    }
    static PackageInfo Assemble(const phone::PackageRecord& record) {
        PackageInfo info;
        info.packageName = record.packageName;
        info.applicationName = record.label;
        info.useZvSDK = record.useZvSDK;
        // Packages that do not use the SDK keep the default value, even if their record lists
        // devices.
        if (record.useZvSDK) info.supportedDevices = record.supportedDevices;
        // The raw info is fetched through the same Java calls an app would make, while the other
        // fields are copied straight from the record.
        info.rawPackageInfo = NativeActivity::CurrentActivity()
                                  .Call<phone::JavaObject>("getPackageManager")
                                  .Call<phone::JavaObject>("getPackageInfo", record.packageName, 0);
        info.versionCode = record.versionCode;
        info.versionName = record.versionName;
        info.firstInstallTime = record.firstInstallTime;
        info.lastUpdateTime = record.lastUpdateTime;
        info.appInfo = ApplicationInfo{record.flags, record.privateFlags};
        return info;
    }

    // Mutable so that the const getters can lock it. It guards the three fields below.
    mutable std::mutex m_Lock;
    std::optional<std::string> m_ListingError;
    std::vector<Start> m_Starts;
    std::vector<std::string> m_Toasts;
};

// The settings helper: volumes and readings from the phone's device state; the listeners it is given
// are kept for the test to call.
class PhoneSettingsHelper : public INativeSettingsHelper {
public:
    // Only the pointer is kept, without ownership, so the listener must outlive any call the test
    // makes through it.
    void SetVolumeKeyListener(IVolumeKeyListener* listener) override { volumeKeys = listener; }
    void SetInputKeyboardStateChangeListener(IInputKeyboardStateChangeListener* listener) override { keyboard = listener; }
    void SetVolume(int streamType, int volume) override {
        // Without a phone the change is dropped silently, and a later GetVolume returns 0.
        if (auto* phone = phone::Phone::Current()) phone->Device().SetVolume(streamType, volume);
    }
    int GetVolume(int streamType) override {
        auto* phone = phone::Phone::Current();
        return phone ? phone->Device().Volume(streamType) : 0;
    }
    int GetMaxVolume(int streamType) override {
        auto* phone = phone::Phone::Current();
        return phone ? phone->Device().MaxVolume(streamType) : 0;
    }

    // Null until the framework sets a listener, so a test has to trigger that before calling
    // through it.
    IVolumeKeyListener* volumeKeys = nullptr;
    IInputKeyboardStateChangeListener* keyboard = nullptr;
};

class PhoneSettings : public INativeSettings {
public:
    std::unique_ptr<INativeSettingsHelper> CreateHelper() override {
        auto helper = std::make_unique<PhoneSettingsHelper>();
        // The raw pointer is taken before ownership passes to the caller. It dangles once the
        // caller destroys the helper, and the next CreateHelper replaces it.
        lastHelper = helper.get();
        return helper;
    }
    bool IsAirplaneModeOn() override { return Read(false, [](phone::DeviceState& d) { return d.AirplaneMode(); }); }
    int GetCellSignalStrength() override { return Read(0, [](phone::DeviceState& d) { return d.CellSignalLevel(); }); }
    bool GetDataEnabled() override { return Read(false, [](phone::DeviceState& d) { return d.DataEnabled(); }); }
    int GetWifiStrength(int numLevels) override {
        return Read(0, [numLevels](phone::DeviceState& d) { return d.WifiLevel(numLevels); });
    }
    bool IsWifiEnabled() override { return Read(false, [](phone::DeviceState& d) { return d.WifiEnabled(); }); }
    float GetBatteryTemperature() override {
        // The fallback's type decides the return type of Read. With 0 in place of 0.0f a reading
        // of 36.5 would be cut to 36.
        return Read(0.0f, [](phone::DeviceState& d) { return d.BatteryTemperature(); });
    }

    // The helper the last CreateHelper made (owned by its caller).
    PhoneSettingsHelper* lastHelper = nullptr;

private:
    // T is deduced from the fallback and F from the reader, which runs only when there is a phone
    // and so always gets a valid device state.
    template <class T, class F>
    static T Read(T fallback, F&& read) {
        auto* phone = phone::Phone::Current();
        return phone ? read(phone->Device()) : fallback;
    }
};

// The launch service: whether it exists and whether its Android service is installed, as the test sets.
class LaunchServiceDouble : public ILaunchServiceCheck {
public:
    bool HasInstance() override { return exists; }
    bool isServiceInstalled() override {
        // Asking brings the instance into being, so HasInstance is true from then on, even when
        // installed is false.
        exists = true;
        ++asked;
        return installed;
    }

    bool exists = false;
    bool installed = false;
    // Counts the calls to isServiceInstalled, so a test can check whether and how often the
    // framework asked; HasInstance does not count.
    int asked = 0;
};

// Registers the three doubles for a test's life.
struct AndroidDoubles {
    // The fields' initialisers run before this body, so the pointers registered here are already
    // set.
    AndroidDoubles() {
        AndroidServices::Register(android);
        AndroidServices::Register(settings);
        AndroidServices::Register(launchService);
    }
    ~AndroidDoubles() {
        // The typed empty pointer tells Register which service to clear, which a bare nullptr
        // would not.
        AndroidServices::Register(std::shared_ptr<IAndroidNativeInterface>());
        AndroidServices::Register(std::shared_ptr<INativeSettings>());
        AndroidServices::Register(std::shared_ptr<ILaunchServiceCheck>());
    }
    // A copy would clear the registrations when it was destroyed, while the first object was still
    // in use.
    AndroidDoubles(const AndroidDoubles&) = delete;
    AndroidDoubles& operator=(const AndroidDoubles&) = delete;

    // Kept under the concrete types, so tests can reach members the interfaces lack, such as
    // Starts, lastHelper and asked.
    std::shared_ptr<PhoneAndroid> android = std::make_shared<PhoneAndroid>();
    std::shared_ptr<PhoneSettings> settings = std::make_shared<PhoneSettings>();
    std::shared_ptr<LaunchServiceDouble> launchService = std::make_shared<LaunchServiceDouble>();
};

}  // namespace dirudu::testing
