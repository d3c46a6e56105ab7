#pragma once

namespace dirudu {

// An object the ReferencePool can hand out again: Clear resets it for its next user.
class IReference {
public:
    virtual ~IReference() = default;
    virtual void Clear() = 0;
};

}  // namespace dirudu
