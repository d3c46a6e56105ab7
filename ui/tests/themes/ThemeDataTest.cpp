/*
 * Tests the table of named theme entries: lookup by name and type, the boolean flag kept apart
 * from them, and the starting values. Lookups hand back pointers to the theme's own fields, so a
 * change to a field shows up under its name at once.
 */
#include "ui/themes/DiruduThemeData.h"

#include <gtest/gtest.h>

namespace dirudu {
namespace {

TEST(DiruduThemeDataTest, EntriesAreDeclaredInOrderWithTheirKinds) {
    DiruduThemeData theme;
    const std::vector<std::string> names = theme.EntryNames();
    // Asserted rather than expected, because the index 13 below would read out of range on a
    // shorter list.
    ASSERT_EQ(names.size(), 33u);
    EXPECT_EQ(names.front(), "Common_Main_Color");
    EXPECT_EQ(names[13], "Home_Editor_Turn_Page_Image");
    EXPECT_EQ(names.back(), "Dialog_Panel_Outline_Active");

    // Comparing addresses proves the entry is the field itself and not a copy.
    EXPECT_EQ(theme.GetEntry<ColorData>("Common_Main_Color"), &theme.Common_Main_Color);
    EXPECT_EQ(theme.GetEntry<ColorsData>("TwoD_Button_Transparent"), &theme.TwoD_Button_Transparent);
    EXPECT_EQ(theme.GetEntry<SpriteRendererData>("Home_Editor_Turn_Page_Image"), &theme.Home_Editor_Turn_Page_Image);
    EXPECT_EQ(theme.GetEntry<ImageData>("Virtual_Controller_Logo"), &theme.Virtual_Controller_Logo);
    EXPECT_EQ(theme.GetEntry<ButtonData>("Dialog_Button"), &theme.Dialog_Button);
    // A button is an image too, so image elements can show a button entry.
    EXPECT_EQ(theme.GetEntry<ImageData>("StatusBar_Icon"), &theme.StatusBar_Icon);

    struct Miss {
        const char* name;
        // Chooses the type asked for: ColorData when true, ButtonData when false.
        bool asColor;
    };
    // The misses cover a button and a colour block asked for as a colour, a plain image asked for
    // as a button, an unknown name, and a flag asked for as a colour. A button counts as an image,
    // but an image does not count as a button.
    for (const auto& [name, asColor] : {Miss{"Dialog_Button", true}, Miss{"Common_Main_ColorBlock", true},
                                        Miss{"Virtual_Controller_Logo", false}, Miss{"No_Such_Entry", true},
                                        Miss{"Dialog_Panel_Outline_Active", true}}) {
        SCOPED_TRACE(name);
        if (asColor) EXPECT_EQ(theme.GetEntry<ColorData>(name), nullptr);
        else EXPECT_EQ(theme.GetEntry<ButtonData>(name), nullptr);
    }
}

TEST(DiruduThemeDataTest, InitialValuesAndTheFlag) {
    DiruduThemeData theme;
    EXPECT_EQ(theme.Common_Main_Color.color, engine::Color::white);
    EXPECT_EQ(theme.Common_Main_ColorBlock.colors, engine::ColorBlock::defaultColorBlock);
    EXPECT_EQ(theme.Dialog_Button.transition, engine::Selectable::Transition::SpriteSwap);
    EXPECT_EQ(theme.Dialog_Button.colors, engine::ColorBlock::defaultColorBlock);
    EXPECT_EQ(theme.Controller_Cursor_Image_Normal.type, engine::Image::Type::Simple);
    EXPECT_EQ(theme.Home_Editor_Turn_Page_Image.drawMode, engine::SpriteDrawMode::Simple);

    // The flag is optional: false means it exists and is off, while nullopt means there is no flag
    // of that name, even if a colour entry has it.
    EXPECT_EQ(theme.GetFlag("Dialog_Panel_Outline_Active"), false);
    EXPECT_TRUE(theme.SetFlag("Dialog_Panel_Outline_Active", true));
    EXPECT_TRUE(theme.Dialog_Panel_Outline_Active);
    EXPECT_EQ(theme.GetFlag("Dialog_Panel_Outline_Active"), true);
    EXPECT_EQ(theme.GetFlag("Common_Main_Color"), std::nullopt);
    // Setting an unknown flag reports failure instead of creating one.
    EXPECT_FALSE(theme.SetFlag("No_Such_Entry", true));

    // Values set on the fields are what the elements read by name.
    theme.Common_Main_Color.color = engine::Color::cyan;
    EXPECT_EQ(theme.GetEntry<ColorData>("Common_Main_Color")->color, engine::Color::cyan);
    theme.SetName("Dark");
    EXPECT_EQ(theme.name(), "Dark");
}

}  // namespace
}  // namespace dirudu
