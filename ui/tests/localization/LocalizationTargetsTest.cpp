/*
 * Checks the components that put a localized text on a label, text mesh, canvas text or input
 * field: what they show for a known, unknown or empty key, when a language change reaches them,
 * and what happens if the text element is absent. Make() builds a sleeping object, sets the key
 * and then activates it, because waking is what shows the first text. After that the tests call
 * Localization::SetLanguage or switch the object off and on, and read the element back.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/events/BaseEventData.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/uikit/ILocalizedTextTarget.h"
#include "ui/localization/InputFieldLocalizationTarget.h"
#include "ui/localization/TMPUGUILocalizationTarget.h"
#include "ui/localization/TextLocalizationTarget.h"
#include "ui/localization/TextMeshLocalizationTarget.h"
#include "ui/localization/TextMeshUILocalizationTarget.h"
#include "ui/tests/localization/LocalizationTestSupport.h"

namespace dirudu {
namespace {

using engine::LogType;
using engine::Ref;
using engine::SceneObject;

class TargetsTest : public testing::LocalizationFixture {
protected:
    // An inactive object with the text element, so the target's key is set before it wakes.
    template <class Target, class Element>
    Ref<Target> Make(const std::string& key, const std::string& initialText) {
        Ref<SceneObject> object = SceneObject::Create("Label");
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        Ref<Element> element = object->template AddComponent<Element>();
        // The element gets its text before the target is added, so a test can tell a text that was
        // left alone from one that was replaced.
        element->SetText(initialText);
        Ref<Target> target = object->template AddComponent<Target>();
        target->languageKey = key;
        // The target wakes here, with its key and element in place. If a language is loaded, the
        // text is on the element when Make() returns.
        object->SetActive(true);
        return target;
    }
};

// Looks the element up on the target's own object, so it works for targets of different types
// without touching their fields.
template <class Element>
std::string TextOf(const engine::Component& target) {
    return target.GetComponent<Element>()->text();
}

// Runs one known and one unknown key through three targets. Starting from "old", the unknown key
// "nope" leaves "old" on the plain text, "" on the text mesh and "nope" on the canvas text.
TEST_F(TargetsTest, EachTargetHasItsRuleForAKeyWithoutText) {
    Localization::SetLanguage("en");
    struct Case {
        const char* what;
        // Builds a new label for the key and returns what it shows after waking, so the two calls
        // for a case don't share state.
        std::function<std::string(const std::string& key)> show;
        std::string withText;
        std::string withoutText;
    };
    const Case cases[] = {
        {"plain text keeps its text",
         [&](const std::string& key) { return TextOf<engine::Text>(*Make<TextLocalizationTarget, engine::Text>(key, "old")); },
         "Hello", "old"},
        {"text mesh is emptied",
         [&](const std::string& key) {
             return TextOf<engine::TextMesh>(*Make<TextMeshLocalizationTarget, engine::TextMesh>(key, "old"));
         },
         "Hello", ""},
        {"canvas text shows the key",
         [&](const std::string& key) {
             return TextOf<engine::Text>(*Make<TextMeshUILocalizationTarget, engine::Text>(key, "old"));
         },
         "Hello", "nope"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.show("hello"), c.withText);
        EXPECT_EQ(c.show("nope"), c.withoutText);
    }
    // The key is displayed as a stand-by text, yet the miss is still logged under the target's own
    // name.
    EXPECT_TRUE(m_Log.Contains(LogType::Warning, "[TextMeshUILocalizationTarget] unknown key: nope"));
}

TEST_F(TargetsTest, TextMeshesTakeTheLanguagesFont) {
    Localization::SetLanguage("en");
    Ref<TextMeshLocalizationTarget> mesh = Make<TextMeshLocalizationTarget, engine::TextMesh>("hello", "");
    Ref<TextMeshUILocalizationTarget> canvas = Make<TextMeshUILocalizationTarget, engine::Text>("hello", "");
    // The test's assets have no font list, so the font is null (logged) and the element keeps its default.
    EXPECT_FALSE(mesh->m_TxtPro->font());
    EXPECT_FALSE(canvas->m_TxtPro->font());
    EXPECT_TRUE(m_Log.Contains(LogType::Error, "Load text mesh font failed, the font of language type en"));
}

TEST_F(TargetsTest, ATargetShowsEachLanguageOnceAndCatchesUpWhenEnabledAgain) {
    Localization::SetLanguage("en");
    Ref<TextLocalizationTarget> target = Make<TextLocalizationTarget, engine::Text>("hello", "");
    EXPECT_EQ(target->m_Txt->text(), "Hello");
    // A text that no table contains, so any refresh would be visible as a change.
    target->m_Txt->SetText("edited");
    target->sceneObject()->SetActive(false);
    // Waking again compares the language the target last showed with the current one. Both are
    // "en" here, so the edit stays.
    target->sceneObject()->SetActive(true);
    EXPECT_EQ(target->m_Txt->text(), "edited") << "the same language is not shown again";

    target->sceneObject()->SetActive(false);
    Localization::SetLanguage("de");
    EXPECT_EQ(target->m_Txt->text(), "edited") << "a disabled target is not refreshed";
    // The target missed the change to "de" while it was off and catches up on waking, which
    // replaces the edit.
    target->sceneObject()->SetActive(true);
    EXPECT_EQ(target->m_Txt->text(), "Hallo");
    Localization::SetLanguage("zh");
    EXPECT_EQ(target->m_Txt->text(), "你好");
}

// Localization::GetText would load the fallback language if called before any was set. Enabling
// the target must therefore leave both its text and the localization untouched until SetLanguage
// is called.
TEST_F(TargetsTest, ACanvasTextWaitsForTheFirstLanguage) {
    Ref<TextMeshUILocalizationTarget> target = Make<TextMeshUILocalizationTarget, engine::Text>("hello", "placeholder");
    EXPECT_EQ(target->m_TxtPro->text(), "placeholder");
    EXPECT_FALSE(Localization::IsInited()) << "enabling it loads no language";
    Localization::SetLanguage("de");
    EXPECT_EQ(target->m_TxtPro->text(), "Hallo");
    // Changing the field alone does not touch the element. The next language change reads the key
    // again.
    target->languageKey.clear();
    Localization::SetLanguage("en");
    EXPECT_EQ(target->m_TxtPro->text(), "") << "an empty key empties the text";
}

// A refresh that arrives while the user is typing must not replace the input. The target also
// leaves its own language unchanged, so it still counts as out of date and can take a later
// language.
TEST_F(TargetsTest, AnInputFieldBeingEditedIsNotOverwritten) {
    // Needed for the field to take the focus further down.
    SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    Localization::SetLanguage("en");
    Ref<SceneObject> object = SceneObject::Create("Field");
    // Kept asleep until the field has its text component and the target has its key, since both
    // are used on waking.
    object->SetActive(false);
    object->AddComponent<engine::RectTransform>()->SetSizeDelta({300.0f, 40.0f});
    Ref<engine::InputField> field = object->AddComponent<engine::InputField>();
    Ref<SceneObject> label = SceneObject::Create("Label", object->transform());
    label->AddComponent<engine::RectTransform>()->SetSizeDelta({300.0f, 40.0f});
    field->SetTextComponent(label->AddComponent<engine::Text>());
    Ref<InputFieldLocalizationTarget> target = object->AddComponent<InputFieldLocalizationTarget>();
    target->languageKey = "hello";
    object->SetActive(true);
    EXPECT_EQ(field->text(), "Hello");

    field->ActivateInputField();
    // Activation takes effect during a frame, so the focus is checked only after one has run.
    m_Host.RunFrames(1);
    ASSERT_TRUE(field->isFocused());
    // Differs from the texts in the tables, so the check after the change to "de" shows whether
    // the field was overwritten.
    field->SetText("typing");
    Localization::SetLanguage("de");
    EXPECT_EQ(field->text(), "typing");
    EXPECT_FALSE(target->CurrentLanguageType() == std::optional<std::string>("de")) << "the language is not taken";

    field->DeactivateInputField();
    // With the focus gone, the next change goes through. The field moves straight from "typing" to
    // the Chinese text, and the German one is never shown.
    Localization::SetLanguage("zh");
    EXPECT_EQ(field->text(), "你好");
}

// Adds each target to an object without its text element. The target must log its own error and
// disable itself, so that it is not refreshed later with nothing to write to.
TEST_F(TargetsTest, ATargetWithoutItsTextElementSwitchesItselfOff) {
    struct Case {
        const char* error;
        std::function<Ref<engine::Behaviour>(Ref<SceneObject>)> add;
    };
    const Case cases[] = {
        {"No Text Component!", [](Ref<SceneObject> o) { return Ref<engine::Behaviour>(o->AddComponent<TextLocalizationTarget>()); }},
        {"No InputField Component!",
         [](Ref<SceneObject> o) { return Ref<engine::Behaviour>(o->AddComponent<InputFieldLocalizationTarget>()); }},
        {"[TextMeshLocalizationTarget] No TextMesh Component!",
         [](Ref<SceneObject> o) { return Ref<engine::Behaviour>(o->AddComponent<TextMeshLocalizationTarget>()); }},
        {"[TextMeshUILocalizationTarget] No Text Component!",
         [](Ref<SceneObject> o) { return Ref<engine::Behaviour>(o->AddComponent<TextMeshUILocalizationTarget>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The object is active, so the target wakes inside AddComponent and the error is already
        // logged when add returns.
        Ref<engine::Behaviour> target = c.add(SceneObject::Create("Bare"));
        EXPECT_TRUE(m_Log.Contains(LogType::Error, c.error));
        EXPECT_FALSE(target->enabled());
    }
    Localization::SetLanguage("en");  // nothing was registered to be refreshed
}

// This target can be given another key while it is running. Framework code reaches it through
// ILocalizedTextTarget without knowing its concrete type.
TEST_F(TargetsTest, ARepointableTextShowsItsKeyAtOnceAndIsFoundByTheFramework) {
    Localization::SetLanguage("en");
    Ref<TMPUGUILocalizationTarget> target = Make<TMPUGUILocalizationTarget, engine::Text>("only_en", "");
    EXPECT_EQ(target->m_TxtPro->text(), "English only") << "its template's key is shown when it is created";

    Ref<engine::Component> found = ILocalizedTextTarget::FindOn(*target->sceneObject());
    ASSERT_TRUE(found == target);
    // UpdateKey redraws at once, without a language change. The calls below cover a known key, an
    // unknown one that is shown as it is, and an empty one that clears the text.
    ILocalizedTextTarget::Of(found)->UpdateKey("hello");
    EXPECT_EQ(target->m_TxtPro->text(), "Hello");
    ILocalizedTextTarget::Of(found)->UpdateKey("missing_key");
    EXPECT_EQ(target->m_TxtPro->text(), "missing_key");
    ILocalizedTextTarget::Of(found)->UpdateKey("");
    EXPECT_EQ(target->m_TxtPro->text(), "");

    // Writing the field directly redraws nothing by itself; the change to "de" below picks it up.
    target->languageKey = "hello";
    Localization::SetLanguage("de");
    EXPECT_EQ(target->m_TxtPro->text(), "Hallo");
}

}  // namespace
}  // namespace dirudu
