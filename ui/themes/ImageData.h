/*
 * Describes how a UI image looks. Button and input field entries derive from it, so a request for
 * an ImageData accepts those too.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "ui/themes/ThemeEntry.h"

namespace dirudu {

// An image's look.
class ImageData : public ThemeEntry {
public:
    engine::Ref<engine::Sprite> sourceImage;
    engine::Ref<engine::Material> material;
    engine::Color color = engine::Color::white;
    engine::Image::Type type = engine::Image::Type::Simple;
    bool setNativeSize = false;
};

}  // namespace dirudu
