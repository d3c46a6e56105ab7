/*
 * Keeps the open windows in order and tells subscribers after each addition, removal or clearing.
 * The list is changed before the handlers run, so they see the new state.
 */
#include "home/shell/OpenedWidgetList.h"

#include <algorithm>

#include "home/shell/window/MovableWidget.h"

namespace dirudu {

void OpenedWidgetList::Add(const engine::Ref<MovableWidget>& widget) {
    m_Items.push_back(widget);
    Raise({Change::Add, widget, Count() - 1});
}

bool OpenedWidgetList::Remove(const engine::Ref<MovableWidget>& widget) {
    const auto it = std::find_if(m_Items.begin(), m_Items.end(),
                                 [&](const auto& item) { return item.Get() == widget.Get(); });
    if (it == m_Items.end()) return false;
    // Index and window are taken before the erase, which invalidates the iterator. Subscribers get
    // the place the window had: removing the second of three reports 1.
    const int index = static_cast<int>(it - m_Items.begin());
    engine::Ref<MovableWidget> removed = *it;
    m_Items.erase(it);
    Raise({Change::Remove, removed, index});
    return true;
}

void OpenedWidgetList::Clear() {
    m_Items.clear();
    Raise({Change::Reset, nullptr, -1});
}

bool OpenedWidgetList::Contains(const MovableWidget* widget) const {
    if (widget == nullptr) return false;
    return std::any_of(m_Items.begin(), m_Items.end(), [&](const auto& item) { return item.Get() == widget; });
}

int OpenedWidgetList::IndexOf(const MovableWidget* widget) const {
    // Without this test, null would match an entry whose Get gives null.
    if (widget == nullptr) return -1;
    for (std::size_t i = 0; i < m_Items.size(); ++i)
        if (m_Items[i].Get() == widget) return static_cast<int>(i);
    return -1;
}

void OpenedWidgetList::Swap(std::size_t a, std::size_t b) {
    if (a < m_Items.size() && b < m_Items.size()) std::swap(m_Items[a], m_Items[b]);
}

void OpenedWidgetList::AddChangedListener(const ChangedHandler& handler) {
    if (handler) m_Handlers.push_back(handler);
}

void OpenedWidgetList::RemoveChangedListener(const ChangedHandler& handler) {
    // Searching from the back removes the latest of equal handlers, one per call.
    const auto it = std::find(m_Handlers.rbegin(), m_Handlers.rend(), handler);
    // The base of a reverse iterator lies one past its element, so it is advanced first: for the
    // last of three, base is 3 and the next one's base is 2.
    if (it != m_Handlers.rend()) m_Handlers.erase(std::next(it).base());
}

void OpenedWidgetList::Raise(const ChangedArgs& args) {
    // A handler may subscribe or unsubscribe while it runs.
    const std::vector<ChangedHandler> handlers = m_Handlers;
    for (const auto& handler : handlers) handler(args);
}

}  // namespace dirudu
