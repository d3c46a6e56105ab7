#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace dirudu {

class WidgetContent;

// A floating window of the home space. What it shows is its content, set by the window manager
// before the first open; the window keeps the content while it lives.
class BaseWidget : public engine::Behaviour {
public:
    std::shared_ptr<WidgetContent> widgetContent;

    virtual void Init() = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void PickUp() = 0;
    virtual void Drop() = 0;
};

}  // namespace dirudu
