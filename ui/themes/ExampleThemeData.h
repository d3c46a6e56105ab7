/*
 * Groups sample entries by control, with text entries for the written parts and image-based ones
 * for the rest. They are members, so the pointers registered by the constructor last as long as
 * the theme.
 */
#pragma once

#include "ui/themes/ButtonData.h"
#include "ui/themes/ImageData.h"
#include "ui/themes/InputFieldData.h"
#include "ui/themes/TextData.h"
#include "ui/themes/ThemeData.h"

namespace dirudu {

// A sample theme kind for the standard controls: button, toggle, slider, dropdown and input field.
class ExampleThemeData : public ThemeData {
public:
    ExampleThemeData();

    TextData buttonSpriteSwapText;
    // A ButtonData starts with the SpriteSwap transition, so its spriteState applies unless the
    // transition is changed.
    ButtonData buttonSpriteSwap;
    ImageData toggleCheckMark;
    ImageData toggleBackground;
    TextData toggleLableText;
    ImageData sliderBackground;
    ImageData sliderFill;
    ImageData sliderKnob;
    TextData ddSelectedText;
    ImageData ddSelectedBackground;
    ImageData ddArrow;
    ImageData ddTemplateBackground;
    ImageData ddItemCheckMark;
    ImageData ddItemBackground;
    TextData ddItemText;
    ImageData ddSliderBackground;
    ImageData ddSliderHandle;
    TextData inputFieldPlaceHolder;
    InputFieldData inputFieldBackground;
    TextData inputFieldText;
};

}  // namespace dirudu
