#pragma once

#include "home/shell/window/IWidgetComponentAdapterFactory.h"

namespace dirudu {

// Hangs the catalogue's bottom bar under the window's front bottom centre anchor.
class RURirWidgetBottomAdapterFactory : public IWidgetComponentAdapterFactory {
public:
    // The bar; none, logged, without its template or the anchor.
    engine::Ref<WidgetComponentAdapter> CreateWidgetComponentAdapter(const engine::Ref<MovableWidget>& widget) override;
};

}  // namespace dirudu
