#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class MovableWidget;

// Builds a catalogue window's view from its template at the parent's (the window's) centre; a missing template
// is logged with the error format ("{0}" the template) and gives none.
engine::Ref<engine::SceneObject> CreateCatalogueView(const char* templatePath, const engine::Ref<engine::Transform>& parent,
                                                     const char* errorFormat);

// The default bar and the catalogue's bottom bar on the window.
void UseCatalogueBars(const engine::Ref<MovableWidget>& widget);

}  // namespace dirudu
