/*
 * An abstract message with a type, header, priority and body, passed to listeners by mutable
 * reference, so a change made by one listener is visible to those called after it.
 */
#pragma once

#include <any>
#include <string>

namespace dirudu {

// A message of the message center's channels.
class IQueueMessage {
public:
    virtual ~IQueueMessage() = default;
    virtual const std::string& Type() const = 0;
    virtual void SetType(std::string type) = 0;
    virtual const std::any& Header() const = 0;
    virtual void SetHeader(std::any header) = 0;
    virtual int Priority() const = 0;
    virtual void SetPriority(int priority) = 0;
    virtual const std::any& Body() const = 0;
    virtual void SetBody(std::any body) = 0;
};

} // namespace dirudu
