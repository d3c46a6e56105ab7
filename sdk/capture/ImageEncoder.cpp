#include "sdk/capture/ImageEncoder.h"

#include "engine/core/Object.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

namespace {

void Answer(const CaptureTask& task, std::optional<std::vector<std::uint8_t>> data) {
    if (task.OnReceive) task.OnReceive(task, std::move(data));
}

// RGBA rows from the bottom (a read-back's) as the RGB pixels of the texture.
bool LoadRgba(engine::Texture2D& texture, std::span<const std::uint8_t> rgba) {
    std::vector<std::uint8_t> rgb(rgba.size() / 4 * 3);
    for (std::size_t i = 0, j = 0; i + 3 < rgba.size(); i += 4, j += 3) {
        rgb[j] = rgba[i];
        rgb[j + 1] = rgba[i + 1];
        rgb[j + 2] = rgba[i + 2];
    }
    if (!texture.LoadRawTextureData(rgb)) return false;
    texture.Apply(false);
    return true;
}

}  // namespace

ImageEncoder::~ImageEncoder() { Release(); }

void ImageEncoder::Config(const CameraParameters& parameters) {
    m_CameraParameters = parameters;
    AnswerPending();
}

void ImageEncoder::Commit(const engine::Ref<engine::RenderTexture>& texture, std::uint64_t) { m_CurrentFrame = texture; }

void ImageEncoder::Start() {
    // Hooked once: taking the hook off and on again would skip the update of a raise under way.
    if (m_Hooked) return;
    DIRoraveUpdater::OnUpdate += Action(this, &ImageEncoder::Update);
    m_Hooked = true;
}

void ImageEncoder::Stop() {
    if (m_Hooked) DIRoraveUpdater::OnUpdate -= Action(this, &ImageEncoder::Update);
    m_Hooked = false;
    AnswerPending();
}

void ImageEncoder::Release() {
    Stop();
    if (m_EncodeTempTex) engine::Object::Destroy(m_EncodeTempTex);
    m_EncodeTempTex = nullptr;
}

void ImageEncoder::AnswerPending() {
    std::deque<CaptureTask> tasks;
    tasks.swap(m_Tasks);
    m_Requests.clear();
    for (const CaptureTask& task : tasks) Answer(task, std::nullopt);
}

void ImageEncoder::Commit(CaptureTask task) {
    if (!m_CurrentFrame) {
        ZVDebugger::Warning("[ImageEncoder] Lost frame data.");
        Answer(task, std::nullopt);
        return;
    }
    m_Requests.push_back(engine::AsyncGPUReadback::Request(m_CurrentFrame, 0));
    m_Tasks.push_back(std::move(task));
}

void ImageEncoder::Update() {
    const std::weak_ptr<bool> alive = m_Alive;
    while (!m_Requests.empty()) {
        engine::AsyncGPUReadbackRequest& request = m_Requests.front();
        if (!request.done()) return;
        // The task leaves the queues before its answer, which may ask for another photo.
        CaptureTask task = std::move(m_Tasks.front());
        const bool failed = request.hasError();
        const engine::AsyncGPUReadbackRequest done = request;
        m_Requests.pop_front();
        m_Tasks.pop_front();
        if (failed) {
            ZVDebugger::Error("GPU readback error detected");
            Answer(task, std::nullopt);
            if (alive.expired()) return;
            continue;
        }
        const int width = done.width(), height = done.height();
        if (!m_EncodeTempTex)
            m_EncodeTempTex = engine::Object::New<engine::Texture2D>(m_CameraParameters.cameraResolutionWidth,
                                                                     m_CameraParameters.cameraResolutionHeight,
                                                                     engine::TextureFormat::RGB24, false);
        // A picture of another size than configured (a blender that changed its own) still fits.
        if (m_EncodeTempTex->width() != width || m_EncodeTempTex->height() != height)
            m_EncodeTempTex->Reinitialize(width, height);
        if (!LoadRgba(*m_EncodeTempTex, done.GetData())) {
            Answer(task, std::nullopt);
            if (alive.expired()) return;
            continue;
        }
        if (!task.OnReceive) continue;
        if (m_EncodeTempTex->width() == task.Width && m_EncodeTempTex->height() == task.Height) {
            CommitResult(m_EncodeTempTex.Get(), task);
            if (alive.expired()) return;
            continue;
        }
        ZVDebugger::Info("[BlendCamera] need to scale the texture which origin width:{0} and out put width:{1}",
                         m_EncodeTempTex->width(), task.Width);
        engine::Ref<engine::Texture2D> scaled = ScaleTexture(*m_EncodeTempTex, task.Width, task.Height);
        CommitResult(scaled.Get(), task);
        if (scaled) engine::Object::Destroy(scaled);
        if (alive.expired()) return;
    }
}

std::optional<std::vector<std::uint8_t>> ImageEncoder::EncodeTexture(const engine::Texture2D& texture,
                                                                     PhotoCaptureFileOutputFormat format) {
    std::vector<std::uint8_t> bytes;
    if (format == PhotoCaptureFileOutputFormat::PNG)
        bytes = texture.EncodeToPNG();
    else if (format == PhotoCaptureFileOutputFormat::JPG)
        bytes = texture.EncodeToJPG();
    if (bytes.empty()) return std::nullopt;
    return bytes;
}

void ImageEncoder::CommitResult(const engine::Texture2D* texture, const CaptureTask& task) {
    if (!task.OnReceive) return;
    Answer(task, texture ? EncodeTexture(*texture, task.CaptureFormat) : std::nullopt);
}

std::optional<std::vector<std::uint8_t>> ImageEncoder::Encode(int width, int height,
                                                              PhotoCaptureFileOutputFormat format) {
    if (!m_CurrentFrame) {
        ZVDebugger::Warning("Current frame is empty!");
        return std::nullopt;
    }
    const engine::Ref<engine::RenderTexture> previous = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(m_CurrentFrame);
    const int frameWidth = m_CurrentFrame->width(), frameHeight = m_CurrentFrame->height();
    engine::Ref<engine::Texture2D> read =
        engine::Object::New<engine::Texture2D>(frameWidth, frameHeight, engine::TextureFormat::RGBA32, false);
    read->ReadPixels(engine::Rect(0, 0, static_cast<float>(frameWidth), static_cast<float>(frameHeight)), 0, 0, false);
    read->Apply(false);
    engine::RenderTexture::SetActive(previous);
    engine::Ref<engine::Texture2D> scaled;
    if (frameWidth != width || frameHeight != height) scaled = ScaleTexture(*read, width, height);
    std::optional<std::vector<std::uint8_t>> bytes = EncodeTexture(scaled ? *scaled : *read, format);
    if (scaled) engine::Object::Destroy(scaled);
    engine::Object::Destroy(read);
    return bytes;
}

engine::Ref<engine::Texture2D> ImageEncoder::ScaleTexture(const engine::Texture2D& source, int targetWidth,
                                                          int targetHeight) {
    ZVDebugger::Info("[ImageEncoder] ScaleTexture..");
    if (targetWidth < 1 || targetHeight < 1 || targetWidth > engine::Texture2D::kMaxSize ||
        targetHeight > engine::Texture2D::kMaxSize)
        return {};
    engine::Ref<engine::Texture2D> result =
        engine::Object::New<engine::Texture2D>(targetWidth, targetHeight, source.format(), false);
    std::vector<engine::Color> pixels(static_cast<std::size_t>(targetWidth) * targetHeight);
    for (int y = 0; y < targetHeight; ++y)
        for (int x = 0; x < targetWidth; ++x)
            pixels[static_cast<std::size_t>(y) * targetWidth + x] = source.GetPixelBilinear(
                static_cast<float>(x) / static_cast<float>(targetWidth), static_cast<float>(y) / static_cast<float>(targetHeight));
    result->SetPixels(pixels);
    result->Apply(false);
    return result;
}

}  // namespace dirudu
