#pragma once

#include "engine/core/Ref.h"

namespace dirudu {

class MovableWidget;
class WidgetComponentAdapter;

// Makes one part of a window; a content registers one per part kind from its Init.
class IWidgetComponentAdapterFactory {
public:
    virtual ~IWidgetComponentAdapterFactory() = default;
    // The part, or none when it cannot be made.
    virtual engine::Ref<WidgetComponentAdapter> CreateWidgetComponentAdapter(const engine::Ref<MovableWidget>& widget) = 0;
};

}  // namespace dirudu
