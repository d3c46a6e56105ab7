#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace zvsim {

// Objects of one kind behind 64-bit handles: kind in the top byte, a generation, and the slot.
// A removed object's handle never comes back (the slot's generation moves on), and a handle of
// another kind or table never matches. Not locked: the simulator's lock guards it.
template <class T>
class HandleTable {
public:
    explicit HandleTable(std::uint8_t kind) : m_Kind(kind) {}

    std::uint64_t Add(T value) {
        std::uint32_t index;
        if (!m_Free.empty()) {
            index = m_Free.back();
            m_Free.pop_back();
        } else {
            index = static_cast<std::uint32_t>(m_Slots.size());
            m_Slots.emplace_back();
        }
        Slot& slot = m_Slots[index];
        slot.value = std::move(value);
        return HandleOf(index, slot.generation);
    }

    T* Find(std::uint64_t handle) {
        Slot* slot = SlotOf(handle);
        return slot ? &*slot->value : nullptr;
    }

    bool Remove(std::uint64_t handle) {
        Slot* slot = SlotOf(handle);
        if (!slot) return false;
        Release(*slot, static_cast<std::uint32_t>(slot - m_Slots.data()));
        return true;
    }

    // Removes every object; their handles stay invalid.
    void Clear() {
        for (std::uint32_t i = 0; i < m_Slots.size(); ++i)
            if (m_Slots[i].value) Release(m_Slots[i], i);
    }

    template <class F>
    void ForEach(F&& visit) {
        for (std::uint32_t i = 0; i < m_Slots.size(); ++i)
            if (m_Slots[i].value) visit(HandleOf(i, m_Slots[i].generation), *m_Slots[i].value);
    }

    std::size_t size() const { return m_Slots.size() - m_Free.size(); }

private:
    struct Slot {
        std::uint32_t generation = 1;
        std::optional<T> value;
    };

    std::uint64_t HandleOf(std::uint32_t index, std::uint32_t generation) const {
        return std::uint64_t{m_Kind} << 56 | std::uint64_t{generation & 0xFFFFFFu} << 32 | (index + 1u);
    }

    Slot* SlotOf(std::uint64_t handle) {
        if (handle >> 56 != m_Kind) return nullptr;
        const std::uint64_t index = (handle & 0xFFFFFFFFu) - 1u;
        if (index >= m_Slots.size()) return nullptr;
        Slot& slot = m_Slots[index];
        if (!slot.value || (slot.generation & 0xFFFFFFu) != (handle >> 32 & 0xFFFFFFu)) return nullptr;
        return &slot;
    }

    void Release(Slot& slot, std::uint32_t index) {
        slot.value.reset();
        ++slot.generation;
        m_Free.push_back(index);
    }

    std::uint8_t m_Kind;
    std::vector<Slot> m_Slots;
    std::vector<std::uint32_t> m_Free;
};

}  // namespace zvsim
