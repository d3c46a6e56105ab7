/*
 * Passes a named message straight to one receiver, drawing the message object from a shared free
 * list to save allocations. The list is a stack linked through m_Next: Obtain pops its head and
 * Recycle pushes onto it, both under the pool's mutex. The name and body accessors check the
 * recycled flag.
 */
#include "framework/messages/MessageHandler.h"

#include <mutex>
#include <stdexcept>

namespace dirudu {

namespace {

// Handlers run on the main thread, but the free list is process-wide, so it is locked.
struct Pool {
    std::mutex Mutex;
    std::shared_ptr<MessageHandler::Message> Head;
    int Size = 0;
};

Pool& GetPool() {
    static Pool s_Pool;
    return s_Pool;
}

} // namespace

std::shared_ptr<MessageHandler::Message> MessageHandler::Message::Obtain() {
    Pool& pool = GetPool();
    {
        std::lock_guard lock(pool.Mutex);
        if (pool.Head) {
            std::shared_ptr<Message> message = std::move(pool.Head);
            // Moving the link also empties m_Next, so the message handed out does not hold on to
            // the rest of the list.
            pool.Head = std::move(message->m_Next);
            message->m_IsRecycled = false;
            --pool.Size;
            return message;
        }
    }
    return std::make_shared<Message>();
}

void MessageHandler::Message::Recycle() {
    CheckNotRecycled();
    m_Name.clear();
    // The payload is released before the pool is locked, so its destructor may itself send or
    // recycle messages without deadlocking.
    m_Body.reset();
    m_IsRecycled = true;
    Pool& pool = GetPool();
    std::lock_guard lock(pool.Mutex);
    // With 16 messages waiting, this one is not linked and dies with its last shared pointer.
    if (pool.Size < MAX_POOL_SIZE) {
        m_Next = std::move(pool.Head);
        pool.Head = shared_from_this();
        ++pool.Size;
    }
}

int MessageHandler::Message::PoolSize() {
    Pool& pool = GetPool();
    std::lock_guard lock(pool.Mutex);
    return pool.Size;
}

void MessageHandler::Message::CheckNotRecycled() const {
    if (m_IsRecycled)
        throw std::logic_error(RECYCLED_MESSAGE);
}

const std::string& MessageHandler::Message::Name() const {
    CheckNotRecycled();
    return m_Name;
}

void MessageHandler::Message::SetName(std::string name) {
    CheckNotRecycled();
    m_Name = std::move(name);
}

const std::any& MessageHandler::Message::Body() const {
    CheckNotRecycled();
    return m_Body;
}

void MessageHandler::Message::SetBody(std::any body) {
    CheckNotRecycled();
    m_Body = std::move(body);
}

void MessageHandler::SendMessage(const std::string& msgName, std::any body) {
    std::shared_ptr<Message> message = Message::Obtain();
    message->SetName(msgName);
    message->SetBody(std::move(body));
    // The message is off the free list during the call, so a receiver that sends again from here
    // gets a different object.
    m_Handler.HandleMessage(*message);
    message->Recycle();
}

} // namespace dirudu
