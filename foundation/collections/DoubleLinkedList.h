#pragma once

#include <memory>
#include <vector>

#include "foundation/collections/DbNode.h"

namespace dirudu {

// A positional doubly linked list. Positions are found by walking from the head; a
// position outside the list fails with IndexOutOfRangeError before anything changes.
template <class T>
class DoubleLinkedList : public dbchain::Chain<T> {
    using Base = dbchain::Chain<T>;

public:
    using typename Base::Node;
    using typename Base::NodePtr;
    using Base::GetNodeByIndex;

    void SetItem(int index, T value) { GetNodeByIndex(index)->SetItem(std::move(value)); }

    // Appends at the end.
    void AddAfter(T value) { Link(this->LastNode(), std::move(value)); }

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
            node = this->Head();
            if (!node)
                throw IndexOutOfRangeError("index");
        } else {
            node = GetNodeByIndex(index - 1)->Next();
            if (!node)
                throw IndexOutOfRangeError("index");
        }
        this->UnlinkNode(node);
    }

    // Nothing happens for a position outside the list or two equal positions.
    void Swap(int left, int right) {
        if (this->SwappablePositions(left, right))
            this->SwapNodes(GetNodeByIndex(left), GetNodeByIndex(right));
    }

    void Clear() { this->ReleaseAll(); }

private:
    void Link(const NodePtr& prev, T value) { this->LinkNode(prev, std::make_shared<Node>(std::move(value))); }
};

} // namespace dirudu
