/*
 * Holds the four message values as its own members; strings and payloads are taken by value and
 * moved in, so a sender that passes temporaries avoids a copy.
 */
#pragma once

#include "framework/messages/IQueueMessage.h"

namespace dirudu {

// The plain queue message. Its priority travels with it; channels do not order by it.
class Message : public IQueueMessage {
public:
    Message(std::string type, std::any header, std::any body, int priority)
        : m_Type(std::move(type)), m_Header(std::move(header)), m_Priority(priority), m_Body(std::move(body)) {}

    const std::string& Type() const override { return m_Type; }
    void SetType(std::string type) override { m_Type = std::move(type); }
    const std::any& Header() const override { return m_Header; }
    void SetHeader(std::any header) override { m_Header = std::move(header); }
    int Priority() const override { return m_Priority; }
    void SetPriority(int priority) override { m_Priority = priority; }
    const std::any& Body() const override { return m_Body; }
    // Replacing the body destroys the old payload, so pointers or references obtained from it with
    // std::any_cast must not be used afterwards.
    void SetBody(std::any body) override { m_Body = std::move(body); }

private:
    std::string m_Type;
    std::any m_Header;
    int m_Priority;
    std::any m_Body;
};

} // namespace dirudu
