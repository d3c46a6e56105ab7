#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "foundation/collections/LruCache.h"

namespace {

// Sizes are the length of the value text unless a fixed size is set.
class RecordingCache : public dirudu::LruCache<std::string, std::string> {
public:
    using LruCache::LruCache;

    std::vector<std::string> Removed;
    int Trims = 0;
    int FixedSize = 1;
    bool SizeByLength = false;
    std::function<std::optional<std::string>(const std::string&)> Maker;

protected:
    std::optional<std::string> Create(const std::string& key) override {
        return Maker ? Maker(key) : std::nullopt;
    }
    void EntryRemoved(bool evicted, const std::string& key, const std::string& oldValue,
                      const std::optional<std::string>& newValue) override {
        Removed.push_back(std::string(evicted ? "evicted " : "removed ") + key + "=" + oldValue +
                          (newValue ? " new" : ""));
    }
    int SizeOf(const std::string&, const std::string& value) override {
        return SizeByLength ? static_cast<int>(value.size()) : FixedSize;
    }
    void OnTrimmed() override { ++Trims; }
};

TEST(LruCacheTest, RefusesBoundsBelowOne) {
    for (std::int64_t bound : {0, -5}) {
        try {
            RecordingCache cache(bound);
            FAIL();
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "maxSize <= 0");
        }
    }
    RecordingCache cache(3);
    EXPECT_THROW(cache.Resize(0), std::invalid_argument);
    EXPECT_EQ(cache.MaxSize(), 3);
}

TEST(LruCacheTest, EvictsTheEldestAndTrimsOnce) {
    RecordingCache cache(2);
    cache.Put("a", "A");
    cache.Put("b", "B");
    cache.Put("c", "C");
    EXPECT_EQ(cache.Removed, (std::vector<std::string>{"evicted a=A"}));
    EXPECT_EQ(cache.Trims, 1);
    EXPECT_EQ(cache.Size(), 2);
    EXPECT_EQ(cache.PutCount(), 3);
    EXPECT_EQ(cache.EvictionCount(), 1);

    // A read protects a key from the next eviction.
    EXPECT_EQ(cache.Get("b"), "B");
    cache.Put("d", "D");
    EXPECT_EQ(cache.Removed.back(), "evicted c=C");
    EXPECT_EQ(cache.Get("b"), "B");
    EXPECT_EQ(cache.Trims, 2);
}

TEST(LruCacheTest, PutOfAHeldKeyKeepsTheOldValue) {
    RecordingCache cache(5);
    cache.Put("a", "old");
    cache.Put("b", "B");
    cache.Put("a", "new");
    EXPECT_EQ(cache.Get("a"), "old");
    EXPECT_EQ(cache.PutCount(), 3);
    EXPECT_EQ(cache.Size(), 2);
    EXPECT_TRUE(cache.Removed.empty());
}

TEST(LruCacheTest, MissesCreatesAndHitRateText) {
    RecordingCache cache(10);
    EXPECT_EQ(cache.ToString(), "LruCache[maxSize=10,hits=0,misses=0,hitRate=0]");
    EXPECT_EQ(cache.Get("absent"), std::nullopt);
    EXPECT_EQ(cache.MissCount(), 1);
    EXPECT_EQ(cache.CreateCount(), 0);
    EXPECT_EQ(cache.Size(), 0);

    cache.Maker = [](const std::string& key) { return "made " + key; };
    EXPECT_EQ(cache.Get("k"), "made k");
    EXPECT_EQ(cache.CreateCount(), 1);
    EXPECT_EQ(cache.Size(), 1);
    EXPECT_EQ(cache.Get("k"), "made k");
    EXPECT_EQ(cache.Get("k"), "made k");
    EXPECT_EQ(cache.CreateCount(), 1);
    // 2 hits of 4 reads.
    EXPECT_EQ(cache.ToString(), "LruCache[maxSize=10,hits=2,misses=2,hitRate=50]");
    cache.Maker = nullptr;
    EXPECT_EQ(cache.Get("other"), std::nullopt);
    EXPECT_EQ(cache.ToString(), "LruCache[maxSize=10,hits=2,misses=3,hitRate=40]");
    EXPECT_EQ(cache.Get("k"), "made k");
    EXPECT_EQ(cache.Get("k"), "made k");
    EXPECT_EQ(cache.ToString(), "LruCache[maxSize=10,hits=4,misses=3,hitRate=57]");
}

TEST(LruCacheTest, TwoHitsOfThreeReadsRoundDown) {
    RecordingCache cache(10);
    cache.Put("a", "A");
    cache.Get("a");
    cache.Get("a");
    cache.Get("b");
    EXPECT_EQ(cache.ToString(), "LruCache[maxSize=10,hits=2,misses=1,hitRate=66]");
}

TEST(LruCacheTest, RemoveTellsOnceAndGivesTheValue) {
    RecordingCache cache(5);
    cache.Put("a", "A");
    EXPECT_EQ(cache.Remove("a"), "A");
    EXPECT_EQ(cache.Remove("a"), std::nullopt);
    EXPECT_EQ(cache.Removed, (std::vector<std::string>{"removed a=A"}));
    EXPECT_EQ(cache.Size(), 0);
    EXPECT_EQ(cache.Trims, 0);
}

TEST(LruCacheTest, OversizedValueEvictsEverything) {
    RecordingCache cache(5);
    cache.SizeByLength = true;
    cache.Put("a", "12");
    cache.Put("b", "34");
    cache.Put("big", "123456");
    EXPECT_EQ(cache.Removed, (std::vector<std::string>{"evicted a=12", "evicted b=34", "evicted big=123456"}));
    EXPECT_EQ(cache.Trims, 1);
    EXPECT_EQ(cache.Size(), 0);
    EXPECT_EQ(cache.Get("big"), std::nullopt);

    cache.Removed.clear();
    cache.EvictAll();
    EXPECT_TRUE(cache.Removed.empty());
    EXPECT_EQ(cache.Trims, 1);
}

TEST(LruCacheTest, ResizeTrims) {
    RecordingCache cache(3);
    cache.Put("a", "A");
    cache.Put("b", "B");
    cache.Put("c", "C");
    cache.Resize(1);
    EXPECT_EQ(cache.Removed, (std::vector<std::string>{"evicted a=A", "evicted b=B"}));
    EXPECT_EQ(cache.Trims, 1);
    EXPECT_EQ(cache.MaxSize(), 1);
    cache.EvictAll();
    EXPECT_EQ(cache.Size(), 0);
    EXPECT_EQ(cache.Trims, 2);
}

TEST(LruCacheTest, SizeErrors) {
    RecordingCache negative(5);
    negative.FixedSize = -1;
    try {
        negative.Put("k", "v");
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Negative size: k=v");
    }

    // A size that changes while cached leaves the total wrong.
    RecordingCache drifting(10);
    drifting.FixedSize = 5;
    drifting.Put("k", "v");
    drifting.FixedSize = 10;
    try {
        drifting.EvictAll();
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "LruCache.sizeOf() is reporting inconsistent results!");
    }
}

TEST(LruCacheTest, CreatedValueConflictingWithAPutFails) {
    RecordingCache cache(5);
    cache.Maker = [&](const std::string& key) {
        cache.Put(key, "put meanwhile");  // Create runs outside the lock, as another caller could.
        return std::optional<std::string>("created");
    };
    try {
        cache.Get("k");
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "key conflict");
    }
    cache.Maker = nullptr;
    EXPECT_EQ(cache.Get("k"), "put meanwhile");
    EXPECT_EQ(cache.CreateCount(), 1);
}

TEST(LruCacheTest, NullKeysAndValuesAreRefused) {
    dirudu::LruCache<std::shared_ptr<int>, std::shared_ptr<int>> cache(2);
    auto key = std::make_shared<int>(1);
    EXPECT_THROW(cache.Put(nullptr, key), std::invalid_argument);
    try {
        cache.Put(key, nullptr);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "key == null || value == null");
    }
    EXPECT_THROW(cache.Get(nullptr), std::invalid_argument);
    EXPECT_THROW(cache.Remove(nullptr), std::invalid_argument);
    EXPECT_EQ(cache.PutCount(), 0);
}

TEST(LruCacheTest, CallbacksMayUseTheCache) {
    class Reentrant : public RecordingCache {
    public:
        using RecordingCache::RecordingCache;
    protected:
        void OnTrimmed() override {
            RecordingCache::OnTrimmed();
            Put("after-trim", "x");  // may trim again, which calls this once more
        }
    };
    Reentrant cache(1);
    cache.Put("a", "A");
    cache.Put("b", "B");
    EXPECT_EQ(cache.Size(), 1);
    EXPECT_EQ(cache.Trims, 2);
}

TEST(LruCacheTest, SharedAcrossThreads) {
    dirudu::LruCache<std::string, std::string> cache(64);
    constexpr int kThreads = 8;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&cache, t] {
            for (int i = 0; i < 2000; ++i) {
                const std::string key = std::to_string((i * 7 + t) % 200);
                if (i % 3 == 0) {
                    cache.Put(key, key);
                } else if (auto value = cache.Get(key)) {
                    EXPECT_EQ(*value, key);
                }
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_LE(cache.Size(), 64);
    EXPECT_EQ(cache.HitCount() + cache.MissCount(), kThreads * 2000 - kThreads * 667);
}

} // namespace
