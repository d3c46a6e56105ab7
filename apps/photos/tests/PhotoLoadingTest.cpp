// Picture loads: the executor's running places and queue, the pooled wait objects, the texture caches
// and the photo facade's loader over the simulated phone's gallery.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "apps/photos/photo/IPhotoTextureCache.h"
#include "apps/photos/photo/ImageInstructionExecutor.h"
#include "apps/photos/photo/ImageLoadInstructionAndroid.h"
#include "apps/photos/photo/ImageLoadInstructionDefault.h"
#include "apps/photos/photo/ImageLoadMonitorInstruction.h"
#include "apps/photos/photo/NativeGalleryDataProvider.h"
#include "apps/photos/photo/PhotoFacade.h"
#include "apps/photos/photo/PhotoTextureLoader.h"
#include "apps/photos/photo/PhotoTextureLruCache.h"
#include "apps/photos/photo/PhotoTextureSimpleCache.h"
#include "apps/photos/photo/PhotoTextureSimpleRefCache.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/render/Texture2D.h"
#include "home/frame/photos/PhotoInfo.h"
#include "mvc/Facade.h"
#include "phone/Phone.h"

namespace dirudu::photo {
namespace {

using engine::Ref;
using engine::Texture2D;

// A load that finishes when the test says so.
class ManualInstruction : public ImageLoadInstruction {
public:
    using ImageLoadInstruction::ImageLoadInstruction;
    // An abort ends the wait as well, so a load dropped from the queue stops waiting although its
    // done flag was never set.
    bool keepWaiting() override { return State() != StateEnum::ABORTED && !done; }
    bool done = false;
};

// The tests here use hand-finished loads, so the moment a place frees is chosen by the test and
// not by a decoder.
class ExecutorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pool is static and outlives a test, so wait objects left from an earlier one would
        // distort the pool sizes counted here.
        ImageLoadMonitorInstruction::ClearPool();
        // m_Host is built before SetUp runs, so the component has a host to live in; the frames
        // run on that host are what let the executor notice finished loads.
        m_Executor = engine::SceneObject::Create("executor")->AddComponent<ImageInstructionExecutor>();
    }
    void TearDown() override { ImageLoadMonitorInstruction::ClearPool(); }

    std::vector<std::shared_ptr<ManualInstruction>> EnqueueMany(int count) {
        std::vector<std::shared_ptr<ManualInstruction>> loads;
        for (int i = 0; i < count; ++i) {
            loads.push_back(std::make_shared<ManualInstruction>("file:///p" + std::to_string(i), ""));
            m_Executor->Enqueue(loads.back());
        }
        return loads;
    }

    // Declared first and so destroyed last, after the reference to the executor that lives on it.
    engine::Host m_Host;
    Ref<ImageInstructionExecutor> m_Executor;
};

using State = ImageLoadInstruction::StateEnum;

TEST_F(ExecutorTest, TenRunAtOnceAndQueuedLoadsStartOldestFirstInTheFrameAPlaceFrees) {
    // With ten places, p0 to p9 start at once while p10 and p11 stay CREATED in the queue.
    auto loads = EnqueueMany(12);
    EXPECT_EQ(m_Executor->RunningCount(), 10);
    EXPECT_EQ(m_Executor->PendingCount(), 2);
    EXPECT_EQ(loads[9]->State(), State::RUNNING);
    EXPECT_EQ(loads[10]->State(), State::CREATED);
    EXPECT_EQ(m_Executor->GetInstruction("file:///p11"), loads[11]) << "a queued load is found too";
    EXPECT_EQ(m_Executor->GetInstruction("file:///none"), nullptr);

    // The flag alone moves nothing. The next frame is where the executor sees that p4 has ended,
    // drops it from the lookup and gives its place to p10.
    loads[4]->done = true;
    m_Host.RunFrames(1);
    EXPECT_EQ(loads[10]->State(), State::RUNNING) << "the oldest queued load takes the freed place";
    EXPECT_EQ(loads[11]->State(), State::CREATED);
    EXPECT_EQ(m_Executor->GetInstruction("file:///p4"), nullptr);

    // The second freed place goes to p11. Two of the twelve loads have ended now, which leaves ten
    // running and an empty queue.
    loads[0]->done = true;
    m_Host.RunFrames(1);
    EXPECT_EQ(loads[11]->State(), State::RUNNING);
    EXPECT_EQ(m_Executor->RunningCount(), 10);
    EXPECT_EQ(m_Executor->PendingCount(), 0);
}

TEST_F(ExecutorTest, AQueuedLoadIsAbortedWhenItsLastWaitObjectIsRecycledAndARunningOneNever) {
    // One load more than there are places, so p10 is the queued one.
    auto loads = EnqueueMany(11);
    // Both wait objects watch the same queued load, so the first recycle must not abort it: the
    // other requester would lose a picture it still waits for.
    auto first = ImageLoadMonitorInstruction::Obtain("file:///p10", loads[10]);
    auto second = ImageLoadMonitorInstruction::Obtain("file:///p10", loads[10]);
    first->Recycle();
    EXPECT_EQ(loads[10]->State(), State::CREATED) << "another wait object still watches it";
    EXPECT_EQ(m_Executor->PendingCount(), 1);
    EXPECT_TRUE(second->keepWaiting());
    second->Recycle();
    EXPECT_EQ(loads[10]->State(), State::ABORTED);
    EXPECT_EQ(m_Executor->PendingCount(), 0);
    EXPECT_FALSE(loads[10]->keepWaiting());

    // p0 already holds a running place. Losing its last watcher leaves its state alone, unlike p10
    // above.
    auto running = ImageLoadMonitorInstruction::Obtain("file:///p0", loads[0]);
    running->Recycle();
    EXPECT_EQ(loads[0]->State(), State::RUNNING) << "a started load runs to its end";
    EXPECT_TRUE(loads[0]->keepWaiting());
}

TEST_F(ExecutorTest, SixteenWaitObjectsArePooledAndReusedAndTheSeventeenthIsDropped) {
    std::vector<std::shared_ptr<ImageLoadMonitorInstruction>> monitors;
    // All 17 are obtained before the first is recycled, so the pool cannot hand out the same
    // object twice and the vector holds 17 different ones.
    for (int i = 0; i < 17; ++i) monitors.push_back(ImageLoadMonitorInstruction::Obtain("u", SharedTexture()));
    for (auto& monitor : monitors) monitor->Recycle();
    EXPECT_EQ(ImageLoadMonitorInstruction::PoolSize(), ImageLoadMonitorInstruction::MAX_POOL_SIZE);
    // This object is already in the pool. A second entry for it would let two later requests
    // receive the same wait object.
    monitors[3]->Recycle();
    EXPECT_EQ(ImageLoadMonitorInstruction::PoolSize(), 16) << "recycling twice pools once";
    // Objects 0 to 15 filled the pool and object 16 found it full, so index 15 is the newest entry
    // and comes out first.
    auto reused = ImageLoadMonitorInstruction::Obtain("v", SharedTexture());
    EXPECT_EQ(reused, monitors[15]) << "the last one pooled comes back first";
    EXPECT_EQ(reused->Uri(), "v");
    // It was obtained with a texture and not with a load, so there is nothing to wait for, even
    // though that texture is empty.
    EXPECT_FALSE(reused->keepWaiting());
    EXPECT_EQ(ImageLoadMonitorInstruction::PoolSize(), 15);
}

TEST_F(ExecutorTest, AFileLoadOfAnotherSchemeOrAMalformedUriEndsFailedAndFreesItsPlace) {
    // Two well-formed URIs with a scheme other than file, and one string that has no scheme at
    // all.
    for (const char* uri : {"content://media/external/images/media/3", "http://host/a.png", "no uri at all"}) {
        auto load = std::make_shared<ImageLoadInstructionDefault>(uri, 200, 200, "");
        m_Executor->Enqueue(load);
        // No frame has run since Enqueue, so the failure must already be visible here; a caller
        // polling keepWaiting would otherwise wait on a load that can bring nothing.
        EXPECT_FALSE(load->keepWaiting()) << uri;
        EXPECT_FALSE(load->Texture()) << uri;
        // The place is counted after one frame, the point at which the executor clears ended
        // loads. A failed load that kept its place would shrink the room for later ones.
        m_Host.RunFrames(1);
        EXPECT_EQ(m_Executor->RunningCount(), 0) << uri;
    }
}

// Textures of a given size whose life the test can watch through a plain reference.
struct Watched {
    // A counted share in the texture; while a test holds it, the texture stays alive whatever the
    // cache does.
    SharedTexture shared;
    // Does not keep the texture alive and reads false once it is destroyed, which is how the tests
    // observe destruction.
    Ref<Texture2D> raw;
};
// RGBA32 takes four bytes a pixel, so a 10 x 10 texture weighs 400 bytes in the LRU's count and a
// 4 x 4 one 64.
Watched MakeTexture(int width, int height) {
    Ref<Texture2D> texture = engine::Object::New<Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
    return {SharedTexture::Adopt(texture), texture};
}

class CacheTest : public ::testing::Test {
protected:
    // A texture let go is destroyed at the end of the frame.
    void Settle() { m_Host.RunFrames(1); }
    engine::Host m_Host;
};

TEST_F(CacheTest, TheLruEvictsAndDestroysTheLeastRecentlyUsedAndKeepsTheFirstTextureOfAKey) {
    // 10 x 10 is 400 bytes: two fit in 1,000.
    PhotoTextureLruCache cache("CACHE_LRU_THUMBNAIL", 1000);
    // These outlive the block below, so they can still be asked about the textures after the
    // shares in it are gone.
    Ref<Texture2D> a, b, c;
    {
        // The block's end drops the test's own shares. Without it an evicted texture would still
        // have a holder and would not be destroyed.
        Watched ta = MakeTexture(10, 10), tb = MakeTexture(10, 10), tc = MakeTexture(10, 10);
        a = ta.raw, b = tb.raw, c = tc.raw;
        cache.SetTexture("a", ta.shared);
        cache.SetTexture("b", tb.shared);
        // Reading counts as use: the order from oldest to newest turns from a, b into b, a, which
        // decides the eviction that follows.
        EXPECT_TRUE(cache.GetTexture("a") == ta.shared) << "a is now the most recent";
        // The third texture would bring the total to 1,200 bytes, over the limit of 1,000, so b
        // goes and 800 remain.
        cache.SetTexture("c", tc.shared);
    }
    Settle();
    EXPECT_FALSE(b) << "the least recently used was evicted and destroyed";
    EXPECT_TRUE(a);
    EXPECT_TRUE(c);
    EXPECT_FALSE(cache.GetTexture("b"));
    EXPECT_EQ(cache.Size(), 800);

    Ref<Texture2D> spare;
    {
        Watched second = MakeTexture(10, 10);
        spare = second.raw;
        // The key a is taken, so the cache keeps what it has and the new texture loses its last
        // share when the block ends.
        cache.SetTexture("a", second.shared);
    }
    Settle();
    EXPECT_FALSE(spare) << "the texture not kept is destroyed";
    EXPECT_TRUE(cache.GetTexture("a").Get() == a.Get());

    // Holds a share while the key is removed, as a move from the LRU to the pinned textures has to
    // do.
    SharedTexture moved = cache.GetTexture("c");
    cache.SetTexture("c", nullptr);
    EXPECT_TRUE(c) << "removing a key for a pin does not destroy its texture";
    // This was the last share. Destruction waits for the end of the frame, hence the Settle before
    // the check.
    moved = nullptr;
    Settle();
    EXPECT_FALSE(c);

    // Of the three textures a is the one still filed: b was evicted and c was taken out by hand.
    cache.Purge();
    Settle();
    EXPECT_FALSE(a);
    EXPECT_EQ(cache.Size(), 0);
}

TEST_F(CacheTest, TheSimpleCachesDestroyWhatTheyReplaceOrPurgeAndTheRefCacheKeepsCountsAtZeroOrAbove) {
    PhotoTextureSimpleCache simple("CACHE_ORDINARY");
    Ref<Texture2D> first, second;
    {
        Watched one = MakeTexture(4, 4), two = MakeTexture(4, 4);
        first = one.raw, second = two.raw;
        simple.SetTexture("k", one.shared);
        // Here the later texture wins, the opposite of the LRU, which keeps the first one filed
        // under a key.
        simple.SetTexture("k", two.shared);
    }
    Settle();
    EXPECT_FALSE(first) << "the replaced texture is destroyed";
    EXPECT_TRUE(second);
    simple.Purge();
    Settle();
    EXPECT_FALSE(second);

    PhotoTextureSimpleRefCache pinned("CACHE_LRU_THUMBNAIL_REFCOUNT");
    // Releasing a key that was never counted must not leave -1 behind, or the next pin would bring
    // it to 0 and count for nothing.
    pinned.DecreaseUriCountDic("never");
    EXPECT_EQ(pinned.GetUriCount("never"), 0);
    pinned.AddUriCountDic("k");
    pinned.AddUriCountDic("k");
    // Two pins against three releases: the count goes to 1, then 0, and the surplus release leaves
    // it at 0.
    for (int expected : {1, 0, 0}) {
        pinned.DecreaseUriCountDic("k");
        EXPECT_EQ(pinned.GetUriCount("k"), expected);
    }
    Ref<Texture2D> held;
    {
        Watched texture = MakeTexture(4, 4);
        held = texture.raw;
        pinned.SetTexture("k", texture.shared);
    }
    pinned.Purge();
    Settle();
    EXPECT_FALSE(held);
}

// The photo facade over the simulated phone's gallery (nine pictures in three folders, two videos).
class PhotoFacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        // A random suffix gives each test its own folder, so files left by another run cannot
        // change the gallery's counts.
        m_Folder = std::filesystem::temp_directory_path() / ("photo-loading-" + std::to_string(random()));
        phone::PhoneOptions options;
        options.dataFolder = m_Folder;
        m_Phone = std::make_unique<phone::Phone>(options);
        ImageLoadMonitorInstruction::ClearPool();
        // Has to be in place before the records below are asked for their Uri(), which depends on
        // the collection of the item's type.
        PhotoInfo::SetCollectionUriSource([](PhotoType type) {
            return type == PhotoType::Video ? NativeGalleryDataProvider::VEDIO_EXTERNAL_CONTENT_URI()
                                            : NativeGalleryDataProvider::IMAGES_EXTERNAL_CONTENT_URI();
        });
        m_Facade = PhotoFacade::GetInstance();
        // A fatal check, because the lines after it go through this pointer.
        ASSERT_TRUE(m_Facade);
        for (const ImageInfo& image : m_Facade->GetGalleryDataProvider()->GetImageInfos<ImageInfo>())
            m_Images.push_back(image.Uri());
        for (const VideoInfo& video : m_Facade->GetGalleryDataProvider()->GetVideoInfos<VideoInfo>())
            m_Videos.push_back(video.Uri());
        // The tests index these lists and count on 9 + 2 = 11 items, one more than the loader runs
        // at once.
        ASSERT_EQ(m_Images.size(), 9u);
        ASSERT_EQ(m_Videos.size(), 2u);
    }
    void TearDown() override {
        // The loader goes while the facade that owns the way to it is still there; then the test's
        // share and the registered core are dropped, so the next test's GetInstance starts with a
        // new facade.
        m_Facade->DestroyPhotoTextureLoader();
        m_Facade = nullptr;
        mvc::Facade::RemoveCore(PhotoFacade::NAME);
        PhotoInfo::SetCollectionUriSource(nullptr);
        ImageLoadMonitorInstruction::ClearPool();
        m_Phone.reset();
        std::error_code ignored;
        // The phone was reset before its folder is deleted. The error_code overload reports a
        // failure without throwing, so the cleanup cannot end the test run.
        std::filesystem::remove_all(m_Folder, ignored);
    }

    // Frames until none of the wait objects waits and the loader has filed the pictures; the phone's
    // decodes are awaited, not timed.
    bool Finish(const std::vector<std::shared_ptr<ImageLoadMonitorInstruction>>& monitors) {
        // The limit turns a load that never ends into a false result instead of a hanging test.
        for (int frame = 0; frame < 50; ++frame) {
            bool waiting = false;
            for (const auto& monitor : monitors) waiting = waiting || monitor->keepWaiting();
            if (!waiting) {
                m_Host.RunFrames(1);
                return true;
            }
            // The phone's work is completed first, so that the frame after it has results to pick
            // up.
            if (!m_Phone->Sync()) return false;
            m_Host.RunFrames(1);
        }
        return false;
    }
    // Looked up anew on each call, since a loader created after DestroyPhotoTextureLoader comes
    // with caches of its own; a pointer kept across that call would be stale.
    IPhotoTextureCache* Cache(const char* name) { return m_Facade->GetPhotoTextureLoader()->GetTextureCache(name); }
    // Gives null when the named cache is not one that counts references.
    PhotoTextureSimpleRefCache* Pins(const char* name) { return dynamic_cast<PhotoTextureSimpleRefCache*>(Cache(name)); }

    engine::Host m_Host;
    std::filesystem::path m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
    std::shared_ptr<PhotoFacade> m_Facade;
    std::vector<std::string> m_Images;
    std::vector<std::string> m_Videos;
};

TEST_F(PhotoFacadeTest, RequestsOfOneUriShareOneLoadWhoseTextureGoesToTheFirstRequestsCache) {
    auto first = m_Facade->LoadThumbnail(true, m_Images[0], PhotoTextureLoader::CACHE_LRU_THUMBNAIL);
    // The first load has not ended yet, so this request finds it under the same URI and gets a
    // wait object on the same target.
    auto second = m_Facade->LoadThumbnail(true, m_Images[0], PhotoTextureLoader::CACHE_LRU_THUMBNAIL);
    EXPECT_EQ(first->Target(), second->Target()) << "one decode";
    // A thumbnail asked while the original is on its way joins the original's load.
    auto original = m_Facade->LoadOriginalImage(true, m_Images[1]);
    auto joined = m_Facade->LoadThumbnail(true, m_Images[1], PhotoTextureLoader::CACHE_LRU_THUMBNAIL);
    EXPECT_EQ(original->Target(), joined->Target());
    auto video = m_Facade->LoadThumbnail(false, m_Videos[0], PhotoTextureLoader::CACHE_ORDINARY);
    // More digits at the end keep the URI well formed but name an item the gallery does not have,
    // so the failure comes from the phone and not from parsing.
    auto missing = m_Facade->LoadThumbnail(true, m_Images[0] + "99", PhotoTextureLoader::CACHE_LRU_THUMBNAIL);
    ASSERT_TRUE(Finish({first, second, original, joined, video, missing}));

    ASSERT_TRUE(first->Texture());
    EXPECT_TRUE(first->Texture() == second->Texture());
    // A thumbnail's longer side is at most 200 pixels.
    EXPECT_LE(std::max(first->Texture().width(), first->Texture().height()), 200);
    EXPECT_TRUE(Cache(PhotoTextureLoader::CACHE_LRU_THUMBNAIL)->GetTexture(m_Images[0]) == first->Texture());
    EXPECT_TRUE(first->Texture()->filterMode() == engine::FilterMode::Bilinear);
    EXPECT_TRUE(first->Texture()->wrapMode() == engine::TextureWrapMode::Clamp);

    ASSERT_TRUE(joined->Texture());
    EXPECT_TRUE(joined->Texture() == original->Texture());
    EXPECT_GT(std::max(joined->Texture().width(), joined->Texture().height()), 200) << "the original's size";
    EXPECT_TRUE(Cache(PhotoTextureLoader::CACHE_LRU_ORIGINAL)->GetTexture(m_Images[1]) == original->Texture());
    // The joined request named the thumbnail cache, but the load belongs to the original request,
    // so the large picture is filed once, under the originals.
    EXPECT_FALSE(Cache(PhotoTextureLoader::CACHE_LRU_THUMBNAIL)->GetTexture(m_Images[1]));

    EXPECT_TRUE(video->Texture()) << "a video's frame";
    EXPECT_TRUE(Cache(PhotoTextureLoader::CACHE_ORDINARY)->GetTexture(m_Videos[0]));

    EXPECT_FALSE(missing->Texture()) << "a picture the phone cannot give";
    // The wait object still gives access to its load after the end, which is how the reason for an
    // empty texture can be read.
    EXPECT_EQ(std::dynamic_pointer_cast<ImageLoadInstructionAndroid>(missing->Target())->Error(), "NotFound");
    EXPECT_FALSE(Cache(PhotoTextureLoader::CACHE_LRU_THUMBNAIL)->GetTexture(m_Images[0] + "99"));

    auto hit = m_Facade->LoadThumbnail(true, m_Images[0], PhotoTextureLoader::CACHE_LRU_THUMBNAIL);
    EXPECT_FALSE(hit->keepWaiting()) << "a cache hit answers at once";
    // No load was started for a hit; the wait object carries the cached texture itself.
    EXPECT_EQ(hit->Target(), nullptr);
    EXPECT_TRUE(hit->Texture() == first->Texture());
}

TEST_F(PhotoFacadeTest, TheEleventhLoadStartsInTheFrameThatFinishesOneOfTheTen) {
    std::vector<std::shared_ptr<ImageLoadMonitorInstruction>> monitors;
    for (const std::string& uri : m_Images)
        monitors.push_back(m_Facade->LoadThumbnail(true, uri, PhotoTextureLoader::CACHE_LRU_THUMBNAIL));
    for (const std::string& uri : m_Videos)
        monitors.push_back(m_Facade->LoadThumbnail(false, uri, PhotoTextureLoader::CACHE_LRU_THUMBNAIL));
    Ref<PhotoTextureLoader> loader = m_Facade->GetPhotoTextureLoader();
    // Nine pictures and two videos make eleven loads. The second video was asked for last, so it
    // is the one left in the queue as monitors[10].
    EXPECT_EQ(loader->RunningCount(), 10);
    EXPECT_EQ(loader->PendingCount(), 1);
    ASSERT_EQ(monitors[10]->Target()->State(), ImageLoadInstruction::StateEnum::CREATED);
    for (int frame = 0; frame < 50 && loader->PendingCount() > 0; ++frame) {
        ASSERT_TRUE(m_Phone->Sync());
        const int running = loader->RunningCount();
        m_Host.RunFrames(1);
        // Leaves the loop at the first frame that frees a place. If the place were not refilled in
        // that frame, the running count would fall to 9 with one load still pending, and the check
        // below would fail.
        if (loader->RunningCount() < running || loader->PendingCount() == 0) break;
    }
    EXPECT_EQ(loader->PendingCount(), 0) << "started in the very frame a place freed";
    EXPECT_EQ(monitors[10]->Target()->State(), ImageLoadInstruction::StateEnum::RUNNING);
    EXPECT_TRUE(Finish(monitors));
    EXPECT_TRUE(monitors[10]->Texture());
}

TEST_F(PhotoFacadeTest, PinsKeepTexturesOutOfTheLruEvenWhenTheyComeBeforeThePicture) {
    const char* lru = PhotoTextureLoader::CACHE_LRU_THUMBNAIL;
    const char* refName = PhotoTextureLoader::CACHE_LRU_THUMBNAIL_REFCOUNT;
    auto loaded = m_Facade->LoadThumbnail(true, m_Images[0], lru);
    ASSERT_TRUE(Finish({loaded}));
    // The first pin moves the texture from the LRU to the counting cache; the second just raises
    // the count to 2.
    m_Facade->IncreaseThumbnailImageReference(m_Images[0]);
    m_Facade->IncreaseThumbnailImageReference(m_Images[0]);
    EXPECT_FALSE(Cache(lru)->GetTexture(m_Images[0]));
    EXPECT_TRUE(Cache(refName)->GetTexture(m_Images[0]) == loaded->Texture());
    m_Facade->DecreaseThumbnailImageReference(m_Images[0]);
    EXPECT_TRUE(Cache(refName)->GetTexture(m_Images[0])) << "one pin is left";
    // This release brings the count from 1 to 0 and moves the texture back. The one after it finds
    // 0 and must change neither the count nor the cache.
    m_Facade->DecreaseThumbnailImageReference(m_Images[0]);
    m_Facade->DecreaseThumbnailImageReference(m_Images[0]);
    EXPECT_EQ(Pins(refName)->GetUriCount(m_Images[0]), 0);
    EXPECT_FALSE(Cache(refName)->GetTexture(m_Images[0]));
    EXPECT_TRUE(Cache(lru)->GetTexture(m_Images[0]) == loaded->Texture()) << "back in the LRU";

    // A view that pins before the picture arrives still keeps it from eviction.
    m_Facade->IncreaseThumbnailImageReference(m_Images[1]);
    // The count for this URI is already 1 although no texture exists yet. When the load ends, that
    // count sends the texture to the pinned cache, although the request named the LRU.
    auto early = m_Facade->LoadThumbnail(true, m_Images[1], lru);
    ASSERT_TRUE(Finish({early}));
    EXPECT_TRUE(Cache(refName)->GetTexture(m_Images[1]) == early->Texture());
    EXPECT_FALSE(Cache(lru)->GetTexture(m_Images[1]));
    // The request names the LRU, yet the picture is found among the pinned ones, so a pin does not
    // cost a second decode.
    auto pinnedHit = m_Facade->LoadThumbnail(true, m_Images[1], lru);
    EXPECT_FALSE(pinnedHit->keepWaiting());
    EXPECT_TRUE(pinnedHit->Texture() == early->Texture());

    m_Facade->DecreaseThumbnailImageReference(m_Images[2]);
    EXPECT_EQ(Pins(refName)->GetUriCount(m_Images[2]), 0) << "releasing what was never pinned changes nothing";
}

TEST_F(PhotoFacadeTest, DestroyingTheLoaderDestroysEveryTextureEndsQueuedLoadsAndTheNextRequestStartsAfresh) {
    auto cached = m_Facade->LoadThumbnail(true, m_Images[0], PhotoTextureLoader::CACHE_LRU_THUMBNAIL);
    auto pinned = m_Facade->LoadOriginalImage(true, m_Images[1]);
    ASSERT_TRUE(Finish({cached, pinned}));
    // Moves the original into the counting cache, so the destruction below is tested on an LRU
    // texture and on a pinned one.
    m_Facade->IncreaseOriginalImageReference(m_Images[1]);
    const Ref<Texture2D> cachedTexture = cached->Texture().Get();
    const Ref<Texture2D> pinnedTexture = pinned->Texture().Get();
    // Both requests are closed before the loader goes, so the later checks are about textures in
    // its caches and not about open requests.
    cached->Recycle();
    pinned->Recycle();

    std::vector<std::shared_ptr<ImageLoadMonitorInstruction>> monitors;
    // Seven pictures, two videos and two URIs without an item make eleven loads: ten run, and the
    // last one added stays in the queue.
    for (std::size_t i = 2; i < m_Images.size(); ++i)
        monitors.push_back(m_Facade->LoadThumbnail(true, m_Images[i], PhotoTextureLoader::CACHE_LRU_THUMBNAIL));
    for (const std::string& uri : m_Videos)
        monitors.push_back(m_Facade->LoadThumbnail(false, uri, PhotoTextureLoader::CACHE_LRU_THUMBNAIL));
    monitors.push_back(m_Facade->LoadThumbnail(true, m_Images[0] + "0", PhotoTextureLoader::CACHE_LRU_THUMBNAIL));
    monitors.push_back(m_Facade->LoadThumbnail(true, m_Images[0] + "1", PhotoTextureLoader::CACHE_LRU_THUMBNAIL));
    ASSERT_EQ(m_Facade->GetPhotoTextureLoader()->PendingCount(), 1);
    Ref<PhotoTextureLoader> old = m_Facade->GetPhotoTextureLoader();

    m_Facade->DestroyPhotoTextureLoader();
    m_Host.RunFrames(1);
    EXPECT_FALSE(old);
    EXPECT_FALSE(cachedTexture);
    EXPECT_FALSE(pinnedTexture);
    // It never started, so nobody but the loader's own shutdown could end it; without that, its
    // requester would wait for good.
    EXPECT_FALSE(monitors.back()->keepWaiting()) << "a queued load ends without a texture";
    EXPECT_FALSE(monitors.back()->Texture());

    Ref<PhotoTextureLoader> fresh = m_Facade->GetPhotoTextureLoader();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->sceneObject()->name(), "[PhotoModule] ZELVO.HOME.PHOTO.PhotoTextureLoader");
    // A new loader must come with all five caches, each without the texture that the old one held.
    for (const char* name : {"CACHE_ORDINARY", "CACHE_LRU_THUMBNAIL", "CACHE_LRU_ORIGINAL", "CACHE_LRU_ORIGINAL_REFCOUNT",
                             "CACHE_LRU_THUMBNAIL_REFCOUNT"}) {
        ASSERT_NE(fresh->GetTextureCache(name), nullptr) << name;
        EXPECT_FALSE(fresh->GetTextureCache(name)->GetTexture(m_Images[0])) << name;
    }
    // The counts live in the loader's caches, so the pin taken above went with the old loader and
    // does not carry over.
    EXPECT_EQ(Pins(PhotoTextureLoader::CACHE_LRU_ORIGINAL_REFCOUNT)->GetUriCount(m_Images[1]), 0);
    auto again = m_Facade->LoadThumbnail(true, m_Images[0], PhotoTextureLoader::CACHE_LRU_THUMBNAIL);
    EXPECT_TRUE(again->keepWaiting()) << "loaded from the phone again";
    EXPECT_TRUE(Finish({again}));
    EXPECT_TRUE(again->Texture());
    // The loads that were running still end.
    monitors.pop_back();
    EXPECT_TRUE(Finish(monitors));
}

}  // namespace
}  // namespace dirudu::photo
