#pragma once

#include <functional>
#include <memory>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

// One eye's compositor layer as the opening video drives it: the texture it shows, on or off,
// redrawn every frame (dynamic), and the buffer it hands out each time it wants a new picture.
// The compositor's overlay implements it (ZVOverlayEyeLayer); the template adds one per eye
// through the maker, which a test may replace. Main thread.
class OverlayEyeLayer {
public:
    enum class Side { Left, Right };
    using BufferChanged = std::function<void(const engine::Ref<engine::RenderTexture>& buffer)>;
    // Adds the eye's layer to the object; null when the compositor offers none.
    using Maker = std::function<std::shared_ptr<OverlayEyeLayer>(const engine::Ref<engine::SceneObject>& object, Side side)>;

    virtual ~OverlayEyeLayer() = default;

    virtual void SetMainTexture(const engine::Ref<engine::Texture>& texture) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetDynamic(bool dynamic) = 0;
    virtual engine::EventToken SubscribeBufferChanged(BufferChanged handler) = 0;
    virtual void UnsubscribeBufferChanged(engine::EventToken token) = 0;

    // Replaces the maker; nullptr brings back the compositor's.
    static void RegisterMaker(Maker maker);
    // The eye's layer on the object.
    static std::shared_ptr<OverlayEyeLayer> Make(const engine::Ref<engine::SceneObject>& object, Side side);
};

}  // namespace dirudu
