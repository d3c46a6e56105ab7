#pragma once

#include <optional>
#include <string>

#include "foundation/textures/SharedTexture.h"

namespace dirudu {

// A running texture load of the texture service.
class ITextureLoadInstruction {
public:
    virtual ~ITextureLoadInstruction() = default;

    virtual const std::string& Uri() const = 0;
    // The pool the finished texture is filed into; empty for none.
    virtual const std::string& CachePoolName() const = 0;
    // The loaded texture once the load has finished well; empty before and after a failure.
    virtual SharedTexture Texture() = 0;
    virtual bool keepWaiting() = 0;
    // Why the load failed; none while it runs or when it went well.
    virtual std::optional<std::string> Error() = 0;
};

}  // namespace dirudu
