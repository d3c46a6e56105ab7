#include "ui/layout/LookCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

// An eye at the origin looking along +z onto panels of world canvases (a millimetre a unit of the
// canvas) at 2 m.
class LookCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ref<engine::SceneObject> eye = engine::SceneObject::Create("Eye");
        m_Eye = eye->AddComponent<engine::Camera>();
        m_Eye->SetFieldOfView(60);
        m_Eye->SetTargetTexture(engine::Object::New<engine::RenderTexture>(960, 540, 0));
    }

    // A canvas of w x h millimetres centred at (x, y) metres, 2 m (or `depth`) away; a raycaster
    // when the laser reaches it, and one raycast-target image over it.
    Ref<engine::Canvas> Panel(const std::string& name, float x, float y, float w, float h, bool laser = true, float depth = 2.0f) {
        Ref<engine::SceneObject> root = engine::SceneObject::Create(name);
        root->AddComponent<engine::RectTransform>()->SetSizeDelta({w, h});
        Ref<engine::Canvas> canvas = root->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::WorldSpace);
        if (laser) root->AddComponent<engine::GraphicRaycaster>();
        root->transform()->SetPosition(Vector3(x, y, depth));
        root->transform()->SetLocalScale(Vector3::one * 0.001f);
        Ref<engine::SceneObject> back = engine::SceneObject::Create("Back", root->transform());
        back->AddComponent<engine::RectTransform>()->SetSizeDelta({w, h});
        back->AddComponent<engine::Image>();
        return canvas;
    }

    static Ref<engine::Texture2D> Texture(bool solid) {
        Ref<engine::Texture2D> texture = engine::Object::New<engine::Texture2D>(8, 8);
        texture->SetName(solid ? "block" : "picture");
        std::vector<engine::Color> pixels(64, engine::Color(0.2f, 0.4f, 1.0f, 1.0f));
        if (!solid) pixels[27] = engine::Color(1, 1, 1, 1);
        texture->SetPixels(pixels);
        texture->Apply();
        return texture;
    }

    // The findings without their rectangles: "A|B" (the pair in name order) or the picture's path.
    static std::vector<std::string> Names(const std::vector<std::string>& findings) {
        std::vector<std::string> names;
        const auto bare = [](const std::string& text) { return text.substr(0, text.find(" (")); };
        for (const std::string& finding : findings) {
            const std::size_t bar = finding.find(" | ");
            if (bar == std::string::npos) {
                names.push_back(bare(finding));
                continue;
            }
            std::string a = bare(finding.substr(0, bar)), b = bare(finding.substr(bar + 3));
            if (b < a) std::swap(a, b);
            names.push_back(a + "|" + b);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    engine::Host m_Host;
    Ref<engine::Camera> m_Eye;
};

TEST_F(LookCheckTest, PanelsThatShareTheirScreenOverlapUnlessADialogStandsNearerInFront) {
    Panel("Left", -0.3f, 0, 400, 300);
    Panel("Right", 0.3f, 0, 400, 300);          // touches nothing: 0.2 m apart
    Panel("Covering", -0.2f, 0.05f, 300, 200);  // over most of Left
    Panel("Glass", 0.3f, 0, 400, 300, false);   // the laser passes: no panel
    Panel("Behind", 0, 0, 400, 300, true, -1.0f);
    Ref<engine::Canvas> dialog = Panel("Dialog", 0.3f, 0, 200, 100, true, 1.5f);
    Ref<engine::Canvas> far = Panel("FarDialog", 0, -0.6f, 200, 100, true, 3.0f);  // seen over Under
    Panel("Under", 0, -0.4f, 200, 100);
    const auto inFront = [&](const Ref<engine::Canvas>& canvas) { return canvas == dialog || canvas == far; };

    const std::vector<LookCheck::Panel> panels = LookCheck::Panels(m_Eye, inFront);
    std::vector<std::string> seen;
    for (const LookCheck::Panel& panel : panels) seen.push_back(panel.path);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"Covering", "Dialog", "FarDialog", "Left", "Right", "Under"}));
    // The dialog nearer than Right stands in front; the one farther than Under does not.
    EXPECT_EQ(Names(LookCheck::Overlaps(panels)), (std::vector<std::string>{"Covering|Left", "FarDialog|Under"}));
}

TEST_F(LookCheckTest, AWindowNearerThanAHomePanelCoversItButNotANearerPanelADialogOrAnotherWindow) {
    Ref<engine::Canvas> window = Panel("Window", 0, 0, 600, 400, true, 2.0f);
    Panel("BarBehind", 0, -0.15f, 400, 100, true, 2.3f);      // under the window's lower edge, behind it
    Panel("BellBefore", 0.26f, -0.15f, 100, 100, true, 1.8f);  // nearer than the window
    Ref<engine::Canvas> other = Panel("OtherWindow", 0.2f, 0.1f, 400, 300, true, 2.4f);
    Ref<engine::Canvas> dialog = Panel("DialogBehind", -0.2f, 0.1f, 200, 100, true, 2.2f);
    const auto isWindow = [&](const Ref<engine::Canvas>& canvas) { return canvas == window || canvas == other; };
    const auto isDialog = [&](const Ref<engine::Canvas>& canvas) { return canvas == dialog; };

    const std::vector<LookCheck::Panel> panels = LookCheck::Panels(m_Eye, isDialog, isWindow);
    // The window covers the bar behind it; the nearer bell, the dialog it hides and the second
    // window stay findings.
    EXPECT_EQ(Names(LookCheck::Overlaps(panels)),
              (std::vector<std::string>{"BellBefore|Window", "DialogBehind|Window", "OtherWindow|Window"}));
    // Without windows told apart, the bar under the window is one too.
    EXPECT_EQ(Names(LookCheck::Overlaps(LookCheck::Panels(m_Eye, isDialog))),
              (std::vector<std::string>{"BarBehind|Window", "BellBefore|Window", "DialogBehind|Window", "OtherWindow|Window"}));
}

TEST_F(LookCheckTest, APanelOnlyTouchingAnotherOrInsideItsOwnCanvasIsNoOverlap) {
    Ref<engine::Canvas> outer = Panel("Outer", 0, 0, 400, 300);
    // A root canvas of its own under the outer one's object: part of the same panel.
    Ref<engine::Canvas> inner = Panel("Inner", 0, 0, 100, 100);
    inner->transform()->SetParent(outer->transform(), true);
    Panel("Beside", 0.39f, 0, 400, 300);  // overlaps by 1 cm of 40: under a twentieth
    // A panel faded out by its group shows nothing to overlap with.
    Ref<engine::Canvas> faded = Panel("Faded", 0, 0, 400, 300);
    faded->sceneObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    // So does one faded out by a group above its canvas.
    Ref<engine::SceneObject> fading = engine::SceneObject::Create("Fading");
    fading->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    Panel("UnderFading", 0, 0, 400, 300)->transform()->SetParent(fading->transform(), true);
    const std::vector<LookCheck::Panel> panels = LookCheck::Panels(m_Eye, {});
    EXPECT_EQ(LookCheck::Overlaps(panels), std::vector<std::string>{});
}

// A list's mask clips its pages as the renderer does: a page wholly outside the mask shows nothing,
// one partly outside shows what the mask leaves, and only that overlaps other panels.
TEST_F(LookCheckTest, AGraphicUnderARectMaskShowsOnlyWhatTheMaskLeavesOfIt) {
    // The catalogue's mask spans -100..300 mm of the canvas; its wide page -200..400 mm, its next
    // page 500..700 mm.
    Ref<engine::Canvas> catalogue = Panel("Catalogue", 0, 0, 200, 300);
    const auto child = [](const std::string& name, const Ref<engine::Transform>& parent, float x, float w, float y = 0) {
        Ref<engine::SceneObject> object = engine::SceneObject::Create(name, parent);
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({w, 300});
        object->transform()->SetLocalPosition(Vector3(x, y, 0));
        return object;
    };
    Ref<engine::SceneObject> mask = child("Mask", catalogue->transform(), 100, 400);
    mask->AddComponent<engine::RectMask2D>();
    child("Wide", mask->transform(), 0, 600)->AddComponent<engine::Image>();
    child("Next", mask->transform(), 500, 200)->AddComponent<engine::Image>();
    // A shelf above the catalogue whose only page lies beside its mask: culled, it adds nothing.
    Ref<engine::SceneObject> shelf = child("Shelf", catalogue->transform(), 0, 200, 300);
    shelf->AddComponent<engine::RectMask2D>();
    child("Beyond", shelf->transform(), 400, 200)->AddComponent<engine::Image>();
    Panel("Near", 0.25f, 0, 100, 300);  // over the part of the wide page the mask leaves
    Panel("Web", 0.35f, 0, 100, 300);   // over the part it hides
    Panel("Aside", 0.6f, 0, 200, 300);  // over the hidden next page only

    const auto screen = [&](const std::string& path) {
        for (const LookCheck::Panel& panel : LookCheck::Panels(m_Eye, {}))
            if (panel.path == path) return panel.screen;
        return engine::Rect();
    };
    EXPECT_EQ(Names(LookCheck::Overlaps(LookCheck::Panels(m_Eye, {}))), std::vector<std::string>{"Catalogue|Near"});
    // What the mask leaves is four times the near panel's width, and as high.
    EXPECT_NEAR(screen("Catalogue").width / screen("Near").width, 4.0f, 0.1f);
    EXPECT_NEAR(screen("Catalogue").height / screen("Near").height, 1.0f, 0.02f);

    // A graphic that is not maskable is drawn whole.
    child("Unmasked", mask->transform(), 500, 200)->AddComponent<engine::Image>()->SetMaskable(false);
    EXPECT_EQ(Names(LookCheck::Overlaps(LookCheck::Panels(m_Eye, {}))),
              (std::vector<std::string>{"Aside|Catalogue", "Catalogue|Near", "Catalogue|Web"}));
    // Without its mask the list shows its pages whole.
    mask->GetComponent<engine::RectMask2D>()->SetEnabled(false);
    mask->transform()->GetChild(2)->sceneObject()->SetActive(false);
    shelf->SetActive(false);
    EXPECT_EQ(Names(LookCheck::Overlaps(LookCheck::Panels(m_Eye, {}))),
              (std::vector<std::string>{"Aside|Catalogue", "Catalogue|Near", "Catalogue|Web"}));
}

// A box the laser reaches stands for a panel drawn without a canvas: it overlaps canvases and
// other boxes by its screen bounds, and is no panel while behind the eye, off the screen or not live.
TEST_F(LookCheckTest, ABoxIsAPanelByItsScreenBounds) {
    const auto box = [](const std::string& name, float x, float y, float side, float depth = 2.0f) {
        Ref<engine::SceneObject> object = engine::SceneObject::Create(name);
        object->transform()->SetPosition(Vector3(x, y, depth));
        Ref<engine::BoxCollider> collider = object->AddComponent<engine::BoxCollider>();
        collider->SetSize(Vector3(side, side, 0.02f));
        return collider;
    };
    Panel("Bar", 0, -0.3f, 600, 100);
    std::vector<Ref<engine::BoxCollider>> boxes = {
        box("Frame", 0, -0.42f, 0.172f, 3.0f),    // behind the bar, and mostly under it
        box("Above", 0, 0.1f, 0.172f, 3.0f),      // clear of the bar
        box("Beside", 0.18f, 0.1f, 0.172f, 3.0f),  // beside Above
        box("Behind", 0, -0.3f, 0.172f, -1.0f),
        box("Away", 5.0f, 0, 0.172f),
        box("Off", 0, -0.3f, 0.172f),
        box("Gone", 0, -0.3f, 0.172f),
    };
    boxes[5]->SetEnabled(false);
    boxes[6]->sceneObject()->SetActive(false);
    // A canvas under a box's object is part of the same panel.
    Ref<engine::Canvas> face = Panel("Face", 0, 0.1f, 100, 100, true, 2.99f);
    face->transform()->SetParent(boxes[1]->transform(), true);

    std::vector<LookCheck::Panel> panels = LookCheck::Boxes(m_Eye, boxes);
    std::vector<std::string> seen;
    for (const LookCheck::Panel& panel : panels) seen.push_back(panel.path);
    EXPECT_EQ(seen, (std::vector<std::string>{"Frame", "Above", "Beside"}));
    const std::vector<LookCheck::Panel> canvases = LookCheck::Panels(m_Eye, {});
    panels.insert(panels.end(), canvases.begin(), canvases.end());
    EXPECT_EQ(Names(LookCheck::Overlaps(panels)), (std::vector<std::string>{"Bar|Frame"}));
}

TEST_F(LookCheckTest, APictureOfOneColourIsASolidPictureAndADrawnOneIsNot) {
    Ref<engine::Canvas> canvas = Panel("Frame", 0, 0, 400, 300);
    const auto image = [&](const char* name, const Ref<engine::Texture2D>& texture, bool raw) {
        Ref<engine::SceneObject> object = engine::SceneObject::Create(name, canvas->transform());
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({50, 50});
        if (raw)
            object->AddComponent<engine::RawImage>()->SetTexture(texture);
        else
            object->AddComponent<engine::Image>()->SetSprite(engine::Sprite::Create(texture, engine::Rect(0, 0, 8, 8)));
        return object;
    };
    image("Block", Texture(true), false);
    image("Drawn", Texture(false), false);
    image("RawBlock", Texture(true), true);
    image("Hidden", Texture(true), false)->SetActive(false);
    // A sprite of a solid corner of a drawn texture is solid: the check reads the sprite's own rectangle.
    Ref<engine::SceneObject> corner = image("Corner", Texture(false), false);
    corner->GetComponent<engine::Image>()->SetSprite(engine::Sprite::Create(Texture(false), engine::Rect(0, 0, 2, 2)));
    EXPECT_EQ(LookCheck::SolidPictures(), (std::vector<std::string>{"Frame/Block (block)", "Frame/Corner (picture)",
                                                                    "Frame/RawBlock (block)"}));
}

}  // namespace
}  // namespace dirudu
