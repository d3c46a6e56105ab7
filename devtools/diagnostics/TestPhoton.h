#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace dirudu {

namespace observer {
class PhotonConnection;
}

// Connects the observer's room link by a button: the link is made, not connected, when the
// component starts; its "Connect" button connects it; destroying the component disconnects and
// releases it. Main thread.
class TestPhoton : public engine::Behaviour {
public:
    TestPhoton();
    ~TestPhoton() override;

    const std::shared_ptr<observer::PhotonConnection>& Connection() const { return mConn; }

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<observer::PhotonConnection> mConn;
};

}  // namespace dirudu
