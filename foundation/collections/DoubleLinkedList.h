#pragma once

#include <memory>
#include <vector>

#include "foundation/collections/DbNode.h"

namespace dirudu {

// A positional doubly linked list. Positions are found by walking from the head; a
// position outside the list fails with IndexOutOfRangeError before anything changes.
template <class T>
class DoubleLinkedList {
public:
    using Node = DbNode<T>;
    using NodePtr = std::shared_ptr<Node>;

    DoubleLinkedList() = default;
    DoubleLinkedList(const DoubleLinkedList&) = delete;
    DoubleLinkedList& operator=(const DoubleLinkedList&) = delete;
    ~DoubleLinkedList() { dbchain::Release(m_Head); }

    int Count() const { return m_Count; }
    const NodePtr& Head() const { return m_Head; }

    NodePtr GetNodeByIndex(int index) const { return dbchain::NodeAt(m_Head, m_Count, index); }
    const T& operator[](int index) const { return GetNodeByIndex(index)->Item(); }
    void SetItem(int index, T value) { GetNodeByIndex(index)->SetItem(std::move(value)); }

    // Appends at the end.
    void AddAfter(T value) {
        NodePtr last = m_Count == 0 ? nullptr : GetNodeByIndex(m_Count - 1);
        Link(last, std::move(value));
    }

    // Puts in front.
    void AddBefore(T value) { Link(nullptr, std::move(value)); }

    // -1 puts the value in front; any other index links it after the node there.
    void InsertAfter(int index, T value) {
        NodePtr prev = index == -1 ? nullptr : GetNodeByIndex(index);
        Link(prev, std::move(value));
    }

    // 0 puts the value in front; any other index (-1 too) links it before the node there.
    void InsertBefore(int index, T value) {
        NodePtr prev = index == 0 ? nullptr : GetNodeByIndex(index)->Prev();
        Link(prev, std::move(value));
    }

    void RemoveAt(int index) {
        NodePtr node;
        if (index == 0) {
            if (!m_Head)
                throw IndexOutOfRangeError("index");
            node = m_Head;
        } else {
            node = GetNodeByIndex(index - 1)->Next();
            if (!node)
                throw IndexOutOfRangeError("index");
        }
        dbchain::Unlink(m_Head, node);
        --m_Count;
    }

    // Nothing happens for a position outside the list or two equal positions.
    void Swap(int left, int right) {
        if (left < 0 || right < 0 || left > m_Count - 1 || right > m_Count - 1 || left == right)
            return;
        dbchain::Swap(m_Head, GetNodeByIndex(left), GetNodeByIndex(right));
    }

    std::vector<T> ToArray() const {
        std::vector<T> items;
        items.reserve(static_cast<std::size_t>(m_Count));
        for (NodePtr node = m_Head; node; node = node->Next())
            items.push_back(node->Item());
        return items;
    }

    void Clear() {
        dbchain::Release(m_Head);
        m_Count = 0;
    }

private:
    void Link(const NodePtr& prev, T value) {
        dbchain::LinkAfter(m_Head, prev, std::make_shared<Node>(std::move(value)));
        ++m_Count;
    }

    NodePtr m_Head;
    int m_Count = 0;
};

} // namespace dirudu
