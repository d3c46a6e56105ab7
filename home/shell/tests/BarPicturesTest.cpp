/*
 * Checks that the pictures of the status bar, window bar, move hints and dialog are really drawn,
 * by rendering them and reading pixels back. A test builds its objects, calls Frame to point a
 * camera at them and render, then inspects the capture through ColoursOf, CentreOf or the pixels
 * themselves. These helpers share m_Camera, so Frame has to come first. The first test needs no
 * capture: it compares picture names with PictureTable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelStorage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/dialogs/MessageDialogService.h"
#include "home/dialogs/ContainerMessageDialogs.h"
#include "home/shell/statusbar/StatusBarTemplates.h"
#include "home/shell/tests/window/WindowFixture.h"
#include "home/shell/window/MovableWidget.h"
#include "ui/pictures/Picture.h"
#include "ui/pictures/PictureTable.h"
#include "ui/themes/DiruduThemeData.h"
#include "ui/themes/ThemeManager.h"
#include "ui/tips/MoveGuideTip.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

constexpr int kPixelsPerMetre = 2000;

// Runs a routine on an object of the test's own host.
class RoutineHost : public engine::Behaviour {};

// The bars of the home drawn by the headless renderer: an orthographic camera frames one
// rectangle of a template and the test reads the pixels of each of its pictures.
class BarPicturesTest : public testing::WindowFixture {
protected:
    // The theme manager is shared by the whole process, so it is reset here and in TearDown to
    // keep one test's theme out of the next.
    void SetUp() override {
        WindowFixture::SetUp();
        ThemeManager::Instance().Reset();
        ASSERT_TRUE(engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64}));
        StatusBarTemplates::Register();
    }
    void TearDown() override {
        ThemeManager::Instance().Reset();
        WindowFixture::TearDown();
    }

    // A camera looking along +z at every image shown under the root, two pixels a millimetre, on
    // nothing but black.
    void Frame(const Ref<engine::Transform>& root) {
        // The bounds start inside out, so the first corner replaces both. At least one image must
        // be shown under the root, or they stay that way and give a negative size.
        Vector3 low(1e9f, 1e9f, 0), high(-1e9f, -1e9f, 0);
        float depth = 0;
        for (const Ref<engine::Image>& image : root->sceneObject()->GetComponentsInChildren<engine::Image>()) {
            Vector3 corners[4];
            image->rectTransform()->GetWorldCorners(corners);
            for (const Vector3& corner : corners) {
                low = Vector3(std::min(low.x, corner.x), std::min(low.y, corner.y), 0);
                high = Vector3(std::max(high.x, corner.x), std::max(high.y, corner.y), 0);
                // The last corner's z stands for all of them, so the pictures should lie at about
                // the same depth.
                depth = corner.z;
            }
        }
        const Vector3 centre((low.x + high.x) / 2, (low.y + high.y) / 2, depth);
        // The extra 5 percent leaves a strip of background around the pictures, so their outer
        // edges are on the capture too.
        const float width = (high.x - low.x) * 1.05f;
        const float height = (high.y - low.y) * 1.05f;
        Ref<engine::SceneObject> object = engine::SceneObject::Create("CaptureCamera");
        // The camera stands half a metre in front of the pictures; its clip planes then cover from
        // 0.45 m before them to 4.5 m behind.
        object->transform()->SetPosition(centre - Vector3(0, 0, 0.5f));
        m_Camera = object->AddComponent<engine::Camera>();
        m_Camera->SetOrthographic(true);
        // An orthographic size is half the height of the view.
        m_Camera->SetOrthographicSize(height / 2);
        m_Camera->SetNearClipPlane(0.05f);
        m_Camera->SetFarClipPlane(5.0f);
        m_Camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        m_Camera->SetBackgroundColor(engine::Color(0, 0, 0, 1));
        // The texture has the proportions of the framed rectangle, so pixels are square: a width
        // of 0.21 m gives about 420 pixels.
        m_Camera->SetTargetTexture(engine::Object::New<engine::RenderTexture>(
            static_cast<int>(width * kPixelsPerMetre), static_cast<int>(height * kPixelsPerMetre), 24));
        // The frames let the camera draw into its texture before a test reads it.
        Step(3);
    }

    // The distinct colours inside an image's rectangle on the capture (a pixel in from its edges).
    std::set<std::uint32_t> ColoursOf(const Ref<engine::Image>& image) const {
        Vector3 corners[4];
        image->rectTransform()->GetWorldCorners(corners);
        // Corners 0 and 2 are diagonal opposites, and the min and max below accept them in either
        // order.
        const Vector3 low = m_Camera->WorldToScreenPoint(corners[0]);
        const Vector3 high = m_Camera->WorldToScreenPoint(corners[2]);
        const engine::PixelStorage* pixels = m_Camera->targetTexture()->cpuPixels();
        std::set<std::uint32_t> colours;
        // Edge pixels may blend with what lies outside and would count as a second colour. A span
        // from 10.3 to 20.7 is read from 12 to 19.
        const int x0 = static_cast<int>(std::ceil(std::min(low.x, high.x))) + 1;
        const int x1 = static_cast<int>(std::floor(std::max(low.x, high.x))) - 1;
        const int y0 = static_cast<int>(std::ceil(std::min(low.y, high.y))) + 1;
        const int y1 = static_cast<int>(std::floor(std::max(low.y, high.y))) - 1;
        // Clamped to the capture. An image outside it, or too small to have an inner pixel, gives
        // an empty set, which fails the callers' check for more than one colour.
        for (int y = std::max(0, y0); y <= std::min(pixels->height() - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(pixels->width() - 1, x1); ++x) {
                const engine::Color32 c(pixels->GetPixel(x, y, 0));
                // Packed as 0xRRGGBB without alpha: (255, 128, 0) becomes 0xFF8000.
                colours.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b);
            }
        return colours;
    }
    engine::Color32 CentreOf(const Ref<engine::Image>& image) const {
        // Reads the pixel at the transform's position, which is the middle of the image when its
        // pivot is centred.
        const Vector3 at = m_Camera->WorldToScreenPoint(image->transform()->position());
        return engine::Color32(m_Camera->targetTexture()->cpuPixels()->GetPixel(static_cast<int>(at.x),
                                                                               static_cast<int>(at.y), 0));
    }

    // Every shown picture under a root holds its glyph (or panel edge) over what lies behind it;
    // answers the names checked.
    std::set<std::string> ExpectEveryPictureDrawn(const Ref<engine::Transform>& root) {
        std::set<std::string> checked;
        for (const Ref<Picture>& picture : root->sceneObject()->GetComponentsInChildren<Picture>()) {
            SCOPED_TRACE(picture->m_Name + " on " + picture->sceneObject()->name());
            // A single colour means that no shape stands out from its background. EXPECT lets the
            // loop go on, so one run reports every failing picture, named by the trace.
            EXPECT_GT(ColoursOf(picture->m_Image).size(), 1u) << "the picture is a plain rectangle";
            checked.insert(picture->m_Name);
        }
        return checked;
    }

    Ref<engine::SceneObject> StatusBar() {
        Ref<engine::SceneObject> bar = engine::Templates::Instantiate(StatusBarTemplates::COMMON);
        bar->transform()->SetPosition({0, -0.3f, 2.5f});
        return bar;
    }

    // The camera of the latest Frame call; its target texture is the capture.
    Ref<engine::Camera> m_Camera;
};

TEST_F(BarPicturesTest, EveryPictureTheBarsAndDialogsNameIsInTheTableWithItsGlyph) {
    // The templates build their pictures on instantiation, the dialog when it shows.
    std::vector<Ref<engine::SceneObject>> roots = {
        engine::Templates::Instantiate(StatusBarTemplates::COMMON),
        engine::Templates::Instantiate(StatusBarTemplates::V3),
        engine::Templates::Instantiate(MovableWidgetTemplates::COMMON),
        engine::Templates::Instantiate(MovableWidgetTemplates::CLASSIC)};
    std::set<std::string> names;
    // The argument true includes inactive objects, so pictures that a template keeps hidden are
    // checked as well.
    for (const Ref<engine::SceneObject>& root : roots)
        for (const Ref<Picture>& picture : root->GetComponentsInChildren<Picture>(true)) names.insert(picture->m_Name);
    MessageDialogService::Register(std::make_shared<ContainerMessageDialogs>());
    MessageDialogService::Show("kept", 0.0f);
    Step(3);
    for (const Ref<Picture>& picture : engine::Object::FindObjectsOfType<Picture>(true)) names.insert(picture->m_Name);
    // This list also guards the loop after it, which would pass without checking anything if no
    // names had been collected.
    for (const char* expected : {"shut_down", "help", "plus", "mirror", "capture", "recording", "stop_recording",
                                 "collect", "imu", "battery_3", "wifi_3", "cell_4", "data_arrow", "mode_6dof",
                                 "mode_3dof", "mode_0dof", "search", "volume", "brightness", "move", "maximise",
                                 "close", "back", "status_bar_panel", "window_bar_panel", "dialog_panel"})
        EXPECT_TRUE(names.count(expected)) << expected << " is not shown by any template";
    for (const std::string& name : names) EXPECT_NE(PictureTable::Find(name), nullptr) << name;
    // Covers what the lookup above cannot: a name that has an entry but still caused a warning.
    EXPECT_EQ(Logs->CountStartingWith(engine::LogType::Warning, "[PictureTable]"), 0) << "a glyph is missing";
    // The service outlives the test, so its dialogs are taken out again. The checks above are
    // EXPECTs, which do not leave the test early.
    MessageDialogService::Register(nullptr);
}

TEST_F(BarPicturesTest, TheStatusBarsPicturesHoldTheirGlyphsAndAnUnknownNameShowsTheCrossedBox) {
    Ref<engine::SceneObject> bar = StatusBar();
    const Ref<engine::Image> help = bar->transform()->Find("Help/Icon")->sceneObject()->GetComponent<engine::Image>();
    ASSERT_TRUE(help);
    // Set before Frame, so that the placeholder is on the capture.
    Picture::Show(help, "no_such_picture");
    Frame(bar->transform());
    const std::set<std::string> drawn = ExpectEveryPictureDrawn(bar->transform());
    for (const char* name : {"shut_down", "plus", "mirror", "capture", "recording", "wifi_3", "cell_4", "battery_3",
                             "volume", "brightness", "mode_3dof", "toggle_selected_panel", "status_bar_panel",
                             "no_such_picture"})
        EXPECT_TRUE(drawn.count(name)) << name << " was not on the capture";
    // One warning is expected, although the picture stays on show for several frames.
    EXPECT_EQ(Logs->CountContaining(engine::LogType::Warning, "no_such_picture"), 1);
    EXPECT_GT(ColoursOf(help).size(), 1u) << "the placeholder is drawn";
    // The camera's background is black, so a bright pixel here has to come from something drawn.
    EXPECT_GT(CentreOf(help).r, 128) << "the placeholder's cross meets in its centre";
}

TEST_F(BarPicturesTest, TheWindowBarsAndMoveHintsPicturesHoldTheirGlyphs) {
    Ref<MovableWidget> window = OpenWindow(true);
    ASSERT_TRUE(window->m_WidgetBarUI);
    window->m_MoveGuideTip->ignoreTipOnce = false;
    window->m_MoveGuideTip->ShowTip(true, true);
    const struct {
        Ref<engine::Transform> root;
        std::vector<const char*> names;
    } cases[] = {{window->m_WidgetBarUI, {"move", "maximise", "close", "window_bar_panel"}},
                 {window->m_MoveGuideTip->transform(), {"tip_move", "tip_scale", "tip_rotate", "tip_panel"}}};
    // Each root gets its own capture, framed to its own size.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root->sceneObject()->name());
        Frame(c.root);
        const std::set<std::string> drawn = ExpectEveryPictureDrawn(c.root);
        for (const char* name : c.names) EXPECT_TRUE(drawn.count(name)) << name << " was not on the capture";
        // Frame creates a new camera each time, so the old one is removed at once and does not go
        // on rendering during the next pass.
        engine::Object::DestroyImmediate(m_Camera->sceneObject());
    }
}

TEST_F(BarPicturesTest, ADialogsPanelIsTheRoundedPanel) {
    MessageDialogService::Register(std::make_shared<ContainerMessageDialogs>());
    MessageDialogService::Show("kept", 0.0f);
    Step(20);  // past its fade-in
    Ref<Picture> panel;
    // Without the argument true only active pictures are found, so the panel must be on show.
    for (const Ref<Picture>& picture : engine::Object::FindObjectsOfType<Picture>())
        if (picture->m_Name == "dialog_panel") panel = picture;
    ASSERT_TRUE(panel);
    const Ref<engine::Transform> dialog = panel->transform()->parent();
    // Placed upright and square to the camera, which looks along +z; a turned panel would not fill
    // the framed rectangle, and the corner test below relies on that.
    dialog->SetPosition({0, 0, 2});
    dialog->SetRotation(engine::Quaternion::identity);
    Frame(dialog);
    // Compares the whole set, so a further picture shown in the dialog fails the test as well.
    EXPECT_EQ(ExpectEveryPictureDrawn(dialog), std::set<std::string>{"dialog_panel"});
    // Its corners are round: the capture's corner is what lies behind the panel.
    Vector3 corners[4];
    panel->m_Image->rectTransform()->GetWorldCorners(corners);
    // One pixel in from the corner lies inside the panel's rectangle but outside its rounded
    // outline, so the black background shows there.
    const Vector3 corner = m_Camera->WorldToScreenPoint(corners[0]);
    // The mean of two opposite corners is the centre of the panel.
    const Vector3 inside = m_Camera->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    const engine::PixelStorage* pixels = m_Camera->targetTexture()->cpuPixels();
    EXPECT_EQ(engine::Color32(pixels->GetPixel(static_cast<int>(corner.x) + 1, static_cast<int>(corner.y) + 1, 0)),
              engine::Color32(0, 0, 0, 255));
    // At 2000 pixels a metre, 40 pixels are 2 cm off the centre, so the panel must be more than 4
    // cm high for this point to lie on it.
    EXPECT_NE(engine::Color32(pixels->GetPixel(static_cast<int>(inside.x), static_cast<int>(inside.y) - 40, 0)),
              engine::Color32(0, 0, 0, 255));
    MessageDialogService::Register(nullptr);
}

TEST_F(BarPicturesTest, TheThemeSwitchChangesTheIconsColourOnTheCapture) {
    std::vector<std::shared_ptr<ThemeData>> themes;
    for (const char* name : {"Dark", "Light"}) {
        auto theme = std::make_shared<DiruduThemeData>();
        theme->SetName(name);
        themes.push_back(theme);
    }
    // Loading is a routine and needs a behaviour to run on, which is all that RoutineHost is for.
    engine::SceneObject::Create("Themes")->AddComponent<RoutineHost>()->StartCoroutine(
        ThemeManager::Instance().LoadAsync(themes));
    // Waits at most 20 steps, so a load that never finishes fails the assertion below instead of
    // hanging.
    for (int i = 0; i < 20 && !ThemeManager::Instance().isInited(); ++i) Step(1);
    ASSERT_TRUE(ThemeManager::Instance().isInited());
    Ref<engine::SceneObject> bar = StatusBar();
    const Ref<engine::Image> plus = bar->transform()->Find("Plus/Icon")->sceneObject()->GetComponent<engine::Image>();
    // Framed once: both colours are read through the same camera at the same spot, so only the
    // theme differs between them.
    Frame(bar->transform());
    ASSERT_TRUE(ThemeManager::Instance().SetTheme("Dark"));
    // The capture has to be drawn again before the new colour can be read.
    Step(2);
    // A copy of the pixel, so the next theme's frames do not change it.
    const engine::Color32 dark = CentreOf(plus);
    ASSERT_TRUE(ThemeManager::Instance().SetTheme("Light"));
    Step(2);
    const engine::Color32 light = CentreOf(plus);
    // The limits of 200 and 60 are wide apart, so small changes to the theme colours pass while an
    // icon that ignores the switch fails one of the two.
    EXPECT_GT(dark.r, 200) << "a light icon on the dark theme";
    EXPECT_LT(light.r, 60) << "a dark icon on the light theme";
}

}  // namespace
}  // namespace dirudu
