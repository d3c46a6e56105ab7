#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace phone {
class JavaProxy;
}  // namespace phone

namespace dirudu {

// Listeners of changes of the phone's own displays, registered with the Android side once each.
// Reports reach them on the Android thread that delivers them. Off Android nothing is registered.
class NativeDisplayHelper {
public:
    static constexpr const char* NATIVE_CLASS_NAME = "ai.zelvo.android.diruduspaceproxy.DisplayHelper";

    class IDisplayListener {
    public:
        virtual ~IDisplayListener() = default;
        virtual void OnDisplayChanged() = 0;
    };

    static void RegisterDisplayListener(IDisplayListener* listener);
    static void UnregisterDisplayListener(IDisplayListener* listener);
    static std::size_t RegisteredCount();

private:
    struct NativeDisplayListener;

    static std::mutex s_Lock;
    static std::vector<std::shared_ptr<NativeDisplayListener>> m_NativeListeners;
};

}  // namespace dirudu
