/*
 * Writes shader and image files into a temporary assets folder and loads them through Resources,
 * as a running application would. The fixture creates the folder before the host that reads it and
 * counts the error lines logged from then on. A test writes a file first, then loads it by its
 * path below that folder without the extension. Good files are checked value by value, and bad
 * ones must give a null Ref and an error.
 */
#include "engine/app/Application.h"
#include "engine/host/Host.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;

namespace {

// A host whose assets folder is a fresh temporary folder the test writes into.
class RenderAssetsTest : public ::testing::Test {
protected:
    // The test's name is part of the folder name, so tests in one run do not see each other's
    // files. The host gets the folder through its options, so the directories are made first.
    RenderAssetsTest()
        : m_Folder(std::filesystem::temp_directory_path() /
                   ("dirudu-render-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        std::filesystem::create_directories(m_Folder / "Shaders");
        HostOptions options;
        options.assetsFolder = m_Folder.string();
        m_Host = std::make_unique<Host>(options);
        m_Token = Application::logMessageReceived().Subscribe([this](const std::string&, const std::string&, LogType type) {
            if (type == LogType::Error) ++m_Errors;
        });
    }
    // The subscription captures this, so it is removed before the host shuts down. The host ends
    // before its folder is deleted, and the error_code overload keeps a failed delete from
    // throwing out of the destructor.
    ~RenderAssetsTest() override
    {
        Application::logMessageReceived().Unsubscribe(m_Token);
        m_Host.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_Folder, ec);
    }
    void Write(const std::string& relative, const std::string& content)
    {
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before a following load. Binary mode keeps line endings as given.
        std::ofstream(m_Folder / relative, std::ios::binary) << content;
    }

    std::filesystem::path m_Folder;
    std::unique_ptr<Host> m_Host;
    EventToken m_Token = 0;
    int m_Errors = 0;
};

} // namespace

TEST_F(RenderAssetsTest, ShaderAssetsLoadAndRegisterByName)
{
    // In the raw string each \n stays as two characters, which the JSON reader turns into a line
    // break. GLSL needs that break after the #version line.
    Write("Shaders/Tinted.shader", R"({
        "name": "Test/Tinted", "queue": 3100, "blend": "additive", "zWrite": false, "zTest": 8, "cull": 0,
        "stencilComp": 3, "stencilPass": 2,
        "vertex": "#version 300 es\nlayout(location = 0) in vec3 a_Position; uniform mat4 u_MVP;\nvoid main() { gl_Position = u_MVP * vec4(a_Position, 1.0); }",
        "fragment": "#version 300 es\nprecision mediump float; uniform vec4 _Tint; out vec4 o;\nvoid main() { o = _Tint; }",
        "properties": {"_Tint": [1, 0.5, 0, 1], "_Strength": 2},
        "textures": ["_MaskTex"]
    })");
    Ref<Shader> shader = Resources::Load<Shader>("Shaders/Tinted");
    ASSERT_TRUE(shader);
    EXPECT_EQ(shader->name(), "Test/Tinted");
    // The name inside the JSON is what Find uses, not the file's path.
    EXPECT_EQ(Shader::Find("Test/Tinted"), shader);
    EXPECT_EQ(shader->renderQueue(), 3100);
    EXPECT_EQ(shader->source().blend, ShaderBlend::Additive);
    EXPECT_FALSE(shader->source().zWrite);
    // Comparison and stencil settings are given as numbers in the asset: zTest 8 becomes Always,
    // stencilComp 3 Equal and stencilPass 2 Replace.
    EXPECT_EQ(shader->source().zTest, CompareFunction::Always);
    EXPECT_EQ(shader->source().stencilComp, CompareFunction::Equal);
    EXPECT_EQ(shader->source().stencilPass, StencilOp::Replace);
    EXPECT_EQ(shader->DefaultVector(Shader::PropertyToID("_Tint")), Vector4(1, 0.5f, 0, 1));
    // Names listed under "textures" count as properties too, although they carry no default value
    // in the file.
    EXPECT_TRUE(shader->HasProperty(Shader::PropertyToID("_MaskTex")));
    EXPECT_EQ(m_Errors, 0);

    struct Case {
        const char* file;
        const char* json;
    };
    // Each entry has one reason to be refused: unreadable JSON, no fragment source, a queue of
    // 9000, an unknown blend name, a stencil operation of 8, and a property that is text instead
    // of numbers.
    const Case bad[] = {
        {"Shaders/NotJson.shader", "{ nope"},
        {"Shaders/NoFragment.shader", R"({"name": "X", "vertex": "v"})"},
        {"Shaders/BadQueue.shader", R"({"name": "X", "vertex": "v", "fragment": "f", "queue": 9000})"},
        {"Shaders/BadBlend.shader", R"({"name": "X", "vertex": "v", "fragment": "f", "blend": "multiply"})"},
        {"Shaders/BadStencil.shader", R"({"name": "X", "vertex": "v", "fragment": "f", "stencilPass": 8})"},
        {"Shaders/BadProperty.shader", R"({"name": "X", "vertex": "v", "fragment": "f", "properties": {"_A": "red"}})"},
    };
    for (const Case& c : bad) {
        Write(c.file, c.json);
        std::string path(c.file);
        // Drops the seven characters of ".shader", as Load takes the path without it.
        path.resize(path.size() - 7);
        EXPECT_FALSE(Resources::Load<Shader>(path)) << c.file;
    }
    // No error had been logged before the loop, so six means one per bad file.
    EXPECT_EQ(m_Errors, 6);
    // Five of the bad files carry the name X, so this shows that a refused shader is not
    // registered either.
    EXPECT_FALSE(Shader::Find("X"));
}

TEST_F(RenderAssetsTest, TextureAssetsLoadFromPng)
{
    Ref<Texture2D> source = Object::New<Texture2D>(3, 2, TextureFormat::RGBA32, false);
    source->SetPixel(2, 1, Color32(9, 8, 7, 255));
    std::vector<uint8_t> png = source->EncodeToPNG();
    ASSERT_FALSE(png.empty());
    std::ofstream(m_Folder / "Shaders" / "pic.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    Ref<Texture2D> loaded = Resources::Load<Texture2D>("Shaders/pic");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 3);
    // Pixels are stored row by row, so (2, 1) in a texture three wide is at 1 * 3 + 2 = 5.
    EXPECT_EQ(loaded->GetPixels32()[5], Color32(9, 8, 7, 255));

    Write("Shaders/broken.png", "not an image");
    EXPECT_FALSE(Resources::Load<Texture2D>("Shaders/broken"));
    EXPECT_GE(m_Errors, 1);
}
