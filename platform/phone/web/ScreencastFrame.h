#pragma once
// A screencast frame of the browser (a base64 JPEG or PNG) decoded into a display picture, top row
// first; nullptr when it does not decode. Runs on the browser's reader thread.
#include <memory>
#include <string_view>

#include "phone/display/DisplayFrame.h"

namespace phone {

std::shared_ptr<const DisplayFrame> DecodeScreencastFrame(std::string_view base64);

}  // namespace phone
