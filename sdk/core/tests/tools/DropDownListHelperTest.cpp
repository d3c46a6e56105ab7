/*
 * Builds a dropdown in code, opens it with a simulated left click and checks that the opened list
 * brings no canvas or raycaster with it, leaving the one canvas on the root. The order matters:
 * the item factory is registered and the template and options are set before a frame runs, and the
 * click comes after that.
 */
#include "sdk/core/tools/DropDownListHelper.h"

#include <gtest/gtest.h>

#include "engine/host/Host.h"
#include "engine/templates/Templates.h"
#include "engine/tests/ui/UITestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/PointerEventData.h"

namespace dirudu {
namespace {

using engine::uitest::MakeRect;

TEST(DropDownListHelperTest, TheOpenedListCarriesNoCanvasOrRaycasterOfItsOwn) {
    engine::Host host;
    // The name must match the one given to SetItemTemplate below, which is how the helper finds
    // this factory.
    engine::Templates::Register("Tests/HelperItem", [] {
        auto item = MakeRect("Item", nullptr, {160, 20});
        item->sceneObject()->AddComponent<engine::Toggle>();
        MakeRect("Item Label", item, {160, 20})->sceneObject()->AddComponent<engine::Text>();
        return item->sceneObject();
    });
    auto root = MakeRect("Canvas", nullptr, {800, 600});
    root->sceneObject()->AddComponent<engine::Canvas>();
    auto box = MakeRect("Dropdown", root, {160, 30});
    box->sceneObject()->AddComponent<engine::Image>();
    auto dropdown = box->sceneObject()->AddComponent<DropDownListHelper>();
    auto list = MakeRect("Template", box, {160, 60});
    list->sceneObject()->SetActive(false);
    dropdown->SetTemplate(list);
    dropdown->SetItemTemplate("Tests/HelperItem");
    dropdown->AddOptions(std::vector<std::string>{"Low", "High"});
    host.RunFrames(1);

    engine::PointerEventData click{engine::Ref<engine::EventSystem>()};
    click.button = engine::PointerEventData::InputButton::Left;
    dropdown->OnPointerClick(click);
    ASSERT_TRUE(dropdown->IsExpanded());
    host.RunFrames(1);
    // The search starts at the dropdown, below the root canvas, and true takes in inactive
    // children, so the hidden template is covered too.
    EXPECT_TRUE(box->sceneObject()->GetComponentsInChildren<engine::Canvas>(true).empty());
    EXPECT_TRUE(box->sceneObject()->GetComponentsInChildren<engine::GraphicRaycaster>(true).empty());
    EXPECT_EQ(dropdown->items().size(), 2u);
    EXPECT_TRUE(root->sceneObject()->GetComponent<engine::Canvas>()) << "the canvas above stays";
}

}  // namespace
}  // namespace dirudu
