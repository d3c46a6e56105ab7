/*
 * Wraps a RoomClient and turns its callbacks into one-time answers for Connect, CreateRoom and
 * JoinRoom, and into lasting handlers for messages and player changes. Connect starts a thread
 * that services the client until a disconnect or Dispose. An outgoing message is written into a
 * reused envelope that SerializePhotonMessage encodes; an incoming one is rebuilt by
 * DeserializePhotonMessage through the registered factories and handed out by OnEvent.
 * mCallbackLock guards the stored functions, which are moved or copied out and called after it is
 * released. The factory list and the header scratch are shared by all connections.
 */
#include "apps/share/observer/PhotonConnection.h"

#include <algorithm>

#include "engine/app/Debug.h"

namespace dirudu::observer {
namespace {

// A function-local static is built on first use, so a factory can be registered even while other
// static objects are still being initialised.
std::mutex& FactoriesLock() {
    static std::mutex lock;
    return lock;
}

// Callers hold FactoriesLock for as long as they use the returned reference.
std::vector<std::shared_ptr<IMessageFactory>>& sMessageFactories() {
    static std::vector<std::shared_ptr<IMessageFactory>> factories;
    return factories;
}

// Envelope writing and reading share the header scratch and serialise on its lock.
std::mutex sPhotoMessageHeaderLock;
std::array<std::uint8_t, 4> sPhotoMessageHeaderBuffer{};

void RegisterEnvelopeType() {
    // The static initialiser runs once per process, however many connections are constructed.
    static const bool registered = vendor::RoomClient::RegisterType(
        PhotonConnection::kMessageTypeCode,
        [](std::vector<std::uint8_t>& out, const void* object) {
            // The two directions carry different types: a PhotonMessage envelope is written, but
            // reading yields the finished IBaseMessage.
            return PhotonConnection::SerializePhotonMessage(out, *static_cast<const PhotonMessage*>(object));
        },
        [](const std::uint8_t* data, std::size_t length) -> std::shared_ptr<void> {
            // The result becomes a shared_ptr<void> that points at an IBaseMessage, so OnEvent has
            // to cast it back to exactly that type.
            return PhotonConnection::DeserializePhotonMessage(data, length);
        });
    (void)registered;
}

// Empties a callback slot under the lock and returns what it held, so the caller can run it
// unlocked. A second taker gets an empty function, which is how an answer is given at most once.
template <typename F>
F Take(std::mutex& lock, F& slot) {
    std::lock_guard guard(lock);
    F taken = std::move(slot);
    // A moved-from std::function has an unspecified state, so the slot is cleared explicitly.
    slot = nullptr;
    return taken;
}

}  // namespace

PhotonConnection::PhotonConnection(PhotonSettings settings)
    : mSettings(std::move(settings)), mClient(std::make_unique<vendor::RoomClient>()) {
    RegisterEnvelopeType();
    mClient->SetStateListener([](vendor::RoomClientState from, vendor::RoomClientState to) {
        engine::Debug::Log(std::string("[PhotonConnection] OnStateChange ") + vendor::RoomClientStateName(from) + " " +
                           vendor::RoomClientStateName(to));
    });
    mClient->SetCallbacks(this);
}

PhotonConnection::~PhotonConnection() {
    Dispose();
    if (mServiceThread.joinable()) mServiceThread.join();
}

// Null is ignored. Registration order matters, since CreateMessage asks the factories in that
// order.
void PhotonConnection::RegisterMessageFactory(const std::shared_ptr<IMessageFactory>& factory) {
    if (!factory) return;
    std::lock_guard lock(FactoriesLock());
    sMessageFactories().push_back(factory);
}

void PhotonConnection::UnRegisterMessageFactory(const std::shared_ptr<IMessageFactory>& factory) {
    std::lock_guard lock(FactoriesLock());
    // Removes every entry equal to this pointer, so a factory registered twice is gone after one
    // call.
    std::erase(sMessageFactories(), factory);
}

std::shared_ptr<IBaseMessage> PhotonConnection::CreateMessage(int id) {
    std::vector<std::shared_ptr<IMessageFactory>> factories;
    {
        std::lock_guard lock(FactoriesLock());
        // The copy lets factories run without the lock, and its shared pointers keep them alive
        // even if they are unregistered meanwhile.
        factories = sMessageFactories();
    }
    // The first factory that returns a message wins; the rest are not asked.
    for (const auto& factory : factories)
        if (auto message = factory->CreateMessage(id)) return message;
    return nullptr;
}

std::size_t PhotonConnection::SerializePhotonMessage(std::vector<std::uint8_t>& out, const PhotonMessage& message) {
    {
        std::lock_guard lock(sPhotoMessageHeaderLock);
        const auto id = static_cast<std::uint32_t>(message.id);
        // Most significant byte first: id 258 gives 0, 0, 1, 2.
        for (int i = 0; i < 4; ++i) sPhotoMessageHeaderBuffer[i] = static_cast<std::uint8_t>(id >> (24 - 8 * i));
        out.insert(out.end(), sPhotoMessageHeaderBuffer.begin(), sPhotoMessageHeaderBuffer.end());
    }
    // Offset and count are limited to the buffer: offset 1000 with count 100 copies only the last
    // 24 of 1024 bytes, and the function returns 28 with the header.
    const auto offset = static_cast<std::size_t>(std::clamp(message.offset, 0, static_cast<int>(PhotonMessage::kBufferSize)));
    const auto count = std::min(static_cast<std::size_t>(std::max(message.count, 0)), PhotonMessage::kBufferSize - offset);
    out.insert(out.end(), message.buffer.begin() + static_cast<std::ptrdiff_t>(offset),
               message.buffer.begin() + static_cast<std::ptrdiff_t>(offset + count));
    return count + 4;
}

std::shared_ptr<IBaseMessage> PhotonConnection::DeserializePhotonMessage(const std::uint8_t* data, std::size_t length) {
    // Four bytes are the least that can hold an id; exactly four is accepted here and leaves the
    // message an empty body to read.
    if (length < 4) return nullptr;
    std::int32_t id = 0;
    {
        // The lock covers only the header scratch and is released before the factories and the
        // message's own reader run.
        std::lock_guard lock(sPhotoMessageHeaderLock);
        std::copy_n(data, 4, sPhotoMessageHeaderBuffer.begin());
        std::uint32_t bits = 0;
        // Each step shifts the earlier bytes up by eight bits, so 0, 0, 1, 2 becomes 258 again.
        for (std::uint8_t byte : sPhotoMessageHeaderBuffer) bits = (bits << 8) | byte;
        id = static_cast<std::int32_t>(bits);
    }
    std::shared_ptr<IBaseMessage> message = CreateMessage(id);
    if (!message) {
        engine::Debug::Log("[PhotonConnection] DeserializePhotonMessage cannot create message: " + std::to_string(id));
        return nullptr;
    }
    // The span below still includes the header, so reading starts behind its four bytes.
    int index = 4;
    // A payload shorter than its layout, or with values that cannot be used, is dropped.
    if (!message->Deserialize(std::span<const std::uint8_t>(data, length), index)) {
        engine::Debug::LogWarning("[PhotonConnection] DeserializePhotonMessage dropped message: " + std::to_string(id));
        return nullptr;
    }
    return message;
}

bool PhotonConnection::Connect(std::function<void(bool)> done) {
    if (!mClient) return false;
    if (mClient->IsConnected()) {
        // Already connected: the answer is given on the caller's own thread and nothing is stored.
        if (done) done(true);
        return true;
    }
    {
        std::lock_guard lock(mCallbackLock);
        // Stored before the client starts, so an early answer finds it. There is one slot, and a
        // later Connect replaces a callback still waiting in it.
        mConnectCallback = std::move(done);
    }
    if (mRunning.load()) return true;  // a connect is under way on the running loop
    // Assigning to a std::thread that is still joinable ends the program, so a finished loop is
    // joined before a new one starts.
    if (mServiceThread.joinable()) mServiceThread.join();  // a loop that ended after a disconnect
    if (!mClient->Connect(mSettings.AppId, mSettings.NameServer, kRegion, {mSettings.UserId, mSettings.UserSig})) {
        engine::Debug::LogError("[PhotonConnection] Connect cannot reach " + mSettings.NameServer);
        // A failed start is reported twice, through the callback and through the return value.
        if (auto callback = Take(mCallbackLock, mConnectCallback)) callback(false);
        return false;
    }
    // Set before the thread starts, or the loop could read false and end at once.
    mRunning = true;
    mServiceThread = std::thread([this] { ServiceLoop(); });
    return true;
}

void PhotonConnection::ServiceLoop() {
    // The flag is checked once per round, so a stop takes effect after the current Service call
    // and up to one 33 ms sleep; whoever joins waits that long.
    while (mRunning.load()) {
        mClient->Service();
        std::this_thread::sleep_for(kServicePeriod);
    }
}

void PhotonConnection::CreateRoom(const std::string& roomName, std::function<void(bool, const std::string&)> done) {
    {
        std::lock_guard lock(mCallbackLock);
        // Callback and name are in place before the request goes out, because the result can
        // arrive on the service thread before CreateRoom returns.
        mCreateRoomCallback = std::move(done);
        mCreatingRoom = roomName;
    }
    // A refused request takes the same path as a failure reported by the service, so the callback
    // hears false, here on the caller's thread.
    if (!mClient || !mClient->CreateRoom(roomName, kMaxPlayers)) OnCreateRoomFailed(vendor::kRoomInvalidOperation, "not connected");
}

void PhotonConnection::JoinRoom(const std::string& roomName, std::function<void(bool)> done) {
    {
        std::lock_guard lock(mCallbackLock);
        mJoinRoomCallback = std::move(done);
    }
    if (!mClient || !mClient->JoinRoom(roomName, kMaxPlayers)) OnJoinRoomFailed(vendor::kRoomInvalidOperation, "not connected");
}

void PhotonConnection::LeaveRoom() {
    if (mClient) mClient->LeaveRoom();
}

bool PhotonConnection::SendMessage(const IBaseMessage& message) {
    if (!mClient) return false;
    // The envelope is created on the first send and overwritten by each later one.
    if (!mSendingMessage) mSendingMessage = std::make_unique<PhotonMessage>();
    mSendingMessage->id = message.ID();
    int index = 0;
    message.Serialize(mSendingMessage->buffer, index);
    mSendingMessage->offset = 0;
    // Only the bytes just written count; what an earlier, longer message left behind them is not
    // sent.
    mSendingMessage->count = index;
    return mClient->RaiseEvent(kMessageEventCode, kMessageTypeCode, mSendingMessage.get(), true);
}

void PhotonConnection::Disconnect() {
    // The loop keeps running so the client can finish disconnecting; OnDisconnected is what stops
    // it.
    if (mClient) mClient->Disconnect();
}

void PhotonConnection::Dispose() {
    // Cleared before the join, which would otherwise wait on a loop that never ends.
    mRunning = false;
    if (mServiceThread.joinable()) {
        // Called from a handler on the loop itself: the destructor joins it and releases the client.
        if (mServiceThread.get_id() == std::this_thread::get_id()) return;
        mServiceThread.join();
    }
    if (mClient) {
        // Detached first, so the client cannot call back into this object while it is being
        // destroyed.
        mClient->SetCallbacks(nullptr);
        mClient->SetStateListener(nullptr);
    }
    mClient.reset();
    mSendingMessage.reset();
    std::lock_guard lock(mCallbackLock);
    // Answers still waiting are dropped without being called.
    mConnectCallback = nullptr;
    mCreateRoomCallback = nullptr;
    mJoinRoomCallback = nullptr;
}

int PhotonConnection::AddRecvMessageHandler(MessageHandler handler) {
    std::lock_guard lock(mCallbackLock);
    mRecvHandlers.emplace_back(mNextHandlerToken, std::move(handler));
    // Tokens count up from 1 and are not reused after a removal.
    return mNextHandlerToken++;
}

void PhotonConnection::RemoveRecvMessageHandler(int token) {
    std::lock_guard lock(mCallbackLock);
    // An unknown token removes nothing. A dispatch that has already copied the list can still call
    // the removed handler once.
    std::erase_if(mRecvHandlers, [token](const auto& entry) { return entry.first == token; });
}

void PhotonConnection::SetOnDisconnected(Handler handler) {
    std::lock_guard lock(mCallbackLock);
    mOnDisconnected = std::move(handler);
}

void PhotonConnection::SetOnPlayerEnterEvent(Handler handler) {
    std::lock_guard lock(mCallbackLock);
    mOnPlayerEnterEvent = std::move(handler);
}

void PhotonConnection::SetOnPlayerLeaveEvent(Handler handler) {
    std::lock_guard lock(mCallbackLock);
    mOnPlayerLeaveEvent = std::move(handler);
}

// Only logged: Connect's answer waits for the master server.
void PhotonConnection::OnConnected() { engine::Debug::Log("[PhotonConnection] OnConnected"); }

void PhotonConnection::OnConnectedToMaster() {
    engine::Debug::Log("[PhotonConnection] OnConnectedToMaster");
    if (auto callback = Take(mCallbackLock, mConnectCallback)) callback(true);
}

void PhotonConnection::OnDisconnected(vendor::RoomDisconnectCause cause) {
    engine::Debug::Log(std::string("[PhotonConnection] OnDisconnected ") + vendor::RoomDisconnectCauseName(cause));
    Handler handler;
    {
        std::lock_guard lock(mCallbackLock);
        // Copied rather than taken, so the handler stays set for later disconnects.
        handler = mOnDisconnected;
    }
    if (handler) handler();
    if (auto callback = Take(mCallbackLock, mConnectCallback)) callback(false);
    // Lets the loop end after this callback. The thread stays joinable until the next Connect or
    // Dispose joins it.
    mRunning = false;
}

void PhotonConnection::OnCustomAuthenticationResponse() { engine::Debug::Log("OnCustomAuthenticationResponse"); }

void PhotonConnection::OnCustomAuthenticationFailed(const std::string&) {
    engine::Debug::Log("OnCustomAuthenticationFailed");
}

void PhotonConnection::OnCreatedRoom() {
    engine::Debug::Log("[PhotonConnection] OnCreatedRoom");
    AnswerCreateRoom(true);
}

void PhotonConnection::OnCreateRoomFailed(int, const std::string& message) {
    engine::Debug::Log("[PhotonConnection] OnCreateRoomFailed " + message);
    AnswerCreateRoom(false);
}

void PhotonConnection::AnswerCreateRoom(bool created) {
    std::string room;
    std::function<void(bool, const std::string&)> callback;
    {
        // Take is not used here because the callback and the room name have to be read under one
        // hold of the lock.
        std::lock_guard lock(mCallbackLock);
        callback = std::move(mCreateRoomCallback);
        mCreateRoomCallback = nullptr;
        room = mCreatingRoom;
    }
    if (callback) callback(created, room);
}

void PhotonConnection::OnJoinedRoom() {
    engine::Debug::Log("[PhotonConnection] OnJoinedRoom");
    if (auto callback = Take(mCallbackLock, mJoinRoomCallback)) callback(true);
}

void PhotonConnection::OnJoinRoomFailed(int, const std::string& message) {
    engine::Debug::Log("[PhotonConnection] OnJoinRoomFailed " + message);
    if (auto callback = Take(mCallbackLock, mJoinRoomCallback)) callback(false);
}

void PhotonConnection::OnPlayerEnteredRoom(int, const std::string&) {
    Handler handler;
    {
        std::lock_guard lock(mCallbackLock);
        // Called from a copy outside the lock, so the handler may itself replace the handlers
        // without deadlocking on the non-recursive mutex.
        handler = mOnPlayerEnterEvent;
    }
    if (handler) handler();
}

void PhotonConnection::OnPlayerLeftRoom(int, const std::string&) {
    Handler handler;
    {
        std::lock_guard lock(mCallbackLock);
        handler = mOnPlayerLeaveEvent;
    }
    if (handler) handler();
}

void PhotonConnection::OnEvent(const vendor::RoomEvent& event) {
    // The object is null when the reader dropped the payload, so such events end here.
    if (event.Code != kMessageEventCode || event.Content.TypeCode != kMessageTypeCode || !event.Content.Object) return;
    auto message = std::static_pointer_cast<IBaseMessage>(event.Content.Object);
    std::vector<MessageHandler> handlers;
    {
        std::lock_guard lock(mCallbackLock);
        // The handlers are copied so that one of them can add or remove handlers while the message
        // is being delivered.
        for (const auto& entry : mRecvHandlers) handlers.push_back(entry.second);
    }
    for (const auto& handler : handlers) handler(message, event.SenderUserId);
}

void PhotonConnection::OnErrorInfo(const std::string& info) { engine::Debug::Log("[PhotonConnection] OnErrorInfo " + info); }

}  // namespace dirudu::observer
