/*
 * Gives each button of the test panel one call on the session's client. Start creates the client
 * that the room and camera requests go through, and those do nothing while there is none. Start
 * also sends a room answer through the serialiser and back, without using the network.
 */
#include "devtools/sdk_samples/streaming/NetTest.h"

#include <cstdint>
#include <vector>

#include "devtools/sdk_samples/streaming/StreamingSampleSettings.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/extensions/streaming/JsonSerializer.h"
#include "sdk/extensions/streaming/NetWorkClient.h"
#include "sdk/extensions/streaming/SessionRecords.h"
#include "sdk/extensions/streaming/StreamingSettings.h"

namespace dirudu {

void NetTest::Start() {
    m_Network = NetWorkClient::Create();
    EnterRoomData data;
    data.result = false;
    const JsonSerializer& serializer = SerializerFactory::Create();
    const std::vector<std::uint8_t> bytes = serializer.Serialize(data);
    // Data that does not read back raises an exception. It is logged here so that Start still
    // completes and the panel stays usable. A good round trip logs "False", the value set above.
    try {
        const EnterRoomData decoded = serializer.Deserialize<EnterRoomData>(bytes);
        ZVDebugger::Info(std::string("[NetTest] EnterRoomData result:") + (decoded.result ? "True" : "False"));
    } catch (const std::exception& e) {
        ZVDebugger::Error(std::string("[NetTest] EnterRoomData does not read back: ") + e.what());
    }
}

// The address and port are read at each press, so a changed setting applies to the next connect.
void NetTest::Connect() { NetWorkClient::Connect(StreamingSampleSettings::ServerAddress(), StreamingSettings::SessionPort()); }

void NetTest::EnterRoom() {
    if (m_Network) m_Network->EnterRoomRequest();
}

void NetTest::ExitRoom() {
    if (m_Network) m_Network->ExitRoomRequest();
}

void NetTest::UpdateCameraParam() {
    if (m_Network) m_Network->UpdateCameraParamRequest();
}

void NetTest::Disconnect() {
    if (m_Network) m_Network->Dispose();
}

}  // namespace dirudu
