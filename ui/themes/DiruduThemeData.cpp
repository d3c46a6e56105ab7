/*
 * Registers the members of the home theme under string names so that elements can look them up.
 * The constructor consists of Declare calls; each passes a member by reference, and the base class
 * keeps its address beside the name. Values may therefore be filled in after construction and
 * lookups still see them. The order of the calls is the order in which EntryNames returns the
 * names.
 */
#include "ui/themes/DiruduThemeData.h"

namespace dirudu {

DiruduThemeData::DiruduThemeData() {
    // The string is the key that an element's m_Id has to match; a member without such a call
    // can't be found by name.
    Declare("Common_Main_Color", Common_Main_Color);
    Declare("Common_Main_Bright_Color", Common_Main_Bright_Color);
    Declare("Common_Main_Dark_Color", Common_Main_Dark_Color);
    Declare("Common_Special_Bright_Color", Common_Special_Bright_Color);
    // This is a ButtonData despite the Color in its name: read as a ColorData it gives nullptr,
    // read as an ImageData it is found.
    Declare("Common_Main_Button_Color", Common_Main_Button_Color);
    Declare("Common_Main_ColorBlock", Common_Main_ColorBlock);
    Declare("Wheel_Cursor_Color", Wheel_Cursor_Color);
    Declare("Wheel_CursorBG_Color", Wheel_CursorBG_Color);
    Declare("Wheel_CircleBG_Color", Wheel_CircleBG_Color);
    Declare("Home_IconHover_Color", Home_IconHover_Color);
    Declare("Home_Editor_Delete_IconHover_Color", Home_Editor_Delete_IconHover_Color);
    Declare("Home_Editor_Add_IconHover_Color", Home_Editor_Add_IconHover_Color);
    Declare("Home_Editor_Group_BG_Color", Home_Editor_Group_BG_Color);
    Declare("Home_Editor_Turn_Page_Image", Home_Editor_Turn_Page_Image);
    Declare("StatusBar_AdjustmentBar_Fill_Color", StatusBar_AdjustmentBar_Fill_Color);
    Declare("StatusBar_Icon", StatusBar_Icon);
    Declare("TwoD_AppFrame_Color", TwoD_AppFrame_Color);
    Declare("TwoD_Button_Color", TwoD_Button_Color);
    Declare("TwoD_Button_Transparent", TwoD_Button_Transparent);
    Declare("TakePhoto_Frame_Color", TakePhoto_Frame_Color);
    Declare("Virtual_Controller_Logo", Virtual_Controller_Logo);
    Declare("Virtual_Controller_Mouse_Color", Virtual_Controller_Mouse_Color);
    Declare("Virtual_Controller_TrackPad", Virtual_Controller_TrackPad);
    Declare("Controller_LaserLine_Color1", Controller_LaserLine_Color1);
    Declare("Controller_LaserLine_Color2", Controller_LaserLine_Color2);
    Declare("Controller_Cursor_Color", Controller_Cursor_Color);
    Declare("Controller_Cursor_Image_Normal", Controller_Cursor_Image_Normal);
    Declare("Controller_Cursor_Image_Hovering", Controller_Cursor_Image_Hovering);
    Declare("Dialog_Button_Color", Dialog_Button_Color);
    Declare("Dialog_Button", Dialog_Button);
    Declare("Dialog_Panel_BG_Color", Dialog_Panel_BG_Color);
    Declare("Dialog_Panel_Outline_Color", Dialog_Panel_Outline_Color);
    // The member is a bool, so the flag overload is chosen: GetFlag finds this name, while
    // GetEntry gives nullptr for it.
    Declare("Dialog_Panel_Outline_Active", Dialog_Panel_Outline_Active);
}

}  // namespace dirudu
