/*
 * Carries photo requests to the image encoder of the capture context and returns the bytes to
 * memory, to a file or to a callback. The Do overloads work within the call, while DoAsyn hands
 * the task to the encoder when the GPU can be read back asynchronously and otherwise encodes on
 * the spot. A missing context or an encoder of another kind is treated like a failed encoding, so
 * callers get false or UnknownError.
 */
#include "sdk/capture/ZVCaptureBehaviour.h"

#include <filesystem>
#include <fstream>

#include "engine/core/SceneObject.h"
#include "engine/render/AsyncGPUReadback.h"
#include "engine/templates/Templates.h"
#include "sdk/capture/FrameCaptureContext.h"
#include "sdk/capture/ImageEncoder.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

namespace {

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path target(path);
    std::filesystem::path temporary = target;
    // The suffix is appended, not swapped for the extension: photo.png is written as
    // photo.png.part. Both names share a folder, so the rename does not have to move data between
    // volumes.
    temporary += ".part";
    {
        // The inner block destroys the stream, which flushes and closes the file, before the
        // rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            ZVDebugger::Error("[PhotoCapture] cannot write {0}", temporary.string());
            // With an error code the removal does not throw, and its own failure does not change
            // the result.
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        ZVDebugger::Error("[PhotoCapture] cannot write {0}: {1}", target.string(), error.message());
        // Reuses the error variable, so the message has to be logged first.
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace

ImageEncoder* ZVCaptureBehaviour::GetImageEncoder() const {
    return m_FrameCaptureContext ? dynamic_cast<ImageEncoder*>(m_FrameCaptureContext->GetEncoder()) : nullptr;
}

bool ZVCaptureBehaviour::Do(int width, int height, PhotoCaptureFileOutputFormat format, const std::string& outpath) {
    std::vector<std::uint8_t> data;
    // The file is touched only after encoding succeeded, so a failed photo leaves an existing file
    // as it was.
    return Do(width, height, format, data) && WriteFile(outpath, data);
}

bool ZVCaptureBehaviour::Do(int width, int height, PhotoCaptureFileOutputFormat format, std::vector<std::uint8_t>& data) {
    ImageEncoder* encoder = GetImageEncoder();
    std::optional<std::vector<std::uint8_t>> bytes = encoder ? encoder->Encode(width, height, format) : std::nullopt;
    // On failure the caller's data is left unchanged.
    if (!bytes) return false;
    data = std::move(*bytes);
    return true;
}

bool ZVCaptureBehaviour::Do(const std::string& filename, PhotoCaptureFileOutputFormat format) {
    if (!m_FrameCaptureContext) return false;
    const CameraParameters parameters = m_FrameCaptureContext->RequestCameraParam();
    return Do(parameters.cameraResolutionWidth, parameters.cameraResolutionHeight, format, filename);
}

void ZVCaptureBehaviour::DoAsyn(CaptureTask task) {
    ImageEncoder* encoder = GetImageEncoder();
    if (encoder && engine::AsyncGPUReadback::supported()) {
        // The task is moved into the encoder, callback included, so it must not be used here
        // afterwards.
        encoder->Commit(std::move(task));
        return;
    }
    std::optional<std::vector<std::uint8_t>> bytes =
        encoder ? encoder->Encode(task.Width, task.Height, task.CaptureFormat) : std::nullopt;
    // On this path the callback runs before DoAsyn returns, with no bytes when the encoder is
    // missing or gave none.
    if (task.OnReceive) task.OnReceive(task, std::move(bytes));
}

void ZVCaptureBehaviour::DoAsyn(const OnCapturedToMemoryCallback& callback) {
    // Without a context the default parameters only fill the task: GetImageEncoder is null too, so
    // the callback ends with UnknownError.
    const CameraParameters parameters =
        m_FrameCaptureContext ? m_FrameCaptureContext->RequestCameraParam() : CameraParameters();
    CaptureTask task;
    task.Width = parameters.cameraResolutionWidth;
    task.Height = parameters.cameraResolutionHeight;
    task.CaptureFormat = parameters.pixelFormat == CapturePixelFormat::PNG ? PhotoCaptureFileOutputFormat::PNG
                                                                           : PhotoCaptureFileOutputFormat::JPG;
    // The callback is captured by copy because the answer may come in a later frame, when the
    // caller's reference is gone.
    task.OnReceive = [callback](const CaptureTask& done, std::optional<std::vector<std::uint8_t>> data) {
        if (!callback) return;
        // Read from the finished task, so the frame's label matches the format that was requested
        // for these bytes.
        const CapturePixelFormat format =
            done.CaptureFormat == PhotoCaptureFileOutputFormat::PNG ? CapturePixelFormat::PNG : CapturePixelFormat::JPEG;
        if (!data) {
            callback(PhotoCaptureResult{CaptureResultType::UnknownError, 0}, nullptr);
            return;
        }
        callback(PhotoCaptureResult{CaptureResultType::Success, 0},
                 std::make_shared<PhotoCaptureFrame>(format, std::move(*data)));
    };
    DoAsyn(std::move(task));
}

void ZVCaptureBehaviour::RegisterTemplates() {
    // Registers a builder, not an object: the scene object, its behaviour and the rig come into
    // being when the lambda runs.
    engine::Templates::Register(TemplatePath, [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("ZVCaptureBehaviour");
        root->AddComponent<ZVCaptureBehaviour>()->BuildRig();
        return root;
    });
}

}  // namespace dirudu
