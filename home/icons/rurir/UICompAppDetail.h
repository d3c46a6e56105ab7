#pragma once

#include "ui/components/UIComponentBase.h"

namespace dirudu {

// The detail panel of one catalogue application (template "UIMRLabDetailPanel").
class UICompAppDetail : public UIComponentBase {};

}  // namespace dirudu
