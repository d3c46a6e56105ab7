#include <gtest/gtest.h>

#include <string>

#include "foundation/collections/DoubleLinkedList.h"
#include "foundation/collections/DoubleLinkedMap.h"

namespace {

using dirudu::IndexOutOfRangeError;
using Items = std::vector<std::string>;

// Walks the chain both ways and checks the links agree with Count.
template <class Container>
void ExpectChain(const Container& container, const Items& expected) {
    EXPECT_EQ(container.ToArray(), expected);
    ASSERT_EQ(container.Count(), static_cast<int>(expected.size()));
    auto node = container.Head();
    if (expected.empty()) {
        EXPECT_EQ(node, nullptr);
        return;
    }
    EXPECT_EQ(node->Prev(), nullptr);
    Items backwards;
    while (node->Next()) {
        EXPECT_EQ(node->Next()->Prev(), node);
        node = node->Next();
    }
    for (; node; node = node->Prev())
        backwards.push_back(node->Item());
    EXPECT_EQ(Items(backwards.rbegin(), backwards.rend()), expected);
}

template <class Container>
void Fill(Container& container, const Items& items) {
    for (const auto& item : items)
        container.AddAfter(item);
}

template <class Action>
void ExpectIndexError(Action&& action) {
    try {
        action();
        ADD_FAILURE() << "expected an index error";
    } catch (const IndexOutOfRangeError& error) {
        EXPECT_EQ(error.ParamName(), "index");
        EXPECT_STREQ(error.what(), "索引超出范围");
    }
}

template <class Container>
class LinkedChainTest : public ::testing::Test {};
using ChainTypes = ::testing::Types<dirudu::DoubleLinkedList<std::string>, dirudu::DoubleLinkedMap<std::string>>;
TYPED_TEST_SUITE(LinkedChainTest, ChainTypes);

TYPED_TEST(LinkedChainTest, PositionsOutsideFailAndChangeNothing) {
    TypeParam chain;
    ExpectChain(chain, {});
    ExpectIndexError([&] { chain.GetNodeByIndex(0); });
    Fill(chain, {"a", "b", "c"});
    ExpectIndexError([&] { chain.GetNodeByIndex(3); });
    ExpectIndexError([&] { chain.GetNodeByIndex(-1); });
    ExpectIndexError([&] { (void)chain[3]; });
    ExpectIndexError([&] { chain.SetItem(3, "x"); });
    ExpectChain(chain, {"a", "b", "c"});
    EXPECT_EQ(chain[1], "b");
}

TYPED_TEST(LinkedChainTest, AddsAtBothEnds) {
    TypeParam chain;
    chain.AddAfter("b");
    chain.AddBefore("a");
    chain.AddAfter("c");
    ExpectChain(chain, {"a", "b", "c"});
    chain.Clear();
    ExpectChain(chain, {});
    chain.AddBefore("z");
    ExpectChain(chain, {"z"});
}

TYPED_TEST(LinkedChainTest, SwapsKeepLinksConsistent) {
    struct Case {
        int left, right;
        Items expected;
    };
    const Case cases[] = {
        {1, 2, {"a", "c", "b", "d"}},  // neighbours
        {2, 1, {"a", "c", "b", "d"}},  // neighbours, right before left
        {3, 0, {"d", "b", "c", "a"}},  // ends, the head moves
        {0, 1, {"b", "a", "c", "d"}},  // the head and its neighbour
        {0, 2, {"c", "b", "a", "d"}},  // head and a non-neighbour
        {1, 3, {"a", "d", "c", "b"}},  // the tail
        {2, 2, {"a", "b", "c", "d"}},  // same position
        {0, 9, {"a", "b", "c", "d"}},  // outside
        {-1, 2, {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + "<->" + std::to_string(c.right));
        TypeParam chain;
        Fill(chain, {"a", "b", "c", "d"});
        chain.Swap(c.left, c.right);
        ExpectChain(chain, c.expected);
    }
}

TEST(DoubleLinkedListTest, InsertsByPosition) {
    dirudu::DoubleLinkedList<std::string> list;
    list.InsertAfter(-1, "b");  // front, also when empty
    list.InsertBefore(0, "a");
    list.InsertAfter(1, "d");
    list.InsertBefore(2, "c");
    list.InsertAfter(3, "e");
    ExpectChain(list, {"a", "b", "c", "d", "e"});
    ExpectIndexError([&] { list.InsertBefore(-1, "x"); });
    ExpectIndexError([&] { list.InsertAfter(5, "x"); });
    ExpectChain(list, {"a", "b", "c", "d", "e"});
    list.SetItem(4, "E");
    EXPECT_EQ(list[4], "E");
}

TEST(DoubleLinkedListTest, RemovesByPosition) {
    dirudu::DoubleLinkedList<std::string> list;
    ExpectIndexError([&] { list.RemoveAt(0); });
    Fill(list, {"a", "b", "c", "d"});
    ExpectIndexError([&] { list.RemoveAt(4); });
    ExpectIndexError([&] { list.RemoveAt(-1); });
    list.RemoveAt(3);
    list.RemoveAt(1);
    ExpectChain(list, {"a", "c"});
    list.RemoveAt(0);
    list.RemoveAt(0);
    ExpectChain(list, {});
}

TEST(DoubleLinkedMapTest, InsertsByPositionAndNode) {
    dirudu::DoubleLinkedMap<std::string> map;
    EXPECT_TRUE(map.InsertAfter(5, "c"));  // empty: the only element, whatever the index
    EXPECT_TRUE(map.InsertBefore(-1, "a"));  // -1: in front
    EXPECT_TRUE(map.InsertAfter(0, "b"));
    EXPECT_TRUE(map.InsertBefore(2, "bb"));
    ExpectChain(map, {"a", "b", "bb", "c"});
    ExpectIndexError([&] { map.InsertAfter(4, "x"); });
    ExpectIndexError([&] { map.InsertBefore(4, "x"); });

    auto head = map.TryGetNodeByValue("a");
    EXPECT_TRUE(map.InsertBefore(head, "first"));
    EXPECT_TRUE(map.InsertAfter(map.TryGetNodeByValue("c"), "last"));
    ExpectChain(map, {"first", "a", "b", "bb", "c", "last"});
    EXPECT_EQ(map.TryGetNodeByValue("first"), map.Head());
}

TEST(DoubleLinkedMapTest, RefusesValuesItHoldsAndForeignNodes) {
    dirudu::DoubleLinkedMap<std::string> map;
    Fill(map, {"a", "b", "c"});
    auto b = map.TryGetNodeByValue("b");
    EXPECT_FALSE(map.InsertAfter(b, "a"));
    EXPECT_FALSE(map.InsertBefore(b, "c"));
    EXPECT_FALSE(map.AddAfter("b"));
    EXPECT_FALSE(map.AddBefore("c"));
    EXPECT_FALSE(map.InsertAfter(-1, "a"));
    EXPECT_FALSE(map.SetItem(0, "c")) << "another node holds c";
    EXPECT_TRUE(map.SetItem(0, "a")) << "writing the value it holds is no change";
    EXPECT_FALSE(map.InsertAfter(nullptr, "x"));

    // A node of another map, even with a value this one holds, is not this map's.
    dirudu::DoubleLinkedMap<std::string> other;
    Fill(other, {"b", "z"});
    auto foreign = other.TryGetNodeByValue("b");
    EXPECT_FALSE(map.Remove(foreign));
    EXPECT_FALSE(map.InsertAfter(foreign, "x"));
    map.Swap(foreign, map.TryGetNodeByValue("a"));
    ExpectChain(map, {"a", "b", "c"});
    ExpectChain(other, {"b", "z"});
    EXPECT_EQ(map.TryGetNodeByValue("b"), b);
}

TEST(DoubleLinkedMapTest, RemovesAndReindexes) {
    dirudu::DoubleLinkedMap<std::string> map;
    Fill(map, {"a", "b", "c", "d"});
    auto b = map.TryGetNodeByValue("b");
    EXPECT_TRUE(map.Remove(b));
    EXPECT_EQ(map.TryGetNodeByValue("b"), nullptr);
    EXPECT_EQ(b->Prev(), nullptr);
    EXPECT_EQ(b->Next(), nullptr);
    EXPECT_FALSE(map.Remove(b));
    ExpectChain(map, {"a", "c", "d"});

    map.RemoveAt(0);
    ExpectChain(map, {"c", "d"});
    ExpectIndexError([&] { map.RemoveAt(2); });

    EXPECT_TRUE(map.SetItem(1, "x"));
    EXPECT_EQ(map.TryGetNodeByValue("x"), map.GetNodeByIndex(1));
    EXPECT_EQ(map.TryGetNodeByValue("d"), nullptr);

    map.Swap(map.TryGetNodeByValue("x"), map.TryGetNodeByValue("c"));
    ExpectChain(map, {"x", "c"});
    EXPECT_EQ(map.TryGetNodeByValue("x"), map.Head());

    map.Clear();
    ExpectChain(map, {});
    EXPECT_EQ(map.TryGetNodeByValue("c"), nullptr);
    EXPECT_TRUE(map.AddAfter("c"));
}

} // namespace
