#pragma once
#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace dirudu {

class AppInfo;

// What the framework asks of the home shell's window manager: an entry's window opened at a world
// pose, destroyed, or found. The shell registers its manager at start-up; without one, opening and
// destroying are logged and answer nothing. Main thread.
class AppWindows {
public:
    class Service {
    public:
        virtual ~Service() = default;
        // Opens the entry's window (or moves its live one) to the pose, picked up with autoPickUp.
        virtual engine::Ref<engine::Behaviour> Open(const AppInfo& info, const engine::Vector3& position,
                                                    const engine::Quaternion& rotation, bool autoPickUp) = 0;
        // False when the entry had no window.
        virtual bool Destroy(const AppInfo& info) = 0;
        virtual engine::Ref<engine::Behaviour> Find(const AppInfo& info) = 0;
    };

    // Replaces the registered manager; nullptr removes it.
    static void Register(std::shared_ptr<Service> service);
    static engine::Ref<engine::Behaviour> Open(const AppInfo& info, const engine::Vector3& position,
                                               const engine::Quaternion& rotation, bool autoPickUp);
    static bool Destroy(const AppInfo& info);
    static engine::Ref<engine::Behaviour> Find(const AppInfo& info);
};

}  // namespace dirudu
