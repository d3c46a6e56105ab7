/*
 * Gathers capture settings through chained calls and copies them into a new tool in Create. Tool
 * names its own Builder, which must derive from this class; the setters return that type, so
 * shared and tool-specific settings can be chained in any order. The member pointer parameter
 * selects which of the tool's lists receives the capture callback.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "sdk/capture/CaptureTypes.h"
#include "sdk/capture/ZVVideoCapture.h"

namespace dirudu {

// What the take-picture and the video-record tools are built with: the same settings, handed to a
// new tool of that kind, the capture callback going into the tool's own list of them.
template <class Tool, class Captured, std::vector<Captured> Tool::*CapturedDelegates>
class CaptureToolBuilder {
public:
    using Derived = typename Tool::Builder;

    Derived& SetResolution(CaptureResolution resolution) {
        m_Resolution = resolution;
        return Self();
    }
    Derived& SetMode(BlendMode mode) {
        m_BlendMode = mode;
        return Self();
    }
    Derived& SetLogo(engine::Ref<engine::Sprite> logo, engine::Vector3 scale, engine::Vector3 offset) {
        m_Logo = std::move(logo);
        m_Scale = scale;
        m_Offset = offset;
        return Self();
    }
    // One callback is kept, so a second call replaces the first.
    Derived& SetOnCapturedDelegate(Captured callback) {
        m_Callback = std::move(callback);
        return Self();
    }
    Derived& SetOnErrorDelegate(std::function<void()> callback) {
        m_OnError = std::move(callback);
        return Self();
    }
    Derived& SetLayerMask(int mask) {
        m_Mask = mask;
        return Self();
    }
    // Copies the settings and leaves the builder unchanged, so calling it again gives another tool
    // with the same ones. The caller owns the result.
    std::unique_ptr<Tool> Create() const {
        auto tool = std::make_unique<Tool>();
        tool->cameraResolution = m_Resolution;
        tool->mode = m_BlendMode;
        tool->LayerMask = m_Mask;
        tool->spirte = m_Logo;
        tool->scale = m_Scale;
        tool->offset = m_Offset;
        // An unset callback is skipped, which keeps empty entries out of the tool's list.
        if (m_Callback) ((*tool).*CapturedDelegates).push_back(m_Callback);
        if (m_OnError) tool->onError.push_back(m_OnError);
        return tool;
    }

private:
    // Valid only while the object really is a Derived, hence the rule on Tool::Builder.
    Derived& Self() { return static_cast<Derived&>(*this); }

    CaptureResolution m_Resolution{};
    BlendMode m_BlendMode = BlendMode::Blend;
    Captured m_Callback;
    std::function<void()> m_OnError;
    // All bits set, which selects every layer until a mask is given.
    int m_Mask = -1;
    engine::Ref<engine::Sprite> m_Logo;
    engine::Vector3 m_Scale = engine::Vector3::one;
    engine::Vector3 m_Offset;
};

}  // namespace dirudu
