#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "foundation/collections/IndexOutOfRangeError.h"

namespace dirudu {

// One link of a doubly linked chain. A node owns the rest of the chain after it; the link
// back is weak, so a chain frees itself and a node a caller still holds stays valid.
template <class T>
class DbNode {
public:
    DbNode() = default;
    explicit DbNode(T item) : m_Item(std::move(item)) {}

    const T& Item() const { return m_Item; }
    void SetItem(T item) { m_Item = std::move(item); }

    std::shared_ptr<DbNode> Prev() const { return m_Prev.lock(); }
    const std::shared_ptr<DbNode>& Next() const { return m_Next; }
    void SetPrev(const std::shared_ptr<DbNode>& prev) { m_Prev = prev; }
    void SetNext(std::shared_ptr<DbNode> next) { m_Next = std::move(next); }

private:
    T m_Item{};
    std::weak_ptr<DbNode> m_Prev;
    std::shared_ptr<DbNode> m_Next;
};

namespace dbchain {

template <class T>
using NodePtr = std::shared_ptr<DbNode<T>>;

// The node at a position, walking from the head.
template <class T>
NodePtr<T> NodeAt(const NodePtr<T>& head, int count, int index) {
    if (index < 0 || index >= count)
        throw IndexOutOfRangeError("index");
    NodePtr<T> node = head;
    for (int i = 0; i < index; ++i)
        node = node->Next();
    return node;
}

template <class T>
NodePtr<T> Last(const NodePtr<T>& head) {
    NodePtr<T> node = head;
    while (node && node->Next())
        node = node->Next();
    return node;
}

// Links a new node between prev (may be null: then it becomes the head) and prev's next.
template <class T>
void LinkAfter(NodePtr<T>& head, const NodePtr<T>& prev, const NodePtr<T>& node) {
    NodePtr<T> next = prev ? prev->Next() : head;
    node->SetPrev(prev);
    node->SetNext(next);
    if (next)
        next->SetPrev(node);
    if (prev)
        prev->SetNext(node);
    else
        head = node;
}

// Takes a node out of the chain and clears its own links.
template <class T>
void Unlink(NodePtr<T>& head, const NodePtr<T>& node) {
    NodePtr<T> prev = node->Prev();
    NodePtr<T> next = node->Next();
    if (next)
        next->SetPrev(prev);
    if (prev)
        prev->SetNext(next);
    else
        head = next;
    node->SetPrev(nullptr);
    node->SetNext(nullptr);
}

// Exchanges the places of two distinct nodes of one chain, neighbours or not.
template <class T>
void Swap(NodePtr<T>& head, const NodePtr<T>& a, const NodePtr<T>& b) {
    if (a == b)
        return;
    if (b->Next() == a) {
        Swap(head, b, a);
        return;
    }
    NodePtr<T> aPrev = a->Prev();
    NodePtr<T> aNext = a->Next();
    NodePtr<T> bPrev = b->Prev();
    NodePtr<T> bNext = b->Next();
    if (aNext == b) {
        // aPrev, a, b, bNext becomes aPrev, b, a, bNext.
        b->SetPrev(aPrev);
        b->SetNext(a);
        a->SetPrev(b);
        a->SetNext(bNext);
        if (aPrev)
            aPrev->SetNext(b);
        if (bNext)
            bNext->SetPrev(a);
    } else {
        a->SetPrev(bPrev);
        a->SetNext(bNext);
        b->SetPrev(aPrev);
        b->SetNext(aNext);
        if (aPrev)
            aPrev->SetNext(b);
        if (aNext)
            aNext->SetPrev(b);
        if (bPrev)
            bPrev->SetNext(a);
        if (bNext)
            bNext->SetPrev(a);
    }
    if (head == a)
        head = b;
    else if (head == b)
        head = a;
}

// Drops a chain link by link, so a long chain is not freed by deep recursion.
template <class T>
void Release(NodePtr<T>& head) {
    NodePtr<T> node = std::move(head);
    while (node) {
        NodePtr<T> next = node->Next();
        node->SetNext(nullptr);
        node->SetPrev(nullptr);
        node = std::move(next);
    }
}

// What the linked collections share: the chain's head and length, positions walked from the
// head, and the links made and dropped. Not copyable; the chain is released link by link.
template <class T>
class Chain {
public:
    using Node = DbNode<T>;
    using NodePtr = std::shared_ptr<Node>;

    Chain() = default;
    Chain(const Chain&) = delete;
    Chain& operator=(const Chain&) = delete;
    ~Chain() { dbchain::Release(m_Head); }

    int Count() const { return m_Count; }
    const NodePtr& Head() const { return m_Head; }

    NodePtr GetNodeByIndex(int index) const { return dbchain::NodeAt(m_Head, m_Count, index); }
    const T& operator[](int index) const { return GetNodeByIndex(index)->Item(); }

    std::vector<T> ToArray() const {
        std::vector<T> items;
        items.reserve(static_cast<std::size_t>(m_Count));
        for (NodePtr node = m_Head; node; node = node->Next())
            items.push_back(node->Item());
        return items;
    }

protected:
    NodePtr LastNode() const { return m_Count == 0 ? nullptr : GetNodeByIndex(m_Count - 1); }
    // Two positions a swap acts on: both inside the chain and not the same.
    bool SwappablePositions(int left, int right) const {
        return left >= 0 && right >= 0 && left <= m_Count - 1 && right <= m_Count - 1 && left != right;
    }
    void LinkNode(const NodePtr& prev, const NodePtr& node) {
        dbchain::LinkAfter(m_Head, prev, node);
        ++m_Count;
    }
    void UnlinkNode(const NodePtr& node) {
        dbchain::Unlink(m_Head, node);
        --m_Count;
    }
    void SwapNodes(const NodePtr& a, const NodePtr& b) { dbchain::Swap(m_Head, a, b); }
    void ReleaseAll() {
        dbchain::Release(m_Head);
        m_Count = 0;
    }

private:
    NodePtr m_Head;
    int m_Count = 0;
};

} // namespace dbchain
} // namespace dirudu
