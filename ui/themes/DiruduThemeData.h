/*
 * Holds the home theme's values as direct members, whose addresses stay fixed for the life of the
 * object, so the base class can point at them. A member's type decides which typed request finds
 * it.
 */
#pragma once

#include "ui/themes/ButtonData.h"
#include "ui/themes/ColorData.h"
#include "ui/themes/ColorsData.h"
#include "ui/themes/ImageData.h"
#include "ui/themes/SpriteRendererData.h"
#include "ui/themes/ThemeData.h"

namespace dirudu {

// The theme kind of the home space: one entry per themed element, named as the elements ask.
class DiruduThemeData : public ThemeData {
public:
    // Makes the members findable by name; a new member needs its own Declare call there.
    DiruduThemeData();

    ColorData Common_Main_Color;
    ColorData Common_Main_Bright_Color;
    ColorData Common_Main_Dark_Color;
    ColorData Common_Special_Bright_Color;
    ButtonData Common_Main_Button_Color;
    ColorsData Common_Main_ColorBlock;
    ColorData Wheel_Cursor_Color;
    ColorData Wheel_CursorBG_Color;
    ColorData Wheel_CircleBG_Color;
    ColorData Home_IconHover_Color;
    ColorData Home_Editor_Delete_IconHover_Color;
    ColorData Home_Editor_Add_IconHover_Color;
    ColorData Home_Editor_Group_BG_Color;
    // SpriteRendererData and ImageData share only the ThemeEntry base, so this entry suits
    // ARThemeSpriteRenderer and gives nullptr when read as an ImageData.
    SpriteRendererData Home_Editor_Turn_Page_Image;
    ColorData StatusBar_AdjustmentBar_Fill_Color;
    ButtonData StatusBar_Icon;
    ColorData TwoD_AppFrame_Color;
    ColorsData TwoD_Button_Color;
    ColorsData TwoD_Button_Transparent;
    ColorData TakePhoto_Frame_Color;
    ImageData Virtual_Controller_Logo;
    ColorData Virtual_Controller_Mouse_Color;
    ImageData Virtual_Controller_TrackPad;
    ColorData Controller_LaserLine_Color1;
    ColorData Controller_LaserLine_Color2;
    ColorData Controller_Cursor_Color;
    ImageData Controller_Cursor_Image_Normal;
    ImageData Controller_Cursor_Image_Hovering;
    ColorData Dialog_Button_Color;
    ButtonData Dialog_Button;
    ColorData Dialog_Panel_BG_Color;
    ColorData Dialog_Panel_Outline_Color;
    // SetFlag writes straight into this member. Elements hold a copy of the value, so they see a
    // change at their next OnUIChanged.
    bool Dialog_Panel_Outline_Active = false;
};

}  // namespace dirudu
