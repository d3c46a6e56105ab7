#pragma once

#include "engine/math/Color.h"
#include "ui/themes/ImageData.h"

namespace dirudu {

// An input field's background and the colour of its selection.
class InputFieldData : public ImageData {
public:
    engine::Color selectionColor = engine::Color::cyan;
};

}  // namespace dirudu
