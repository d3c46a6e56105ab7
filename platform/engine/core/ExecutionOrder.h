#pragma once

#include "engine/core/TypeId.h"

namespace engine {

// Per-class execution order of behaviour callbacks: lower runs first, 0 by default, ties in
// creation order. Set it before the class's components are created; a new host clears it.
class ExecutionOrder {
public:
    template <class T>
    static void Set(int order) {
        SetFor(TypeIdOf<T>(), order);
    }
    template <class T>
    static int Get() {
        return GetFor(TypeIdOf<T>());
    }
    static void SetFor(TypeId type, int order);
    static int GetFor(TypeId type);
    static void Clear();
};

}  // namespace engine
