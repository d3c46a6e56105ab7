/*
 * Exercises the model loader against a local HTTP server and a temporary cache folder. A load is
 * answered from a model already imported, else from a file on disk, else by a download that is
 * written under an interim name, moved into place and imported; the caller gets its own copy
 * through a callback. Server hits and captured log lines are how the tests tell sharing, retries
 * and cache use apart. Downloads take real time, so tests step frames until a condition holds, and
 * the slow route waits at a gate shared by the test and the server thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <DiruduSourceDir.h>
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/app/LogType.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/net/WebRequest.h"
#include "engine/render/MeshFilter.h"
#include "engine/tests/net/NetTestServer.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/tests/support/TempFolder.h"
#include "framework/utilities/CryptoUtility.h"
#include "framework/modules/FacadeRefer.h"
#include "home/frame/gltf/GLTFModel.h"
#include "home/frame/gltf/GLTFModelLoader.h"
#include "home/frame/recommend/FrameRecommendMediator.h"
#include "mvc/Facade.h"

namespace dirudu {
namespace {

using engine::Ref;

// A GLB of one triangle whose node slides along x; with clips named as given, each the same
// slide.
std::string Glb(const std::vector<std::string>& clips) {
    // Bytes 0 to 35 hold three positions, 36 to 41 three 16-bit indices, 42 and 43 padding so that
    // the floats after them start on a multiple of four, 44 to 51 two key times and 52 to 75 two
    // translations: 76 in all. The JSON repeats these offsets and lengths, so both have to change
    // together.
    std::string bin(76, '\0');
    const float positions[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const std::uint16_t indices[3] = {0, 1, 2};
    const float times[2] = {0, 1};
    // With the two key times above, x goes from 1 to 3 in one second.
    const float slide[6] = {1, 0, 0, 3, 0, 0};
    std::memcpy(bin.data(), positions, 36);
    std::memcpy(bin.data() + 36, indices, 6);
    std::memcpy(bin.data() + 44, times, 8);
    std::memcpy(bin.data() + 52, slide, 24);
    // Accessors are referred to by index: 0 is the positions, 1 the indices, 2 the key times and 3
    // the translations. The mesh uses the first two and the clips' samplers the last two, so a new
    // accessor belongs at the end.
    std::string json = R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],)"
                       R"("nodes":[{"name":"Tri","mesh":0}],)"
                       R"("meshes":[{"primitives":[{"attributes":{"POSITION":0},"indices":1}]}],)"
                       R"("buffers":[{"byteLength":76}],)"
                       R"("bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":6},)"
                       R"({"buffer":0,"byteOffset":44,"byteLength":8},{"buffer":0,"byteOffset":52,"byteLength":24}],)"
                       R"("accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[1,1,0]},)"
                       R"({"bufferView":1,"componentType":5123,"count":3,"type":"SCALAR"},)"
                       R"({"bufferView":2,"componentType":5126,"count":2,"type":"SCALAR","min":[0],"max":[1]},)"
                       R"({"bufferView":3,"componentType":5126,"count":2,"type":"VEC3"}])";
    // A still model has no animations key at all; its key times and translations stay in the
    // buffer, used by no sampler.
    if (!clips.empty()) {
        json += R"(,"animations":[)";
        // Names go into the JSON as they are, so they must hold no quotes or backslashes. The
        // comma is written ahead of each clip but the first.
        for (std::size_t i = 0; i < clips.size(); ++i)
            json += (i ? "," : "") + std::string(R"({"name":")") + clips[i] +
                    R"(","channels":[{"sampler":0,"target":{"node":0,"path":"translation"}}],)"
                    R"("samplers":[{"input":2,"output":3,"interpolation":"LINEAR"}]})";
        json += "]";
    }
    // A GLB chunk needs a length divisible by four, and JSON is filled up with spaces, which
    // parsers skip. The binary chunk needs no filling, since 76 is 19 times 4.
    json += "}";
    while (json.size() % 4) json += ' ';
    std::string out = "glTF";
    // Copies the four bytes in the machine's own order. GLB numbers are little-endian, so this
    // relies on a little-endian host.
    auto put = [&out](std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    put(2);
    // The total counts the 12-byte file header and, ahead of each chunk's data, 8 bytes for its
    // length and type.
    put(static_cast<std::uint32_t>(12 + 8 + json.size() + 8 + bin.size()));
    put(static_cast<std::uint32_t>(json.size()));
    out += "JSON" + json;
    put(static_cast<std::uint32_t>(bin.size()));
    // The explicit length keeps the zero byte that completes the four-byte chunk type; built from
    // the plain literal, the string would end after BIN.
    out += std::string("BIN\0", 4) + bin;
    return out;
}

class GLTFModelLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::HostOptions options;
        // Puts the loader's cache under the temporary folder, so each test starts without cached
        // models.
        options.persistentFolder = m_Folder.path.string();
        m_Host = std::make_unique<engine::Host>(options);
        m_Log = std::make_unique<engine::testing::LogCapture>();
        m_Server.server().Get("/m.glb", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(Glb({"Walk", "Jump"}), "model/gltf-binary");
        });
        // The path has no extension, so the local file name falls back to glb.
        m_Server.server().Get("/still", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(Glb({}), "model/gltf-binary");
        });
        // Starts with the right magic word but has no valid header behind it, so the download
        // succeeds and the import fails.
        m_Server.server().Get("/broken.glb", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("glTF, but nothing more", "model/gltf-binary");
        });
        m_Server.server().Get("/missing.glb", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
        });
        // Sends its first bytes, then holds the rest until released, so the download can be seen
        // running.
        m_Server.server().Get("/slow.glb", [this](const httplib::Request&, httplib::Response& response) {
            const std::string body = Glb({"Walk"});
            // The provider runs after this handler has returned, so it carries its own copy of the
            // body. It is called again with the offset reached so far.
            response.set_content_provider(body.size(), "model/gltf-binary",
                                          [this, body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              // Sixteen bytes are the file header and the JSON
                                              // chunk's length. They go out without touching the
                                              // gate, so the client has something to write while
                                              // the rest is held.
                                              if (offset == 0) return sink.write(body.data(), 16);
                                              {
                                                  std::unique_lock lock(m_GateLock);
                                                  // The flag is tested before sleeping, so a Release
                                                  // that came earlier lets the answer straight
                                                  // through.
                                                  m_Gate.wait(lock, [this] { return m_Release; });
                                              }
                                              return sink.write(body.data() + offset, body.size() - offset);
                                          });
        });
        // The models the loopback services serve.
        m_Server.server().Get(R"(/models/(\w+\.glb))", [](const httplib::Request& request, httplib::Response& response) {
            std::ifstream in(std::filesystem::path(DIRUDU_SOURCE_DIR) / "data/services/models" / request.matches[1].str(),
                             std::ios::binary);
            response.set_content(std::string(std::istreambuf_iterator<char>(in), {}), "model/gltf-binary");
        });
        m_Server.Start();
        m_Loader = std::make_unique<GLTFModelLoader>();
    }
    void TearDown() override {
        // A test that ends early may leave a slow answer waiting at the gate, and its thread has
        // to come free before the server is stopped. The loader goes before the host whose frames
        // it runs on.
        Release();
        m_Loader.reset();
        m_Server.Stop();
        m_Log.reset();
        m_Host.reset();
    }

    // Asks the loader for folder and name instead of repeating its rule. The host must exist by
    // then, because the folder lies under its persistent folder.
    std::filesystem::path Cached(const std::string& url) const {
        return std::filesystem::path(GLTFModelLoader::s_FileDir()) / GLTFModelLoader::GetLocalFileName(url);
    }
    int Count(engine::LogType type, const std::string& fragment) const {
        int n = 0;
        for (const auto& entry : m_Log->entries())
            n += entry.type == type && entry.message.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }
    // Lets the slow answer send the rest of its body.
    void Release() {
        {
            // Setting the flag under the lock stops a waiter from testing it, missing the change
            // and then sleeping through the notification.
            std::lock_guard lock(m_GateLock);
            m_Release = true;
        }
        m_Gate.notify_all();
    }
    // Frames until done holds; the limit only keeps a hang from holding the suite.
    bool Until(const std::function<bool()>& done) {
        return engine::testing::RunFramesUntil(*m_Host, done, std::chrono::minutes(5));
    }
    // Frames of the manual clock, each once every request sent so far has its outcome, so that
    // whatever the loader would do next (another try, a callback) has happened by the last one.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // A failed ASSERT leaves this helper only; the calling test goes on with its next
            // line.
            ASSERT_TRUE(Until([] { return engine::WebRequest::UnansweredCount() == 0; }));
            m_Host->Step(0.02f);
        }
    }

    // Declared first and so destroyed last, after the members that use files in it.
    engine::testing::TempFolder m_Folder;
    std::unique_ptr<engine::Host> m_Host;
    std::unique_ptr<engine::testing::LogCapture> m_Log;
    engine::nettest::TestServer m_Server;
    std::mutex m_GateLock;
    std::condition_variable m_Gate;
    // Guarded by m_GateLock. It is not set back within a test, so after Release later slow answers
    // run through as well.
    bool m_Release = false;
    std::unique_ptr<GLTFModelLoader> m_Loader;
};

TEST_F(GLTFModelLoaderTest, LocalNamesStayInTheCacheFolder) {
    EXPECT_EQ(GLTFModelLoader::s_FileDir(), m_Folder.path.string() + "/Files/");
    struct Case {
        std::string url;
        std::string extension;
    };
    // The extension comes from the last path segment once query and fragment are cut:
    // m.GLB?v=2#top gives glb in lower case, while in a.b/../../x the last segment x has no dot
    // and falls back to glb. An escaped slash or an overlong extension falls back too.
    const std::vector<Case> cases = {
        {"http://h/models/m.glb", "glb"},
        {"http://h/models/m.GLB?v=2#top", "glb"},
        {"http://h/models/m.gltf", "gltf"},
        {"http://h/models/m", "glb"},
        {"http://h/a.b/../../x", "glb"},
        {"http://h/m.glb/../../../etc/passwd", "glb"},
        {"http://h/m.g%2Fb", "glb"},
        {"http://h/m.verylongext", "glb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const std::string name = GLTFModelLoader::GetLocalFileName(c.url);
        // The hash covers the whole URL, query included, so a changed v=2 leads to another file.
        EXPECT_EQ(name, CryptoUtility::CreateMD5(c.url) + "." + c.extension);
        // 32 hex digits and the dot make the 33.
        ASSERT_EQ(name.size(), 33 + c.extension.size());
        // isxdigit accepts both cases, so lower-case letters are ruled out separately.
        for (std::size_t i = 0; i < 32; ++i) EXPECT_TRUE(std::isxdigit(name[i]) && !std::islower(name[i])) << name;
        // On the folder, parent_path only drops the closing slash. A name with a slash in it would
        // give a different parent.
        EXPECT_EQ(Cached(c.url).parent_path(), std::filesystem::path(GLTFModelLoader::s_FileDir()).parent_path());
    }
}

TEST_F(GLTFModelLoaderTest, ThreeLoadsShareOneDownloadAndOneImportAndGetCopiesThatPlayTheFirstClip) {
    const std::string url = m_Server.Url("/m.glb");
    std::vector<Ref<engine::SceneObject>> parents;
    std::vector<Ref<engine::SceneObject>> copies;
    for (int i = 0; i < 3; ++i) {
        parents.push_back(engine::SceneObject::Create("Parent" + std::to_string(i)));
        // Parents away from the origin let the check below show that a copy gets a local position
        // of zero under its parent, not one that keeps its place in the world.
        parents.back()->transform()->SetLocalPosition({static_cast<float>(i), 5, 0});
        // All three calls are made before any frame runs, so the later two meet a download that
        // has not been answered yet.
        m_Loader->LoadGLTFModel(url, parents.back()->transform(),
                                [&copies](const Ref<engine::SceneObject>& copy) { copies.push_back(copy); });
    }
    ASSERT_TRUE(Until([&] { return copies.size() == 3; }));
    EXPECT_EQ(m_Server.Hits("/m.glb"), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(Cached(url)));
    // The suffix is joined without a dot: a name ending in .glb ends in .glbdownloading meanwhile.
    EXPECT_FALSE(std::filesystem::exists(Cached(url).string() + "downloading"));
    EXPECT_EQ(Count(engine::LogType::Log, "[GLTFModelLoader] LoadGLTFModel success: "), 1) << "imported once";
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Ref<engine::SceneObject>& copy = copies[static_cast<std::size_t>(i)];
        ASSERT_TRUE(copy);
        for (int j = 0; j < i; ++j) EXPECT_NE(copy, copies[static_cast<std::size_t>(j)]);
        // Comparing index by index also fixes the order: callbacks come in the order of the calls.
        EXPECT_EQ(copy->transform()->parent(), parents[static_cast<std::size_t>(i)]->transform());
        EXPECT_EQ(copy->transform()->localPosition(), engine::Vector3::zero);
        EXPECT_TRUE(copy->activeInHierarchy());
        const Ref<engine::Transform> node = copy->transform()->Find("Tri");
        ASSERT_TRUE(node);
        EXPECT_TRUE(node->sceneObject()->GetComponent<engine::MeshFilter>());
        const Ref<engine::Animation> player = copy->GetComponent<engine::Animation>();
        ASSERT_TRUE(player);
        EXPECT_TRUE(player->IsPlaying("Walk"));
        EXPECT_FALSE(player->IsPlaying("Jump"));
        ASSERT_TRUE(player->GetClip("Jump")) << "the second clip is there by its name";
        EXPECT_TRUE(player->clip()->isLooping());
    }
    // The clip moves each copy's node on its own.
    const Ref<engine::Transform> node = copies[0]->transform()->Find("Tri");
    // The file's x runs from 1 to 3 while the imported node's turns negative, so the import
    // mirrors x. The limit of -1.5 is passed a quarter of the way through the slide.
    EXPECT_TRUE(Until([&] { return node->localPosition().x < -1.5f; }));

    // Known now: answered within the call, from the master, without the disk or the server.
    std::filesystem::remove(Cached(url));
    Ref<engine::SceneObject> again;
    m_Loader->LoadGLTFModel(url, nullptr, [&again](const Ref<engine::SceneObject>& copy) { again = copy; });
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->transform()->Find("Tri"));
    EXPECT_EQ(m_Server.Hits("/m.glb"), 1);
}

TEST_F(GLTFModelLoaderTest, TheFileIsWrittenUnderItsDownloadingNameUntilComplete) {
    const std::string url = m_Server.Url("/slow.glb");
    Ref<engine::SceneObject> copy;
    m_Loader->LoadGLTFModel(url, nullptr, [&copy](const Ref<engine::SceneObject>& c) { copy = c; });
    const std::string downloading = Cached(url).string() + "downloading";
    EXPECT_TRUE(downloading.ends_with(".glbdownloading"));
    // The body streams under the downloading name (the engine's file handler adds its own suffix
    // until the body is whole).
    auto streaming = [&] {
        // The folder may not be there on the first frames; with an error code the iterator is then
        // empty instead of throwing. Comparing only the start of the path allows for the engine's
        // extra suffix.
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(GLTFModelLoader::s_FileDir(), ec))
            if (entry.path().string().starts_with(downloading)) return true;
        return false;
    };
    EXPECT_TRUE(Until(streaming));
    // The gate still holds the rest of the body. A file under the final name would be imported by
    // the next load as it is, so it may appear only when whole.
    EXPECT_FALSE(std::filesystem::exists(Cached(url)));
    Release();
    ASSERT_TRUE(Until([&] { return static_cast<bool>(copy); }));
    EXPECT_TRUE(std::filesystem::is_regular_file(Cached(url)));
    EXPECT_FALSE(std::filesystem::exists(downloading));
}

TEST_F(GLTFModelLoaderTest, ThreeFailedDownloadsEndTheLoadWithoutACallback) {
    const std::string url = m_Server.Url("/missing.glb");
    int calls = 0;
    m_Loader->LoadGLTFModel(url, nullptr, [&calls](const Ref<engine::SceneObject>&) { ++calls; });
    // No callback comes on this path, so the log line is the sign that the load has given up.
    ASSERT_TRUE(Until([&] {
        return m_Log->Contains(engine::LogType::Log, "[GLTFModelLoader] LoadGLTFImpl Failed: " + url);
    }));
    // Twenty more frames give a fourth request or a late callback the chance to show.
    Frames(20);
    EXPECT_EQ(m_Server.Hits("/missing.glb"), 3);
    EXPECT_EQ(calls, 0);
    // The 404 is reported as a protocol error, with one warning for each of the three tries.
    EXPECT_EQ(Count(engine::LogType::Warning, "Download failed: rst=ProtocolError, url=" + url), 3);
    EXPECT_FALSE(std::filesystem::exists(Cached(url)));
    EXPECT_FALSE(std::filesystem::exists(Cached(url).string() + "downloading"));

    // An empty URL fails at once, three times, without a request.
    m_Loader->LoadGLTFModel("", nullptr, [&calls](const Ref<engine::SceneObject>&) { ++calls; });
    EXPECT_TRUE(Until([&] {
        return m_Log->Contains(engine::LogType::Log, "[GLTFModelLoader] LoadGLTFImpl Failed: ");
    }));
    EXPECT_EQ(calls, 0);
}

TEST_F(GLTFModelLoaderTest, AFileThatCannotBeMovedIntoPlaceFailsTheDownload) {
    const std::string url = m_Server.Url("/m.glb");
    // A folder that is not empty holds the final name, so the move fails.
    std::filesystem::create_directories(Cached(url) / "taken");
    int calls = 0;
    m_Loader->LoadGLTFModel(url, nullptr, [&calls](const Ref<engine::SceneObject>&) { ++calls; });
    ASSERT_TRUE(Until([&] {
        return m_Log->Contains(engine::LogType::Log, "[GLTFModelLoader] LoadGLTFImpl Failed: " + url);
    }));
    EXPECT_EQ(calls, 0) << "reported as the failure it is, never imported";
    // A failed move uses up a whole try, so the file is fetched again each time.
    EXPECT_EQ(m_Server.Hits("/m.glb"), 3);
    EXPECT_FALSE(std::filesystem::exists(Cached(url).string() + "downloading"));
}

TEST_F(GLTFModelLoaderTest, ABrokenFileGivesNothingAndIsDroppedSoTheNextLoadFetchesItAgain) {
    const std::string url = m_Server.Url("/broken.glb");
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        bool called = false;
        Ref<engine::SceneObject> copy;
        // Unlike a failed download, a failed import does call back, with an empty reference.
        m_Loader->LoadGLTFModel(url, nullptr, [&](const Ref<engine::SceneObject>& c) {
            called = true;
            copy = c;
        });
        ASSERT_TRUE(Until([&] { return called; }));
        EXPECT_FALSE(copy);
        EXPECT_FALSE(std::filesystem::exists(Cached(url)));
        // One more hit for each attempt shows that neither the bad file nor its failure is
        // remembered.
        EXPECT_EQ(m_Server.Hits("/broken.glb"), attempt);
    }
    EXPECT_TRUE(m_Log->Contains(engine::LogType::Error, "[GLTFModelLoader] LoadGLTFModel failed: " + Cached(url).string()));
}

TEST_F(GLTFModelLoaderTest, AFileOnDiskIsImportedWithoutDownloadingAndAStillModelHasNoClipToPlay) {
    const std::string url = m_Server.Url("/still");
    // The loader has stored nothing yet, so the test makes the cache folder itself.
    std::filesystem::create_directories(GLTFModelLoader::s_FileDir());
    {
        // Leaving the block closes the stream, so all bytes are in the file before the load reads
        // it.
        std::ofstream out(Cached(url), std::ios::binary);
        const std::string glb = Glb({});
        out.write(glb.data(), static_cast<std::streamsize>(glb.size()));
    }
    Ref<engine::SceneObject> copy;
    m_Loader->LoadGLTFModel(url, nullptr, [&copy](const Ref<engine::SceneObject>& c) { copy = c; });
    ASSERT_TRUE(copy) << "within the call";
    EXPECT_EQ(m_Server.Hits("/still"), 0);
    const Ref<engine::Animation> player = copy->GetComponent<engine::Animation>();
    // Both forms are accepted: no animation component, or one that plays nothing.
    EXPECT_TRUE(!player || !player->isPlaying());
}

TEST_F(GLTFModelLoaderTest, ADisposedLoaderEndsItsDownloadAndKeepsNothing) {
    const std::string url = m_Server.Url("/slow.glb");
    int calls = 0;
    m_Loader->LoadGLTFModel(url, nullptr, [&calls](const Ref<engine::SceneObject>&) { ++calls; });
    // Waits until the request has reached the server, so that Dispose meets a download under way.
    ASSERT_TRUE(Until([&] { return m_Server.Hits("/slow.glb") == 1; }));
    m_Loader->Dispose();
    Release();
    // Each of these frames first waits for the request's outcome, so a late completion has had its
    // chance to call back or leave a file.
    Frames(30);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(std::filesystem::exists(Cached(url)));
    EXPECT_FALSE(std::filesystem::exists(Cached(url).string() + "downloading"));
    // The gate is open now, so a missing callback is not due to a held answer: the disposed loader
    // does not serve new loads.
    m_Loader->LoadGLTFModel(url, nullptr, [&calls](const Ref<engine::SceneObject>&) { ++calls; });
    Frames(5);
    EXPECT_EQ(calls, 0);
}

TEST_F(GLTFModelLoaderTest, TheServicesModelsLoadAsTheirNamesSay) {
    struct Case {
        std::string path;
        bool loads;
        std::string playing;  // empty: nothing plays
    };
    const std::vector<Case> cases = {
        {"/models/dancer.glb", true, "Bob"},
        {"/models/cube.glb", true, ""},
        {"/models/broken.glb", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        bool called = false;
        Ref<engine::SceneObject> copy;
        m_Loader->LoadGLTFModel(m_Server.Url(c.path), nullptr, [&](const Ref<engine::SceneObject>& model) {
            called = true;
            copy = model;
        });
        ASSERT_TRUE(Until([&] { return called; }));
        // The callback comes in either case; whether it brings a copy is what tells a usable model
        // from a broken one.
        ASSERT_EQ(static_cast<bool>(copy), c.loads);
        if (!copy) continue;
        const Ref<engine::Animation> player = copy->GetComponent<engine::Animation>();
        if (c.playing.empty()) {
            EXPECT_TRUE(!player || !player->isPlaying());
            continue;
        }
        ASSERT_TRUE(player);
        EXPECT_TRUE(player->IsPlaying(c.playing));
        EXPECT_EQ(player->GetClipCount(), 2);
    }
}

TEST_F(GLTFModelLoaderTest, AModelLoadsThroughTheMediatorsLoaderUnderItsPlacedRoot) {
    std::shared_ptr<mvc::Facade> facade = FacadeRefer::FrameFacade();
    Ref<engine::SceneObject> parent = engine::SceneObject::Create("Frame");

    // Without the mediator the root stays empty.
    GLTFModel orphan;
    // The loader is reached through the mediator in the facade. Without one, Load still makes a
    // root but ends with a logged error.
    orphan.Load(m_Server.Url("/m.glb"), parent->transform());
    ASSERT_TRUE(orphan.root());
    EXPECT_TRUE(m_Log->Contains(engine::LogType::Error, "[GLTFModel] Load Error [" + m_Server.Url("/m.glb") + "]: "));
    orphan.Dispose();

    facade->RegisterMediator(std::make_shared<FrameRecommendMediator>());
    GLTFModel model;
    model.Load(m_Server.Url("/m.glb"), parent->transform(), {0, 1, 2}, engine::Quaternion::identity, {2, 2, 2});
    // The root is there as soon as Load returns; the model joins it in a later frame.
    ASSERT_TRUE(model.root());
    EXPECT_EQ(model.root()->name(), "GLTFRoot");
    EXPECT_EQ(model.root()->transform()->parent(), parent->transform());
    EXPECT_EQ(model.root()->transform()->localPosition(), engine::Vector3(0, 1, 2));
    EXPECT_EQ(model.root()->transform()->localScale(), engine::Vector3(2, 2, 2));
    ASSERT_TRUE(Until([&] { return static_cast<bool>(model.model()); }));
    EXPECT_EQ(model.model()->transform()->parent(), model.root()->transform());
    EXPECT_TRUE(model.model()->GetComponent<engine::Animation>()->IsPlaying("Walk"));
    // Holding this reference does not keep the object alive: it turns empty once Dispose and the
    // next step have destroyed the root.
    const Ref<engine::SceneObject> root = model.root();
    model.Dispose();
    m_Host->Step(0.02f);
    EXPECT_FALSE(root);

    // Disposed while its download runs: nothing of it stays once the download ends.
    GLTFModel early;
    early.Load(m_Server.Url("/slow.glb"), parent->transform());
    ASSERT_TRUE(Until([&] { return m_Server.Hits("/slow.glb") == 1; }));
    // Only this model gives up. The shared loader still finishes the download and the import, as
    // the second success line below shows; m.glb gave the first.
    early.Dispose();
    Release();
    ASSERT_TRUE(Until([&] {
        return m_Log->Contains(engine::LogType::Log, "[GLTFModelLoader] LoadGLTFModel success: ") &&
               Count(engine::LogType::Log, "[GLTFModelLoader] LoadGLTFModel success: ") == 2;
    }));
    m_Host->Step(0.02f);
    // The three models loaded so far all had their root under this parent, so zero means that each
    // Dispose removed its own.
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<engine::MeshFilter>(false).empty()) << "no copy left active";

    facade->RemoveMediator(FrameRecommendMediator::NAME);
    GLTFModel late;
    // The former loader had m.glb imported and would have answered within the call, so an empty
    // model right after it shows that this loader is out of reach.
    late.Load(m_Server.Url("/m.glb"), parent->transform());
    EXPECT_FALSE(late.model()) << "the loader went with the mediator";
}

}  // namespace
}  // namespace dirudu
