#pragma once

#include <functional>
#include <memory>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// One of the riding application's panels that its window places and opens.
class RidingWidgetPanel : public engine::Behaviour {
public:
    virtual engine::Ref<engine::Transform> SelfTransform() = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

// What the riding window calls of the riding application, which ranks above the home shell. The
// riding library registers its implementation at start-up; until then the window opens empty and
// each call is logged. Main thread.
class RidingApp {
public:
    // The panel kinds the window asks for.
    static constexpr int RemindForwardWidget = 17;
    // The riding scene object's template, instantiated under the window.
    static constexpr const char* BICYCLE_PARENT = "BicyclePrefabs/BicycleParent";

    virtual ~RidingApp() = default;

    // The scene object the riding views attach to.
    virtual void SetParent(const engine::Ref<engine::SceneObject>& parent) = 0;
    // The panel of that kind, or none.
    virtual engine::Ref<RidingWidgetPanel> GetWidgetPanel(int type) = 0;
    // The ride state of the riding data proxy.
    virtual void SetOpen(bool isOpen) = 0;
    // Engine time of the ride's start.
    virtual float StartTime() const = 0;
    // Analytics: opened from the application icon, and closed after the ride time.
    virtual void OpenBicycleFromAppIcon() = 0;
    virtual void CloseBicycle(float seconds) = 0;

    static void Register(std::shared_ptr<RidingApp> app);
    // The registered implementation; none (logged) before one is registered.
    static RidingApp* Current();
};

// The screen share's video channel as the riding window sees it. The screen share registers it;
// without one no shared ride runs. Main thread.
class RidingShareChannel {
public:
    virtual ~RidingShareChannel() = default;
    // The video-channel engine is in a room.
    virtual bool InRoom() const = 0;
    // A shared ride runs.
    virtual bool InShareRide() const = 0;
    // This user owns the channel it is in.
    virtual bool IsChannelOwner() const = 0;
    // Leaves the channel; the callback gets whether it left.
    virtual void LeaveChannel(std::function<void(bool)> callback) = 0;

    static void Register(std::shared_ptr<RidingShareChannel> channel);
    // None before one is registered.
    static RidingShareChannel* Current();
};

}  // namespace dirudu
