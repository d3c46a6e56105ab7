#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "android/DeviceInfo.h"
#include "android/phoneui/DialogInterface.h"
#include "engine/Forward.h"
#include "engine/app/LogType.h"
#include "engine/core/Behaviour.h"
#include "framework/android/LaunchExtras.h"
#include "framework/android/PackageInfo.h"
#include "phone/JavaClass.h"
#include "phone/JavaObject.h"

namespace dirudu {

class AndroidIntentCallbackProxy;
}  // namespace dirudu

namespace dirudu {

// The static facade over the application's Android side: the host activity and its services, the
// home application's own Android classes (application manager, package-manager extension, intent
// receiver, file log) and a few system intents.
//
// The Android objects it reuses are made on first use and kept while the phone that gave them runs;
// a new phone gets new ones. They are made under one lock, so the background listing and the main
// thread can both reach them. Calls run on the caller's thread; failures of the Android side reach
// the caller as phone::JavaException unless an operation says it answers a fallback. Where an
// operation "does nothing off Android" it returns before touching the bridge; the others call it
// anyway and fail there off Android.
//
// The class is also a scene component, made only once immersive mode is asked for: it asks again
// whenever the application regains focus.
class AndroidNativeInterface : public engine::Behaviour {
public:
    static constexpr const char* LAUNCH_EXTRA_KEY = "launch_mr_zvsdk";
    static constexpr const char* APPLICATION_MANAGER_CLASS = "ai.zelvo.dirudu.ApplicationManager";
    static constexpr const char* PACKAGE_MANAGER_EXTENSION_CLASS = "ai.zelvo.dirudu.space.PackageManagerExtension";
    static constexpr const char* INTENT_RECEIVER_CLASS = "ai.zelvo.dirudu.IntentReceiver";
    static constexpr const char* LOG_CLASS = "ai.zelvo.log.Log";
    static constexpr const char* PACKAGE_HELPER_CLASS = "ai.zelvo.android.diruduspaceproxy.PackageHelper";

    // Android's view gravity constants (android.view.Gravity).
    struct ViewGravity {
        static constexpr int AXIS_CLIP = 8;
        static constexpr int AXIS_PULL_AFTER = 4;
        static constexpr int AXIS_PULL_BEFORE = 2;
        static constexpr int AXIS_SPECIFIED = 1;
        static constexpr int AXIS_X_SHIFT = 0;
        static constexpr int AXIS_Y_SHIFT = 4;
        static constexpr int BOTTOM = 80;
        static constexpr int CENTER = 17;
        static constexpr int CENTER_HORIZONTAL = 1;
        static constexpr int CENTER_VERTICAL = 16;
        static constexpr int CLIP_HORIZONTAL = 8;
        static constexpr int CLIP_VERTICAL = 128;
        static constexpr int DISPLAY_CLIP_HORIZONTAL = 16777216;
        static constexpr int DISPLAY_CLIP_VERTICAL = 268435456;
        static constexpr int END = 8388613;
        static constexpr int FILL = 119;
        static constexpr int FILL_HORIZONTAL = 7;
        static constexpr int FILL_VERTICAL = 112;
        static constexpr int HORIZONTAL_GRAVITY_MASK = 7;
        static constexpr int LEFT = 3;
        static constexpr int NO_GRAVITY = 0;
        static constexpr int RELATIVE_HORIZONTAL_GRAVITY_MASK = 8388615;
        static constexpr int RELATIVE_LAYOUT_DIRECTION = 8388608;
        static constexpr int RIGHT = 5;
        static constexpr int START = 8388611;
        static constexpr int TOP = 48;
        static constexpr int VERTICAL_GRAVITY_MASK = 112;
    };

    // Whether the multi-screen system feature is there; asked of Android once.
    enum class FeatureStatus { Unknown = 0, Support = 1, Unsupport = 2 };

    // Whether the application runs on Android with a phone to talk to.
    static bool IsAndroid();

    // The kept handles.
    static phone::JavaObject CurrentActivity();
    static phone::JavaObject Context();
    static phone::JavaObject CurrentPackageManager();
    static phone::JavaObject ActivityManager();
    static phone::JavaObject ApplicationManager();
    static phone::JavaClass CurrentPackageManagerExtension();
    static phone::JavaClass LogClass();
    static phone::JavaClass IntentReceiverClass();
    static phone::JavaObject IntentReceiver();

    // Starting applications. Every start through the application manager or by a URI carries
    // "launch_mr_zvsdk" = "1", written into the caller's extras (made when none are given). The Info
    // log of a start names each extra's key; values are not logged, since extras may carry tokens
    // or personal data. All do nothing off Android.
    static void StartAppWithArgs(const std::string& packageName, int display, LaunchExtras* extras, bool isExitThisApp);
    static void StartAppAtDisplay(const std::string& packageName, int display, bool isExitThisApp);
    static void StartAppBySchemeWithArgs(const std::string& uri, LaunchExtras* extras, bool isExitThisApp);
    // Starts the package's launch intent with no extras; a package without one fails in the start.
    static void StartApp(const std::string& packageName, bool isExitThisApp);
    // A java.util.HashMap of the entries with a key (a missing value is put as null); none for none.
    static phone::JavaObject DictionaryToAndroidHashMap(const LaunchExtras* extras);
    static void BringAppToForeground(const std::string& packageName);
    static void KillProcess(const std::string& packageName);
    static void UninstallPackage(const std::string& packageName);
    // The application manager's own intent receiver is active between the two.
    static void RegisterIntents();
    static void UnregisterIntents();
    // A broadcast with no extras and no data.
    static void SendBroadcast(const std::string& action);

    // The Android side's file log: lines are buffered there and written out at the latest by
    // FinishXLog. Error, assert and exception lines go through its e, warnings through w, the rest i.
    static void InitializeXLog();
    static void XLogout(engine::LogType type, const std::string& tag, const std::string& message);
    static void FinishXLog();

    // Installed packages and package changes.
    // The installed packages in the extension's order, each with its label; none off Android. Also
    // keeps the package manager's change sequence number when it has one.
    static std::optional<std::vector<PackageInfo>> GetInstalledApps();
    static phone::JavaObject GetInstalledPackages();
    static PackageInfo AssemblePackageInfo(const phone::JavaObject& rawPackageInfo);
    static bool UseZvSdk(const std::string& packageName);
    static std::string GetSupportedZVDevices(const std::string& packageName);
    // The packages changed since the kept sequence number (advancing it when asked); none when
    // nothing changed, and none with an error log before a listing has kept a number.
    static std::optional<std::vector<std::string>> GetChangedPackageNames(bool shouldUpdateSequenceNumber);
    // The records of the packages changed since the kept number, which always advances; a package
    // removed since is left out (its removal broadcast reports it).
    static std::optional<std::vector<PackageInfo>> GetChangedApps();
    // None off Android and for a package that is not installed (the Android error is logged).
    static std::optional<PackageInfo> GetAppInfo(const std::string& packageName);
    static std::optional<PackageInfo> GetAppInfo();
    // The label in the language from the package utility, else the package manager's; none when both
    // fail. Only a missing package utility class reaches the caller.
    static std::optional<std::string> GetApplicationLabel(const std::string& packageName, const std::string& language);
    // False off Android and on any failure.
    static bool isInstalledApp(const std::string& packageName);
    static bool hasLaunchIntent(const std::string& packageName);
    // Hands the proxy to the receiver class; the first call of a run registers the package receiver.
    static void SetIntentCallback(const std::shared_ptr<AndroidIntentCallbackProxy>& callback);
    static void RegisterPackageIntentReceivers();
    static void UnregisterIntentReivers();
    // The kept change sequence number (0: no listing has kept one).
    static std::int32_t SequenceNumber();

    // Phone toasts: a new toast cancels the one before. They are built on the phone's UI thread after
    // the call has returned; nothing off Android.
    static void ShowToast(const std::string& message);
    static void ShowToast(const std::string& message, int viewGravity, int offsetX, int offsetY);
    static void ShowToast(const std::string& message, bool shortDuration, int viewGravity, int offsetX, int offsetY);

    // Device and system queries.
    static std::optional<DeviceInfo> GetDeviceInfo();
    static std::string GetAndroidID();
    // A failing vibration does nothing and is not reported.
    static void Vibrate(std::int64_t milliseconds);
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    static void VibrateCancel();
    static bool hasVibrator();
    static bool isTVDevice();
    static bool isWiredHeadset();
    // Sets the media stream's volume, kept within 0 and the phone's maximum of the stream.
    static void SetTotalVolume(int volumeLevel);
    static int GetTotalVolume();
    // False without a network, off Android and on any failure.
    static bool isConnectInternet();
    static bool isConnectWifi();
    // The battery's level in percent; 0 when Android reports no level or scale, and on failure.
    static int GetBatteryLevel();
    static bool HasLGMultiScreenFeature();
    // Full-screen immersive mode of the host activity (from Android 4.4); asked again whenever the
    // application regains focus.
    static void ImmersiveMode();
    static void PauseEnginePlayer();

    void OnApplicationFocus(bool focused) override;

    // Phone dialogs and sharing, for the person holding the phone: built on the phone's UI thread after
    // the call has returned, their actions called there too (an action that touches the home space
    // moves its work to the main thread). Nothing off Android, except as noted. An alert without an
    // action is refused (logged).
    static void ShowAlert(const std::string& message, const std::string& title, const std::string& positiveButton,
                          const std::string& negativeButton, const std::string& neutralButton, AlertAction action);
    static void ShowAlertInput(const std::string& text, const std::string& message, const std::string& title,
                               const std::string& positiveButton, const std::string& negativeButton,
                               AlertInputAction action);
    static void ShowAlertList(const std::string& title, const std::vector<std::string>& list, AlertListAction action);
    // One spinner at a time: a new one replaces the one shown, and a hide right after a show hides it.
    static void ShowProgressDialog(const std::string& message);
    static void ShowProgressDialog(const std::string& message, const std::string& title);
    static void HideProgressDialog();
    static void ShareText(const std::string& text, const std::string& subject, const std::string& chooser);
    // The picture goes into the phone's gallery to be shared; it is encoded on the calling thread (also
    // off Android, where nothing else happens).
    static void ShareImage(const std::string& text, const std::string& subject, const std::string& chooser,
                           const engine::Ref<engine::Texture2D>& picture);
    static void SendEmail(const std::string& text, const std::string& subject, const std::string& email);
    // The store's page of the package: its market address on Android, its web page elsewhere (logged, as
    // the simulator has no desktop browser to hand it to).
    static void OpenGooglePlay(const std::string& packageName);
    // The address OpenGooglePlay opens; the package name is percent-encoded so that it stays one value.
    static std::string GooglePlayUrl(const std::string& packageName, bool android);
};

}  // namespace dirudu
