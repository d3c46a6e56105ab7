// The photo module's picture loads through the phone's gallery: a 4000 x 3000 camera photo to a
// 200 x 200 thumbnail (DCT-scaled decode on the phone, RGBA upload with mipmaps) and to a 1024
// original, against a full decode and resize of the same photo; the loader's frame step with ten
// loads running and 200 queued, against a step with nothing to do; and the justified layout's scroll
// step over an album of 5,000 pictures in a fast fling, against the same step with nothing moved.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "apps/photos/gallery3d/GalleryTemplates.h"
#include "apps/photos/gallery3d/GalleryView.h"
#include "apps/photos/gallery3d/PhotoCategoryListCellView.h"
#include "apps/photos/gallery3d/PhotoCategoryListView.h"
#include "apps/photos/gallery3d/PhotoEntity.h"
#include "apps/photos/gallery3d/PhotoEntityManager.h"
#include "apps/photos/gallery3d/PhotoListCellView.h"
#include "apps/photos/gallery3d/PhotoListView.h"
#include "engine/templates/Templates.h"
#include "apps/photos/photo/ImageInstructionExecutor.h"
#include "apps/photos/photo/JustifiedLayoutGroup.h"
#include "apps/photos/photo/ImageLoadInstruction.h"
#include "apps/photos/photo/ImageLoadMonitorInstruction.h"
#include "apps/photos/photo/NativeGalleryDataProvider.h"
#include "apps/photos/photo/PhotoFacade.h"
#include "apps/photos/photo/PhotoTextureLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "home/frame/photos/PhotoInfo.h"
#include "imaging/ImageCodec.h"
#include "mvc/Facade.h"
#include "phone/Phone.h"

#include "AllocationCounter.h"
#include "CameraPhoto.h"

namespace {

using namespace dirudu;

double g_MainThreadMs = 0.0;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A phone whose gallery holds the one camera photo, and the engine around the photo module.
struct Gallery {
    Gallery() {
        std::random_device random;
        folder = std::filesystem::temp_directory_path() / ("photos-bench-" + std::to_string(random()));
        std::filesystem::create_directories(folder / "gallery" / "Camera");
        jpeg = bench::CameraPhotoJpeg();
        std::ofstream(folder / "gallery" / "Camera" / "IMG_4000x3000.jpg", std::ios::binary)
            .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
        // An album page's worth of further photos, each its own picture to the loader.
        std::filesystem::create_directories(folder / "gallery" / "Page");
        for (int i = 0; i < kPage; ++i)
            std::ofstream(folder / "gallery" / "Page" / ("IMG_" + std::to_string(i) + ".jpg"), std::ios::binary)
                .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
        host = std::make_unique<engine::Host>();
        phone::PhoneOptions options;
        options.dataFolder = folder;
        phone = std::make_unique<phone::Phone>(options);
        photo::PhotoInfo::SetCollectionUriSource([](photo::PhotoType) {
            return photo::NativeGalleryDataProvider::IMAGES_EXTERNAL_CONTENT_URI();
        });
        facade = photo::PhotoFacade::GetInstance();
        const std::vector<photo::ImageInfo> images = facade->GetGalleryDataProvider()->GetImageInfos<photo::ImageInfo>();
        for (const photo::ImageInfo& image : images) (image.BucketDisplayName == "Page" ? page : others).push_back(image.Uri());
        if (!others.empty()) uri = others[0];
    }
    ~Gallery() {
        facade->DestroyPhotoTextureLoader();
        facade = nullptr;
        mvc::Facade::RemoveCore(photo::PhotoFacade::NAME);
        phone.reset();
        host.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // One uncached load to its texture's size, frame by frame; 0 x 0 when it failed. The main
    // thread's CPU time in the frames (the load's start, its texture's upload) adds to mainSeconds.
    std::pair<int, int> Load(bool original, double* mainSeconds = nullptr) {
        const double main0 = ThreadSeconds();
        // An empty cache name keeps every round a real decode.
        std::shared_ptr<photo::ImageLoadMonitorInstruction> monitor =
            original ? facade->GetPhotoTextureLoader()->LoadImage(true, uri, 1024, 1024, "")
                     : facade->GetPhotoTextureLoader()->LoadImage(true, uri, 200, 200, "");
        double main = ThreadSeconds() - main0;
        while (monitor->keepWaiting()) {
            if (!phone->Sync()) return {0, 0};
            const double frame0 = ThreadSeconds();
            host->RunFrames(1);
            main += ThreadSeconds() - frame0;
        }
        if (mainSeconds) *mainSeconds += main;
        const SharedTexture texture = monitor->Texture();
        monitor->Recycle();
        return texture ? std::pair{texture.width(), texture.height()} : std::pair{0, 0};
    }
    // The executor retires a finished load at its next step; until then a load of the same picture
    // is answered by the finished one, so every round ends with that step, untimed.
    void Retire(benchmark::State& state) {
        state.PauseTiming();
        host->RunFrames(1);
        state.ResumeTiming();
    }

    std::filesystem::path folder;
    std::vector<std::uint8_t> jpeg;
    std::unique_ptr<engine::Host> host;
    std::unique_ptr<phone::Phone> phone;
    std::shared_ptr<photo::PhotoFacade> facade;
    std::string uri;
    std::vector<std::string> page, others;
    static constexpr int kPage = 40;
};

// Made on first use and ended by main, scene first, while the engine's own statics still live: a
// host ended by a static destructor at exit would reach function statics (the UI's type cache)
// that were made after it and so are gone already.
std::unique_ptr<Gallery> g_Gallery;

Gallery& TheGallery() {
    if (!g_Gallery) g_Gallery = std::make_unique<Gallery>();
    return *g_Gallery;
}

// Also the main thread's CPU time a thumbnail ("main_thread_ms", goal <= 1 ms): the decode runs
// on the phone's background executor.
void BM_ThumbnailThroughTheGallery(benchmark::State& state) {
    Gallery& gallery = TheGallery();
    double main = 0.0;
    for (auto _ : state) {
        const auto [width, height] = gallery.Load(false, &main);
        gallery.Retire(state);
        if (std::max(width, height) != 200) state.SkipWithError("no 200 thumbnail");
    }
    state.counters["main_thread_ms"] = main * 1000.0 / static_cast<double>(state.iterations());
    g_MainThreadMs = state.counters["main_thread_ms"];
}
BENCHMARK(BM_ThumbnailThroughTheGallery)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OriginalThroughTheGallery(benchmark::State& state) {
    Gallery& gallery = TheGallery();
    for (auto _ : state) {
        const auto [width, height] = gallery.Load(true);
        gallery.Retire(state);
        if (std::max(width, height) > 1024 || width == 0) state.SkipWithError("no original");
    }
}
BENCHMARK(BM_OriginalThroughTheGallery)->Unit(benchmark::kMillisecond)->UseRealTime();

// A page of the album window: 40 thumbnails asked at once, until the last has its texture
// (goal <= 0.5 s).
void BM_PageOf40Thumbnails(benchmark::State& state) {
    Gallery& gallery = TheGallery();
    if (gallery.page.size() != Gallery::kPage) {
        state.SkipWithError("the page's photos are not in the gallery");
        return;
    }
    for (auto _ : state) {
        std::vector<std::shared_ptr<photo::ImageLoadMonitorInstruction>> loads;
        for (const std::string& uri : gallery.page) loads.push_back(gallery.facade->GetPhotoTextureLoader()->LoadImage(true, uri, 200, 200, ""));
        for (bool waiting = true; waiting;) {
            waiting = false;
            for (const auto& load : loads) waiting = waiting || load->keepWaiting();
            if (!waiting) break;
            if (!gallery.phone->Sync()) {
                state.SkipWithError("the phone stopped");
                return;
            }
            gallery.host->RunFrames(1);
        }
        int shown = 0;
        for (const auto& load : loads) {
            shown += load->Texture() ? 1 : 0;
            load->Recycle();
        }
        gallery.Retire(state);
        if (shown != Gallery::kPage) state.SkipWithError("a thumbnail of the page failed");
    }
}
BENCHMARK(BM_PageOf40Thumbnails)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The baseline: the whole photo decoded and then resized to the thumbnail.
void BM_FullDecodeAndResizeTo200(benchmark::State& state) {
    const std::vector<std::uint8_t>& jpeg = TheGallery().jpeg;
    for (auto _ : state) {
        std::optional<imaging::Image> image = imaging::ImageCodec::Decode(jpeg, 4);
        if (!image) state.SkipWithError("decode failed");
        imaging::Image small = imaging::ImageCodec::Resize(*image, 200, 150);
        benchmark::DoNotOptimize(small);
    }
}
BENCHMARK(BM_FullDecodeAndResizeTo200)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor under a thumbnail: the DCT-scaled decode alone (1/8, 500 x 375) of the photo in memory,
// whose entropy decoding no scale skips.
void BM_ScaledDecodeAloneFor200(benchmark::State& state) {
    const std::vector<std::uint8_t>& jpeg = TheGallery().jpeg;
    for (auto _ : state) {
        std::optional<imaging::Image> image = imaging::ImageCodec::DecodeScaled(jpeg, 200, 200, false, 4);
        if (!image) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_ScaledDecodeAloneFor200)->Unit(benchmark::kMillisecond)->UseRealTime();

// A load that never ends on its own.
class HeldInstruction : public photo::ImageLoadInstruction {
public:
    using ImageLoadInstruction::ImageLoadInstruction;
    bool keepWaiting() override { return State() != StateEnum::ABORTED; }
};

void ExecutorStep(benchmark::State& state, int loads) {
    TheGallery();
    engine::Ref<photo::ImageInstructionExecutor> executor =
        engine::SceneObject::Create("executor")->AddComponent<photo::ImageInstructionExecutor>();
    std::vector<std::shared_ptr<HeldInstruction>> held;
    for (int i = 0; i < loads; ++i) {
        held.push_back(std::make_shared<HeldInstruction>("content://media/external/images/media/" + std::to_string(i), ""));
        executor->Enqueue(held.back());
    }
    for (auto _ : state) executor->Update();
    state.counters["running"] = executor->RunningCount();
    state.counters["pending"] = executor->PendingCount();
    engine::Object::DestroyImmediate(executor->sceneObject());
}
void BM_ExecutorStep10Running200Pending(benchmark::State& state) { ExecutorStep(state, 210); }
void BM_ExecutorStepIdle(benchmark::State& state) { ExecutorStep(state, 0); }
BENCHMARK(BM_ExecutorStep10Running200Pending)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExecutorStepIdle)->Unit(benchmark::kMicrosecond);

// The 3D gallery's thumbnails: 200 camera photos decoded at 256, uploaded and packed into their
// album's 1024 x 1024 atlases, against the same decodes with nothing packed.
std::optional<imaging::Image> GalleryThumbnail(const std::vector<std::uint8_t>& jpeg) {
    std::optional<imaging::Image> image = imaging::ImageCodec::DecodeScaled(jpeg, 256, 256);
    if (!image || image->width <= 0 || image->height <= 0) return std::nullopt;
    const float fit = 256.0f / static_cast<float>(std::max(image->width, image->height));
    if (fit < 1.0f)
        image = imaging::ImageCodec::Resize(*image, std::max(1, static_cast<int>(image->width * fit)),
                                            std::max(1, static_cast<int>(image->height * fit)));
    return image;
}

void BM_GalleryAtlasPack200(benchmark::State& state) {
    const std::vector<std::uint8_t>& jpeg = TheGallery().jpeg;
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) {
            std::optional<imaging::Image> image = GalleryThumbnail(jpeg);
            if (!image) {
                state.SkipWithError("decode failed");
                break;
            }
            engine::Ref<engine::Texture2D> texture = engine::Object::New<engine::Texture2D>(
                image->width, image->height, engine::TextureFormat::RGBA32, false);
            texture->LoadRawTextureData(image->pixels);
            texture->Apply(false);
            if (!gallery::PhotoEntityManager::AddTexture("Camera", "/Camera/IMG_" + std::to_string(i) + ".jpg", texture))
                state.SkipWithError("not packed");
            engine::Object::DestroyImmediate(texture);
        }
        state.counters["atlases"] = static_cast<double>(gallery::PhotoEntityManager::AtlasCount("Camera"));
        gallery::PhotoEntityManager::ReleaseAtlases();
        TheGallery().host->RunFrames(1);
    }
}
BENCHMARK(BM_GalleryAtlasPack200)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GalleryDecode200(benchmark::State& state) {
    const std::vector<std::uint8_t>& jpeg = TheGallery().jpeg;
    for (auto _ : state)
        for (int i = 0; i < 200; ++i) benchmark::DoNotOptimize(GalleryThumbnail(jpeg));
}
BENCHMARK(BM_GalleryDecode200)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 3D gallery view's frame with 200 photo entities of one album, their thumbnails loaded and the
// album change over, against a frame of the same engine without the gallery.
struct GalleryScene {
    // `settled` runs a second of frames once the thumbnails are in, as a viewer would see it.
    explicit GalleryScene(bool settled = true) {
        Gallery& gallery = TheGallery();
        std::filesystem::create_directories(gallery.folder / "wall");
        const std::filesystem::path photo = gallery.folder / "gallery" / "Camera" / "IMG_4000x3000.jpg";
        gallery::PhotoGroupInfo album("Camera");
        for (int i = 0; i < 200; ++i) {
            // One picture under 200 paths: each entity loads and packs its own thumbnail.
            const std::filesystem::path link = gallery.folder / "wall" / ("IMG_" + std::to_string(i) + ".jpg");
            std::error_code ignored;
            std::filesystem::create_symlink(photo, link, ignored);
            gallery::PhotoInfo info;
            info.BucketDisplayName = "Camera";
            info.Data = link.string();
            info.Width = 4000;
            info.Height = 3000;
            album.Add(info);
        }
        gallery::RegisterGalleryTemplates();
        root = engine::Templates::Instantiate(gallery::GalleryView::TEMPLATE);
        list = root->GetComponent<gallery::GalleryView>()->photoCategoryListView;
        list->dataSourceDelegate = [album](const gallery::PhotoCategoryListView::GroupsCallback& callback) {
            std::vector<gallery::PhotoGroupInfo> albums{album};
            callback(albums);
        };
        list->Refresh();
        for (int frame = 0; frame < 6000 && Loaded() < 200; ++frame) {
            gallery.phone->Sync();
            gallery.host->RunFrames(1);
        }
        if (settled) gallery.host->RunFrames(60);
    }
    int Loaded() const {
        if (!list || list->Cells().empty()) return 0;
        int loaded = 0;
        for (const engine::Ref<gallery::PhotoListCellView>& cell : list->Cells()[0]->photoList->Cells())
            loaded += cell->photoEntity && !cell->photoEntity->ShouldLoad() ? 1 : 0;
        return loaded;
    }
    void SetActive(bool active) { root->SetActive(active); }
    ~GalleryScene() {
        if (root) engine::Object::DestroyImmediate(root);
        gallery::PhotoEntityManager::ReleaseAtlases();
        TheGallery().host->RunFrames(1);
    }

    engine::Ref<engine::SceneObject> root;
    engine::Ref<gallery::PhotoCategoryListView> list;
};

std::unique_ptr<GalleryScene> g_GalleryScene;

GalleryScene& TheGalleryScene() {
    if (!g_GalleryScene) g_GalleryScene = std::make_unique<GalleryScene>();
    return *g_GalleryScene;
}

// The album's 200 photo entities from their creation until each has its thumbnail packed in the
// album's atlases, as the gallery loads them (decodes side by side on the phone's pool); reported a
// thumbnail (goal <= 10 ms) against the in-line decode above.
void BM_GalleryEntitiesLoad200(benchmark::State& state) {
    TheGallery();
    for (auto _ : state) {
        auto scene = std::make_unique<GalleryScene>(false);
        const int loaded = scene->Loaded();
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
        if (loaded < 200) state.SkipWithError("the thumbnails did not load");
    }
}
BENCHMARK(BM_GalleryEntitiesLoad200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_GalleryFrame200Entities(benchmark::State& state) {
    GalleryScene& scene = TheGalleryScene();
    scene.SetActive(true);
    if (scene.Loaded() < 200) state.SkipWithError("the thumbnails did not load");
    for (auto _ : state) TheGallery().host->RunFrames(1);
    state.counters["entities"] = scene.Loaded();
}
BENCHMARK(BM_GalleryFrame200Entities)->Unit(benchmark::kMicrosecond);

void BM_FrameWithoutGallery(benchmark::State& state) {
    GalleryScene& scene = TheGalleryScene();
    scene.SetActive(false);
    for (auto _ : state) TheGallery().host->RunFrames(1);
    scene.SetActive(true);
}
BENCHMARK(BM_FrameWithoutGallery)->Unit(benchmark::kMicrosecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_Times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double thumbnail = Time("BM_ThumbnailThroughTheGallery/real_time");
        const double full = Time("BM_FullDecodeAndResizeTo200/real_time");
        if (thumbnail > 0.0 && full > 0.0)
            std::printf("Thumbnail 4000x3000 -> 200x200 through the gallery: %.2f ms (goal <= 15 ms), %.1fx faster than "
                        "a full decode + resize (%.2f ms); main thread %.3f ms a thumbnail (goal <= 1 ms)\n",
                        thumbnail, full / thumbnail, full, g_MainThreadMs);
        const double floor = Time("BM_ScaledDecodeAloneFor200/real_time");
        if (thumbnail > 0.0 && floor > 0.0)
            std::printf("The 1/8 decode alone: %.2f ms; a thumbnail through the gallery is %.2fx that\n", floor,
                        thumbnail / floor);
        const double page = Time("BM_PageOf40Thumbnails/iterations:3/real_time");
        if (page > 0.0) std::printf("A page of 40 thumbnails through the gallery: %.0f ms (goal <= 500 ms)\n", page);
        const double original = Time("BM_OriginalThroughTheGallery/real_time");
        if (original > 0.0) std::printf("Original at 1024 through the gallery: %.2f ms\n", original);
        const double pack = Time("BM_GalleryAtlasPack200/real_time");
        const double decode = Time("BM_GalleryDecode200/real_time");
        if (pack > 0.0 && decode > 0.0)
            std::printf("Gallery thumbnail at 256 decoded and packed into its album atlas: %.2f ms (goal <= 10 ms), "
                        "decode alone %.2f ms (%.2fx)\n",
                        pack / 200.0, decode / 200.0, pack / decode);
        const double entities = Time("BM_GalleryEntitiesLoad200/iterations:2/real_time");
        if (entities > 0.0 && decode > 0.0)
            std::printf("Gallery thumbnail at 256 loaded by its photo entity and packed into the album atlas: %.2f ms "
                        "a thumbnail over 200 (goal <= 10 ms), in-line decode alone %.2f ms (%.2fx)\n",
                        entities / 200.0, decode / 200.0, entities / decode);
        const double view = Time("BM_GalleryFrame200Entities");
        const double bare = Time("BM_FrameWithoutGallery");
        if (view > 0.0 && bare > 0.0)
            std::printf("Gallery view frame with 200 photo entities: %.1f us, a frame without it %.1f us (%.2fx)\n", view,
                        bare, view / bare);
        const double step = Time("BM_ExecutorStep10Running200Pending");
        const double idle = Time("BM_ExecutorStepIdle");
        if (step > 0.0 && idle > 0.0)
            std::printf("Loader step, 10 running and 200 pending: %.2f us (goal <= 50 us), %.1fx an idle step\n", step,
                        step / idle);
    }

private:
    double Time(const std::string& name) const {
        auto found = m_Times.find(name);
        return found == m_Times.end() ? 0.0 : found->second;
    }
    std::map<std::string, double> m_Times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    g_GalleryScene.reset();
    g_Gallery.reset();
    return 0;
}

// An album of pictures of mixed proportions whose row views come from a pool, as the album window's
// cells do.
class Album : public photo::JustifiedLayoutGroup::IAdapter {
public:
    using Group = photo::JustifiedLayoutGroup;
    struct Picture : Group::IItemInfo {
        int w, h;
        Picture(int w, int h) : w(w), h(h) {}
        int Width() const override { return w; }
        int Height() const override { return h; }
    };
    struct View : Group::IItemView {
        engine::Ref<engine::RectTransform> rect;
        float w = 1, h = 1;
        engine::Ref<engine::RectTransform> RectTransform() const override { return rect; }
        float UnscaledWidth() const override { return w; }
        float UnscaledHeight() const override { return h; }
        void SetRectTransformSize(float, float) override {}
    };

    Album(int count, engine::Ref<engine::Transform> content) : m_Content(std::move(content)) {
        const int sizes[][2] = {{4000, 3000}, {3000, 4000}, {1920, 1080}, {1080, 2400}, {3000, 3000}};
        for (int i = 0; i < count; ++i) m_Pictures.emplace_back(sizes[i % 5][0], sizes[i % 5][1]);
        m_Views.reserve(256);
        m_Pool.reserve(256);
    }
    void OnRowBecomeInvisible(Group::Row& row, Group::PlaceEnum) override {
        for (Group::IItemView* view : row.m_Views) m_Pool.push_back(static_cast<View*>(view));
        row.m_Views.clear();
    }
    void OnRowBecomeVisible(Group::Row& row, Group::PlaceEnum) override {
        if (!row.IsEmpty()) return;
        for (const Group::IItemInfo* info : row.m_Items) {
            View* view = nullptr;
            if (!m_Pool.empty()) {
                view = m_Pool.back();
                m_Pool.pop_back();
            } else {
                m_Views.push_back(std::make_unique<View>());
                view = m_Views.back().get();
                view->rect = engine::SceneObject::Create("Item", m_Content)->AddComponent<engine::RectTransform>();
            }
            view->w = static_cast<float>(info->Width());
            view->h = static_cast<float>(info->Height());
            row.m_Views.push_back(view);
        }
    }
    const Group::IItemInfo* GetItemInfo(int i) const override {
        return i >= 0 && i < Size() ? &m_Pictures[static_cast<std::size_t>(i)] : nullptr;
    }
    int Size() const override { return static_cast<int>(m_Pictures.size()); }
    void OnValueChanged(float value) override { benchmark::DoNotOptimize(value); }

private:
    engine::Ref<engine::Transform> m_Content;
    std::vector<Picture> m_Pictures;
    std::vector<std::unique_ptr<View>> m_Views;
    std::vector<View*> m_Pool;
};

// The album window's layout: a 930 x 960 viewport over 910-wide rows.
struct AlbumLayout {
    engine::Ref<engine::RectTransform> viewport;
    engine::Ref<photo::JustifiedLayoutGroup> group;
    std::shared_ptr<Album> album;

    explicit AlbumLayout(int count) {
        viewport = engine::SceneObject::Create("Viewport")->AddComponent<engine::RectTransform>();
        viewport->SetSizeDelta({930, 960});
        engine::Ref<engine::SceneObject> content = engine::SceneObject::Create("Content", viewport);
        content->AddComponent<engine::RectTransform>()->SetSizeDelta({910, 0});
        group = content->AddComponent<photo::JustifiedLayoutGroup>();
        group->interiorViewport = viewport;
        group->exteriorViewport = viewport;
        album = std::make_shared<Album>(count, content->transform());
        group->SetAdapter(album);
        group->Init(0);
    }
    ~AlbumLayout() { engine::Object::DestroyImmediate(viewport->sceneObject()); }
    void MoveTo(float y) {
        group->rectTransform()->SetAnchoredPosition({0, y});
        group->OnScroll();
    }
};

// A fling of 1,500 units a frame (about five rows) down the album and back up, one scroll step per
// call; one pass down and up first computes every row and fills the pools.
void BM_JustifiedOnScrollFling5000(benchmark::State& state) {
    TheGallery();
    AlbumLayout layout(5000);
    constexpr float kStep = 1500.0f;
    float y = 0.0f;
    float direction = 1.0f;
    const auto step = [&] {
        const float end = layout.group->LayoutTotalHeight() - 960.0f;
        y += direction * kStep;
        if (y >= end) {
            y = end;
            direction = -1.0f;
        } else if (y <= 0.0f) {
            y = 0.0f;
            direction = 1.0f;
        }
        layout.MoveTo(y);
    };
    for (int warm = 0; warm < 4; ++warm) {
        do step();
        while (direction > 0.0f);
        do step();
        while (direction < 0.0f);
    }
    g_Allocations = 0;
    g_Counting = true;
    for (auto _ : state) step();
    g_Counting = false;
    state.counters["allocations_per_call"] =
        benchmark::Counter(static_cast<double>(g_Allocations.load()) / static_cast<double>(state.iterations()));
    state.counters["rows"] = static_cast<double>(layout.group->Rows().size());
}
BENCHMARK(BM_JustifiedOnScrollFling5000)->Unit(benchmark::kMicrosecond);

// The baseline: the scroll step of the same album with the content where it was.
void BM_JustifiedOnScrollAtRest5000(benchmark::State& state) {
    TheGallery();
    AlbumLayout layout(5000);
    layout.MoveTo(20000.0f);
    for (auto _ : state) layout.group->OnScroll();
}
BENCHMARK(BM_JustifiedOnScrollAtRest5000)->Unit(benchmark::kMicrosecond);
