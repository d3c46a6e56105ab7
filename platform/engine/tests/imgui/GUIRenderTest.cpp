#include "engine/core/Behaviour.h"
#include "engine/imgui/GUI.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "../render/GlTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace engine;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// A behaviour whose GUI pass runs the test's code.
class GUIPanel : public Behaviour {
public:
    std::function<void()> onGUI;

protected:
    void OnEnable() override
    {
        if (m_Registered) return;
        m_Registered = true;
        GUI::AddHandler(Ref<Behaviour>(this), [this] {
            if (onGUI) onGUI();
        });
    }

private:
    bool m_Registered = false;
};

// A blue scene on a 160 x 120 screen, a red overlay canvas image over its left half and a panel
// whose GUI the test writes; the screen is read back after each frame.
class GUIRenderTest : public GlRenderTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(RenderSystem::Configure({RendererType::Headless, kWidth, kHeight}));
        Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color(0, 0, 1, 1));

        Ref<SceneObject> canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
        Ref<SceneObject> image = SceneObject::Create("Red", canvas->transform());
        Ref<RectTransform> rt = image->AddComponent<RectTransform>();
        rt->SetSizeDelta(Vector2(kWidth / 2.0f, kHeight));
        rt->SetAnchoredPosition(Vector2(-kWidth / 4.0f, 0));
        image->AddComponent<Image>()->SetColor(Color(1, 0, 0, 1));

        m_Panel = SceneObject::Create("Panel")->AddComponent<GUIPanel>();
    }

    void Frame()
    {
        m_Host.RunFrames(1);
        ASSERT_TRUE(RenderSystem::Current()->ReadScreen(m_Pixels, m_Width, m_Height));
        ASSERT_EQ(m_Width, kWidth);
        ASSERT_EQ(m_Height, kHeight);
    }
    // The pixel at GUI coordinates (origin top left); the read-back's rows start at the bottom.
    Color32 At(int x, int y) const
    {
        const uint8_t* p = &m_Pixels[(static_cast<size_t>(m_Height - 1 - y) * m_Width + x) * 4];
        return Color32(p[0], p[1], p[2], p[3]);
    }
    static bool IsInk(const Color32& c) { return c.r > 200 && c.g > 200 && c.b > 200; }

    Ref<GUIPanel> m_Panel;
    std::vector<uint8_t> m_Pixels;
    int m_Width = 0;
    int m_Height = 0;
};

void ExpectRgb(const Color32& actual, int r, int g, int b)
{
    EXPECT_LE(std::abs(actual.r - r), 2) << "r " << int(actual.r) << " vs " << r;
    EXPECT_LE(std::abs(actual.g - g), 2) << "g " << int(actual.g) << " vs " << g;
    EXPECT_LE(std::abs(actual.b - b), 2) << "b " << int(actual.b) << " vs " << b;
}

} // namespace

TEST_F(GUIRenderTest, AreasAndButtonsDrawWhereLaidOutOverTheSceneAndTheCanvases)
{
    m_Panel->onGUI = [] {
        GUI::BeginArea(Rect(10, 10, 120, 80));
        GUI::Button("");
        GUI::Label("");
        GUI::EndArea();
    };
    Frame();
    // The button: the area's first line, opaque grey over both the canvas and the scene.
    ExpectRgb(At(20, 20), 102, 102, 102);
    ExpectRgb(At(120, 30), 102, 102, 102);
    // Below the two lines only the translucent area, over the red canvas and the blue scene.
    ExpectRgb(At(20, 80), 128, 0, 0);
    ExpectRgb(At(120, 80), 0, 0, 128);
    // Outside the area: the canvas and the scene as they are.
    ExpectRgb(At(5, 100), 255, 0, 0);
    ExpectRgb(At(150, 100), 0, 0, 255);
    ExpectRgb(At(135, 20), 0, 0, 255);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(GUIRenderTest, TextsAreDrawnInsideTheirElements)
{
    const Rect area(20, 10, 100, 100);
    m_Panel->onGUI = [&] {
        GUI::BeginArea(area);
        GUI::Button("OK");
        GUI::Label("a label far too long for its area");
        GUI::EndArea();
    };
    Frame();
    const std::vector<GUI::Element> drawn = GUI::drawList();
    ASSERT_EQ(drawn.size(), 3u);
    const Rect button = drawn[1].rect, label = drawn[2].rect;

    int buttonInk = 0, buttonMin = kWidth, buttonMax = -1, labelInk = 0, labelMin = kWidth, labelMax = -1, stray = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (!IsInk(At(x, y))) continue;
            const Vector2 p(x + 0.5f, y + 0.5f);
            if (button.Contains(p)) {
                ++buttonInk;
                buttonMin = std::min(buttonMin, x);
                buttonMax = std::max(buttonMax, x);
            } else if (label.Contains(p)) {
                ++labelInk;
                labelMin = std::min(labelMin, x);
                labelMax = std::max(labelMax, x);
            } else {
                ++stray;
            }
        }
    }
    EXPECT_GT(buttonInk, 10);
    // The button's text is centred on it.
    EXPECT_NEAR((buttonMin + buttonMax + 1) / 2.0f, button.Center().x, 3.0f);
    EXPECT_GT(buttonMax - buttonMin, 8);
    // The label's text starts at its padding and is cut at its right edge.
    EXPECT_GT(labelInk, 40);
    EXPECT_NEAR(labelMin, label.x + GUI::kTextPadding, 2.0f);
    EXPECT_GE(labelMax, static_cast<int>(label.XMax()) - 8);
    EXPECT_LT(labelMax, static_cast<int>(label.XMax()));
    EXPECT_EQ(stray, 0);
}

TEST_F(GUIRenderTest, EachFrameShowsItsOwnPass)
{
    bool show = false;
    m_Panel->onGUI = [&] {
        if (!show) return;
        GUI::BeginArea(Rect(100, 60, 50, 50));
        GUI::Button("");
        GUI::EndArea();
    };
    Frame();
    ExpectRgb(At(120, 70), 0, 0, 255);
    show = true;
    Frame();
    ExpectRgb(At(120, 70), 102, 102, 102);
    // A panel switched off draws nothing from that frame on.
    m_Panel->SetEnabled(false);
    Frame();
    ExpectRgb(At(120, 70), 0, 0, 255);
    EXPECT_TRUE(GUI::drawList().empty());
}
