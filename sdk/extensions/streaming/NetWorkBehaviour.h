#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "sdk/core/DIRoraveUpdater.h"

namespace dirudu {

class NetWorkClient;

// What the streaming features hold of the session: connect and join the server's room with a
// time-out, JSON requests answered by id, and the end. One behaviour serves one connection: after
// Close its owner drops it and makes a new one (and calls Listen) for the next. Its routines run
// on the SDK's updater and end with it. Main thread only.
class NetWorkBehaviour {
public:
    // Seconds the connect, and then the join, may take.
    static constexpr float limitWaittingTime = 5.0f;

    NetWorkBehaviour();
    virtual ~NetWorkBehaviour();
    NetWorkBehaviour(const NetWorkBehaviour&) = delete;
    NetWorkBehaviour& operator=(const NetWorkBehaviour&) = delete;

    // Makes the client and follows its events; a second call does nothing.
    virtual void Listen();
    // Leaves the room (the exit is written before the connection ends), closes the session and
    // marks the behaviour closed; a check under way then answers false.
    virtual void Close();

    // Connects to ip on the session port, joins the room and calls back true; false at once for
    // no ip, or once the connect or the join has not come in limitWaittingTime seconds or the
    // behaviour closed meanwhile. A time-out does not close the behaviour.
    void CheckServerAvailable(const std::string& ip, std::function<void(bool)> callback);
    // Sends a JSON request under a fresh id. `onResponse` gets the answer with that id, or
    // {"success": false} when none came within `timeout` seconds; an answer after that is dropped.
    // A null `data` is logged and nothing is sent.
    void SendMsg(const nlohmann::json& data, std::function<void(nlohmann::json)> onResponse, float timeout);

    bool IsConnected() const { return m_IsConnected; }
    bool IsJoinSuccess() const { return m_IsJoninSuccess; }
    bool IsClosed() const { return m_IsClosed; }
    // The client while listening; the sample scenes drive it directly.
    NetWorkClient* Client() const { return m_NetWorkClient.get(); }

    // A request id above every earlier one: the millisecond clock, or one more than the last id
    // when the clock has not moved on.
    static std::uint64_t NextRequestId();

private:
    // Shared with the routines, which may outlive the behaviour's own calls.
    struct Requests {
        std::map<std::uint64_t, std::function<void(nlohmann::json)>> ResponseEvents;
    };

    void OnConnected();
    void OnDisconnect();
    void OnJoinRoomResult(bool result);
    void OnMessageResponse(const std::vector<std::uint8_t>& data);
    static engine::Routine RequestTimeOut(std::shared_ptr<Requests> requests, std::uint64_t id, float timeout);
    engine::Routine CheckRoutine(std::string ip, std::function<void(bool)> callback);
    void StopCheck();
    void StopRoutines();

    std::shared_ptr<NetWorkClient> m_NetWorkClient;
    bool m_IsConnected = false;
    bool m_IsJoninSuccess = false;
    bool m_IsClosed = false;
    engine::Ref<DIRoraveUpdater> m_RoutineHost;
    engine::RoutineHandle checkServerAvailableCoroutine;
    std::vector<engine::RoutineHandle> m_RequestCoroutines;
    std::shared_ptr<Requests> m_Requests = std::make_shared<Requests>();
};

}  // namespace dirudu
