/*
 * Formats one frame's textures, head pose, time, flag and handle as a single line of text.
 */
#include "sdk/core/rendering/FrameInfo.h"

#include "foundation/text/StringUtility.h"

namespace dirudu {

std::string FrameInfo::ToString() const {
    // Any value other than exactly FRAME_CHANGED_FOCUS_PLANE prints as the NONE name.
    const char* flag = changeFlag == ZVFrameFlags::FRAME_CHANGED_FOCUS_PLANE ? "ZV_FRAME_CHANGED_FOCUS_PLANE"
                                                                               : "ZV_FRAME_CHANGED_NONE";
    return StringUtility::Format("lefttex:{0} righttex:{1} headPose:{2} presentTime:{3} changeFlag:{4}, frameHandle:{5}",
                                 {leftTex, rightTex, headPose.ToString(), presentTime, flag, frameHandle});
}

}  // namespace dirudu
