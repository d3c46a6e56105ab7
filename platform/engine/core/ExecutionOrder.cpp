/*
 * Keeps the execution order of types in one table shared by the whole process.
 */
#include "engine/core/ExecutionOrder.h"

#include <unordered_map>

namespace engine {

namespace {
std::unordered_map<TypeId, int>& Orders() {
    static std::unordered_map<TypeId, int> s_Orders;
    return s_Orders;
}
}  // namespace

void ExecutionOrder::SetFor(TypeId type, int order) { Orders()[type] = order; }

int ExecutionOrder::GetFor(TypeId type) {
    // Uses find instead of operator[], so asking about an unset type adds no entry.
    auto it = Orders().find(type);
    return it == Orders().end() ? 0 : it->second;
}

void ExecutionOrder::Clear() { Orders().clear(); }

}  // namespace engine
