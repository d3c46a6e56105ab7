#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu::photo {

class PhotoThumbnailListView;

// The album window's canvas (title, date label, scroll view with its justified content, scroll bar)
// and its thumbnail cell, as the window's template builds them.
class PhotoThumbnailListTemplates {
public:
    // Registers the cell's template.
    static void Register();
    // Adds the canvas under the window's object and wires the window's references.
    static void BuildCanvas(const engine::Ref<PhotoThumbnailListView>& view);
};

}  // namespace dirudu::photo
