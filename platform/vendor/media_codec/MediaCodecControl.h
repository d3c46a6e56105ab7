#pragma once

// The encoder's side door for tests and benchmarks: a log of the entry points called, failures
// injected per entry point, and each encoder's counts.

#include <cstdint>
#include <string>
#include <vector>

namespace vendor::media_codec {

struct Call {
    std::string name;      // the entry point, "HWEncoderStart"
    std::uint64_t handle = 0;
    std::string argument;  // the JSON, "0 5.000000" (recorder, factor), the time stamp, ...
    bool onRenderThread = false;
    int result = 0;
};

std::vector<Call> Calls();
void ClearCalls();

// Every later call of that entry point fails with the result (logged as made, nothing done).
void FailCall(const std::string& entryPoint, int result);
void ClearFailures();

struct EncoderCounts {
    int framesSubmitted = 0;  // read back and handed to the encoder thread
    int framesEncoded = 0;
    int framesDropped = 0;    // the encoder thread was too far behind
    std::int64_t audioSamples = 0;
    double lastEncodeMs = 0.0;  // conversion and encode of the last frame, encoder thread
    double totalEncodeMs = 0.0;
};
// False for an unknown handle.
bool Counts(std::uint64_t handle, EncoderCounts& counts);

// libavformat's output of a "codecType": 0 "mp4", 1 "flv" (RTMP), 2 "rtp"; empty otherwise.
std::string OutputFormatName(int codecType);

}  // namespace vendor::media_codec
