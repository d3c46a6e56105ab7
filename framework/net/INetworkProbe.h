#pragma once

#include <memory>

namespace dirudu {

// One reachability probe in progress; isDone() turns true once it has been answered.
class INetworkPing {
public:
    virtual ~INetworkPing() = default;
    virtual bool isDone() const = 0;
};

// Starts reachability probes for NetworkStateSimpleDetector.
class INetworkProbe {
public:
    virtual ~INetworkProbe() = default;
    virtual std::unique_ptr<INetworkPing> BeginPing() = 0;
};

}  // namespace dirudu
