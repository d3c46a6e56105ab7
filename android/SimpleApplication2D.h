#pragma once

#include <memory>

#include "android/BaseApplication2D.h"

namespace dirudu {

// The window of a phone application's display: the template "Screen_box" scaled to the display's
// aspect ratio and flipped vertically (W/H, -1, 1), with the screen touch that sends its touches to the
// launch service.
class SimpleApplication2D : public BaseApplication2D {
public:
    static constexpr const char* SCREEN_TEMPLATE = "Screen_box";

    // The template: a unit quad centred on its origin (x and y from -0.5 to 0.5) drawn from both sides
    // with its main texture, and a box collider for the laser. Templates belong to the running host.
    static void RegisterTemplates();

    explicit SimpleApplication2D(std::shared_ptr<IDisplayProxy> displayProxy);

    void initModel() override;
    engine::Ref<engine::Material> getMaterial() override;
    void Resize(const engine::Vector3& localScale);
};

}  // namespace dirudu
