/*
 * Feeds glTF models built in memory to the importer and the loader and inspects the scene objects
 * that result. TestModel writes the same small model as text or as a packed file, with openings
 * for extra or broken parts. Loader tests serve it from a local HTTP server, step the host until a
 * model or an error appears, and look at the cache folder. Importer tests skip the network: they
 * write a file to a temporary folder and read the result or the error text at once.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/app/LogType.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/net/NetTestServer.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/tests/support/TempFolder.h"
#include "imaging/ImageCodec.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "ui/gltf/GLTFImporter.h"
#include "ui/gltf/GLTFLoader.h"

namespace dirudu {
namespace {

using engine::Ref;

// A one-triangle model, red, whose node slides from x = 1 to x = 3 over a second ("Slide"), or a
// still one without animations; packed (GLB) or as text with its buffer in a data: address.
struct TestModel {
    bool animated = true;
    std::string nodeName = "Tri";
    std::string bufferUri;  // replaces the data: address when set
    // Pasted right behind the fourth view, so the text must begin with its own comma; the first
    // view added has index 4.
    std::string extraViews;  // more buffer views, after the four of the mesh and its clip
    // Unlike extraViews, this must not begin with a comma, because Json adds one.
    std::string extra;       // more members of the top object
    std::string material = R"({"pbrMetallicRoughness":{"baseColorFactor":[1,0,0,1]}})";

    std::string Bin() const {
        // Positions fill bytes 0 to 35 and indices 36 to 41. Two zero bytes follow, so that the
        // float times start at 44, a multiple of four; the slide values run from 52 to 75. The
        // offsets and lengths of the buffer views in Json repeat this layout and must change with
        // it.
        std::string bin(76, '\0');
        const float positions[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
        const std::uint16_t indices[3] = {0, 1, 2};
        const float times[2] = {0, 1};
        const float slide[6] = {1, 0, 0, 3, 0, 0};
        std::memcpy(bin.data(), positions, 36);
        std::memcpy(bin.data() + 36, indices, 6);
        std::memcpy(bin.data() + 44, times, 8);
        std::memcpy(bin.data() + 52, slide, 24);
        return bin;
    }
    // An explicit bufferUri wins in both forms. Otherwise the text form embeds the bytes, and the
    // packed form leaves the address out, which refers the reader to the binary chunk. Views and
    // accessors share the order positions, indices, times, slide, and the mesh and the animation
    // refer to them by those indices.
    std::string Json(bool packed) const {
        std::string buffer = R"({"byteLength":76)";
        if (!bufferUri.empty()) buffer += R"(,"uri":")" + bufferUri + "\"";
        else if (!packed) buffer += R"(,"uri":"data:application/octet-stream;base64,)" + Base64(Bin()) + "\"";
        buffer += "}";
        std::string json = R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],)"
                           R"("nodes":[{"name":")" + nodeName + R"(","mesh":0,"translation":[1,0,0]}],)"
                           R"("meshes":[{"name":"TriMesh","primitives":[{"attributes":{"POSITION":0},"indices":1,"material":0}]}],)"
                           R"("materials":[)" + material + "],"
                           R"("buffers":[)" + buffer + "],"
                           R"("bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":6},)"
                           R"({"buffer":0,"byteOffset":44,"byteLength":8},{"buffer":0,"byteOffset":52,"byteLength":24})" + extraViews + "],"
                           R"("accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[1,1,0]},)"
                           R"({"bufferView":1,"componentType":5123,"count":3,"type":"SCALAR"},)"
                           R"({"bufferView":2,"componentType":5126,"count":2,"type":"SCALAR","min":[0],"max":[1]},)"
                           R"({"bufferView":3,"componentType":5126,"count":2,"type":"VEC3"}])";
        if (animated)
            json += R"(,"animations":[{"name":"Slide","channels":[{"sampler":0,"target":{"node":0,"path":"translation"}}],)"
                    R"("samplers":[{"input":2,"output":3,"interpolation":"LINEAR"}]}])";
        if (!extra.empty()) json += "," + extra;
        return json + "}";
    }
    std::string Gltf() const { return Json(false); }
    std::string Glb() const {
        // Chunks of a packed file must have a length divisible by four. Spaces are harmless at the
        // end of JSON, and the 76 bytes of the buffer need no padding.
        std::string json = Json(true);
        while (json.size() % 4) json += ' ';
        const std::string bin = Bin();
        std::string out = "glTF";
        // Copies the number in the machine's own byte order, which is the order the format asks
        // for on a little-endian machine.
        auto put = [&out](std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
        put(2);
        // The total counts the 12-byte file header and an 8-byte header in front of each of the
        // two chunks.
        put(static_cast<std::uint32_t>(12 + 8 + json.size() + 8 + bin.size()));
        put(static_cast<std::uint32_t>(json.size()));
        out += "JSON";
        out += json;
        put(static_cast<std::uint32_t>(bin.size()));
        // The explicit length keeps the closing zero byte, which belongs to the chunk's type; a
        // plain C string would end before it.
        out += std::string("BIN\0", 4);
        out += bin;
        return out;
    }
    static std::string Base64(const std::string& bytes) {
        static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string out;
        // Three bytes become 24 bits and then four characters of six bits each; '=' stands in for
        // bytes missing at the end. The 76-byte buffer makes 25 full groups and one of a single
        // byte, so 104 characters ending in "==".
        for (std::size_t i = 0; i < bytes.size(); i += 3) {
            // The cast to an unsigned byte comes first because a negative char would be
            // sign-extended and flood the upper bits of the group.
            std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
            if (i + 1 < bytes.size()) group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
            if (i + 2 < bytes.size()) group |= static_cast<std::uint8_t>(bytes[i + 2]);
            out += kAlphabet[(group >> 18) & 63];
            out += kAlphabet[(group >> 12) & 63];
            out += i + 1 < bytes.size() ? kAlphabet[(group >> 6) & 63] : '=';
            out += i + 2 < bytes.size() ? kAlphabet[group & 63] : '=';
        }
        return out;
    }
};

class GLTFLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::HostOptions options;
        // The loader's cache lives below this folder, so each test begins with an empty cache of
        // its own.
        options.persistentFolder = m_Folder.path.string();
        m_Host = std::make_unique<engine::Host>(options);
        m_Log = std::make_unique<engine::testing::LogCapture>();
        // The counter is static and would carry over from earlier tests; from zero, the first
        // loader of a test gets id 1.
        GLTFLoader::s_Id = 0;
        m_Server.server().Get("/a/model.glb", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(TestModel{}.Glb(), "model/gltf-binary");
        });
        // Ends in the same file name as the first model but sends the text form, so neither the
        // name nor its extension tells the two apart.
        m_Server.server().Get("/b/model.glb", [](const httplib::Request&, httplib::Response& response) {
            TestModel still;
            still.animated = false;
            still.nodeName = "Still";
            response.set_content(still.Gltf(), "model/gltf+json");
        });
        m_Server.server().Get("/missing.glb", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("no such model", "text/plain");
        });
        // Promises more than it sends, then drops the connection.
        m_Server.server().Get("/cut.glb", [](const httplib::Request&, httplib::Response& response) {
            // The first call sends 40 of the 1000 announced bytes. The next one comes with offset
            // 40 and returns false, which makes the server abandon the response.
            response.set_content_provider(1000, "model/gltf-binary", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset > 0) return false;
                const std::string part = TestModel{}.Glb().substr(0, 40);
                sink.write(part.data(), part.size());
                return true;
            });
        });
        m_Server.Start();
    }
    // Stops the server first so that no request is still being served, then releases the log
    // capture and the host in the reverse order of their creation.
    void TearDown() override {
        m_Server.Stop();
        m_Log.reset();
        m_Host.reset();
    }

    std::unique_ptr<GLTFLoader> Loader(const std::string& path) {
        auto loader = std::make_unique<GLTFLoader>();
        loader->Init(m_Server.Url(path), nullptr, {0, 1, 2}, engine::Quaternion::identity, {2, 2, 2});
        return loader;
    }
    // Returns true for a failure as well, so callers must check model() afterwards. Errors are
    // counted over the whole capture: one left from an earlier load would end the wait at once,
    // hence the need to clear the log between loads.
    bool LoadedOrFailed(GLTFLoader& loader) {
        return engine::testing::RunFramesUntil(*m_Host, [&] {
            return loader.model() || m_Log->Count(engine::LogType::Error) > 0;
        });
    }
    std::size_t CachedFiles() const {
        std::size_t n = 0;
        std::error_code ec;
        // The error code overload turns a folder that does not exist yet into an empty range
        // instead of an exception, so the count is 0 before anything is cached.
        for (const auto& entry : std::filesystem::directory_iterator(m_Folder.path / "Files", ec)) {
            (void)entry;
            ++n;
        }
        return n;
    }

    // Declared before the host and so destroyed after it, which keeps the folder in place while
    // the engine may still use it.
    engine::testing::TempFolder m_Folder;
    std::unique_ptr<engine::Host> m_Host;
    std::unique_ptr<engine::testing::LogCapture> m_Log;
    engine::nettest::TestServer m_Server;
};

TEST_F(GLTFLoaderTest, AModelIsDownloadedPlacedUnderAMovableRootAndPlaysItsFirstClip) {
    auto loader = Loader("/a/model.glb");
    EXPECT_EQ(loader->Id(), 1);
    // The root and its components exist before Load is called, so a page can place and move it
    // while the model is still on its way.
    const Ref<engine::SceneObject> root = loader->root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "GLTFRoot");
    EXPECT_EQ(root->transform()->localPosition(), engine::Vector3(0, 1, 2));
    const Ref<engine::BoxCollider> box = root->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->size(), engine::Vector3::one);
    const Ref<MoveablePhysicsObject> movable = root->GetComponent<MoveablePhysicsObject>();
    ASSERT_TRUE(movable);
    EXPECT_FALSE(movable->faceCameraOnDrag);
    EXPECT_TRUE(movable->enableScale);

    loader->Load();
    ASSERT_TRUE(LoadedOrFailed(*loader));
    ASSERT_TRUE(loader->model()) << "no error expected";
    EXPECT_EQ(loader->model()->transform()->parent(), root->transform());
    // The scale of 2 passed to Init is not put on the model, whose own scale stays at one.
    EXPECT_EQ(loader->model()->transform()->localScale(), engine::Vector3::one);
    const Ref<engine::Transform> node = loader->model()->transform()->Find("Tri");
    ASSERT_TRUE(node);
    const Ref<engine::MeshFilter> filter = node->sceneObject()->GetComponent<engine::MeshFilter>();
    ASSERT_TRUE(filter && filter->mesh());
    EXPECT_EQ(filter->mesh()->vertices().size(), 3u);
    EXPECT_EQ(filter->mesh()->vertices()[1], engine::Vector3(-1, 0, 0)) << "x mirrored into the left-handed space";
    EXPECT_EQ(node->sceneObject()->GetComponent<engine::MeshRenderer>()->sharedMaterial()->color(), engine::Color::red);

    const Ref<engine::Animation> player = loader->model()->GetComponent<engine::Animation>();
    ASSERT_TRUE(player);
    ASSERT_TRUE(player->clip());
    EXPECT_EQ(player->clip()->name(), "Slide");
    EXPECT_TRUE(player->IsPlaying("Slide"));
    EXPECT_TRUE(player->clip()->legacy());
    EXPECT_TRUE(player->clip()->isLooping());
    EXPECT_TRUE(m_Log->Contains(engine::LogType::Log, "[GLTFAnimProcessor] ProcessExtras: animations=1"));
    EXPECT_TRUE(m_Log->Contains(engine::LogType::Log,
                                "[GLTFAnimProcessor] ProcessExtras: idx=0, clip=Slide, legacy=True, wrapMode=Loop"));
    // Mirroring turns the slide from 1 to 3 into one from -1 to -3, so -1.5 is passed a quarter of
    // the way through the clip. Waiting for the position avoids depending on an exact frame.
    engine::testing::RunFramesUntil(*m_Host, [&] { return node->localPosition().x < -1.5f; });
    EXPECT_LT(node->localPosition().x, -1.5f) << "the node slides";

    // Again: from the cache, replacing the model under the same root.
    const Ref<engine::SceneObject> first = loader->model();
    loader->Load();
    // Checked before any further frame, so the choice of the cached file is made inside Load
    // itself.
    EXPECT_TRUE(m_Log->Contains(engine::LogType::Log, "Found file locally, loading: "));
    m_Host->Step(0.02f);
    // The reference reads as false once its object is destroyed, even though the test still holds
    // it.
    EXPECT_FALSE(first) << "the previous model is destroyed";
    ASSERT_TRUE(loader->model());
    EXPECT_EQ(loader->model()->transform()->parent(), root->transform());
    // Still one request after two loads, so the second did not go back to the server.
    EXPECT_EQ(m_Server.Hits("/a/model.glb"), 1);

    auto second = Loader("/a/model.glb");
    EXPECT_EQ(second->Id(), 2);
    loader->Dispose();
    m_Host->Step(0.02f);
    EXPECT_FALSE(root) << "disposal destroys the root";
}

TEST_F(GLTFLoaderTest, TwoPagesModelsOfOneNameAreCachedApart) {
    auto a = Loader("/a/model.glb");
    auto b = Loader("/b/model.glb");
    // Both addresses end in model.glb, so the cache path has to depend on more than the last part,
    // or one model would overwrite the other.
    EXPECT_NE(GLTFLoader::CacheFilePath(m_Server.Url("/a/model.glb")), GLTFLoader::CacheFilePath(m_Server.Url("/b/model.glb")));
    a->Load();
    b->Load();
    ASSERT_TRUE(LoadedOrFailed(*a));
    ASSERT_TRUE(LoadedOrFailed(*b));
    ASSERT_TRUE(a->model() && b->model());
    EXPECT_TRUE(a->model()->transform()->Find("Tri"));
    EXPECT_TRUE(b->model()->transform()->Find("Still")) << "the text form, each page its own model";
    // The Animation component is there even for a model without clips, so callers can ask it
    // without checking for null first.
    EXPECT_FALSE(b->model()->GetComponent<engine::Animation>()->isPlaying()) << "no clips, nothing plays";
    EXPECT_EQ(CachedFiles(), 2u);

    // Addresses with parent steps, a query, a closing ".." or no extension must all give a file
    // directly in the cache folder. The stem has 32 characters whatever the address looks like, so
    // no part of the address ends up as a folder.
    for (const char* url : {"http://h/x/../../etc/model.glb?v=1", "http://h/p/a.b/..", "http://h/m"}) {
        const std::filesystem::path path = GLTFLoader::CacheFilePath(url);
        EXPECT_EQ(path.parent_path(), std::filesystem::path(GLTFLoader::s_FilePath()).parent_path()) << url;
        EXPECT_EQ(path.stem().string().size(), 32u) << url;
    }
    // The query is cut off before the extension is taken, and the extension is put in lower case.
    EXPECT_EQ(std::filesystem::path(GLTFLoader::CacheFilePath("http://h/x/model.GLB?v=2")).extension(), ".glb");
}

TEST_F(GLTFLoaderTest, AFailedOrCutDownloadLeavesNoFile) {
    for (const char* path : {"/missing.glb", "/cut.glb"}) {
        // Without this, the error of the first address would end the wait for the second before
        // its download had failed.
        m_Log->Clear();
        auto loader = Loader(path);
        loader->Load();
        ASSERT_TRUE(LoadedOrFailed(*loader)) << path;
        EXPECT_FALSE(loader->model()) << path;
        EXPECT_EQ(loader->root()->transform()->childCount(), 0) << path << ": the root stays empty";
        // For the cut download this matters most: a partial file left behind would be found as a
        // cached model by the next load.
        EXPECT_EQ(CachedFiles(), 0u) << path;
    }
    EXPECT_TRUE(m_Log->Contains(engine::LogType::Error, "")) << "logged";
}

TEST(GLTFImporterTest, AModelMayNotReadOtherFiles) {
    engine::Host host;
    engine::testing::TempFolder folder;
    TestModel model;
    // The neighbouring file holds exactly the bytes the model needs, so the refusal must come from
    // the reference to another file and not from bad data.
    folder.Write("secret.bin", TestModel{}.Bin());
    model.bufferUri = "secret.bin";
    const std::string path = folder.Write("model.gltf", model.Gltf()).string();
    std::string error;
    EXPECT_FALSE(GLTFImporter::LoadFromFile(path, {}, &error));
    EXPECT_FALSE(error.empty());
    folder.Write("broken.glb", "glTF but nothing more");
    EXPECT_FALSE(GLTFImporter::LoadFromFile((folder.path / "broken.glb").string(), {}, &error));

    // An accessor that claims more than its buffer holds leaves its mesh out.
    std::string oversized = TestModel{}.Gltf();
    // The trailing "min" makes the fragment match the position accessor alone. It must stay in
    // step with the text in Json: if it is not found, replace gets an invalid position and throws.
    const std::string count = R"("count":3,"type":"VEC3","min")";
    oversized.replace(oversized.find(count), count.size(), R"("count":4294967295,"type":"VEC3","min")");
    const Ref<engine::SceneObject> root =
        GLTFImporter::LoadFromFile(folder.Write("oversized.gltf", oversized).string(), {}, &error);
    // Here the import succeeds: the node remains and just its mesh is left out, so one bad
    // accessor does not cost the whole model.
    ASSERT_TRUE(root);
    const Ref<engine::Transform> node = root->transform()->Find("Tri");
    ASSERT_TRUE(node);
    EXPECT_FALSE(node->sceneObject()->GetComponent<engine::MeshFilter>());
}

// Images as data: addresses, for the "images" member of a model.
std::string ImagesOf(const std::vector<std::string>& files) {
    std::string list = R"("images":[)";
    for (std::size_t i = 0; i < files.size(); ++i)
        list += (i ? "," : "") + std::string(R"({"uri":"data:image/png;base64,)") + TestModel::Base64(files[i]) + "\"}";
    return list + "]";
}

std::string Png(int width, int height) {
    // One channel of even grey compresses well, so even the picture of 4097 x 4097 pixels makes a
    // small file.
    imaging::Image image{width, height, 1, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, 128)};
    const auto bytes = imaging::ImageCodec::EncodePng(image);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

TEST(GLTFImporterTest, AHostileModelIsRefusedWithOneLineAndUnusedImagesAreNeverDecoded) {
    engine::Host host;
    engine::testing::TempFolder folder;
    const std::string small = Png(1, 1);
    // Brackets alone, 20000 levels deep, far past the limit of 512; a parser that calls itself for
    // each level could exhaust the stack on it.
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    struct Case {
        std::string name;
        TestModel model;
        bool packed;
        std::string refusal;  // a fragment of the one error line; empty when the model loads
    };
    auto with = [](std::string extra, std::string views = {}) {
        TestModel model;
        model.extra = std::move(extra);
        model.extraViews = std::move(views);
        return model;
    };
    // 128 and 129 images stand on either side of the count limit. The wide image is refused
    // although it has just 8193 pixels, so its side length counts too. A PNG signature takes 8
    // bytes and its header chunk 25, so a cut at 33 leaves the size readable and no picture data.
    // The last case adds view 4, which would end at 70 + 4000 = 4070 in a buffer of 76 bytes.
    const std::vector<Case> cases = {
        {"one small image", with(ImagesOf({small})), false, ""},
        // Only its header reads: decoding it would fail, and no material needs it.
        {"an image cut after its header", with(ImagesOf({Png(16, 16).substr(0, 33)})), false, ""},
        {"128 images", with(ImagesOf(std::vector<std::string>(128, small))), false, ""},
        {"129 images", with(ImagesOf(std::vector<std::string>(129, small))), false, "more than 128 images"},
        {"a wide image", with(ImagesOf({Png(8193, 1)})), false, "image 0 is 8193 x 1 pixels"},
        {"a large image", with(ImagesOf({small, Png(4097, 4097)})), false, "image 1 is 4097 x 4097 pixels"},
        {"deep text", with(R"("extras":)" + deep), false, "nests deeper than 512"},
        {"deep packed", with(R"("extras":)" + deep), true, "nests deeper than 512"},
        {"an image past its buffer",
         with(R"("images":[{"bufferView":4,"mimeType":"image/png"}])", R"(,{"buffer":0,"byteOffset":70,"byteLength":4000})"),
         true, "image 0 reaches past its buffer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.Write(c.packed ? "model.glb" : "model.gltf", c.packed ? c.model.Glb() : c.model.Gltf()).string();
        // Fresh for each case, so a message from the case before cannot satisfy the check.
        std::string error;
        const Ref<engine::SceneObject> root = GLTFImporter::LoadFromFile(path, {}, &error);
        if (c.refusal.empty()) {
            EXPECT_TRUE(root && root->transform()->Find("Tri")) << error;
            // The image cut after its header passes here too: its size is checked, but its picture
            // is not needed.
            continue;
        }
        EXPECT_FALSE(root);
        EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

// A base colour texture (PNG or JPEG) is drawn times the base colour factor, with mip levels read
// trilinearly; a texture whose picture does not decode leaves the factor alone.
TEST(GLTFImporterTest, ABaseColourTextureIsDecodedIntoTheMaterial) {
    engine::Host host;
    engine::testing::TempFolder folder;
    imaging::Image picture{4, 4, 4, std::vector<std::uint8_t>(64, 0)};
    // Red rises by 16 from pixel to pixel, row by row from the top, which lets a later check tell
    // which pixel was read; green is the same everywhere.
    for (std::size_t i = 0; i < 16; ++i) {
        picture.pixels[i * 4] = static_cast<std::uint8_t>(i * 16);
        picture.pixels[i * 4 + 1] = 200;
        picture.pixels[i * 4 + 3] = 255;
    }
    const auto png = imaging::ImageCodec::EncodePng(picture);
    const auto jpeg = imaging::ImageCodec::EncodeJpeg(picture, 95);
    ASSERT_TRUE(png && jpeg);
    // Builds both members the material needs: texture 0 points to image 0, and the image carries
    // its bytes within the address.
    const auto images = [](const std::string& mime, const std::vector<std::uint8_t>& bytes) {
        return R"("textures":[{"source":0}],"images":[{"uri":"data:)" + mime + ";base64," +
               TestModel::Base64(std::string(bytes.begin(), bytes.end())) + "\"}]";
    };
    const struct {
        const char* name;
        std::string extra;
        bool textured;
    } cases[] = {
        {"png", images("image/png", *png), true},
        {"jpeg", images("image/jpeg", *jpeg), true},
        {"cut after its header", images("image/png", std::vector<std::uint8_t>(png->begin(), png->begin() + 33)), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestModel model;
        model.animated = false;
        model.material = R"({"pbrMetallicRoughness":{"baseColorFactor":[1,0.5,1,1],"baseColorTexture":{"index":0}}})";
        model.extra = c.extra;
        std::string error;
        const Ref<engine::SceneObject> root =
            GLTFImporter::LoadFromFile(folder.Write("model.gltf", model.Gltf()).string(), {}, &error);
        ASSERT_TRUE(root) << error;
        const Ref<engine::MeshRenderer> renderer = root->GetComponentInChildren<engine::MeshRenderer>();
        ASSERT_TRUE(renderer);
        const Ref<engine::Material> material = renderer->sharedMaterial();
        // Holds in all three cases, so the colour does not depend on whether the picture could be
        // decoded.
        EXPECT_EQ(material->color(), engine::Color(1, 0.5f, 1, 1)) << "the factor tints the texture";
        const Ref<engine::Texture2D> texture = material->mainTexture().As<engine::Texture2D>();
        if (!c.textured) {
            // The model still loads when its picture fails, and falls back to the shader that
            // draws the factor as a plain colour.
            EXPECT_EQ(material->shader()->name(), "Unlit/Color");
            EXPECT_FALSE(texture);
            continue;
        }
        EXPECT_EQ(material->shader()->name(), "Unlit/Texture");
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->width(), 4);
        // Sizes 4, 2 and 1 make the three levels.
        EXPECT_EQ(texture->mipmapCount(), 3);
        EXPECT_EQ(texture->filterMode(), engine::FilterMode::Trilinear);
        // The picture's top row is the texture's last (rows run bottom up).
        EXPECT_NEAR(texture->GetPixel(2, 3).r, 32 / 255.0f, 0.05f);
        // Column 2 of the top row is pixel 2, with red 2 * 16 = 32, while green is 200 in all
        // rows. The tolerance of 0.05, about 13 steps of 255, leaves room for the loss in the
        // JPEG.
        EXPECT_NEAR(texture->GetPixel(1, 0).g, 200 / 255.0f, 0.05f);
    }
}

}  // namespace
}  // namespace dirudu
