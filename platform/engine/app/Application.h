#pragma once

#include <string>

#include "engine/app/LogType.h"
#include "engine/core/Event.h"

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, LinuxEditor, WindowsPlayer, WindowsEditor, OSXPlayer, OSXEditor };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What the running application knows about itself. Paths and identity are set by the host from
// its options; the platform poses as Android unless the host selects an editor/desktop platform.
class Application {
public:
    using LogEvent = Event<const std::string& /*message*/, const std::string& /*stackTrace*/, LogType>;

    static RuntimePlatform platform();
    static bool isEditor();
    static bool isMobilePlatform();

    static const std::string& dataPath();
    static const std::string& persistentDataPath();
    static const std::string& streamingAssetsPath();
    static const std::string& temporaryCachePath();

    static const std::string& version();
    static const std::string& identifier();
    static const std::string& productName();

    // Frames per second the real clock paces to; -1 (the default) means the platform's default.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    static bool isPlaying();
    static bool isQuitting();
    static bool isFocused();
    // Asks the host to stop after the current frame.
    static void Quit(int exitCode = 0);
    static int exitCode();

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability value);

    // Every log message (Debug and the engine's own reports): message, stack trace, kind.
    // Handlers run on the main thread; messages logged on other threads arrive at the next drain
    // of the main-thread queue. Subscribe returns a token for Unsubscribe. Creating a host clears
    // the handlers (subscribe after it exists).
    static LogEvent& logMessageReceived();
    // Raised once when the application starts quitting.
    static Event<>& quitting();

    struct Settings {
        RuntimePlatform platform = RuntimePlatform::Android;
        std::string dataPath;
        std::string persistentDataPath;
        std::string streamingAssetsPath;
        std::string temporaryCachePath;
        std::string version;
        std::string identifier;
        std::string productName;
    };

private:
    friend class Host;
    static void Reset(const Settings& settings);
    static void SetPlaying(bool playing);
    static void SetQuitting(bool quitting);
    static void SetFocused(bool focused);
    static bool quitRequested();
    static void ClearQuitRequest();
};

}  // namespace engine
