#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <thread>

#include "foundation/collections/LinkedHashMap.h"

namespace {

using Map = dirudu::LinkedHashMap<std::string, int>;
using Pair = Map::Pair;

std::string Order(const Map& map) {
    std::string keys;
    for (const auto& [key, value] : map.Snapshot())
        keys += key;
    return keys;
}

class LinkedHashMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Map.Add("a", 1);
        m_Map.Add("b", 2);
        m_Map.Add("c", 3);
    }
    Map m_Map;
};

TEST_F(LinkedHashMapTest, ReadsMoveKeysToTheFront) {
    EXPECT_EQ(m_Map.First(), Pair("c", 3));
    EXPECT_EQ(m_Map.Last(), Pair("a", 1));
    int value = 0;
    EXPECT_TRUE(m_Map.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
    EXPECT_EQ(m_Map.First(), Pair("a", 1));
    EXPECT_EQ(m_Map.Last(), Pair("b", 2));
    EXPECT_EQ(m_Map.Get("b"), 2);
    EXPECT_EQ(Order(m_Map), "bac");

    EXPECT_FALSE(m_Map.TryGetValue("z", value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(m_Map.Get("z"), 0);
    EXPECT_EQ(Order(m_Map), "bac");
    EXPECT_EQ(m_Map.Count(), 3u);
}

TEST_F(LinkedHashMapTest, ChecksAndWritesKeepPlaces) {
    EXPECT_TRUE(m_Map.ContainsKey("b"));
    EXPECT_FALSE(m_Map.TryAdd("b", 20));
    EXPECT_EQ(Order(m_Map), "cba");
    m_Map.Set("b", 22);
    EXPECT_EQ(Order(m_Map), "cba");
    m_Map.Set("z", 26);
    EXPECT_EQ(Order(m_Map), "zcba");
    EXPECT_TRUE(m_Map.TryAdd("y", 25));
    EXPECT_EQ(Order(m_Map), "yzcba");
    EXPECT_THROW(m_Map.Add("a", 9), std::invalid_argument);
    EXPECT_EQ(Order(m_Map), "yzcba");

    std::vector<int> values = m_Map.Values();
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int>{1, 3, 22, 25, 26}));
    std::vector<std::string> keys = m_Map.Keys();
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c", "y", "z"}));
    int visited = 0;
    m_Map.ForEach([&](const std::string& key, int value) { visited += value; EXPECT_EQ(m_Map.Get(key), value); });
    EXPECT_EQ(visited, 1 + 3 + 22 + 25 + 26);
}

TEST_F(LinkedHashMapTest, RemoveAndClear) {
    EXPECT_FALSE(m_Map.Remove("z"));
    EXPECT_TRUE(m_Map.Remove("a"));
    EXPECT_EQ(m_Map.Last(), Pair("b", 2));
    EXPECT_TRUE(m_Map.Remove("c"));
    EXPECT_EQ(m_Map.First(), Pair("b", 2));
    m_Map.Clear();
    EXPECT_EQ(m_Map.Count(), 0u);
    EXPECT_FALSE(m_Map.First());
    EXPECT_FALSE(m_Map.Last());
    std::vector<Pair> array(2, Pair("keep", 7));
    m_Map.CopyTo(array, 2);
    EXPECT_EQ(array, std::vector<Pair>(2, Pair("keep", 7)));
}

TEST_F(LinkedHashMapTest, CopyToListsNewestFirst) {
    std::vector<Pair> array(5, Pair("", 0));
    m_Map.CopyTo(array, 1);
    EXPECT_EQ(array, (std::vector<Pair>{{"", 0}, {"c", 3}, {"b", 2}, {"a", 1}, {"", 0}}));
    std::vector<Pair> tooSmall(3, Pair("", 0));
    EXPECT_THROW(m_Map.CopyTo(tooSmall, 1), std::invalid_argument);
    EXPECT_EQ(tooSmall, std::vector<Pair>(3, Pair("", 0)));
}

TEST(LinkedHashMapConstructionTest, FromDictionaryInKeyListOrder) {
    const std::map<std::string, int> dictionary{{"p", 1}, {"q", 2}};
    Map map(dictionary, {"q", "r", "p"});
    EXPECT_EQ(map.Count(), 2u);
    EXPECT_EQ(map.First(), Pair("p", 1));
    EXPECT_EQ(map.Last(), Pair("q", 2));
}

struct NoCaseHash {
    std::size_t operator()(std::string key) const {
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
        return std::hash<std::string>()(key);
    }
};
struct NoCaseEqual {
    bool operator()(const std::string& a, const std::string& b) const {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
    }
};

TEST(LinkedHashMapConstructionTest, RemoveUsesTheMapsOwnKeyEquality) {
    dirudu::LinkedHashMap<std::string, int, NoCaseHash, NoCaseEqual> map;
    map.Add("Key", 1);
    map.Add("Other", 2);
    EXPECT_TRUE(map.ContainsKey("KEY"));
    EXPECT_TRUE(map.Remove("KEY"));
    EXPECT_EQ(map.Count(), 1u);
    EXPECT_EQ(map.Last(), (std::pair<std::string, int>("Other", 2)));
    EXPECT_EQ(map.Snapshot().size(), 1u);
}

class BoundedMap : public Map {
protected:
    bool RemoveEldestEntry(const std::string&) override { return Count() >= 2; }
};

TEST(LinkedHashMapConstructionTest, EldestEntryHookDropsTheEldest) {
    BoundedMap map;
    map.Add("a", 1);
    map.Add("b", 2);
    map.Add("c", 3);
    map.Set("d", 4);
    EXPECT_EQ(Order(map), "dc");
    EXPECT_FALSE(map.ContainsKey("a"));
    EXPECT_FALSE(map.ContainsKey("b"));
}

TEST(LinkedHashMapConstructionTest, SharedAcrossThreads) {
    Map map;
    constexpr int kThreads = 4;
    constexpr int kKeys = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&map, t] {
            for (int i = 0; i < kKeys; ++i) {
                const std::string key = std::to_string(t) + ":" + std::to_string(i);
                map.Add(key, i);
                int value = -1;
                EXPECT_TRUE(map.TryGetValue(key, value));
                EXPECT_EQ(value, i);
                if (i % 2 == 0) {
                    EXPECT_TRUE(map.Remove(key));
                }
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(map.Count(), static_cast<std::size_t>(kThreads * kKeys / 2));
    EXPECT_EQ(map.Snapshot().size(), map.Count());

    // The lock is re-entrant, so a holder can make further calls.
    map.Lock();
    map.Set("held", 1);
    EXPECT_EQ(map.First(), Pair("held", 1));
    map.Unlock();
}

} // namespace
