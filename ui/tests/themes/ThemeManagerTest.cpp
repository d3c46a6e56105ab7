/*
 * Tests the theme manager together with the elements that style UI components from it. Themes are
 * loaded once and become available after a frame. Elements register when their object is
 * activated, and a switch by name or position restyles the registered ones. An element finds its
 * entry through its id, so the tests set the id and any options before the styling they want to
 * observe. The manager is a single shared instance, which the fixture resets around each test.
 */
#include "ui/themes/ThemeManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "sdk/input/ZVButton.h"
#include "ui/themes/ARThemeActiveObject.h"
#include "ui/themes/ARThemeButton.h"
#include "ui/themes/ARThemeColor.h"
#include "ui/themes/ARThemeImage.h"
#include "ui/themes/ARThemeInputField.h"
#include "ui/themes/ARThemeMaterialPropertyColor.h"
#include "ui/themes/ARThemeSpriteRenderer.h"
#include "ui/themes/ARThemeText.h"
#include "ui/themes/ARThemeToggle.h"
#include "ui/themes/DiruduThemeData.h"
#include "ui/themes/ExampleThemeData.h"

namespace dirudu {
namespace {

using engine::Color;
using engine::LogType;
using engine::Ref;
using engine::SceneObject;

// Two themes made here differ in name and main colour and otherwise keep the default entries, so
// the main colour shows which theme styled an element.
std::shared_ptr<DiruduThemeData> Theme(const std::string& name, const Color& main) {
    auto theme = std::make_shared<DiruduThemeData>();
    theme->SetName(name);
    theme->Common_Main_Color.color = main;
    return theme;
}

class ThemeManagerTest : public ::testing::Test {
protected:
    // The constructor's body runs after the members are built, and the destructor's before they
    // are destroyed, so both resets happen while the host exists.
    ThemeManagerTest() { Manager().Reset(); }
    ~ThemeManagerTest() override { Manager().Reset(); }

    static ThemeManager& Manager() { return ThemeManager::Instance(); }

    // Loads A, B and C in that order. A failed assertion here leaves just this helper, and the
    // calling test goes on.
    void LoadThree() {
        Manager().Load({m_A, m_B, m_C});
        // Loading is not checked until a frame has run.
        m_Host.RunFrames(1);
        ASSERT_TRUE(Manager().isInited());
    }

    // An inactive object with the components, so the element's fields are set before it registers.
    template <class Element, class... Components>
    Ref<Element> Make(const std::string& id) {
        Ref<SceneObject> object = SceneObject::Create("Themed");
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        (object->AddComponent<Components>(), ...);
        // The element goes on after the components it styles, so they are present by the time it
        // is activated.
        Ref<Element> element = object->AddComponent<Element>();
        element->m_Id = id;
        // Activation registers the element. If a theme is loaded already, the element is styled
        // within this call.
        object->SetActive(true);
        return element;
    }

    Ref<engine::Sprite> MakeSprite() {
        // Every call makes a new sprite, so comparing references tells a theme's sprite from an
        // element's own.
        Ref<engine::Texture2D> texture = engine::Object::New<engine::Texture2D>(4, 2);
        return engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 2));
    }

    engine::Host m_Host;
    engine::testing::LogCapture m_Log;
    std::shared_ptr<DiruduThemeData> m_A = Theme("A", Color::red);
    std::shared_ptr<DiruduThemeData> m_B = Theme("B", Color::green);
    std::shared_ptr<DiruduThemeData> m_C = Theme("C", Color::blue);
};

TEST_F(ThemeManagerTest, ASwitchBeforeLoadingFailsSilentlyAndTheFirstSwitchStylesEveryElement) {
    Ref<ARThemeColor> early = Make<ARThemeColor, engine::Image>("Common_Main_Color");
    // Drops anything logged while setting up, so the check for silence covers just the refused
    // switch.
    m_Log.Clear();
    EXPECT_FALSE(Manager().SetTheme("A"));
    EXPECT_TRUE(m_Log.entries().empty());
    EXPECT_EQ(Manager().CurrentTheme(), nullptr);

    LoadThree();
    EXPECT_EQ(Manager().CurrentTheme(), m_A) << "the first theme until one is chosen";
    // An element registered before loading stays white until a switch, although A already counts
    // as the current theme.
    EXPECT_EQ(early->GetComponent<engine::Image>()->color(), Color::white) << "loading styles nothing";
    Ref<ARThemeColor> late = Make<ARThemeColor, engine::Image>("Common_Main_Color");
    EXPECT_EQ(late->GetComponent<engine::Image>()->color(), Color::red) << "registered after loading: styled at once";

    // Both elements must follow now, however they came to be registered.
    EXPECT_TRUE(Manager().SetTheme("B"));
    EXPECT_EQ(early->GetComponent<engine::Image>()->color(), Color::green);
    EXPECT_EQ(late->GetComponent<engine::Image>()->color(), Color::green);
    EXPECT_TRUE(m_Log.Contains(LogType::Log, "[ThemeManager] Switch to the theme:B"));
    EXPECT_EQ(Manager().Keys(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(ThemeManagerTest, AnUnknownNameWarnsAndChangesNothing) {
    LoadThree();
    int changes = 0;
    // Counts the announcements, which shows that a refused switch raises none.
    Manager().OnThemeChanged.Subscribe([&] { ++changes; });
    EXPECT_TRUE(Manager().SetTheme("C"));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(Manager().SetTheme("Nope"));
    EXPECT_FALSE(Manager().SetTheme(""));
    EXPECT_TRUE(m_Log.Contains(LogType::Warning, "[ThemeManager] There is no this theme:Nope"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Manager().CurrentTheme(), m_C);
    // Choosing the current theme is not skipped: it succeeds and is announced a second time.
    EXPECT_TRUE(Manager().SetTheme("C")) << "the current theme switches again";
    EXPECT_EQ(changes, 2);
}

// One thread keeps subscribing and unsubscribing while the test's thread raises the event 300
// times, so the event's listener list is changed while it is in use.
TEST_F(ThemeManagerTest, ListenersMaySubscribeFromAnotherThreadDuringSwitches) {
    LoadThree();
    // Atomic because the two threads share it. Its final count depends on timing, so it is not
    // checked.
    std::atomic<int> calls{0};
    std::atomic<bool> done{false};
    std::thread other([&] {
        while (!done) {
            const auto token = Manager().OnThemeChanged.Subscribe([&] { ++calls; });
            Manager().OnThemeChanged.Unsubscribe(token);
        }
    });
    int kept = 0;
    Manager().OnThemeChanged.Subscribe([&] { ++kept; });
    // The remainder steps through positions 0, 1 and 2, so no switch is refused and the steady
    // listener must hear all 300.
    for (int i = 0; i < 300; ++i) Manager().SetTheme(i % 3);
    // Has to come before the join, because the other thread loops until it sees the flag.
    done = true;
    other.join();
    EXPECT_EQ(kept, 300);
}

TEST_F(ThemeManagerTest, ThemesByPositionInLoadOrder) {
    LoadThree();
    struct Case {
        int index;
        bool switched;
        std::shared_ptr<DiruduThemeData> current;
    };
    // The cases build on one another: after position 2 selects C, the out of range positions 3 and
    // -1 must leave C in place.
    const Case cases[] = {{2, true, m_C}, {3, false, m_C}, {-1, false, m_C}, {0, true, m_A}, {1, true, m_B}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(Manager().SetTheme(c.index), c.switched);
        EXPECT_EQ(Manager().CurrentTheme(), c.current);
    }
}

TEST_F(ThemeManagerTest, ADuplicateNameIsRefusedAndASecondLoadDoesNothing) {
    LoadThree();
    // The refused theme is black, but the key list below shows just that no name was added.
    EXPECT_FALSE(Manager().AddTheme("B", Theme("B", Color::black)));
    EXPECT_TRUE(m_Log.Contains(LogType::Error, "[ThemeManager] AddTheme refused, a theme of this name is added already:B"));
    // The manager is initialised by now, so D is ignored. The frame gives a late load the chance
    // to show up before the keys are compared.
    Manager().Load({Theme("D", Color::black)});
    m_Host.RunFrames(1);
    EXPECT_EQ(Manager().Keys(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(ThemeManagerTest, ADestroyedElementIsDroppedAndElementsEnabledDuringASwitchAreStyled) {
    LoadThree();
    // Registered by hand on an inactive object, so destroying it sends no disable.
    Ref<SceneObject> hidden = SceneObject::Create("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<engine::Image>();
    Ref<ARThemeColor> orphan = hidden->AddComponent<ARThemeColor>();
    orphan->m_Id = "Common_Main_Color";
    // The manager now knows an element that is destroyed on the next line without signing off. The
    // switch further down has to get past it.
    Manager().Regist(orphan.Get());
    engine::Object::DestroyImmediate(hidden);

    // An element whose flag shows an object carrying another themed element.
    Ref<SceneObject> panel = SceneObject::Create("Panel");
    panel->SetActive(false);
    panel->AddComponent<engine::Image>();
    // Sits on an inactive panel, so it has not registered when the switch begins.
    Ref<ARThemeColor> inner = panel->AddComponent<ARThemeColor>();
    inner->m_Id = "Common_Main_Color";
    // A keeps the flag's default of false, so switching between B and A shows and hides the panel.
    m_B->Dialog_Panel_Outline_Active = true;
    Ref<ARThemeActiveObject> shower = Make<ARThemeActiveObject>("Dialog_Panel_Outline_Active");
    // Assigned after Make, so the panel is first shown or hidden by the switches below.
    shower->targetObj = panel;

    // While this switch is running the flag shows the panel, whose own element registers in the
    // middle of it. That element has to end up green like the rest.
    EXPECT_TRUE(Manager().SetTheme("B"));
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(panel->GetComponent<engine::Image>()->color(), Color::green);
    EXPECT_TRUE(Manager().SetTheme("A"));
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(ThemeManagerTest, ImagesTakeTheThemesLookAndKeepTheirSpriteWhenAsked) {
    const Ref<engine::Sprite> own = MakeSprite();
    const Ref<engine::Sprite> themed = MakeSprite();
    // The entry is filled before loading and stays reachable through m_A, which the checks below
    // compare against.
    m_A->Virtual_Controller_Logo.sourceImage = themed;
    m_A->Virtual_Controller_Logo.color = Color::yellow;
    m_A->Virtual_Controller_Logo.type = engine::Image::Type::Sliced;
    m_A->Virtual_Controller_Logo.material = engine::Object::New<engine::Material>(engine::Shader::Find("UI/Default"));
    LoadThree();

    // The id is left empty so that activation applies no look before keepSelfSprite and the own
    // sprite are set. The id follows, and the switch then does the styling.
    Ref<ARThemeImage> keeping = Make<ARThemeImage, engine::Image, ZVButton>("");
    keeping->keepSelfSprite = true;
    keeping->GetComponent<engine::Image>()->SetSprite(own);
    keeping->m_Id = "Virtual_Controller_Logo";
    Ref<ARThemeImage> taking = Make<ARThemeImage, engine::Image>("Virtual_Controller_Logo");
    EXPECT_TRUE(Manager().SetTheme("A"));

    const Ref<engine::Image> kept = keeping->GetComponent<engine::Image>();
    EXPECT_EQ(kept->sprite(), own);
    EXPECT_EQ(kept->color(), Color::yellow);
    EXPECT_EQ(kept->type(), engine::Image::Type::Sliced);
    EXPECT_EQ(kept->material(), m_A->Virtual_Controller_Logo.material);
    // Keeping the sprite concerns the Image component alone. The button's normal and hover images
    // still take the theme's sprite.
    EXPECT_EQ(keeping->GetComponent<ZVButton>()->ImageNormal, themed);
    EXPECT_EQ(keeping->GetComponent<ZVButton>()->ImageHover, themed);
    EXPECT_EQ(taking->GetComponent<engine::Image>()->sprite(), themed);
}

TEST_F(ThemeManagerTest, ButtonsAndTogglesTakeTheTransitionWithItsColoursOrSprites) {
    using Transition = engine::Selectable::Transition;
    engine::ColorBlock block;
    // One changed colour is enough to make this block differ from the default, so equality proves
    // that it was copied.
    block.normalColor = Color::magenta;
    const Ref<engine::Sprite> pressed = MakeSprite();
    struct Case {
        Transition transition;
        bool colours;
        bool sprites;
    };
    // A control takes the data its transition uses: colours for a tint, sprites for a swap, and
    // neither for None.
    const Case cases[] = {
        {Transition::ColorTint, true, false}, {Transition::SpriteSwap, false, true}, {Transition::None, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.transition));
        // Loading a second time does nothing on an initialised manager, so it is reset before the
        // next case loads the altered theme.
        Manager().Reset();
        m_A->Dialog_Button.transition = c.transition;
        m_A->Dialog_Button.colors = block;
        m_A->Dialog_Button.spriteState.pressedSprite = pressed;
        m_A->Dialog_Button.color = Color::cyan;
        LoadThree();
        // Both elements are made after loading, so registration styles them and no switch is
        // needed.
        Ref<ARThemeButton> button = Make<ARThemeButton, engine::Image, engine::Button>("Dialog_Button");
        Ref<ARThemeToggle> toggle = Make<ARThemeToggle, engine::Image, engine::Toggle>("Dialog_Button");
        // Button and toggle are looked at through their common base, so the same checks serve
        // both.
        for (const engine::Selectable* control :
             {static_cast<const engine::Selectable*>(button->GetComponent<engine::Button>().Get()),
              static_cast<const engine::Selectable*>(toggle->GetComponent<engine::Toggle>().Get())}) {
            EXPECT_EQ(control->transition(), c.transition);
            // The comparison must match the flag in both directions, which also catches colours
            // copied when the transition has no use for them.
            EXPECT_EQ(control->colors() == block, c.colours);
            EXPECT_EQ(control->spriteState().pressedSprite == pressed, c.sprites);
        }
        EXPECT_EQ(button->GetComponent<engine::Image>()->color(), Color::cyan) << "the image part";
        EXPECT_EQ(toggle->GetComponent<engine::Image>()->color(), Color::white) << "a toggle has no image part";
    }
}

TEST_F(ThemeManagerTest, OtherElementsApplyTheirEntries) {
    const Ref<engine::Sprite> page = MakeSprite();
    m_A->Home_Editor_Turn_Page_Image.sprite = page;
    m_A->Home_Editor_Turn_Page_Image.color = Color::gray;
    m_A->Home_Editor_Turn_Page_Image.drawMode = engine::SpriteDrawMode::Sliced;
    // A theme of another class, loaded into the same manager alongside a DiruduThemeData.
    auto example = std::make_shared<ExampleThemeData>();
    example->SetName("Example");
    example->inputFieldBackground.selectionColor = Color::magenta;
    example->inputFieldText.fontSize = 30;
    example->inputFieldText.fontStyle = engine::FontStyle::Bold;
    example->inputFieldText.color = Color::blue;
    Manager().Load({m_A, example});
    m_Host.RunFrames(1);

    // The same element type is put on a raw image, a sprite renderer and a mesh renderer in turn,
    // to show that it finds the colour target for whichever is present.
    Ref<ARThemeColor> raw = Make<ARThemeColor, engine::RawImage>("Common_Main_Color");
    Ref<ARThemeColor> sprite = Make<ARThemeColor, engine::SpriteRenderer>("Common_Main_Color");
    Ref<ARThemeColor> mesh = Make<ARThemeColor, engine::MeshRenderer>("Common_Main_Color");
    // The material arrives after the element has registered, so its colour comes from the switch
    // below.
    mesh->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Color")));
    // Starts without an id, because the material and the property name must be in place before a
    // colour can be written to them.
    Ref<ARThemeMaterialPropertyColor> property = Make<ARThemeMaterialPropertyColor, engine::MeshRenderer>("");
    property->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Color")));
    property->m_ColorKey = "_TintColor";
    property->m_Id = "Common_Main_Color";
    Ref<ARThemeSpriteRenderer> renderer = Make<ARThemeSpriteRenderer, engine::SpriteRenderer>("Home_Editor_Turn_Page_Image");
    EXPECT_TRUE(Manager().SetTheme("A"));

    EXPECT_EQ(raw->GetComponent<engine::RawImage>()->color(), Color::red);
    EXPECT_EQ(sprite->GetComponent<engine::SpriteRenderer>()->color(), Color::red);
    EXPECT_EQ(mesh->GetComponent<engine::MeshRenderer>()->sharedMaterial()->color(), Color::red);
    // The colour is read back under the chosen key, not as the material's main colour.
    EXPECT_EQ(property->GetComponent<engine::MeshRenderer>()->sharedMaterial()->GetColor("_TintColor"), Color::red);
    const Ref<engine::SpriteRenderer> drawn = renderer->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(drawn->sprite(), page);
    EXPECT_EQ(drawn->color(), Color::gray);
    EXPECT_EQ(drawn->drawMode(), engine::SpriteDrawMode::Sliced);

    // The ids name entries of the example theme, so the switch to it is what styles these two.
    Ref<ARThemeInputField> field = Make<ARThemeInputField, engine::Image, engine::InputField>("inputFieldBackground");
    Ref<ARThemeText> text = Make<ARThemeText, engine::Text>("inputFieldText");
    EXPECT_TRUE(Manager().SetTheme("Example"));
    EXPECT_EQ(field->GetComponent<engine::InputField>()->selectionColor(), Color::magenta);
    const Ref<engine::Text> label = text->GetComponent<engine::Text>();
    EXPECT_EQ(label->fontSize(), 30);
    EXPECT_EQ(label->fontStyle(), engine::FontStyle::Bold);
    EXPECT_EQ(label->color(), Color::blue);
}

TEST_F(ThemeManagerTest, AnEntryOfAnotherKindOrNoIdLeavesTheElementAsItIs) {
    LoadThree();
    // The entry exists but is a button, while this element asks for a colour.
    Ref<ARThemeColor> wrong = Make<ARThemeColor, engine::Image>("Dialog_Button");
    // The object's name is part of the logged message, so it is set before the switch that is
    // checked.
    wrong->sceneObject()->SetName("Wrong");
    // The reverse mismatch: the id names a colour where a boolean flag is wanted.
    Ref<ARThemeActiveObject> flagless = Make<ARThemeActiveObject>("Common_Main_Color");
    flagless->targetObj = SceneObject::Create("Target");
    Ref<ARThemeColor> unnamed = Make<ARThemeColor, engine::Image>("");
    unnamed->sceneObject()->SetName("Unnamed");
    // The elements may already have logged errors when they registered, before they had their
    // names. Clearing leaves just what the switch reports.
    m_Log.Clear();
    // The switch succeeds as a whole even though none of the three elements can be styled.
    EXPECT_TRUE(Manager().SetTheme("A"));

    EXPECT_EQ(wrong->GetComponent<engine::Image>()->color(), Color::white);
    EXPECT_TRUE(m_Log.Contains(LogType::Error,
                               "Data type is incorrectness gameobject:Wrong id:Dialog_Button T:ColorData origin:ButtonData"));
    // The target stays as it was, since a missing flag is not read as false.
    EXPECT_TRUE(flagless->targetObj->activeSelf());
    EXPECT_TRUE(m_Log.Contains(LogType::Error, "T:Boolean origin:ColorData"));
    EXPECT_TRUE(m_Log.Contains(LogType::Error, "The id must be set which gameobject is Unnamed"));
}

}  // namespace
}  // namespace dirudu
