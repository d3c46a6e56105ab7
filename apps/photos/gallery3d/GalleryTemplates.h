#pragma once

namespace dirudu::gallery {

// Registers "GalleryView" with the templates of its album cells, photo cells and photo entities.
void RegisterGalleryTemplates();

}  // namespace dirudu::gallery
