#pragma once

#include <any>

namespace dirudu {

// A view component that its owner feeds with data.
class IComponent {
public:
    virtual ~IComponent() = default;
    virtual void FeedData(const std::any& data) = 0;
};

}  // namespace dirudu
