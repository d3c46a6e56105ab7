#pragma once

namespace dirudu {

// Whether the glasses are a Kestrel whose RGB camera is switched off, so that a snapshot or a
// recording must first ask to switch it on. False without available glasses or when they cannot
// tell.
bool RGBCameraSwitchedOff();

}  // namespace dirudu
