#pragma once

#include <string>
#include <utility>

#include "home/dialogs/BaseDialog.h"

namespace dirudu {

// The common design's timed dialog with an icon over its message.
class SimpleDialog_Common : public BaseDialog {
public:
    class Builder;
};

class SimpleDialog_Common::Builder : public TimedDialogBuilder<SimpleDialog_Common, SimpleDialog_Common::Builder> {
public:
    Builder& SetIcon(std::string resourcePath) {
        m_Dialog->iconPath = std::move(resourcePath);
        return *this;
    }
};

}  // namespace dirudu
