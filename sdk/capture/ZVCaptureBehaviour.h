#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/capture/CaptureBehaviourBase.h"
#include "sdk/capture/CaptureTask.h"
#include "sdk/capture/PhotoCaptureFrame.h"

namespace dirudu {

class ImageEncoder;

// The photo capture's behaviour, from the template "Record/Prefabs/ZVCaptureBehaviour": it carries
// photo requests to the context's image encoder.
class ZVCaptureBehaviour : public CaptureBehaviourBase {
public:
    static constexpr const char* TemplatePath = "Record/Prefabs/ZVCaptureBehaviour";
    using OnCapturedToMemoryCallback = std::function<void(PhotoCaptureResult, std::shared_ptr<PhotoCaptureFrame>)>;

    // The context's encoder when it is an image encoder, else null.
    ImageEncoder* GetImageEncoder() const;

    // Encodes at once and writes the file (through a temporary file): false when nothing was
    // encoded or the file could not be written.
    bool Do(int width, int height, PhotoCaptureFileOutputFormat format, const std::string& outpath);
    // Encodes at once: true when there are bytes.
    bool Do(int width, int height, PhotoCaptureFileOutputFormat format, std::vector<std::uint8_t>& data);
    // At the context's camera size.
    bool Do(const std::string& filename, PhotoCaptureFileOutputFormat format);
    // With asynchronous read-back the encoder answers in a later frame; without, the task is
    // answered at once.
    void DoAsyn(CaptureTask task);
    // A task at the context's size, PNG when its pixel format is PNG, else JPEG; the callback
    // receives Success with the photo, or UnknownError without one.
    void DoAsyn(const OnCapturedToMemoryCallback& callback);

    // The template: the behaviour, its rig and the capture camera with its initialiser.
    static void RegisterTemplates();
};

}  // namespace dirudu
