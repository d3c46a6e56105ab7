#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

// Thrown when code reaches through a Ref whose object is gone (or was never set).
// The frame loop reports it through the log like any exception in a callback.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
// Live-object table: slot -> instance id of its occupant (0 when free). Owned by the host's world.
extern const int* s_SlotIds;
extern std::uint32_t s_SlotCount;

inline bool IsAlive(std::uint32_t slot, int id) {
    return slot < s_SlotCount && s_SlotIds[slot] == id;
}
[[noreturn]] void ThrowMissingReference(const std::type_info& type);
}  // namespace detail

// Non-owning handle to an engine Object. Reads as null (false, Get() == nullptr) once the object
// has been destroyed; operator-> on a null Ref throws MissingReferenceException.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) {
        if (obj) {
            const Object* base = obj;
            m_Ptr = obj;
            m_Slot = base->m_Slot;
            m_Id = base->m_InstanceID;
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return m_Ptr && detail::IsAlive(m_Slot, m_Id) ? m_Ptr : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* p = Get();
        if (!p) detail::ThrowMissingReference(typeid(T));
        return p;
    }
    T& operator*() const { return *operator->(); }

    // The instance id the handle was made for, even after the object is gone (0 for an empty Ref).
    int instanceID() const { return m_Id; }

    // Dynamic down-cast; null when the object is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;

    T* m_Ptr = nullptr;
    std::uint32_t m_Slot = UINT32_MAX;
    int m_Id = 0;
};

}  // namespace engine

