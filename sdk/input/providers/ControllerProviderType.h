#pragma once

#include <memory>
#include <typeindex>

#include "sdk/input/state/ControllerState.h"

namespace dirudu {

class ControllerProviderBase;

// A provider class: its identity and how one is made; an empty type stands for none.
struct ControllerProviderType {
    using Creator = std::shared_ptr<ControllerProviderBase> (*)(ControllerStates& states);

    std::type_index type = typeid(void);
    Creator create = nullptr;

    template <class T>
    static ControllerProviderType Of() {
        return {typeid(T), [](ControllerStates& states) { return std::shared_ptr<ControllerProviderBase>(std::make_shared<T>(states)); }};
    }
    explicit operator bool() const { return create != nullptr; }
    bool operator==(const ControllerProviderType& other) const { return type == other.type; }
};

}  // namespace dirudu
