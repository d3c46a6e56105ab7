/*
 * Tests two text helpers: one that shortens a label to its rectangle with an ellipsis, and one
 * that gives a text mesh a late render queue and a chosen depth test. The label's box is sized
 * from measured glyph widths, so the cut does not depend on fixed pixel numbers.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/TextGenerator.h"
#include "ui/text/SetRenderQueueForTextMesh.h"
#include "ui/text/UITextExtension.h"
#include <DiruduSourceDir.h>

namespace dirudu {
namespace {

using engine::Ref;

class TextUtilitiesTest : public ::testing::Test {
protected:
    // Points the host at the source tree's assets instead of its default folder.
    engine::HostOptions Options() {
        engine::HostOptions options;
        options.assetsFolder = std::string(DIRUDU_SOURCE_DIR) + "/assets";
        return options;
    }
    engine::Host m_Host{Options()};
};

TEST_F(TextUtilitiesTest, ATextThatDoesNotFitIsCutWithAnEllipsis) {
    Ref<engine::SceneObject> object = engine::SceneObject::Create("Label");
    Ref<engine::RectTransform> rect = object->AddComponent<engine::RectTransform>();
    Ref<engine::Text> text = object->AddComponent<engine::Text>();
    // A box one line high that holds exactly the first six characters.
    const std::string six = "ABCDE\u00A0";
    const float width = engine::TextGenerator().GetPreferredWidth(six, text->GetGenerationSettings({0.0f, 0.0f}));
    const float height = engine::TextGenerator().GetPreferredHeight("A", text->GetGenerationSettings({1000.0f, 0.0f}));
    // The half unit of slack keeps rounding from cutting the six characters that were measured.
    rect->SetSizeDelta({width + 0.5f, height + 0.5f});

    struct Case {
        std::string value;
        std::string shown;
    };
    // The eleven characters of the first case overflow and end in an ellipsis. The second fits
    // uncut, yet its space still becomes a no-break space.
    const Case cases[] = {
        {"ABCDE FGHIJ", "ABCDE\u2026"},
        {"AB CD", "AB\u00A0CD"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Starting from other text proves that the empty case really overwrites the label.
        text->SetText("old");
        UITextExtension::SetTextWithEllipsis(text, c.value);
        EXPECT_EQ(text->text(), c.shown);
    }
}

TEST_F(TextUtilitiesTest, ATextMeshDrawsLateAndOnTopWhenAsked) {
    struct Case {
        bool overlay;
        float depthTest;
    };
    for (const Case& c : {Case{true, 8.0f}, Case{false, 4.0f}}) {
        Ref<engine::SceneObject> object = engine::SceneObject::Create("Text");
        Ref<engine::TextMesh> mesh = object->AddComponent<engine::TextMesh>();
        Ref<SetRenderQueueForTextMesh> late = object->AddComponent<SetRenderQueueForTextMesh>();
        late->isOverlay = c.overlay;
        // The component needs a frame to apply its settings, so isOverlay is set before it.
        m_Host.RunFrames(1);
        EXPECT_EQ(mesh->sharedMaterial()->renderQueue(), 4001);
        EXPECT_EQ(mesh->sharedMaterial()->GetFloat("_ZTest"), c.depthTest);
        EXPECT_NE(engine::TextMesh::DefaultFontMaterial()->renderQueue(), 4001) << "other texts keep theirs";
    }
}

}  // namespace
}  // namespace dirudu
