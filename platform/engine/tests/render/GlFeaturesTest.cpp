/*
 * Renders small scenes with the GL renderer and reads single pixels back to check shaders,
 * textures, blits, sprites, text, canvases, sorting, stencil masks and frame capture. A test
 * usually builds a camera with a tiny target, places objects, then runs frames on the fixture's
 * m_Host, or calls Render or Blit directly, before it compares pixels. Changes to a scene need
 * another frame or Render to show. Sorting layers are shared state, so the test that defines them
 * puts the default list back. One fixture runs on the null renderer and checks draw counts and CPU
 * copies instead of GL pixels.
 */
#include "engine/render/AsyncGPUReadback.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "imaging/ImageCodec.h"

#include "GlTestSupport.h"

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace engine;

namespace {

class GlFeaturesTest : public GlRenderTest {};

// Makes a new material on each call, so a test can change one object's colour or stencil settings
// without touching another object.
Ref<Material> Colored(const Color& color, const char* shader = "Unlit/Color")
{
    Ref<Material> material = Object::New<Material>(Shader::Find(shader));
    material->SetColor(color);
    return material;
}

} // namespace

TEST_F(GlFeaturesTest, EveryBuiltInShaderCompiles)
{
    Ref<Camera> camera = MakeCamera(4);
    // A disabled camera takes no part in normal frames; it draws here only through the explicit
    // Render calls.
    camera->SetEnabled(false);
    for (const char* name : {"Unlit/Color", "Unlit/Texture", "Unlit/Transparent", "Unlit/Transparent Colored",
                             "UI/Default", "GUI/Text Shader", "Sprites/Default", "Standard",
                             "Zelvo/Instanced-Colored", "Unlit/ExternalOES", "Hidden/BlitCopy", "Zelvo/FlexLaser",
                             "Zelvo/Stencil-Window", "Zelvo/Stencil-Masked"}) {
        Ref<Shader> shader = Shader::Find(name);
        // Stops the test at a missing shader, since the lines below would go on to use it.
        ASSERT_TRUE(shader) << name;
        Ref<SceneObject> quad = MakeQuad(Object::New<Material>(shader));
        // The quad is drawn before isSupported is asked, so the answer is about a shader that has
        // been put to use. The quad is destroyed afterwards so that the next shader is drawn
        // alone.
        camera->Render();
        EXPECT_TRUE(shader->isSupported()) << name;
        Object::DestroyImmediate(quad);
    }
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(GlFeaturesTest, DrawMeshUsesThePropertyBlockForOneFrame)
{
    Ref<Camera> camera = MakeCamera(8);
    Ref<Material> material = Colored(Color(1, 0, 0, 1), "Zelvo/Instanced-Colored");
    material->SetFloat("_ZWrite", 0);
    material->SetFloat("_ZTest", 0);
    MaterialPropertyBlock block;
    // The material is red and the block green, so a green pixel proves that the block's value wins
    // over the material's for this draw.
    block.SetColor("_Color", Color(0, 1, 0, 1));
    Graphics::DrawMesh(Primitives::GetMesh(PrimitiveType::Quad), Matrix4x4::Translate(Vector3(0, 0, 1)), material, 0,
                       nullptr, 0, &block);
    m_Host.RunFrames(1);
    ExpectNear(PixelOf(camera->targetTexture(), 4, 4), Color32(0, 255, 0, 255));
    // Not queued again: the next frame shows the background.
    m_Host.RunFrames(1);
    ExpectNear(PixelOf(camera->targetTexture(), 4, 4), Color32(0, 0, 0, 255));
    // Only the cameras seeing the layer draw it.
    camera->SetCullingMask(~(1 << 3));
    // The mask has every bit set but bit 3, and this mesh is queued on layer 3, so the same draw
    // that gave green above now leaves the background.
    Graphics::DrawMesh(Primitives::GetMesh(PrimitiveType::Quad), Matrix4x4::Translate(Vector3(0, 0, 1)), material, 3);
    m_Host.RunFrames(1);
    ExpectNear(PixelOf(camera->targetTexture(), 4, 4), Color32(0, 0, 0, 255));
}

// A point sub-mesh draws each vertex as a square of the shader's point size in its colour.
TEST_F(GlFeaturesTest, PointMeshesDrawSizedPointsInTheirVertexColours)
{
    ShaderSource points;
    points.name = "Test/Points";
    // The vertex shader has to write gl_PointSize, as GLES 3 has no other setting for the size of
    // a point. Position comes in at attribute location 0 and colour at location 3, which the
    // mesh's vertex and colour arrays feed.
    points.vertex = "#version 300 es\nlayout(location = 0) in vec3 a_Position;\nlayout(location = 3) in vec4 a_Color;\n"
                    "uniform mat4 u_MVP;\nuniform float _PointSize;\nout vec4 v_Color;\n"
                    "void main() { v_Color = a_Color; gl_PointSize = _PointSize; gl_Position = u_MVP * vec4(a_Position, 1.0); }\n";
    points.fragment = "#version 300 es\nprecision mediump float;\nin vec4 v_Color;\nout vec4 o_Color;\n"
                      "void main() { o_Color = v_Color; }\n";
    // Declares the property with a default of 1. The material sets 4 further down, so squares four
    // pixels wide show that the material's value reached the uniform.
    points.vectors.emplace_back("_PointSize", Vector4(1, 0, 0, 0));
    Shader::Register(points);
    Ref<Camera> camera = MakeCamera(16);
    Ref<Mesh> mesh = Object::New<Mesh>();
    // The view is one unit across 16 pixels, so -0.25 lands at (-0.25 + 0.5) * 16 = 4 and 0.25 at
    // 12.
    mesh->SetVertices({{-0.25f, -0.25f, 0}, {0.25f, 0.25f, 0}});
    mesh->SetColors({Color(1, 0, 0, 1), Color(0, 0, 1, 1)});
    mesh->SetIndices({0, 1}, MeshTopology::Points, 0);
    Ref<Material> material = Object::New<Material>(Shader::Find("Test/Points"));
    material->SetFloat("_PointSize", 4);
    Ref<SceneObject> cloud = SceneObject::Create("Cloud");
    cloud->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    cloud->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    cloud->transform()->SetPosition(Vector3(0, 0, 1));
    m_Host.RunFrames(1);
    const Ref<RenderTexture> target = camera->targetTexture();
    // The vertices land on pixel corners (4, 4) and (12, 12): 4 pixels wide, two each side.
    ExpectNear(PixelOf(target, 3, 3), Color32(255, 0, 0, 255));
    ExpectNear(PixelOf(target, 4, 4), Color32(255, 0, 0, 255));
    ExpectNear(PixelOf(target, 11, 11), Color32(0, 0, 255, 255));
    // The squares cover pixels 2 to 5 and 10 to 13 on both axes, so (8, 8) lies between them and
    // (1, 1) just outside the first.
    ExpectNear(PixelOf(target, 8, 8), Color32(0, 0, 0, 255));
    ExpectNear(PixelOf(target, 1, 1), Color32(0, 0, 0, 255));
}

TEST_F(GlFeaturesTest, MultisampledTargetsResolve)
{
    Ref<Camera> camera = MakeCamera(8, Color(0, 0, 1, 1));
    Ref<RenderTexture> target = Object::New<RenderTexture>(8, 8, 24);
    // With four samples per pixel the picture has to be resolved to single colours before it can
    // be read back.
    target->SetAntiAliasing(4);
    camera->SetTargetTexture(target);
    MakeQuad(Colored(Color(1, 1, 0, 1)));
    m_Host.RunFrames(1);
    // The quad fills the view, so yellow is expected at the centre and at the corner alike; blue
    // would mean that only the clear had reached the resolved picture.
    ExpectNear(PixelOf(target, 4, 4), Color32(255, 255, 0, 255));
    ExpectNear(PixelOf(camera->targetTexture(), 0, 0), Color32(255, 255, 0, 255));
}

TEST_F(GlFeaturesTest, MultisampledTargetsOfOneSizeKeepTheirOwnPictures)
{
    // Two cameras, one multisampled target each, of one size; the second clears to blue after
    // the first drew. A second pass into the first target that clears nothing still starts from
    // its red.
    Ref<Camera> first = MakeCamera(8, Color(1, 0, 0, 1));
    Ref<Camera> second = MakeCamera(8, Color(0, 0, 1, 1));
    // Cameras draw in order of rising depth, so the second one clears its target after the first
    // has drawn.
    second->SetDepth(1);
    for (const Ref<Camera>& camera : {first, second}) {
        Ref<RenderTexture> target = Object::New<RenderTexture>(8, 8, 24);
        target->SetAntiAliasing(4);
        camera->SetTargetTexture(target);
    }
    m_Host.RunFrames(1);
    ExpectNear(PixelOf(first->targetTexture(), 0, 0), Color32(255, 0, 0, 255));
    ExpectNear(PixelOf(second->targetTexture(), 0, 0), Color32(0, 0, 255, 255));

    // Without a clear, the corner of the first target can only show what was there before. Red
    // means its own earlier picture was kept; blue would mean that it had picked up the samples of
    // the second camera.
    first->SetClearFlags(CameraClearFlags::Nothing);
    // At half size the quad covers pixels 2 to 5 of 8, so the centre turns yellow while the
    // corners keep the older picture.
    MakeQuad(Colored(Color(1, 1, 0, 1)))->transform()->SetLocalScale(Vector3(0.5f, 0.5f, 1));
    m_Host.RunFrames(1);
    ExpectNear(PixelOf(first->targetTexture(), 4, 4), Color32(255, 255, 0, 255));
    ExpectNear(PixelOf(first->targetTexture(), 0, 0), Color32(255, 0, 0, 255));
    ExpectNear(PixelOf(second->targetTexture(), 0, 0), Color32(0, 0, 255, 255));
}

TEST_F(GlFeaturesTest, SpriteRendererDrawsTheSpriteRectangleAroundItsPivot)
{
    Ref<Camera> camera = MakeCamera(16);
    // A 4 x 2 texture: the sprite is its right half (green), 2 pixels per unit, pivot bottom left.
    Ref<Texture2D> texture = Object::New<Texture2D>(4, 2, TextureFormat::RGBA32, false);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, x < 2 ? Color(1, 0, 0, 1) : Color(0, 1, 0, 1));
    // Point sampling keeps the red half of the texture from blending into the sprite along their
    // shared edge.
    texture->SetFilterMode(FilterMode::Point);
    texture->Apply(false);
    // The rectangle is 2 x 2 pixels and the last argument is 4 pixels per unit, so the sprite is
    // 0.5 x 0.5 units. With the pivot at (0, 0) it grows up and to the right from the object's
    // position.
    Ref<Sprite> sprite = Sprite::Create(texture, Rect(2, 0, 2, 2), Vector2(0, 0), 4.0f);
    ASSERT_TRUE(sprite);
    Ref<SceneObject> object = SceneObject::Create("Sprite");
    object->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    object->transform()->SetPosition(Vector3(0, 0, 1));
    m_Host.RunFrames(1);
    // The sprite covers (0, 0)..(0.5, 0.5): the top right quarter of the view.
    Ref<RenderTexture> target = camera->targetTexture();
    ExpectNear(PixelOf(target, 12, 12), Color32(0, 255, 0, 255));
    ExpectNear(PixelOf(target, 4, 12), Color32(0, 0, 0, 255));
    ExpectNear(PixelOf(target, 12, 4), Color32(0, 0, 0, 255));

    // Half opaque green over the black background gives 255 * 0.5, about 128.
    object->GetComponent<SpriteRenderer>()->SetColor(Color(1, 1, 1, 0.5f));
    m_Host.RunFrames(1);
    ExpectNear(PixelOf(target, 12, 12), Color32(0, 128, 0, 255));
}

TEST_F(GlFeaturesTest, TextMeshInkSpansItsPreferredWidth)
{
    Ref<Camera> camera = MakeCamera(64);
    camera->SetOrthographicSize(1.0f); // the view is 2 x 2 units: 32 pixels per unit
    Ref<SceneObject> object = SceneObject::Create("Label");
    Ref<TextMesh> text = object->AddComponent<TextMesh>();
    text->SetText("Ab 世");
    text->SetFontSize(20);
    text->SetCharacterSize(0.25f);
    text->SetAnchor(TextAnchor::MiddleLeft);
    object->transform()->SetPosition(Vector3(-0.9f, 0, 1));
    const float width = text->PreferredWidth();
    ASSERT_GT(width, 0.5f);
    // The text starts at -0.9, so a width below 1.6 ends it before 0.7, inside the view's right
    // edge at 1. Ink cut off at the edge would make the measurement below meaningless.
    ASSERT_LT(width, 1.6f);
    m_Host.RunFrames(1);

    Ref<RenderTexture> target = camera->targetTexture();
    // The bounds start inverted, so the first lit pixel sets both. If none is lit, maxX stays at
    // -1 and the assertion below reports it.
    int minX = 64, maxX = -1;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (PixelOf(target, x, y).r > 60) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
    ASSERT_GE(maxX, 0) << "no glyph pixels";
    // The view starts at -1, so the text's left edge lies 0.1 units in: 0.1 * 32 = 3.2 pixels. The
    // ink is compared from the left side of its first column to the right side of its last, hence
    // maxX + 1, and three pixels are allowed for the blank margins of glyphs and faint edges.
    const float left = (-0.9f + 1.0f) * 32.0f;
    EXPECT_NEAR(static_cast<float>(minX), left, 3.0f);
    EXPECT_NEAR(static_cast<float>(maxX + 1), left + width * 32.0f, 3.0f);
}

TEST_F(GlFeaturesTest, AnEllipsisTextIsCutToItsBoxWithWholeCharacters)
{
    MakeCamera(16);
    Ref<TextMesh> text = SceneObject::Create("Title")->AddComponent<TextMesh>();
    text->SetText("Weather in Zürich");
    text->SetFontSize(20);
    text->SetCharacterSize(0.25f);
    const float whole = text->PreferredWidth();
    ASSERT_GT(whole, 0.0f);
    // Half the full width is too narrow for the whole text, so whether it is cut now depends on
    // the overflow mode alone.
    text->SetBoxWidth(whole * 0.5f);
    EXPECT_EQ(text->DisplayedText(), "Weather in Zürich") << "overflow shows it all";

    text->SetOverflowMode(TextOverflowMode::Ellipsis);
    const std::string cut = text->DisplayedText();
    // The ellipsis takes three bytes in UTF-8, so four is the least size that still holds some
    // text. The assertion also keeps the subtractions below from running under zero.
    ASSERT_GE(cut.size(), 4u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "\u2026");
    // rfind with position 0 can match only at the start, so a result of 0 means that the text
    // begins with the kept part.
    EXPECT_EQ(std::string("Weather in Zürich").rfind(cut.substr(0, cut.size() - 3), 0), 0u) << "a prefix";
    // A second mesh with the same font size and character size measures the cut text, so the box
    // and overflow settings of the first stay out of the measurement.
    Ref<TextMesh> probe = SceneObject::Create("Probe")->AddComponent<TextMesh>();
    probe->SetFontSize(20);
    probe->SetCharacterSize(0.25f);
    probe->SetText(cut);
    EXPECT_LE(probe->PreferredWidth(), whole * 0.5f + 1e-4f) << "it fits";

    text->SetBoxWidth(whole * 2.0f);
    EXPECT_EQ(text->DisplayedText(), "Weather in Zürich") << "a text that fits is left whole";
    text->SetBoxWidth(whole * 0.5f);
    // The box is narrow again and the mode is still Ellipsis, so word wrapping alone is what keeps
    // the text whole here.
    text->SetEnableWordWrapping(true);
    EXPECT_EQ(text->DisplayedText(), "Weather in Zürich") << "wrapped lines are not cut";
}

TEST_F(GlFeaturesTest, ALongTextIsCutToTheLongestPrefixThatFitsWithoutMeasuringEveryCut)
{
    // 100,000 characters, some of two bytes: cutting one character at a time would measure the rest
    // 100,000 times and never finish the frame.
    std::string label;
    while (label.size() < 100000) label += "Zürich ";
    // The probe and the label must share font size and character size, or the widths compared
    // below would be in different scales.
    const auto textMesh = [](const std::string& name) {
        Ref<TextMesh> mesh = SceneObject::Create(name)->AddComponent<TextMesh>();
        mesh->SetFontSize(20);
        mesh->SetCharacterSize(0.25f);
        return mesh;
    };
    Ref<TextMesh> probe = textMesh("Probe");
    // Reuses one probe and replaces its text on each call, so a width holds for the string passed
    // in and for nothing measured earlier.
    const auto width = [&](const std::string& text) {
        probe->SetText(text);
        return probe->PreferredWidth();
    };
    Ref<TextMesh> text = textMesh("Label");
    text->SetText(label);
    text->SetOverflowMode(TextOverflowMode::Ellipsis);
    // The box is exactly as wide as a real beginning of the label. The ellipsis needs room as
    // well, so the kept part has to be shorter than this string.
    const float box = width("Zürich Zürich Zü");
    text->SetBoxWidth(box);
    const std::string cut = text->DisplayedText();
    ASSERT_GE(cut.size(), 4u);
    const std::string prefix = cut.substr(0, cut.size() - 3);
    EXPECT_EQ(cut.substr(prefix.size()), "\u2026");
    EXPECT_EQ(label.rfind(prefix, 0), 0u) << "a prefix";
    EXPECT_LE(width(cut), box + 1e-4f) << "it fits";
    // One more whole character would not.
    std::size_t next = prefix.size() + 1;
    while (next < label.size() && (static_cast<unsigned char>(label[next]) & 0xC0) == 0x80) ++next;
    // The loop above moves next past UTF-8 continuation bytes, which have the form 10xxxxxx, so
    // the longer candidate ends on a whole character. If the next one is ü, for example, both of
    // its bytes are added.
    EXPECT_GT(width(label.substr(0, next) + "\u2026"), box) << "the longest that fits";
}

TEST_F(GlFeaturesTest, FrameCaptureWritesEveryNthFrameAsPng)
{
    MakeCamera(4);
    // This camera has no target texture, so it draws to the screen. The capture is expected to
    // hold its red at 64 x 64, not the 4 x 4 picture of the camera made above.
    Ref<Camera> screen = SceneObject::Create("Screen Camera")->AddComponent<Camera>();
    screen->SetClearFlags(CameraClearFlags::SolidColor);
    screen->SetBackgroundColor(Color(1, 0, 0, 1));
    const std::filesystem::path folder = std::filesystem::path(Application::persistentDataPath()) / "frames";
    ASSERT_TRUE(RenderSystem::Current()->StartCapture(folder.string(), 2));
    m_Host.RunFrames(5);
    // An interval of 2 over five frames starts with the first: frames 1, 3 and 5 are kept, which
    // makes three files.
    EXPECT_EQ(RenderSystem::Current()->capturedFrames(), 3);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // A directory iterator gives no particular order, so the names are sorted before the
    // comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"frame_000001.png", "frame_000003.png", "frame_000005.png"}));

    std::ifstream in(folder / "frame_000003.png", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as the
    // declaration of a function.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto image = imaging::ImageCodec::Decode(bytes, 4);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 64);
    EXPECT_EQ(image->height, 64);
    EXPECT_EQ(image->pixels[0], 255);
    EXPECT_EQ(image->pixels[1], 0);

    // An interval of 0 is refused: the call returns false and logs exactly one error.
    EXPECT_FALSE(RenderSystem::Current()->StartCapture(folder.string(), 0));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(GlFeaturesTest, ExternalTexturesSampleAGlTextureMadeElsewhere)
{
    RenderBackend& backend = RenderSystem::Current()->backend();
    const uint32_t native = backend.CreateNativeTexture(2, 2);
    ASSERT_NE(native, 0u);
    // Texels run along the bottom row first: red, green, then blue and white above. Pixel (0, 0)
    // of the target therefore shows red and (7, 7) white.
    const uint8_t rgba[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    ASSERT_TRUE(backend.UpdateNativeTexture(native, 2, 2, rgba));
    Ref<Texture2D> external = Texture2D::CreateExternalTexture(2, 2, TextureFormat::RGBA32, false, true, native);
    ASSERT_TRUE(external);
    external->SetFilterMode(FilterMode::Point);
    Ref<Camera> camera = MakeCamera(8);
    Ref<Material> material = Object::New<Material>(Shader::Find("Unlit/Texture"));
    material->SetMainTexture(external);
    MakeQuad(material);
    m_Host.RunFrames(1);
    ExpectNear(PixelOf(camera->targetTexture(), 0, 0), Color32(255, 0, 0, 255));
    ExpectNear(PixelOf(camera->targetTexture(), 7, 7), Color32(255, 255, 255, 255));

    // The picture changes where it is made; the engine texture shows the change.
    const uint8_t green[16] = {0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
    // Only the native texture is written. The engine texture is neither applied nor assigned
    // again, so green in the next frame shows that it samples the native one directly.
    ASSERT_TRUE(backend.UpdateNativeTexture(native, 2, 2, green));
    m_Host.RunFrames(1);
    ExpectNear(PixelOf(camera->targetTexture(), 7, 7), Color32(0, 255, 0, 255));

    // A native name of 0 is refused with a null reference and one logged error.
    EXPECT_FALSE(Texture2D::CreateExternalTexture(2, 2, TextureFormat::RGBA32, false, true, 0));
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The native texture was made by this test, so it is released here, after the last frame that
    // samples it.
    backend.DestroyNativeTexture(native);
}

TEST_F(GlFeaturesTest, TextureFormatsUploadWithTheirChannels)
{
    struct Case {
        TextureFormat format;
        Color color;
        Color32 expected;
    };
    // The expected values show how each format is read: R8 spreads its one channel to grey, so 0.5
    // gives 128 three times, and Alpha8 reads as white. RGB565 has only 5 or 6 bits per channel,
    // so its row uses 0 and 1, which it holds exactly.
    const Case cases[] = {
        {TextureFormat::RGBA32, Color(1, 0.5f, 0.25f, 1), Color32(255, 128, 64, 255)},
        {TextureFormat::ARGB32, Color(1, 0.5f, 0.25f, 1), Color32(255, 128, 64, 255)},
        {TextureFormat::BGRA32, Color(1, 0.5f, 0.25f, 1), Color32(255, 128, 64, 255)},
        {TextureFormat::RGB24, Color(0.25f, 1, 0.5f, 1), Color32(64, 255, 128, 255)},
        {TextureFormat::R8, Color(0.5f, 0, 0, 1), Color32(128, 128, 128, 255)},
        {TextureFormat::Alpha8, Color(0, 0, 0, 1), Color32(255, 255, 255, 255)},
        {TextureFormat::RGBAHalf, Color(0.5f, 0.25f, 1, 1), Color32(128, 64, 255, 255)},
        {TextureFormat::RGBAFloat, Color(0.25f, 0.5f, 1, 1), Color32(64, 128, 255, 255)},
        {TextureFormat::RGB565, Color(1, 0, 1, 1), Color32(255, 0, 255, 255)},
    };
    Ref<Camera> camera = MakeCamera(4);
    camera->SetEnabled(false);
    Ref<Material> material = Object::New<Material>(Shader::Find("Unlit/Texture"));
    MakeQuad(material);
    for (const Case& c : cases) {
        // With a single texel the whole quad has one colour, so neither filtering nor the choice
        // of pixel affects the result.
        Ref<Texture2D> texture = Object::New<Texture2D>(1, 1, c.format, false);
        texture->SetPixel(0, 0, c.color);
        texture->Apply(false);
        material->SetMainTexture(texture);
        camera->Render();
        SCOPED_TRACE(TextureFormatInfo::Name(c.format));
        // A tolerance of 3 allows for rounding on the way from the float colour through the format
        // to the 8-bit target.
        ExpectNear(PixelOf(camera->targetTexture(), 2, 2), c.expected, 3);
    }
}

TEST_F(GlFeaturesTest, BlitThroughAMaterialTintsTheSource)
{
    Ref<Texture2D> white = Object::New<Texture2D>(2, 2, TextureFormat::RGBA32, false);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) white->SetPixel(x, y, Color(1, 1, 1, 1));
    white->Apply(false);
    Ref<Material> tint = Object::New<Material>(Shader::Find("Unlit/Texture"));
    tint->SetColor(Color(0, 1, 0, 1));
    Ref<RenderTexture> target = Object::New<RenderTexture>(4, 4, 0);
    // The white source is multiplied by the material's colour, so the target turns green. The
    // source is lent to the material's main texture for this draw only, as the last check
    // confirms.
    Graphics::Blit(white, target, tint);
    ExpectNear(PixelOf(target, 1, 3), Color32(0, 255, 0, 255));
    // The material keeps its own main texture.
    EXPECT_FALSE(tint->mainTexture());
}

TEST_F(GlFeaturesTest, TheBlurShadersPassesSpreadAlongTheirOwnAxis)
{
    // One lit texel in the middle of a dark 9 x 9 picture.
    Ref<Texture2D> dot = Object::New<Texture2D>(9, 9, TextureFormat::RGBA32, false);
    // With point sampling and a target of the same size, light in a neighbouring pixel comes from
    // the blur's own spread and not from texture filtering.
    dot->SetFilterMode(FilterMode::Point);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) dot->SetPixel(x, y, x == 4 && y == 4 ? Color(1, 1, 1, 1) : Color(0, 0, 0, 1));
    dot->Apply(false);
    Ref<Shader> shader = Shader::Find("Hidden/Blur");
    ASSERT_TRUE(shader);
    Ref<Material> blur = Object::New<Material>(shader);
    blur->SetFloat("_DownSampleValue", 1.0f);
    struct Case {
        int pass;
        int x, y;
        bool lit;
    };
    // Pass 1 has to light the pixel above the centre but not the one beside it, pass 2 the other
    // way round. Checking both the lit and the dark neighbour tells the two axes apart.
    for (const Case c : {Case{1, 4, 5, true}, Case{1, 5, 4, false}, Case{2, 5, 4, true}, Case{2, 4, 5, false}}) {
        Ref<RenderTexture> target = Object::New<RenderTexture>(9, 9, 0);
        Graphics::Blit(dot, target, blur, c.pass);
        // Blit leaves the number of the pass it drew in the material's _BlitPass property.
        EXPECT_FLOAT_EQ(blur->GetFloat("_BlitPass"), static_cast<float>(c.pass));
        const Color32 pixel = PixelOf(target, c.x, c.y);
        EXPECT_EQ(pixel.r > 20, c.lit) << "pass " << c.pass << " at " << c.x << "," << c.y << ": " << int(pixel.r);
        // The centre must lose some of its full 255. A pass that merely copied the picture would
        // leave it unchanged.
        EXPECT_LT(PixelOf(target, 4, 4).r, 250) << "the lit texel spreads, pass " << c.pass;
    }
    // Pass 0 averages four diagonal neighbours: a flat picture stays flat.
    Ref<Texture2D> grey = Object::New<Texture2D>(4, 4, TextureFormat::RGBA32, false);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) grey->SetPixel(x, y, Color(0.5f, 0.5f, 0.5f, 1));
    grey->Apply(false);
    Ref<RenderTexture> small = Object::New<RenderTexture>(2, 2, 0);
    Graphics::Blit(grey, small, blur, 0);
    // All source texels are equal, so whatever neighbours are averaged, 0.5 has to come out as
    // about 128.
    ExpectNear(PixelOf(small, 1, 1), Color32(128, 128, 128, 255), 3);
}

TEST_F(GlFeaturesTest, EveryTextureOfAMaterialIsSampledThoughOneIsUploadedWhileTheyAreBound)
{
    ShaderSource source;
    source.name = "Test/TwoTextures";
    source.vertex = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_UV;
uniform mat4 u_MVP;
out vec2 v_UV;
void main() { v_UV = a_UV; gl_Position = u_MVP * vec4(a_Position, 1.0); }
)";
    // Each texture feeds a channel of its own, red from _MainTex and green from _SecondTex, so a
    // texture that is missing or bound to the wrong sampler can be told from the colour.
    source.fragment = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform sampler2D _SecondTex;
in vec2 v_UV;
out vec4 o_Color;
void main() { o_Color = vec4(texture(_MainTex, v_UV).r, texture(_SecondTex, v_UV).g, 0.0, 1.0); }
)";
    source.textures = {"_MainTex", "_SecondTex"};
    Shader::Register(source);
    const auto filled = [](const Color& color) {
        Ref<Texture2D> texture = Object::New<Texture2D>(2, 2, TextureFormat::RGBA32, false);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, color);
        texture->Apply(false);
        return texture;
    };
    Ref<Texture2D> red = filled(Color(1, 0, 0, 1));
    Ref<Material> material = Object::New<Material>(Shader::Find("Test/TwoTextures"));
    Ref<RenderTexture> first = Object::New<RenderTexture>(4, 4, 0);
    material->SetTexture("_SecondTex", filled(Color(0, 0, 0, 1)));
    // Red with a black second texture gives plain red. This blit has also used the red texture
    // once, so in the next one only the replaced second texture is new.
    Graphics::Blit(red, first, material);
    ExpectNear(PixelOf(first, 1, 1), Color32(255, 0, 0, 255));
    // The second texture is new to the renderer: its upload happens while the samplers are bound.
    material->SetTexture("_SecondTex", filled(Color(0, 1, 0, 1)));
    Ref<RenderTexture> second = Object::New<RenderTexture>(4, 4, 0);
    Graphics::Blit(red, second, material);
    // Yellow needs both textures. In GL an upload binds the new texture to the active unit, which
    // can push out one bound there before; the red or green part would then be wrong.
    ExpectNear(PixelOf(second, 1, 1), Color32(255, 255, 0, 255));
}

namespace {
// Derives from RenderTest and not from GlRenderTest, and the first assertion in the test confirms
// that this gives the null renderer.
class NullRendererTest : public RenderTest {};
} // namespace

TEST_F(NullRendererTest, CountsDrawsWithoutPixelsAndCopiesOnTheCpu)
{
    ASSERT_TRUE(RenderSystem::Current()->isNull());
    Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetTargetTexture(Object::New<RenderTexture>(4, 4, 24));
    Ref<SceneObject> cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
    cube->transform()->SetPosition(Vector3(0, 0, 5));
    m_Host.RunFrames(1);
    EXPECT_EQ(RenderSystem::Current()->frameStats().cameras, 1);
    // One camera sees one cube, which makes one draw call, counted even though no pixels are
    // produced.
    EXPECT_EQ(RenderSystem::Current()->frameStats().drawCalls, 1);
    cube->SetLayer(7);
    // The cube has moved to layer 7 and the mask leaves out just that bit, so the count drops to
    // 0.
    camera->SetCullingMask(~(1 << 7));
    m_Host.RunFrames(1);
    EXPECT_EQ(RenderSystem::Current()->frameStats().drawCalls, 0);

    // A plain blit is a CPU copy; a read-back returns the CPU pixels.
    Ref<Texture2D> source = Object::New<Texture2D>(2, 2, TextureFormat::RGBA32, false);
    source->SetPixel(1, 1, Color32(10, 20, 30, 255));
    source->Apply(false);
    Ref<RenderTexture> target = Object::New<RenderTexture>(2, 2, 0);
    Graphics::Blit(source, target);
    EXPECT_EQ(Color32(target->cpuPixels()->GetPixel(1, 1, 0)), Color32(10, 20, 30, 255));
    std::vector<uint8_t> data;
    // The callback writes to data by reference and runs during a later frame, not inside Request,
    // so data has to live past the next RunFrames. The check that data is still empty holds this
    // order.
    AsyncGPUReadback::Request(target, 0, [&](AsyncGPUReadbackRequest& r) {
        data.assign(r.GetData().begin(), r.GetData().end());
    });
    EXPECT_TRUE(data.empty());
    m_Host.RunFrames(1);
    // 2 x 2 texels of 4 bytes are 16 bytes. Texel (1, 1) is number 3, so it starts at byte 12 with
    // red, and its blue is at byte 14.
    ASSERT_EQ(data.size(), 16u);
    EXPECT_EQ(data[12], 10);
    EXPECT_EQ(data[14], 30);
}

TEST_F(GlFeaturesTest, SortingLayersAndOrderDecideTransparentDraws)
{
    // The position in this list is the layer's rank, so draws on "Front" come after those on
    // "Default".
    SortingLayer::Define({"Default", "Front"});
    Ref<Camera> camera = MakeCamera(4);
    auto sprite = [&](const Color& color, float z, const char* layer, int order) {
        Ref<SceneObject> quad = MakeQuad(Object::New<Material>(Shader::Find("Unlit/Transparent Colored")), z);
        Ref<MeshRenderer> renderer = quad->GetComponent<MeshRenderer>();
        renderer->sharedMaterial()->SetColor(color);
        renderer->SetSortingLayerID(SortingLayer::NameToID(layer));
        renderer->SetSortingOrder(order);
    };
    // Nearest but on the lower layer: drawn first, so the far quad on "Front" covers it.
    sprite(Color(1, 0, 0, 1), 1.0f, "Default", 5);
    // The red quad is nearer and has the higher order, 5 against 0, yet blue must win: the layer
    // is compared before both the order within a layer and the distance.
    sprite(Color(0, 0, 1, 1), 3.0f, "Front", 0);
    m_Host.RunFrames(1);
    ExpectNear(PixelOf(camera->targetTexture(), 2, 2), Color32(0, 0, 255, 255));
    // The list of layers outlives this test, so it is set back for the tests that follow.
    SortingLayer::Define({"Default"});
}

TEST_F(GlFeaturesTest, WorldAndCameraCanvasesDrawForTheirCameras)
{
    Ref<Camera> camera = MakeCamera(8);
    Ref<Camera> other = MakeCamera(8);
    // Both cameras look at the same scene. This one leaves out layer 9, so the canvas should
    // appear in the first camera only.
    other->SetCullingMask(~(1 << 9));
    // A world canvas filling the view, on layer 9.
    Ref<SceneObject> canvasObject = SceneObject::Create("World");
    Ref<RectTransform> rect = canvasObject->AddComponent<RectTransform>();
    rect->SetSizeDelta(Vector2(100, 100));
    canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    canvasObject->transform()->SetPosition(Vector3(0, 0, 2));
    // 100 units scaled by 0.01 make the canvas one unit wide and high, which fills the view.
    canvasObject->transform()->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    canvasObject->SetLayer(9);
    Ref<SceneObject> panel = SceneObject::Create("Panel", canvasObject->transform());
    panel->AddComponent<RectTransform>()->SetSizeDelta(Vector2(100, 100));
    panel->AddComponent<Image>()->SetColor(Color(1, 0, 1, 1));
    panel->SetLayer(9);
    m_Host.RunFrames(1);
    ExpectNear(PixelOf(camera->targetTexture(), 4, 4), Color32(255, 0, 255, 255));
    ExpectNear(PixelOf(other->targetTexture(), 4, 4), Color32(0, 0, 0, 255));

    // A camera canvas shows in its camera only.
    canvasObject->GetComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvasObject->GetComponent<Canvas>()->SetWorldCamera(other);
    canvasObject->GetComponent<Canvas>()->SetPlaneDistance(2);
    // Only the canvas returns to layer 0. The panel stays on layer 9, which this camera's mask
    // leaves out, and must show all the same.
    canvasObject->SetLayer(0);
    m_Host.RunFrames(2);
    ExpectNear(PixelOf(other->targetTexture(), 4, 4), Color32(255, 0, 255, 255));
    ExpectNear(PixelOf(camera->targetTexture(), 4, 4), Color32(0, 0, 0, 255));
}

// A window marks its pixels with its reference without hiding what lies behind it; masked draws
// appear only there and only for the same reference, and the marks do not outlast the frame.
TEST_F(GlFeaturesTest, MaskedDrawsShowOnlyThroughAWindowOfTheirReference)
{
    Ref<Camera> camera = MakeCamera(8);
    Ref<Material> windowMaterial = Colored(Color(0, 0, 1, 1), "Zelvo/Stencil-Window");
    windowMaterial->SetInt("_StencilRef", 10);
    Ref<SceneObject> window = MakeQuad(windowMaterial, 1.0f);
    // The left half of the view.
    window->transform()->SetPosition(Vector3(-0.25f, 0, 1));
    // Half a unit wide around -0.25, the window spans -0.5 to 0, which is pixels 0 to 3 of 8. The
    // checks below read x = 2 inside it and x = 6 outside.
    window->transform()->SetLocalScale(Vector3(0.5f, 1, 1));
    Ref<Material> behind = Colored(Color(1, 0, 0, 1));
    behind->SetInt("_StencilComp", static_cast<int>(CompareFunction::Equal));
    MakeQuad(behind, 2.0f);

    const Color32 red(255, 0, 0, 255), blue(0, 0, 255, 255), black(0, 0, 0, 255);
    // Left and right are the colours expected inside and outside the window. With "not equal" and
    // reference 10, the window's pixels fail the test and stay blue, while the unmarked ones pass
    // and turn red. "window gone" runs last, so marks surviving from earlier frames would show up
    // as red on the left.
    const struct {
        const char* name;
        int comp;
        int ref;
        bool window;
        Color32 left, right;
    } cases[] = {
        {"same reference", 3, 10, true, red, black},
        {"another reference", 3, 11, true, blue, black},
        {"no stencil test", 0, 11, true, red, red},
        {"not equal", 6, 10, true, blue, red},
        {"window gone", 3, 10, false, black, black},
    };
    for (const auto& c : cases) {
        // All cases change the same material and window, so each one sets every value it depends
        // on instead of relying on the case before.
        behind->SetInt("_StencilComp", c.comp);
        behind->SetInt("_StencilRef", c.ref);
        window->SetActive(c.window);
        m_Host.RunFrames(1);
        SCOPED_TRACE(c.name);
        ExpectNear(PixelOf(camera->targetTexture(), 2, 4), c.left);
        ExpectNear(PixelOf(camera->targetTexture(), 6, 4), c.right);
    }

    // The built-in masked shader keeps to the same rule.
    Ref<Material> masked = Object::New<Material>(Shader::Find("Zelvo/Stencil-Masked"));
    masked->SetInt("_StencilRef", 10);
    behind->SetInt("_StencilComp", 0);
    // With its stencil test off and its colour black, the rear quad now serves as a plain backdrop
    // for the masked quad in front of it.
    behind->SetColor(Color(0, 0, 0, 1));
    MakeQuad(masked, 1.5f);
    // The last case above left the window inactive. Without it no pixel would carry the reference,
    // and the masked quad would show nowhere.
    window->SetActive(true);
    m_Host.RunFrames(1);
    // The masked quad keeps its default colour, so the check only asks that the pixel is neither
    // the window's blue nor the backdrop's black. Outside the window the backdrop has to stay
    // untouched.
    EXPECT_NE(PixelOf(camera->targetTexture(), 2, 4), blue);
    EXPECT_NE(PixelOf(camera->targetTexture(), 2, 4), black);
    ExpectNear(PixelOf(camera->targetTexture(), 6, 4), black);
    EXPECT_TRUE(TakeErrors().empty());
}
