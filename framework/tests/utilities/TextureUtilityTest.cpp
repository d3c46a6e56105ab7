/*
 * Runs the icon and texture loads of TextureUtility against a local HTTP server and a temporary
 * data folder. A test starts a load as a coroutine, steps the engine's frames until the callback
 * has filled a Delivery, then compares the texture, the cache file and the number of requests the
 * server counted. Loads of one URL meet in a shared download queue, so several tests turn on which
 * load downloads and which one waits. Frame length matters because the wait in that queue is
 * measured in the engine's seconds, not in real ones.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "../http/HttpTestServer.h"
#include "engine/app/Application.h"
#include "engine/app/LogType.h"
#include "engine/core/Object.h"
#include "engine/host/Host.h"
#include "engine/render/Texture2D.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/events/CallbackUtil.h"
#include "framework/net/EncryptionUtility.h"
#include "framework/utilities/TextureUtility.h"
#include "phone/Phone.h"
#include "engine/tests/support/NoiseImage.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;

// With this step RunFrames moves the engine's clock 0.25 s a frame, so ten seconds of waiting pass
// in 40 frames, however fast they run.
engine::HostOptions QuarterSecondFrames() {
    engine::HostOptions options;
    options.manualStep = 0.25f;
    return options;
}

// The tests step frames on their own thread while the server answers on others, so a download
// needs real time as well as frames.
class TextureUtilityTest : public ::testing::Test {
protected:
    TextureUtilityTest() : m_Host(QuarterSecondFrames()) {
        std::random_device random;
        // The random suffix keeps runs at the same time out of each other's cache files.
        m_Folder = fs::temp_directory_path() / ("texture-utility-" + std::to_string(random()));
        phone::PhoneOptions options;
        options.dataFolder = m_Folder;
        m_Phone = std::make_unique<phone::Phone>(options);
        CallbackUtil::Init();

        m_Png = engine::testing::NoisePng(16, 7);
        m_Server.server().Get("/icon.png", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(m_Png, "image/png");
        });
        // 200 bytes are the short answer; the 1000 of /text.png are long enough to tell a refusal
        // for length from one for content that doesn't decode.
        m_Server.server().Get("/small.png", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(200, 'x'), "image/png");
        });
        m_Server.server().Get("/text.png", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(1000, 'x'), "image/png");
        });
        m_Server.server().Get("/gone.png", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            // The padding brings the page to 1022 bytes, far over the 200 of /small.png, so its
            // length alone doesn't explain why it is refused.
            response.set_content("<html>" + std::string(1000, ' ') + "Not Found</html>", "text/html");
        });
        m_Server.server().Get("/broken.png", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("<html>" + std::string(1000, ' ') + "Server Error</html>", "text/html");
        });
        m_Server.server().Get("/slow.png", [this](const httplib::Request&, httplib::Response& response) {
            // Each request waits on its own copy, since threads that share one state should each
            // hold a shared_future of their own.
            std::shared_future<void> release = m_Release;
            release.wait();
            response.set_content(m_Png, "image/png");
        });
        m_Server.Start();
    }
    ~TextureUtilityTest() override {
        // A handler still blocked in /slow.png has to be released before the server is stopped. A
        // second set_value on the same promise would throw out of the destructor, so a test that
        // fulfils the promise itself must put a fresh one in its place.
        m_ReleasePromise.set_value();
        m_Server.Stop();
        // The phone works on m_Folder, so it goes before the folder is deleted.
        m_Phone.reset();
        // With an error code remove_all reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        fs::remove_all(m_Folder, ignored);
    }

    // Frames of a thousandth of a second until the predicate holds, so that a download on the
    // loopback finishes long before the 10 s a waiting load allows.
    bool StepUntil(const std::function<bool()>& done) {
        // Bounded by real time, so a load that never answers fails the test instead of hanging it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            m_Host.Step(0.001f);
            std::this_thread::yield();
        }
        return true;
    }

    // As StepUntil, with the engine's clock keeping to real time: a wait the code bounds in the
    // engine's seconds is then not outrun by quick frames while a download takes its time.
    bool StepAtRealPaceUntil(const std::function<bool()>& done) {
        const auto start = std::chrono::steady_clock::now();
        auto last = start;
        while (!done()) {
            const auto now = std::chrono::steady_clock::now();
            if (now - start > std::chrono::seconds(20)) return false;
            m_Host.Step(std::chrono::duration<float>(now - last).count());
            // Taking the reading from before the step charges the time spent inside Step to the
            // next one, so the engine's clock doesn't fall behind.
            last = now;
            std::this_thread::yield();
        }
        return true;
    }

    // Runs a routine on the callback marshalling's component.
    void Start(engine::Routine routine) { CallbackUtil::Instance()->StartCoroutine(std::move(routine)); }

    // Builds the cache path by hand rather than asking TextureUtility, so a change of folder, hash
    // or extension there shows up here.
    std::string IconFile(const std::string& url) {
        return engine::Application::persistentDataPath() + "/AppDetails/TextureCache/IconsTexture/" +
               EncryptionUtility::GetMd5(url) + ".png";
    }

    // The count tells a callback that brought no texture from one that hasn't come yet, and shows
    // up a second call.
    struct Delivery {
        int calls = 0;
        SharedTexture texture;
    };
    // The callback holds a reference, so the Delivery must live until the load has ended.
    TextureUtility::TextureCallback Into(Delivery& delivery) {
        return [&delivery](const SharedTexture& texture) {
            ++delivery.calls;
            delivery.texture = texture;
        };
    }

    // Declared first and so destroyed last, after the members that are used with it.
    engine::Host m_Host;
    testing::LogCapture m_Log;
    fs::path m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
    // The server would outlive m_Png and the promise, which are declared after it and used by its
    // handlers; the destructor body therefore stops it by hand.
    httptest::TestServer m_Server;
    std::string m_Png;
    std::promise<void> m_ReleasePromise;
    // Must follow m_ReleasePromise, from which it is initialised.
    std::shared_future<void> m_Release = m_ReleasePromise.get_future().share();
};

TEST_F(TextureUtilityTest, TwoLoadsOfOneIconDownloadItOnceIntoTheCache) {
    const std::string url = m_Server.Url("/icon.png");
    Delivery first, second;
    // Read when the first is delivered: the second's poll of the queue may fall in that very frame.
    int secondCallsAtFirst = -1;
    // Notes how far the second load is at the moment of the first delivery, then passes the
    // texture on to the usual recorder.
    Start(TextureUtility::LoadIconTextureFromUrlOrCache(url, [&](const SharedTexture& texture) {
        secondCallsAtFirst = second.calls;
        Into(first)(texture);
    }));
    Start(TextureUtility::LoadIconTextureFromUrlOrCache(url, Into(second)));
    // The second gives up after ten seconds in the queue.
    ASSERT_TRUE(StepAtRealPaceUntil([&] { return first.calls == 1; }));
    EXPECT_EQ(secondCallsAtFirst, 0) << "the second waits for the first's download";
    ASSERT_TRUE(StepAtRealPaceUntil([&] { return second.calls == 1; }));
    // Two more frames would bring out a repeated callback from either load.
    m_Host.RunFrames(2);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    ASSERT_TRUE(first.texture);
    ASSERT_TRUE(second.texture);
    EXPECT_EQ(first.texture->width(), 16);
    EXPECT_EQ(m_Server.Hits("/icon.png"), 1);
    // An entry left behind would make the next load of this URL wait for a download that isn't
    // running.
    EXPECT_TRUE(TextureUtility::DownloadQueue().empty());
    ASSERT_TRUE(fs::exists(IconFile(url)));
    // The file has the length of the served PNG.
    EXPECT_EQ(fs::file_size(IconFile(url)), m_Png.size());

    // Later loads read the file.
    Delivery third;
    Start(TextureUtility::LoadIconTextureFromUrlOrCache(url, Into(third)));
    ASSERT_TRUE(httptest::RunFramesUntil(m_Host, [&] { return third.calls == 1; }));
    EXPECT_TRUE(third.texture);
    EXPECT_EQ(m_Server.Hits("/icon.png"), 1);
}

TEST_F(TextureUtilityTest, ShortAnswersErrorPagesAndUndecodableFilesAreNotCached) {
    // Path on the test server (empty: no server listens), and the URL.
    std::vector<std::pair<std::string, std::string>> cases;
    // Each path is an answer that must be refused: too short, two error statuses and a body that
    // is no image.
    for (const char* path : {"/small.png", "/gone.png", "/broken.png", "/text.png"})
        cases.emplace_back(path, m_Server.Url(path));
    cases.emplace_back("", "http://127.0.0.1:1/icon.png");
    for (const auto& [path, url] : cases) {
        SCOPED_TRACE(url);
        // The second attempt shows that the first left neither a file nor a queue entry: it
        // reaches the server again, which makes two hits.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            Delivery delivery;
            Start(TextureUtility::LoadIconTextureFromUrlOrCache(url, Into(delivery)));
            ASSERT_TRUE(httptest::RunFramesUntil(m_Host, [&] { return delivery.calls == 1; }));
            EXPECT_FALSE(delivery.texture);
            EXPECT_FALSE(fs::exists(IconFile(url)));
            // The partial file must be gone too, not just the final one.
            EXPECT_FALSE(fs::exists(IconFile(url) + ".download"));
        }
        // Nothing stayed behind, so the second load asked the server again.
        if (!path.empty()) {
            EXPECT_EQ(m_Server.Hits(path), 2);
        }
    }
}

TEST_F(TextureUtilityTest, UrlsWithoutSchemeAndMissingFoldersGiveNothing) {
    for (const char* url : {"", "/sdcard/icon.png"}) {
        Delivery delivery;
        Start(TextureUtility::LoadIconTextureFromUrlOrCache(url, Into(delivery)));
        // No frame has run yet: a coroutine executes up to its first wait inside Start, and these
        // loads end before any wait.
        EXPECT_EQ(delivery.calls, 1);
        EXPECT_FALSE(delivery.texture);
    }
    Delivery delivery;
    // The URL is good here, so the missing folder name alone stops the load, before a request is
    // made.
    Start(TextureUtility::LoadTextureFromUrlOrCache(m_Server.Url("/icon.png"), Into(delivery), "",
                                                    TextureUtility::TextureFormat::JPG));
    EXPECT_EQ(delivery.calls, 1);
    EXPECT_EQ(m_Log.Count(engine::LogType::Error, "CacheFolderName is null or empty!"), 1);
    EXPECT_EQ(m_Server.Hits("/icon.png"), 0);

    // The hash covers the whole URL, while the extension comes from the format argument.
    EXPECT_EQ(TextureUtility::CacheFilePath("http://a/b.jpg", "Covers", TextureUtility::TextureFormat::JPG),
              TextureUtility::DefaultTextureCacheFolderPath() + "/Covers/" + EncryptionUtility::GetMd5("http://a/b.jpg") +
                  ".jpg");
    EXPECT_EQ(TextureUtility::DefaultTextureCacheFolderPath(),
              engine::Application::persistentDataPath() + "/AppDetails/TextureCache");
}

TEST_F(TextureUtilityTest, ALoadBehindALongDownloadGivesUpAfterTenSeconds) {
    const std::string url = m_Server.Url("/slow.png");
    Delivery first, second;
    Start(TextureUtility::LoadIconTextureFromUrlOrCache(url, Into(first)));
    Start(TextureUtility::LoadIconTextureFromUrlOrCache(url, Into(second)));
    // 0.25 s frames: the wait ends after 10 s of game time.
    m_Host.RunFrames(38);
    EXPECT_EQ(second.calls, 0);
    // The second load gives up with an empty texture while the first is still held by the server.
    ASSERT_TRUE(httptest::RunFramesUntil(m_Host, [&] { return second.calls == 1; }));
    EXPECT_FALSE(second.texture);
    EXPECT_EQ(first.calls, 0);

    m_ReleasePromise.set_value();
    // The destructor fulfils m_ReleasePromise again, which needs a promise not yet used. Handlers
    // keep m_Release, bound to the old one, which is now ready.
    m_ReleasePromise = std::promise<void>();
    // The first load outlasts the ten seconds: that limit holds for waiting in the queue, not for
    // the download itself.
    ASSERT_TRUE(httptest::RunFramesUntil(m_Host, [&] { return first.calls == 1; }));
    EXPECT_TRUE(first.texture);
    EXPECT_EQ(m_Server.Hits("/slow.png"), 1);
}

TEST_F(TextureUtilityTest, DirectLoadsGiveATextureOrNothing) {
    Delivery picture, missing, empty;
    Start(TextureUtility::LoadTextureFromUrl(m_Server.Url("/icon.png"), Into(picture)));
    Start(TextureUtility::LoadTextureFromUrl(m_Server.Url("/gone.png"), Into(missing)));
    Start(TextureUtility::LoadTextureFromUrl("", Into(empty)));
    EXPECT_EQ(empty.calls, 1);
    // The two downloads may end in either order, so the wait is for both.
    ASSERT_TRUE(httptest::RunFramesUntil(m_Host, [&] { return picture.calls == 1 && missing.calls == 1; }));
    ASSERT_TRUE(picture.texture);
    EXPECT_TRUE(picture.texture->isReadable());
    EXPECT_FALSE(missing.texture);
    EXPECT_FALSE(empty.texture);
}

TEST_F(TextureUtilityTest, SavedPngsReplaceTheFileAndDecodeAgain) {
    engine::Ref<engine::Texture2D> texture = engine::Object::New<engine::Texture2D>(3, 2);
    texture->SetPixel(0, 0, engine::Color(1, 0, 0, 1));
    const std::string path = (m_Folder / "out" / "deeper" / "shot.png").string();
    fs::create_directories(fs::path(path).parent_path());
    // The temporary stream closes at the end of the statement, so the old content is on disk
    // before the save replaces it.
    std::ofstream(path) << "old";
    ASSERT_TRUE(TextureUtility::SaveTextureAsPNG(texture, path));
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Starts at 1 by 1, so the width of 3 read below can come from the decoded file alone.
    engine::Ref<engine::Texture2D> loaded = engine::Object::New<engine::Texture2D>(1, 1);
    ASSERT_TRUE(loaded->LoadImage(bytes));
    EXPECT_EQ(loaded->width(), 3);
    EXPECT_EQ(engine::Color32(loaded->GetPixel(0, 0)), engine::Color32(255, 0, 0, 255));
    EXPECT_FALSE(TextureUtility::SaveTextureAsPNG(nullptr, path));
    // Nothing here has made the folder "new", so the save must create it.
    EXPECT_TRUE(TextureUtility::SaveTextureAsPNG(texture, (m_Folder / "new" / "shot.png").string()));
}

}  // namespace
}  // namespace dirudu
