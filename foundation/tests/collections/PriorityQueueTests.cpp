#include <gtest/gtest.h>

#include <string>

#include "foundation/collections/PriorityQueue.h"

namespace {

// Ordered by priority, equal by name alone, so equality and comparison can disagree.
struct Waiting {
    int Priority;
    std::string Name;
    bool operator==(const Waiting& other) const { return Name == other.Name; }
};
struct ByPriority {
    bool operator()(const Waiting& a, const Waiting& b) const { return a.Priority < b.Priority; }
};

std::vector<int> Drain(dirudu::PriorityQueue<int>& queue) {
    std::vector<int> order;
    while (queue.Count() > 0) {
        order.push_back(queue.Dequeue());
        EXPECT_TRUE(queue.IsConsistent());
    }
    return order;
}

TEST(PriorityQueueTest, DequeuesSmallestFirst) {
    dirudu::PriorityQueue<int> queue;
    for (int value : {5, 1, 4, 2, 3}) {
        queue.Enqueue(value);
        EXPECT_TRUE(queue.IsConsistent());
    }
    EXPECT_EQ(queue.Peek(), 1);
    EXPECT_EQ(Drain(queue), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_THROW(queue.Dequeue(), std::out_of_range);
    EXPECT_THROW(queue.Peek(), std::out_of_range);
}

TEST(PriorityQueueTest, IsNotStable) {
    dirudu::PriorityQueue<Waiting, ByPriority> queue;
    for (const char* name : {"a", "b", "c"})
        queue.Enqueue({1, name});
    std::string order;
    while (queue.Count() > 0)
        order += queue.Dequeue().Name;
    EXPECT_EQ(order, "acb");
}

TEST(PriorityQueueTest, RemovesByEqualityAndKeepsTheHeap) {
    dirudu::PriorityQueue<int> queue;
    for (int value : {1, 5, 2, 6, 7, 3, 4})
        queue.Enqueue(value);
    EXPECT_EQ(queue.ToString(), "1 5 2 6 7 3 4 count = 7");
    EXPECT_FALSE(queue.Remove(9));
    EXPECT_EQ(queue.Count(), 7);
    EXPECT_TRUE(queue.Remove(1));
    EXPECT_TRUE(queue.IsConsistent());
    EXPECT_EQ(Drain(queue), (std::vector<int>{2, 3, 4, 5, 6, 7}));

    // An inner element whose replacement must move up.
    for (int value : {1, 10, 2, 11, 12, 3, 4})
        queue.Enqueue(value);
    EXPECT_TRUE(queue.Remove(11));
    EXPECT_TRUE(queue.IsConsistent());
    EXPECT_EQ(Drain(queue), (std::vector<int>{1, 2, 3, 4, 10, 12}));
}

TEST(PriorityQueueTest, RemovesTheFirstOfEqualElementsInStorageOrder) {
    dirudu::PriorityQueue<Waiting, ByPriority> queue;
    for (const Waiting& w : {Waiting{1, "root"}, Waiting{5, "x"}, Waiting{3, "y"}, Waiting{2, "x"}})
        queue.Enqueue(w);
    // Stored as root(1), x(2), y(3), x(5): the x of priority 2 comes first.
    EXPECT_TRUE(queue.Remove({0, "x"}));
    std::vector<int> stored;
    queue.ForEach([&](const Waiting& w) { stored.push_back(w.Priority); });
    EXPECT_EQ(stored, (std::vector<int>{1, 5, 3}));
    EXPECT_FALSE(queue.Remove({3, "z"})) << "equality, not comparison";
    EXPECT_EQ(queue.Count(), 3);
}

TEST(PriorityQueueTest, TextAndEmptyQueue) {
    dirudu::PriorityQueue<int> queue;
    EXPECT_EQ(queue.ToString(), "count = 0");
    EXPECT_TRUE(queue.IsConsistent());
    int calls = 0;
    queue.ForEach([&](int) { ++calls; });
    EXPECT_EQ(calls, 0);
    for (int value : {1, 3, 2})
        queue.Enqueue(value);
    EXPECT_EQ(queue.ToString(), "1 3 2 count = 3");
}

} // namespace
