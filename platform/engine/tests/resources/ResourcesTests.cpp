/*
 * Runs Resources against a temporary assets folder: loading by path without extension, caching,
 * refused paths, loaders supplied by a type, and background loads. The fixture writes the files
 * and starts a Host on that folder, and the static Resources calls then read from it. Failures
 * come back as empty results, and LogCapture shows which of them were also logged. Background
 * loads finish only while the host runs frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/resources/ResourceRequest.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::LogCapture;

using Folder = engine::testing::TempFolder;

// A type becomes loadable through two static functions: one names its file extensions, the other
// turns the bytes into an object. Throwing from the loader reports a failed load.
struct Blob : Object {
    std::size_t size = 0;
    static std::vector<std::string> ResourceExtensions() { return {".blob"}; }
    static Ref<Object> LoadResource(const std::string&, std::vector<std::uint8_t> bytes) {
        if (bytes.empty()) throw std::runtime_error("empty blob");
        auto blob = Object::New<Blob>();
        blob->size = bytes.size();
        return blob;
    }
};

struct ResourcesTest : ::testing::Test {
    // Declared before the host, so it is destroyed after it and the folder outlives its user.
    Folder assets;
    std::unique_ptr<Host> host;
    void SetUp() override {
        assets.Write("Configs/Dirudu.json", R"({"edition": "universal", "frameRate": 45})");
        assets.Write("Texts/Hello.txt", "hello");
        // The length is given because the data holds a zero byte, at which a plain C string would
        // end.
        assets.Write("Data/raw.bytes", std::string("\x01\x00\x02", 3));
        assets.Write("Broken.json", "{ not json");
        assets.Write("Models/cube.blob", "12345");
        assets.Write("Models/empty.blob", "");
        fs::create_directories(assets.path.parent_path() / "outside");
        HostOptions options;
        options.assetsFolder = assets.path.string();
        host = std::make_unique<Host>(options);
    }
};

TEST_F(ResourcesTest, LoadsTextBytesAndJsonByPathWithoutExtension) {
    nlohmann::json config;
    ASSERT_TRUE(Resources::LoadJson("Configs/Dirudu", config));
    EXPECT_EQ(config["edition"], "universal");
    EXPECT_EQ(config["frameRate"], 45);
    EXPECT_EQ(Resources::LoadText("Texts/Hello"), "hello");
    auto bytes = Resources::LoadBytes("Data/raw");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{1, 0, 2}));

    auto asset = Resources::Load<TextAsset>("Texts/Hello");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->text(), "hello");
    EXPECT_EQ(asset->name(), "Hello");
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/Hello"), asset) << "loads are cached while the asset lives";
    // Unloading destroys the object, so the handle held here turns false too, and the next load
    // has to create a new one.
    Resources::UnloadAsset(asset);
    EXPECT_FALSE(asset);
    EXPECT_TRUE(Resources::Load<TextAsset>("Texts/Hello"));
}

TEST_F(ResourcesTest, MissingBadOrEscapingPathsAnswerNothing) {
    LogCapture capture;
    EXPECT_FALSE(Resources::Load<TextAsset>("Texts/Missing"));
    EXPECT_FALSE(Resources::LoadText("Texts/Hello.txt")) << "paths carry no extension";
    EXPECT_EQ(capture.Count(LogType::Error), 0u) << "a missing asset is for the caller to report";
    nlohmann::json json;
    EXPECT_FALSE(Resources::LoadJson("Broken", json));
    EXPECT_TRUE(capture.Contains(LogType::Error, "not valid JSON"));
    for (const char* bad : {"../outside/x", "/etc/passwd", "Texts/../../x"}) {
        EXPECT_FALSE(Resources::LoadText(bad)) << bad;
    }
    // One error from the broken JSON plus one for each of the three paths that leave the folder.
    EXPECT_EQ(capture.Count(LogType::Error), 4u);
}

TEST_F(ResourcesTest, TypesPlugInTheirOwnLoaders) {
    auto blob = Resources::Load<Blob>("Models/cube");
    ASSERT_TRUE(blob);
    EXPECT_EQ(blob->size, 5u);
    EXPECT_FALSE(Resources::Load<TextAsset>("Models/cube")) << "a type sees only its own extensions";
    LogCapture capture;
    // The loader's exception doesn't reach the caller: it is logged, and the load answers with
    // nothing.
    EXPECT_FALSE(Resources::Load<Blob>("Models/empty"));
    EXPECT_TRUE(capture.Contains(LogType::Exception, "empty blob"));
}

TEST_F(ResourcesTest, LoadAsyncReadsOffTheMainThreadAndCompletesInAFrame) {
    auto request = Resources::LoadAsync<TextAsset>("Configs/Dirudu");
    auto missing = Resources::LoadAsync<TextAsset>("Nothing/Here");
    ASSERT_NE(request, nullptr);
    // Completion is handed over during a frame, so the request can't be done yet, however fast the
    // read was.
    EXPECT_FALSE(request->isDone());
    bool awaited = false;
    auto runner = SceneObject::Create("Runner")->AddComponent<Behaviour>();
    // The coroutine uses the lambda's captures after suspending, so the lambda must stay alive in
    // a named variable until it ends. The request is passed by value and kept by the coroutine
    // itself.
    auto wait = [&](std::shared_ptr<ResourceRequest> r) -> Routine {
        co_await r;
        awaited = r->asset<TextAsset>()->text().find("universal") != std::string::npos;
    };
    runner->StartCoroutine(wait(request));
    // The read happens on the worker thread; frames run until its result has been handed over.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The deadline turns a load that never completes into a failed test instead of a hang.
    while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
        host->RunFrames(1);
        std::this_thread::yield();
    }
    ASSERT_TRUE(request->isDone());
    ASSERT_TRUE(request->asset<TextAsset>());
    // One more frame lets the waiting coroutine resume after the request is done.
    host->RunFrames(1);
    EXPECT_TRUE(awaited);
    EXPECT_TRUE(missing->isDone());
    // A missing file still completes its request, with no asset, so waiting code isn't left
    // hanging.
    EXPECT_FALSE(missing->asset());
}

}  // namespace
}  // namespace engine
