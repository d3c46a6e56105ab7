/*
 * Registers the sample theme's members by name, grouped by control, and EntryNames keeps that
 * order. Each call stores an address, so values set later are seen by lookups.
 */
#include "ui/themes/ExampleThemeData.h"

namespace dirudu {

ExampleThemeData::ExampleThemeData() {
    Declare("buttonSpriteSwapText", buttonSpriteSwapText);
    Declare("buttonSpriteSwap", buttonSpriteSwap);
    Declare("toggleCheckMark", toggleCheckMark);
    Declare("toggleBackground", toggleBackground);
    // Lookups compare whole strings, case included, so an m_Id has to repeat this spelling
    // exactly.
    Declare("toggleLableText", toggleLableText);
    Declare("sliderBackground", sliderBackground);
    Declare("sliderFill", sliderFill);
    Declare("sliderKnob", sliderKnob);
    Declare("ddSelectedText", ddSelectedText);
    Declare("ddSelectedBackground", ddSelectedBackground);
    Declare("ddArrow", ddArrow);
    Declare("ddTemplateBackground", ddTemplateBackground);
    Declare("ddItemCheckMark", ddItemCheckMark);
    Declare("ddItemBackground", ddItemBackground);
    Declare("ddItemText", ddItemText);
    Declare("ddSliderBackground", ddSliderBackground);
    Declare("ddSliderHandle", ddSliderHandle);
    Declare("inputFieldPlaceHolder", inputFieldPlaceHolder);
    // An InputFieldData derives from ImageData, so this entry is found under either type.
    Declare("inputFieldBackground", inputFieldBackground);
    Declare("inputFieldText", inputFieldText);
}

}  // namespace dirudu
