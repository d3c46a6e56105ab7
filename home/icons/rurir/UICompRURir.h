#pragma once

#include "ui/components/UIComponentBase.h"

namespace dirudu {

// The catalogue view of mixed-reality applications (template "UIMRLab"), opened and closed by
// its window.
class UICompRURir : public UIComponentBase {};

}  // namespace dirudu
