// The text forms of the compositor's records.
#include "foundation/text/CompositeFormatter.h"
#include "sdk/extensions/compositor/Fov4f.h"
#include "sdk/extensions/compositor/NativeRectf.h"
#include "sdk/extensions/compositor/ViewPort.h"

namespace dirudu {

namespace {

// The span only borrows the caller's argument array, which lives until the calling expression
// ends, so it must not be kept. The returned string owns its characters.
std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string out;
    CompositeFormatter::AppendFormat(out, format, std::span<const FormatArg>(args.begin(), args.size()));
    return out;
}

}  // namespace

std::string NativeRectf::ToString() const {
    return Format("bottom:{0} left:{1} top:{2} right:{3}", {bottom, left, top, right});
}

std::string Fov4f::ToString() const { return Format("{0} {1} {2} {3}", {left, right, top, bottom}); }

std::string ViewPort::ToString() const {
    // The namespace qualifier is needed: inside this member the plain name ToString finds the
    // member itself, which takes no argument and hides the free overloads.
    return "[layerID:" + std::to_string(layerID) + " targetEye:" + dirudu::ToString(targetDisplay) +
           " reprojection:" + dirudu::ToString(reprojection) + " index:" + std::to_string(index) + "]";
}

}  // namespace dirudu
