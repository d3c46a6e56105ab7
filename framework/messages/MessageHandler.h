#pragma once

#include <any>
#include <cstddef>
#include <memory>
#include <string>

namespace dirudu {

// A synchronous channel of named messages to one receiver. Message objects are reused
// through a process-wide free list of at most MAX_POOL_SIZE; a message may be used only
// between Obtain and Recycle.
class MessageHandler {
public:
    class Message : public std::enable_shared_from_this<Message> {
    public:
        static constexpr int MAX_POOL_SIZE = 16;
        static constexpr const char* RECYCLED_MESSAGE = "This message has already been reycled";

        // The head of the free list, or a new message when the list is empty.
        static std::shared_ptr<Message> Obtain();
        // Back to the free list (dropped when it is full). Throws std::logic_error with
        // RECYCLED_MESSAGE when the message was already recycled.
        void Recycle();

        // Each throws std::logic_error with RECYCLED_MESSAGE on a recycled message.
        const std::string& Name() const;
        void SetName(std::string name);
        const std::any& Body() const;
        void SetBody(std::any body);

        bool IsRecycled() const { return m_IsRecycled; }
        const std::shared_ptr<Message>& Next() const { return m_Next; }
        void SetNext(std::shared_ptr<Message> next) { m_Next = std::move(next); }

        static int PoolSize();

    private:
        void CheckNotRecycled() const;

        std::string m_Name;
        std::any m_Body;
        std::shared_ptr<Message> m_Next;
        bool m_IsRecycled = false;
    };

    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void HandleMessage(Message& msg) = 0;
    };

    // The receiver must outlive the handler.
    explicit MessageHandler(IHandler& handler) : m_Handler(handler) {}

    // Calls the receiver at once and recycles the message when it returns; a message
    // whose receiver threw is dropped.
    void SendMessage(const std::string& msgName, std::any body = {});

private:
    IHandler& m_Handler;
};

} // namespace dirudu
