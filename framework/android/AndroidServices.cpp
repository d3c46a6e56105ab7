#include "framework/android/AndroidServices.h"

#include <mutex>
#include <string>

#include "foundation/logging/ZVLogger.h"
#include "framework/android/IAndroidNativeInterface.h"
#include "framework/android/ILaunchServiceCheck.h"
#include "framework/android/INativeSettings.h"

namespace dirudu {
namespace {

void Ignored(const char* call) {
    ZVLogger::Warning(FormatArg(std::string("[AndroidServices] ") + call + ": no Android side registered, ignored"));
}

// IsAndroid answers without a warning, since false is an ordinary answer that callers can branch
// on.
class NoNativeInterface final : public IAndroidNativeInterface {
public:
    bool IsAndroid() override { return false; }
    phone::JavaObject CurrentPackageManager() override {
        Ignored("CurrentPackageManager");
        return {};
    }
    std::optional<std::vector<PackageInfo>> GetInstalledApps() override {
        Ignored("GetInstalledApps");
        // No value, rather than an empty list, lets a caller tell "could not ask" from "no
        // packages installed".
        return std::nullopt;
    }
    bool isInstalledApp(const std::string&) override {
        Ignored("isInstalledApp");
        return false;
    }
    bool hasLaunchIntent(const std::string&) override {
        Ignored("hasLaunchIntent");
        return false;
    }
    std::optional<std::string> GetApplicationLabel(const std::string&, const std::string&) override {
        Ignored("GetApplicationLabel");
        return std::nullopt;
    }
    // The extras are left untouched and isExitThisApp has no effect, so the application keeps
    // running after this call.
    void StartAppWithArgs(const std::string&, int, LaunchExtras*, bool) override { Ignored("StartAppWithArgs"); }
    void StartAppBySchemeWithArgs(const std::string&, LaunchExtras*, bool) override {
        Ignored("StartAppBySchemeWithArgs");
    }
    void ShowToast(const std::string&) override { Ignored("ShowToast"); }
};

class NoSettingsHelper final : public INativeSettingsHelper {
public:
    // The listener pointers are not kept, so they place no lifetime duty on the caller, and no
    // listener is ever called from here.
    void SetVolumeKeyListener(IVolumeKeyListener*) override {}
    void SetInputKeyboardStateChangeListener(IInputKeyboardStateChangeListener*) override {}
    void SetVolume(int, int) override { Ignored("SetVolume"); }
    int GetVolume(int) override {
        Ignored("GetVolume");
        return 0;
    }
    int GetMaxVolume(int) override {
        Ignored("GetMaxVolume");
        // The maximum is 0 as well, so code that turns a volume into a fraction must check for
        // zero before dividing.
        return 0;
    }
};

class NoSettings final : public INativeSettings {
public:
    std::unique_ptr<INativeSettingsHelper> CreateHelper() override {
        Ignored("CreateHelper");
        return std::make_unique<NoSettingsHelper>();
    }
    bool IsAirplaneModeOn() override { return Answer("IsAirplaneModeOn", false); }
    int GetCellSignalStrength() override { return Answer("GetCellSignalStrength", 0); }
    bool GetDataEnabled() override { return Answer("GetDataEnabled", false); }
    int GetWifiStrength(int) override { return Answer("GetWifiStrength", 0); }
    bool IsWifiEnabled() override { return Answer("IsWifiEnabled", false); }
    float GetBatteryTemperature() override { return Answer("GetBatteryTemperature", 0.0f); }

private:
    // Logs the call and returns the given default. T follows from that argument, so 0.0f yields a
    // float and false a bool.
    template <class T>
    static T Answer(const char* call, T value) {
        Ignored(call);
        return value;
    }
};

class NoLaunchService final : public ILaunchServiceCheck {
public:
    bool HasInstance() override { return false; }
    bool isServiceInstalled() override {
        Ignored("isServiceInstalled");
        return false;
    }
};

// One lock guards all three pointers. An empty pointer means that nothing is registered for that
// interface.
struct Registry {
    std::mutex lock;
    std::shared_ptr<IAndroidNativeInterface> nativeInterface;
    std::shared_ptr<INativeSettings> settings;
    std::shared_ptr<ILaunchServiceCheck> launchService;
};

Registry& R() {
    // Built on first use, which C++ makes thread-safe, so a registration during static
    // initialization also finds a finished registry.
    static Registry s_Registry;
    return s_Registry;
}

// The slot is a pointer to a Registry member, which lets one body serve all three getters;
// Settings, for example, passes &Registry::settings.
template <class T, class StandIn>
std::shared_ptr<T> Read(std::shared_ptr<T> Registry::*slot) {
    static const std::shared_ptr<T> s_StandIn = std::make_shared<StandIn>();
    std::lock_guard lock(R().lock);
    const std::shared_ptr<T>& registered = R().*slot;
    // The shared_ptr is copied while the lock is still held. The caller's copy then keeps the
    // service alive even if Register replaces it straight afterwards.
    return registered ? registered : s_StandIn;
}

}  // namespace

void AndroidServices::Register(std::shared_ptr<IAndroidNativeInterface> nativeInterface) {
    std::lock_guard lock(R().lock);
    // The previous service may be destroyed right here, under the lock. Its destructor must not
    // call back into AndroidServices, because std::mutex is not recursive. The same holds for the
    // other two overloads.
    R().nativeInterface = std::move(nativeInterface);
}

void AndroidServices::Register(std::shared_ptr<INativeSettings> settings) {
    std::lock_guard lock(R().lock);
    R().settings = std::move(settings);
}

void AndroidServices::Register(std::shared_ptr<ILaunchServiceCheck> launchService) {
    std::lock_guard lock(R().lock);
    R().launchService = std::move(launchService);
}

std::shared_ptr<IAndroidNativeInterface> AndroidServices::NativeInterface() {
    return Read<IAndroidNativeInterface, NoNativeInterface>(&Registry::nativeInterface);
}

std::shared_ptr<INativeSettings> AndroidServices::Settings() {
    return Read<INativeSettings, NoSettings>(&Registry::settings);
}

std::shared_ptr<ILaunchServiceCheck> AndroidServices::LaunchService() {
    return Read<ILaunchServiceCheck, NoLaunchService>(&Registry::launchService);
}

}  // namespace dirudu
