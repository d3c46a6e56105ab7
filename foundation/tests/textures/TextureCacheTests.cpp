/*
 * Checks how much the texture caches hold, what they evict and who keeps a texture alive. A
 * TextureMemoryCache is a pool with a byte budget, and a TextureCache is a named cache that takes
 * in finished loads of its own name. SharedTexture handles own a texture together, while a plain
 * Ref only watches it and turns false once it is destroyed. Destruction follows the last handle at
 * the end of a frame, so the tests drop their own handles and run a frame before they look.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/LogType.h"
#include "foundation/textures/TextureCache.h"
#include "foundation/textures/TextureLoadMonitorInstruction.h"
#include "foundation/textures/TextureManager.h"
#include "foundation/textures/TextureMemoryCache.h"
#include "foundation/tests/textures/TextureTestSupport.h"

namespace dirudu::texture_test {
namespace {

using engine::Color32;
using engine::LogType;

// Adopt hands the new texture to the returned handle, which is its only owner. In RGBA32 without
// mipmaps it counts as width * height * 4 bytes.
SharedTexture MakeTexture(int width, int height) {
    return SharedTexture::Adopt(
        engine::Object::New<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, false));
}

class TextureCacheTest : public TextureFixture {};

// Heaps of 512 MiB and 256 MiB give an eighth: 536870912 / 8 = 67108864. An eighth of 8 GiB would
// be 1 GiB, but the budget stops at 512 MiB.
TEST_F(TextureCacheTest, PoolBudgetsFollowThePhonesHeap) {
    struct Case {
        std::int64_t maxMemory;
        std::int64_t budget;
    };
    for (const Case& c : {Case{536870912, 67108864}, Case{8LL * 1024 * 1024 * 1024, 536870912},
                          Case{256LL * 1024 * 1024, 33554432}}) {
        StartPhone(c.maxMemory);
        EXPECT_EQ(TextureMemoryCache::Create()->MaxSize(), c.budget) << c.maxMemory;
    }
    // With no phone to ask, Create still returns a pool, with a fixed 80 MiB, and logs one error.
    // The log is cleared first so that the line count covers this call alone.
    m_Phone.reset();
    m_Log.Clear();
    EXPECT_EQ(TextureMemoryCache::Create()->MaxSize(), 83886080);
    EXPECT_EQ(m_Log.CountStartingWith(LogType::Error, "[TextureCache] Create: "), 1);
    EXPECT_EQ(m_Log.Lines().size(), 1u);
}

// The budget is 64 MiB and each texture takes 2048 * 2048 * 4 = 16777216 bytes, so four fill it
// exactly. Reaching the limit evicts nothing; only the fifth texture exceeds it.
TEST_F(TextureCacheTest, APoolHoldsFourFullAtlasesAndEvictsTheEldestForAFifth) {
    StartPhone(536870912);
    std::unique_ptr<TextureMemoryCache> pool = TextureMemoryCache::Create();
    std::vector<engine::Ref<engine::Texture2D>> raw;
    for (int i = 0; i < 5; ++i) {
        SharedTexture texture = MakeTexture(2048, 2048);
        // Stores only a watching reference. Keeping the handle itself would hold the evicted
        // texture alive and defeat the check on raw[1].
        raw.push_back(texture.Get());
        pool->Put("t" + std::to_string(i), texture);
        if (i == 3) {
            EXPECT_EQ(pool->Size(), 4 * 16777216);
            EXPECT_EQ(pool->EvictionCount(), 0);
            pool->Get("t0");  // t1 becomes the eldest
        }
    }
    EXPECT_EQ(pool->EvictionCount(), 1);
    EXPECT_FALSE(pool->Get("t1"));
    EXPECT_TRUE(pool->Get("t0"));
    // Nobody else held the evicted texture, so it goes at the frame's end.
    m_Host.RunFrames(1);
    EXPECT_FALSE(raw[1]);
    EXPECT_TRUE(raw[0]);
    EXPECT_EQ(TextureMemoryCache::TextureBytes(MakeTexture(1, 1)), 4);
}

// A finished load is held twice, by this cache and by the manager's pool "icons". Removing it from
// the cache drops one holder, and the texture goes only when the pool lets go too.
TEST_F(TextureCacheTest, ATextureDroppedByANamedCacheLivesWhileThePoolOfItsNameHoldsIt) {
    StartPhone();
    const std::string uri = "file://" + WritePng("icon.png", 4, 4, Color32(1, 2, 3, 255), Color32(4, 5, 6, 255));
    TextureCache cache("icons", 1 << 20);
    auto load = cache.LoadTexture(uri);
    ASSERT_TRUE(RunUntil([&] { return !load->KeepWaiting(); }));
    m_Host.RunFrames(1);
    ASSERT_EQ(cache.Size(), 64);
    std::optional<SharedTexture> cached = cache.Get(uri);
    ASSERT_TRUE(cached && *cached);
    EXPECT_EQ((*cached)->name(), uri);
    engine::Ref<engine::Texture2D> raw = cached->Get();
    // Both of these hold the texture as well. They are released so that only the cache and the
    // pool remain.
    cached.reset();
    load.reset();

    ASSERT_TRUE(cache.Remove(uri));
    EXPECT_EQ(m_Log.Count(LogType::Warning, "[TextureCache] entryRemoved: " + uri), 1);
    m_Host.RunFrames(1);
    ASSERT_TRUE(raw);
    auto pooled = TextureManager::LoadTexture(uri, "icons");
    EXPECT_FALSE(pooled->KeepWaiting());
    EXPECT_EQ(pooled->Texture().Get(), raw);
    // This handle would otherwise outlast EvictAll and keep the texture.
    pooled.reset();

    TextureManager::GetTextureCache("icons")->EvictAll();
    m_Host.RunFrames(1);
    EXPECT_FALSE(raw);
}

// No pool is involved here because the texture was put in by hand, so Remove drops the last
// handle.
TEST_F(TextureCacheTest, RemovingTheOnlyHolderDestroysTheTexture) {
    TextureCache cache("mine", 1 << 20);
    SharedTexture texture = MakeTexture(2, 2);
    engine::Ref<engine::Texture2D> raw = texture.Get();
    cache.Put("a", texture);
    texture = nullptr;
    cache.Remove("a");
    m_Host.RunFrames(1);
    EXPECT_FALSE(raw);
    EXPECT_EQ(m_Log.Count(LogType::Warning, "[TextureCache] entryRemoved: a"), 1);
}

// Names are compared with their case, so "Icons" receives nothing from loads for "icons". The
// picture is smaller than the 16 x 16 asked for and stays 2 x 2, hence 2 * 2 * 4 = 16 bytes.
TEST_F(TextureCacheTest, ACacheTakesOnlyTheLoadsOfItsOwnName) {
    StartPhone();
    const std::string uri = "file://" + WritePng("p.png", 2, 2, Color32(9, 9, 9, 255), Color32(9, 9, 9, 255));
    TextureCache cache("icons", 1 << 20);
    TextureCache other("Icons", 1 << 20);
    auto plain = TextureManager::LoadTexture(uri, "default");
    ASSERT_TRUE(RunUntil([&] { return TextureManager::Instance()->RunningLoadCount() == 0; }));
    EXPECT_EQ(cache.Size(), 0);
    auto own = cache.LoadTexture(uri, TextureSize{16, 16});
    ASSERT_TRUE(RunUntil([&] { return TextureManager::Instance()->RunningLoadCount() == 0; }));
    EXPECT_EQ(cache.Size(), 16);
    EXPECT_EQ(other.Size(), 0);

    // A hit is answered at once.
    auto hit = cache.LoadTexture(uri);
    EXPECT_FALSE(hit->KeepWaiting());
    EXPECT_EQ(hit->Texture(), own->Texture());
    EXPECT_EQ(cache.HitCount(), 1);
}

// The second Dispose does nothing: there are two removals for two entries and a single OnTrimmed
// line. A later load for "icons" still succeeds but no longer enters this cache.
TEST_F(TextureCacheTest, DisposingEvictsOnceAndStopsListening) {
    StartPhone();
    const std::string uri = "file://" + WritePng("d.png", 2, 2, Color32(9, 9, 9, 255), Color32(9, 9, 9, 255));
    TextureCache cache("icons", 1 << 20);
    cache.Put("a", MakeTexture(1, 1));
    cache.Put("b", MakeTexture(1, 1));
    cache.Dispose();
    cache.Dispose();
    EXPECT_TRUE(cache.Disposed());
    EXPECT_EQ(cache.Size(), 0);
    EXPECT_EQ(m_Log.CountStartingWith(LogType::Warning, "[TextureCache] entryRemoved: "), 2);
    EXPECT_EQ(m_Log.Count(LogType::Warning, "[TextureCache] OnTrimmed"), 1);

    auto load = TextureManager::LoadTexture(uri, "icons");
    ASSERT_TRUE(RunUntil([&] { return TextureManager::Instance()->RunningLoadCount() == 0; }));
    EXPECT_TRUE(load->Texture());
    EXPECT_EQ(cache.Size(), 0);
}

// The caller still gets an instruction, already finished and with the error "failed", so it needs
// no null check. A capacity of zero is refused by the constructor.
TEST_F(TextureCacheTest, WithoutTheServiceALoadFinishesFailed) {
    TextureCache cache("icons", 1 << 20);
    engine::Object::DestroyImmediate(TextureManager::Instance());
    auto load = cache.LoadTexture("file:///x.png");
    EXPECT_FALSE(load->KeepWaiting());
    EXPECT_FALSE(load->Texture());
    EXPECT_EQ(load->Error(), std::optional<std::string>("failed"));
    EXPECT_THROW(TextureCache("zero", 0), std::invalid_argument);
}

}  // namespace
}  // namespace dirudu::texture_test
