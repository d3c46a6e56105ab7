#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/AsyncGPUReadback.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "sdk/capture/CaptureTask.h"
#include "sdk/capture/IEncoder.h"

namespace dirudu {

// The photo capture's encoder: keeps the picture the blender committed last and turns it into a
// PNG or JPEG file on request, either through an asynchronous read-back polled each SDK update
// (requests answered in the order they came) or at once through a synchronous read. Every request
// is answered: with the bytes, or with none when there was no picture, the read-back failed or
// the encoder stopped first. Main thread only.
class ImageEncoder : public IEncoder {
public:
    ~ImageEncoder() override;

    void Config(const CameraParameters& parameters) override;
    // Only remembers the picture; the time stamp is not used.
    void Commit(const engine::Ref<engine::RenderTexture>& texture, std::uint64_t timeStamp) override;
    // Hooks the per-frame poll (once).
    void Start() override;
    // Unhooks the poll and answers the waiting requests without bytes.
    void Stop() override;
    // As Stop, and frees the temporary texture.
    void Release() override;

    // Starts a read-back of the current picture for the task.
    void Commit(CaptureTask task);
    // The current picture read at once, at the size asked and encoded; none without a picture.
    std::optional<std::vector<std::uint8_t>> Encode(int width, int height, PhotoCaptureFileOutputFormat format);
    // A new texture of the size in the source's format, each pixel the source's bilinear sample.
    static engine::Ref<engine::Texture2D> ScaleTexture(const engine::Texture2D& source, int targetWidth,
                                                       int targetHeight);

    std::size_t PendingCount() const { return m_Tasks.size(); }
    const engine::Ref<engine::RenderTexture>& CurrentFrame() const { return m_CurrentFrame; }

private:
    void Update();
    void AnswerPending();
    static std::optional<std::vector<std::uint8_t>> EncodeTexture(const engine::Texture2D& texture,
                                                                  PhotoCaptureFileOutputFormat format);
    static void CommitResult(const engine::Texture2D* texture, const CaptureTask& task);

    engine::Ref<engine::RenderTexture> m_CurrentFrame;
    std::deque<engine::AsyncGPUReadbackRequest> m_Requests;
    std::deque<CaptureTask> m_Tasks;
    CameraParameters m_CameraParameters;
    engine::Ref<engine::Texture2D> m_EncodeTempTex;
    bool m_Hooked = false;
    // An answer may close the capture and so free this encoder; the poll checks this after each.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace dirudu
