#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/dispatch/Delegate.h"

namespace dirudu {

class MovableWidget;

// The open windows in the order they were opened, telling subscribers of every change: an
// added or removed window with its index, or a reset when the list was cleared. The window
// manager and the collection helper share one list. Main thread.
class OpenedWidgetList {
public:
    enum class Change { Add, Remove, Reset };
    struct ChangedArgs {
        Change action;
        engine::Ref<MovableWidget> widget;  // none for a reset
        int index = -1;
    };
    using ChangedHandler = Delegate<void(const ChangedArgs&)>;

    void Add(const engine::Ref<MovableWidget>& widget);
    // False when the window was not there.
    bool Remove(const engine::Ref<MovableWidget>& widget);
    void Clear();

    bool Contains(const MovableWidget* widget) const;
    bool Contains(const engine::Ref<MovableWidget>& widget) const { return Contains(widget.Get()); }
    int Count() const { return static_cast<int>(m_Items.size()); }
    bool Empty() const { return m_Items.empty(); }
    const engine::Ref<MovableWidget>& operator[](std::size_t index) const { return m_Items[index]; }
    // The window's position, -1 when it is not there.
    int IndexOf(const MovableWidget* widget) const;
    // Two windows change places; the same windows stay open, so no change is raised.
    void Swap(std::size_t a, std::size_t b);
    // A copy, for walks that may change the list.
    std::vector<engine::Ref<MovableWidget>> Snapshot() const { return m_Items; }
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }

    void AddChangedListener(const ChangedHandler& handler);
    void RemoveChangedListener(const ChangedHandler& handler);

private:
    void Raise(const ChangedArgs& args);

    std::vector<engine::Ref<MovableWidget>> m_Items;
    std::vector<ChangedHandler> m_Handlers;
};

}  // namespace dirudu
