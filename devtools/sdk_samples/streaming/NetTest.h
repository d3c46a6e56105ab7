#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace dirudu {

class NetWorkClient;

// A button panel over the streaming session's client: connect to the server of the streaming
// sample settings (at the session port of the streaming settings, 6000), enter and leave its
// room, ask for the camera parameters, disconnect. At its start it checks the session's
// serialiser on a room answer and logs what came back.
class NetTest : public engine::Behaviour {
public:
    static constexpr const char* SCENE_NAME = "NetTest";

    void Connect();
    void EnterRoom();
    void ExitRoom();
    void UpdateCameraParam();
    void Disconnect();

    const std::shared_ptr<NetWorkClient>& network() const { return m_Network; }

    void Start() override;
    void OnDestroy() override { m_Network.reset(); }

private:
    std::shared_ptr<NetWorkClient> m_Network;
};

}  // namespace dirudu
