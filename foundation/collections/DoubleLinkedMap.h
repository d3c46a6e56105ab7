#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/collections/DbNode.h"

namespace dirudu {

// A doubly linked list of distinct values with an index from each value to its node, so
// that values can be found, moved, swapped and removed by value as well as by position.
// Position errors throw IndexOutOfRangeError before any change; operations on a node that
// is missing or not of this map do nothing. A value the map already holds is refused, so
// every value has exactly one node.
template <class T, class Hash = std::hash<T>, class KeyEqual = std::equal_to<T>>
class DoubleLinkedMap : public dbchain::Chain<T> {
    using Base = dbchain::Chain<T>;

public:
    using typename Base::Node;
    using typename Base::NodePtr;
    using Base::GetNodeByIndex;

    // The node holding the value, or null.
    NodePtr TryGetNodeByValue(const T& value) const {
        auto it = m_NodeDict.find(value);
        return it == m_NodeDict.end() ? nullptr : it->second;
    }
    bool Contains(const T& value) const { return m_NodeDict.count(value) != 0; }

    // Replaces the value at a position and re-indexes the node. False (and no change) when
    // another node already holds the new value.
    bool SetItem(int index, T value) {
        NodePtr node = GetNodeByIndex(index);
        NodePtr holder = TryGetNodeByValue(value);
        if (holder == node)
            return true;
        if (holder)
            return false;
        m_NodeDict.erase(node->Item());
        node->SetItem(std::move(value));
        m_NodeDict.emplace(node->Item(), node);
        return true;
    }

    // Appends at the end; false for a value already held.
    bool AddAfter(T value) {
        if (Contains(value))
            return false;
        Link(this->LastNode(), std::move(value));
        return true;
    }

    // Puts in front; false for a value already held.
    bool AddBefore(T value) {
        if (Contains(value))
            return false;
        Link(nullptr, std::move(value));
        return true;
    }

    // In an empty map or with index -1 the value goes in front, else after the node there.
    bool InsertAfter(int index, T value) {
        if (index != -1 && this->Count() > 0)
            return InsertAfter(GetNodeByIndex(index), std::move(value));
        return AddBefore(std::move(value));
    }

    bool InsertAfter(const NodePtr& node, T value) {
        if (!Owns(node) || Contains(value))
            return false;
        Link(node, std::move(value));
        return true;
    }

    // In an empty map or with index -1 the value goes in front, else before the node there.
    bool InsertBefore(int index, T value) {
        if (index != -1 && this->Count() > 0)
            return InsertBefore(GetNodeByIndex(index), std::move(value));
        return AddBefore(std::move(value));
    }

    bool InsertBefore(const NodePtr& node, T value) {
        if (!Owns(node) || Contains(value))
            return false;
        Link(node->Prev(), std::move(value));
        return true;
    }

    void Swap(int left, int right) {
        if (this->SwappablePositions(left, right))
            Swap(GetNodeByIndex(left), GetNodeByIndex(right));
    }

    void Swap(const NodePtr& leftNode, const NodePtr& rightNode) {
        if (!Owns(leftNode) || !Owns(rightNode) || leftNode == rightNode)
            return;
        this->SwapNodes(leftNode, rightNode);
    }

    void RemoveAt(int index) { Remove(GetNodeByIndex(index)); }

    // The node leaves the chain and the index, with its own links cleared.
    bool Remove(const NodePtr& node) {
        if (!Owns(node))
            return false;
        this->UnlinkNode(node);
        m_NodeDict.erase(node->Item());
        return true;
    }

    void Clear() {
        m_NodeDict.clear();
        this->ReleaseAll();
    }

private:
    // A node of this map: its value is indexed to this very node.
    bool Owns(const NodePtr& node) const { return node && TryGetNodeByValue(node->Item()) == node; }

    void Link(const NodePtr& prev, T value) {
        auto node = std::make_shared<Node>(std::move(value));
        m_NodeDict.emplace(node->Item(), node);
        this->LinkNode(prev, node);
    }

    std::unordered_map<T, NodePtr, Hash, KeyEqual> m_NodeDict;
};

} // namespace dirudu
