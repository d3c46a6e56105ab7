#include "sdk/extensions/streaming/NetWorkBehaviour.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "engine/time/Time.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/threading/AsyncTask.h"
#include "sdk/core/tools/ZVTools.h"
#include "sdk/extensions/streaming/MessagePacker.h"
#include "sdk/extensions/streaming/NetWorkClient.h"
#include "sdk/extensions/streaming/StreamingSettings.h"
#include "intake/JsonDepth.h"

namespace dirudu {

namespace {

std::atomic<std::uint64_t> s_LastRequestId{0};

engine::Ref<DIRoraveUpdater> Updater() {
    DIRoraveUpdater::Initialize();
    return DIRoraveUpdater::Instance();
}

// Waits for the answer and hands it on.
engine::Routine AwaitAnswer(std::shared_ptr<AsyncTask<nlohmann::json>> task, std::function<void(nlohmann::json)> onResponse) {
    co_await task->WaitForCompletion();
    onResponse(task->Result());
}

}  // namespace

NetWorkBehaviour::NetWorkBehaviour() = default;

NetWorkBehaviour::~NetWorkBehaviour() { StopRoutines(); }

std::uint64_t NetWorkBehaviour::NextRequestId() {
    const std::uint64_t now = ZVTools::GetTimeStamp();
    std::uint64_t last = s_LastRequestId.load();
    std::uint64_t next = 0;
    do {
        next = std::max(now, last + 1);
    } while (!s_LastRequestId.compare_exchange_weak(last, next));
    return next;
}

void NetWorkBehaviour::Listen() {
    if (m_NetWorkClient) return;
    m_NetWorkClient = NetWorkClient::Create();
    m_NetWorkClient->OnDisconnect += [this] { OnDisconnect(); };
    m_NetWorkClient->OnConnect += [this] { OnConnected(); };
    m_NetWorkClient->OnJoinRoomResult += [this](bool result) { OnJoinRoomResult(result); };
    m_NetWorkClient->OnMessageResponse += [this](std::vector<std::uint8_t> data) { OnMessageResponse(data); };
}

void NetWorkBehaviour::Close() {
    // A check under way sees the behaviour closed in its next frame and answers false, so its
    // caller is never left waiting.
    if (std::shared_ptr<NetWorkClient> client = std::move(m_NetWorkClient)) {
        client->ExitRoomRequest();
        client->Dispose();
    }
    m_IsClosed = true;
}

void NetWorkBehaviour::OnConnected() {
    ZVDebugger::Info("[NetWorkBehaviour] OnConnected...");
    m_IsConnected = true;
}

void NetWorkBehaviour::OnDisconnect() {
    ZVDebugger::Info("[NetWorkBehaviour] OnDisconnect...");
    Close();
}

void NetWorkBehaviour::OnJoinRoomResult(bool result) {
    ZVDebugger::Info("[NetWorkBehaviour] OnJoinRoomResult :{0}", result ? "True" : "False");
    m_IsJoninSuccess = result;
    if (!result) Close();
}

void NetWorkBehaviour::CheckServerAvailable(const std::string& ip, std::function<void(bool)> callback) {
    if (ip.empty()) {
        if (callback) callback(false);
        return;
    }
    StopCheck();
    m_RoutineHost = Updater();
    if (!m_RoutineHost) return;
    checkServerAvailableCoroutine = m_RoutineHost->StartCoroutine(CheckRoutine(ip, std::move(callback)));
}

engine::Routine NetWorkBehaviour::CheckRoutine(std::string ip, std::function<void(bool)> callback) {
    float elapsed = 0.0f;
    NetWorkClient::Connect(ip, StreamingSettings::SessionPort());
    while (true) {
        if (m_IsConnected) {
            if (m_NetWorkClient) m_NetWorkClient->EnterRoomRequest();
            break;
        }
        if (elapsed > limitWaittingTime || m_IsClosed) {
            ZVDebugger::Info("[ObserverView] Connect the server TimeOut!");
            // The callback may end this behaviour: nothing of it is touched after.
            if (callback) callback(false);
            co_return;
        }
        elapsed += engine::Time::deltaTime();
        co_await engine::EndOfFrame{};
    }
    elapsed = 0.0f;
    while (true) {
        if (m_IsJoninSuccess) {
            if (callback) callback(true);
            co_return;
        }
        if (elapsed > limitWaittingTime || m_IsClosed) {
            ZVDebugger::Info("[ObserverView] Join the server TimeOut!");
            if (callback) callback(false);
            co_return;
        }
        elapsed += engine::Time::deltaTime();
        co_await engine::EndOfFrame{};
    }
}

void NetWorkBehaviour::SendMsg(const nlohmann::json& data, std::function<void(nlohmann::json)> onResponse, float timeout) {
    if (data.is_null()) {
        ZVDebugger::Error("[NetWorkBehaviour] data is null!");
        return;
    }
    const std::uint64_t id = NextRequestId();
    const std::string text = data.dump();
    MessagePacker packer;
    packer.Add(id).Add(std::vector<std::uint8_t>(text.begin(), text.end()));
    const std::vector<std::uint8_t> payload = packer.Package();
    if (!onResponse) {
        if (m_NetWorkClient) m_NetWorkClient->SendMessage(payload);
        return;
    }
    std::function<void(nlohmann::json)> complete;
    std::shared_ptr<AsyncTask<nlohmann::json>> task = AsyncTask<nlohmann::json>::Create(complete);
    m_Requests->ResponseEvents[id] = complete;
    if (m_NetWorkClient)
        m_NetWorkClient->SendMessage(payload);
    else
        ZVDebugger::Warning("[NetWorkBehaviour] Not connected, the request {0} is not sent", id);
    m_RoutineHost = Updater();
    if (!m_RoutineHost) return;
    // Finished routines' handles go, so the list stays as long as the requests under way.
    std::erase_if(m_RequestCoroutines, [](const engine::RoutineHandle& handle) { return !handle.IsRunning(); });
    m_RequestCoroutines.push_back(m_RoutineHost->StartCoroutine(RequestTimeOut(m_Requests, id, timeout)));
    m_RequestCoroutines.push_back(m_RoutineHost->StartCoroutine(AwaitAnswer(task, std::move(onResponse))));
}

engine::Routine NetWorkBehaviour::RequestTimeOut(std::shared_ptr<Requests> requests, std::uint64_t id, float timeout) {
    co_await engine::WaitForSeconds{timeout};
    auto found = requests->ResponseEvents.find(id);
    if (found == requests->ResponseEvents.end()) co_return;
    ZVDebugger::Warning("[NetWorkBehaviour] Send msg timeout, id:{0}", id);
    // Gone from the map, so a late answer cannot complete it a second time.
    std::function<void(nlohmann::json)> complete = std::move(found->second);
    requests->ResponseEvents.erase(found);
    complete(nlohmann::json{{"success", false}});
}

void NetWorkBehaviour::OnMessageResponse(const std::vector<std::uint8_t>& data) {
    if (data.size() < 8) {
        ZVDebugger::Warning("[NetWorkBehaviour] An answer of {0} bytes has no id", data.size());
        return;
    }
    const std::uint64_t id = MessagePacker::ReadUInt64(data.data());
    auto found = m_Requests->ResponseEvents.find(id);
    if (found == m_Requests->ResponseEvents.end()) {
        ZVDebugger::Warning("[NetWorkBehaviour] can not find the msgid bind event:{0}", id);
        return;
    }
    nlohmann::json answer = intake::TryParseJson(intake::AsText(data.data() + 8, data.size() - 8));
    if (answer.is_discarded()) {
        ZVDebugger::Warning("[NetWorkBehaviour] The answer to {0} is not JSON", id);
        return;
    }
    std::function<void(nlohmann::json)> complete = std::move(found->second);
    m_Requests->ResponseEvents.erase(found);
    complete(std::move(answer));
    ZVDebugger::Info("[NetWorkBehaviour] OnMessageResponse hit...");
}

void NetWorkBehaviour::StopCheck() {
    if (m_RoutineHost && checkServerAvailableCoroutine.IsRunning()) m_RoutineHost->StopCoroutine(checkServerAvailableCoroutine);
    checkServerAvailableCoroutine = {};
}

void NetWorkBehaviour::StopRoutines() {
    StopCheck();
    // The request routines hold only what they share with the behaviour; the answers' waits
    // would call into the owner, which is going.
    if (m_RoutineHost)
        for (const engine::RoutineHandle& handle : m_RequestCoroutines)
            if (handle.IsRunning()) m_RoutineHost->StopCoroutine(handle);
    m_RequestCoroutines.clear();
}

}  // namespace dirudu
