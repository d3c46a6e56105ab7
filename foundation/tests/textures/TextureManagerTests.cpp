/*
 * Checks how TextureManager loads textures by URI, from the request to the finished texture in a
 * named pool. A request is answered from the pool if it can be, joins a running load of the same
 * URI, or starts a new one; the caller gets an instruction to wait on. Listeners hear of a
 * finished load before it is pooled, and it leaves the list of running loads afterwards. The tests
 * therefore run frames until a condition holds, and some run one more before they look at pools or
 * counts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/app/LogType.h"
#include "foundation/textures/ITextureLoadInstruction.h"
#include "foundation/textures/TextureLoadInstructionAndroid.h"
#include "foundation/textures/TextureLoadMonitorInstruction.h"
#include "foundation/textures/TextureManager.h"
#include "foundation/textures/TextureMemoryCache.h"
#include "foundation/tests/textures/TextureTestSupport.h"

namespace dirudu::texture_test {
namespace {

using engine::Color32;

// WritePng puts the first colour in the upper part and the second in the lower. GetPixel counts y
// from the bottom, so an upright picture shows red at high y and green at y 0.
const Color32 kRed(255, 0, 0, 255);
const Color32 kGreen(0, 255, 0, 255);

class TextureManagerTest : public TextureFixture {
protected:
    // Runs after the base fixture is built, so the phone and the file are there for each test. The
    // 8 x 4 picture takes 8 * 4 * 4 = 128 bytes in a pool.
    TextureManagerTest() {
        StartPhone();
        m_Path = WritePng("poster.png", 8, 4, kRed, kGreen);
        m_Uri = "file://" + m_Path;
    }

    std::string m_Path;
    std::string m_Uri;
};

TEST_F(TextureManagerTest, LoadsOfOneUriAreSharedAndTheDefaultPoolAnswersTheNextRequest) {
    auto first = TextureManager::LoadTexture(m_Uri, TextureManager::DEFAULT_CACHE_POOL);
    auto second = TextureManager::LoadTexture(m_Uri, TextureManager::DEFAULT_CACHE_POOL);
    EXPECT_EQ(TextureManager::Instance()->RunningLoadCount(), 1u);
    EXPECT_TRUE(first->KeepWaiting());

    std::vector<std::string> heard;
    bool pooledWhenHeard = true;
    // The listener writes to local variables by reference, so it is unsubscribed below before they
    // go out of scope.
    const engine::EventToken token = TextureManager::onLoadComplete().Subscribe([&](ITextureLoadInstruction& load) {
        heard.push_back(load.Uri() + " -> " + load.CachePoolName());
        pooledWhenHeard = TextureManager::GetTextureCache("default")->Size() != 0;
    });
    ASSERT_TRUE(RunUntil([&] { return !first->KeepWaiting(); }));
    TextureManager::onLoadComplete().Unsubscribe(token);
    EXPECT_FALSE(second->KeepWaiting());
    ASSERT_TRUE(first->Texture());
    EXPECT_EQ(first->Texture(), second->Texture());
    EXPECT_EQ(first->Error(), std::nullopt);
    EXPECT_EQ(first->Texture()->width(), 8);
    // Two requests make one load and thus one event. The pool was still empty at that moment, so a
    // listener must take the texture from the load and not look it up.
    EXPECT_EQ(heard, (std::vector<std::string>{m_Uri + " -> default"}));
    EXPECT_FALSE(pooledWhenHeard);

    // The finished load leaves the running ones with this frame; the next request is then answered
    // by the pool.
    m_Host.RunFrames(1);
    EXPECT_EQ(TextureManager::Instance()->RunningLoadCount(), 0u);
    auto pooled = TextureManager::LoadTexture(m_Uri, "default");
    EXPECT_FALSE(pooled->KeepWaiting());
    EXPECT_EQ(pooled->Error(), std::nullopt);
    EXPECT_EQ(pooled->Texture(), first->Texture());
    EXPECT_EQ(TextureManager::Instance()->RunningLoadCount(), 0u);
    // Only the third request counts as a hit, since the first two came before anything was pooled.
    EXPECT_EQ(TextureManager::GetTextureCache("default")->HitCount(), 1);
    EXPECT_EQ(TextureManager::GetTextureCache("default")->Size(), 8 * 4 * 4);
}

TEST_F(TextureManagerTest, AnEmptyPoolNameNeitherReadsNorFillsAPoolAndTheCallerOwnsTheTexture) {
    EXPECT_EQ(TextureManager::GetTextureCache(""), nullptr);
    auto load = TextureManager::LoadTexture(m_Uri, "");
    ASSERT_TRUE(RunUntil([&] { return !load->KeepWaiting(); }));
    SharedTexture texture = load->Texture();
    ASSERT_TRUE(texture);
    // Lets the finished load leave the running ones, so the count of 1 below belongs to the new
    // load alone.
    m_Host.RunFrames(1);

    auto again = TextureManager::LoadTexture(m_Uri, "");
    // The texture still exists in the caller's hands, but without a pool the manager does not find
    // it and loads again.
    EXPECT_TRUE(again->KeepWaiting());
    EXPECT_EQ(TextureManager::Instance()->RunningLoadCount(), 1u);

    // The caller's handles are the last ones: letting go destroys the texture at the frame's end.
    engine::Ref<engine::Texture2D> raw = texture.Get();
    load.reset();
    texture = nullptr;
    m_Host.RunFrames(1);
    EXPECT_FALSE(raw);
}

// Running loads are matched by URI alone. The second request's size and pool name are dropped: it
// gets the plain texture, and "thumbnails" stays empty. A caller that relies on its own pool has
// to allow for this.
TEST_F(TextureManagerTest, ASizedRequestSharesTheRunningPlainLoadAndItsPool) {
    auto plain = TextureManager::LoadTexture(m_Uri, "default");
    auto sized = TextureManager::LoadTexture(m_Uri, TextureSize{256, 256}, "thumbnails");
    EXPECT_EQ(TextureManager::Instance()->RunningLoadCount(), 1u);
    ASSERT_TRUE(RunUntil([&] { return !sized->KeepWaiting(); }));
    EXPECT_EQ(sized->Texture(), plain->Texture());
    EXPECT_EQ(TextureManager::GetTextureCache("thumbnails")->Size(), 0);
    EXPECT_EQ(TextureManager::GetTextureCache("default")->Size(), 8 * 4 * 4);
}

// An empty error in a case means that any message will do, as long as there is one. The last field
// counts the "Invalid URI" lines in the log, which only the malformed address produces.
TEST_F(TextureManagerTest, LoadsThatCannotRequestFinishInTheNextFrameWithoutTexture) {
    struct Case {
        std::string uri;
        std::string error;
        int errorLines;
    };
    const std::vector<Case> cases = {
        {"content://media/external/images/media/1", "Unsupported URI scheme: content", 0},
        {"not a uri", "Invalid URI: not a uri", 1},
        {"file://" + (m_Folder / "missing.png").string(), "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri);
        m_Log.Clear();
        auto load = TextureManager::LoadTexture(c.uri, "default");
        // Waits on the number of running loads, which shows that failed loads leave the list too.
        ASSERT_TRUE(RunUntil([&] { return TextureManager::Instance()->RunningLoadCount() == 0; }));
        EXPECT_FALSE(load->KeepWaiting());
        EXPECT_FALSE(load->Texture());
        ASSERT_TRUE(load->Error());
        if (!c.error.empty())
            EXPECT_EQ(*load->Error(), c.error);
        else
            EXPECT_FALSE(load->Error()->empty());
        EXPECT_EQ(m_Log.CountStartingWith(engine::LogType::Error, "Invalid URI"), c.errorLines);
    }
    // None of the failures may leave an entry in the pool.
    EXPECT_EQ(TextureManager::GetTextureCache("default")->Size(), 0);

    // An instruction built around an empty handle is finished from the start and reports "failed".
    TextureLoadMonitorInstruction nothing("x", SharedTexture());
    EXPECT_FALSE(nothing.KeepWaiting());
    EXPECT_FALSE(nothing.Texture());
    EXPECT_EQ(nothing.Error(), std::optional<std::string>("failed"));
}

// Halving 1024 x 768 once gives 512 x 384. Halving again would give 256 x 192, with a height below
// the 256 asked for, so sampling stops at the first step.
TEST_F(TextureManagerTest, SampledLoadsDecodeOnThePhoneIntoUprightRgbaTextures) {
    const std::string big = WritePng("photo.png", 1024, 768, kRed, kGreen);
    auto load = TextureManager::LoadTexture("file://" + big, TextureSize{256, 256}, "");
    ASSERT_TRUE(RunUntil([&] { return !load->KeepWaiting(); }));
    SharedTexture texture = load->Texture();
    ASSERT_TRUE(texture) << load->Error().value_or("");
    EXPECT_EQ(texture->format(), engine::TextureFormat::RGBA32);
    EXPECT_EQ(texture->mipmapCount(), 1);
    // The phone samples by powers of two, keeping both sides at least as large as asked.
    EXPECT_EQ(texture->width(), 512);
    EXPECT_EQ(texture->height(), 384);
    EXPECT_EQ(Color32(texture->GetPixel(10, 380)), kRed);
    EXPECT_EQ(Color32(texture->GetPixel(10, 3)), kGreen);

    auto missing = TextureManager::LoadTexture("file://" + (m_Folder / "gone.png").string(), TextureSize{256, 256}, "");
    ASSERT_TRUE(RunUntil([&] { return !missing->KeepWaiting(); }));
    EXPECT_FALSE(missing->Texture());
    // A failure inside the decoder ends the wait and comes through as the instruction's error.
    EXPECT_EQ(missing->Error(), std::optional<std::string>("NotFound"));
}

TEST(TextureLoadInstructionAndroidTest, FileUrisReachTheDecoderAsPaths) {
    engine::Host host;
    for (const auto& [uri, path] : std::vector<std::pair<std::string, std::string>>{
             {"file:///sdcard/a.jpg", "/sdcard/a.jpg"},
             {"/sdcard/b.jpg", "/sdcard/b.jpg"},
             {"content://x/file://y", "content://x/file://y"}}) {
        // Without a phone the work cannot start; the path is worked out all the same.
        TextureLoadInstructionAndroid load(uri, TextureSize{256, 256}, "");
        EXPECT_EQ(load.PathName(), path);
        // A load that could not start counts as finished with an error, so nobody waits on it
        // forever.
        EXPECT_FALSE(load.keepWaiting());
        EXPECT_TRUE(load.Error());
    }
}

// One load succeeds and one fails, and both call back, the failed one with an empty handle.
TEST_F(TextureManagerTest, CallbackFormsDeliverOnceAndFillTheDefaultPool) {
    std::vector<SharedTexture> delivered;
    TextureManager::LoadTexture(m_Uri, [&](const SharedTexture& texture) { delivered.push_back(texture); });
    TextureManager::LoadTexture("file://" + (m_Folder / "none.png").string(), TextureSize{64, 64},
                                [&](const SharedTexture& texture) { delivered.push_back(texture); });
    ASSERT_TRUE(RunUntil([&] { return delivered.size() == 2; }));
    // Further frames would bring a second call to light if a callback were run more than once.
    m_Host.RunFrames(3);
    ASSERT_EQ(delivered.size(), 2u);
    const bool firstHasIt = static_cast<bool>(delivered[0]);
    // The order in which the two loads end is left open, so the test asks only that exactly one of
    // them delivered a texture.
    EXPECT_NE(firstHasIt, static_cast<bool>(delivered[1]));
    // These forms take no pool name, and the texture that loaded is found in the default pool.
    EXPECT_EQ(TextureManager::GetTextureCache("default")->Size(), 8 * 4 * 4);
    // An empty callback is refused at the call itself, before there is any result to deliver.
    EXPECT_THROW(TextureManager::LoadTexture(m_Uri, TextureManager::LoadCallback()), std::invalid_argument);
}

// The pool still has an entry for the URI, but its texture has been destroyed from outside. Such
// an entry counts as a miss, so the request loads again, and the fresh texture then serves the
// third request.
TEST_F(TextureManagerTest, ADestroyedPooledTextureIsAMissAndMakesRoomForTheNextLoad) {
    auto load = TextureManager::LoadTexture(m_Uri, "default");
    ASSERT_TRUE(RunUntil([&] { return TextureManager::Instance()->RunningLoadCount() == 0; }));
    engine::Object::DestroyImmediate(load->Texture().Get());
    load.reset();

    auto reload = TextureManager::LoadTexture(m_Uri, "default");
    EXPECT_TRUE(reload->KeepWaiting());
    ASSERT_TRUE(RunUntil([&] { return TextureManager::Instance()->RunningLoadCount() == 0; }));
    auto hit = TextureManager::LoadTexture(m_Uri, "default");
    EXPECT_FALSE(hit->KeepWaiting());
    EXPECT_TRUE(hit->Texture());
}

// This call returns the texture directly, with no instruction to wait on, and in ARGB32 where the
// sampled loads give RGBA32. On failure it returns an empty handle and logs one error.
TEST_F(TextureManagerTest, ContentLoadsGiveArgbTexturesOrNothing) {
    SharedTexture texture = TextureManager::LoadTextureFromContentProvider(m_Uri);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->format(), engine::TextureFormat::ARGB32);
    EXPECT_EQ(texture->width(), 8);
    EXPECT_EQ(texture->height(), 4);
    EXPECT_EQ(Color32(texture->GetPixel(0, 3)), kRed);
    EXPECT_EQ(Color32(texture->GetPixel(0, 0)), kGreen);

    EXPECT_FALSE(TextureManager::LoadTextureFromContentProvider("content://ai.zelvo.nobody/icons/1"));
    EXPECT_EQ(m_Log.CountStartingWith(engine::LogType::Error, "[TextureManager] LoadTextureFromContentProvider"), 1);
}

// With the manager destroyed, LoadTexture still returns an instruction, finished at once, so
// callers that wait on it during shutdown do not hang.
TEST_F(TextureManagerTest, WhileQuittingLoadsFinishAtOnceWithoutTexture) {
    engine::Object::DestroyImmediate(TextureManager::Instance());
    auto load = TextureManager::LoadTexture(m_Uri, "default");
    EXPECT_FALSE(load->KeepWaiting());
    EXPECT_EQ(load->Error(), std::optional<std::string>("failed"));
}

}  // namespace
}  // namespace dirudu::texture_test
