#include "app/dirudu-stream-viewer/ViewerAv.h"

#include <chrono>

extern "C" {
#include <libavutil/error.h>
}

namespace dirudu {

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof(text));
    return text;
}

int InterruptWhenSet(void* flag) { return static_cast<std::atomic<bool>*>(flag)->load() ? 1 : 0; }

std::filesystem::path FreshRecordingPath(const std::filesystem::path& folder, const std::string& prefix,
                                         const std::string& extension) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    for (int n = 0;; ++n) {
        std::filesystem::path recording =
            folder / (prefix + "-" + std::to_string(ms) + (n ? "-" + std::to_string(n) : "") + "." + extension);
        if (!std::filesystem::exists(recording)) return recording;
    }
}

}  // namespace dirudu
