/*
 * A render backend that draws nothing, for running without a graphics device. Frame, target and
 * clear calls do nothing, native textures are reported as 0, and downloads and screen reads return
 * false. Texture readback is the exception: it converts the texture's CPU pixels to RGBA bytes
 * when it is started, so later changes to the texture do not reach the result.
 */
#include "engine/render/PixelStorage.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Finished at its first poll with the texture's CPU pixels (a null renderer has no GPU copy).
class CpuReadback : public PendingReadback {
public:
    CpuReadback(Texture& texture, int mip)
    {
        const PixelStorage* pixels = texture.cpuPixels();
        // Covers a texture without CPU pixels, pixels that cannot be read and a mip outside the
        // chain. The failure is kept in m_Error and reported by Poll or Wait, with no data.
        if (!pixels || !pixels->HasPixelAccess() || !pixels->ValidMip(mip)) {
            m_Error = true;
            return;
        }
        const int w = pixels->LevelWidth(mip), h = pixels->LevelHeight(mip);
        // Four bytes for each pixel. The cast comes first so the product is worked out in size_t
        // rather than int.
        m_Data.resize(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Rows are packed without padding: in a level 4 pixels wide, x 1 and y 2 start at
                // byte (2 * 4 + 1) * 4 = 36.
                PixelStorage::Encode(TextureFormat::RGBA32, pixels->GetPixel(x, y, mip),
                                     m_Data.data() + (static_cast<size_t>(y) * w + x) * 4);
            }
        }
    }
    bool Poll(std::vector<uint8_t>& rgba, bool& error) override
    {
        Wait(rgba, error);
        return true;
    }
    void Wait(std::vector<uint8_t>& rgba, bool& error) override
    {
        // The bytes are moved out rather than copied, so take the result from a single Poll or
        // Wait.
        rgba = std::move(m_Data);
        error = m_Error;
    }

private:
    std::vector<uint8_t> m_Data;
    bool m_Error = false;
};

class NullBackend : public RenderBackend {
public:
    RendererType type() const override { return RendererType::Null; }
    void BeginFrame(int, int) override {}
    void SetTarget(RenderTexture*, int, int, int, int) override {}
    void Clear(bool, bool, const Color&) override {}
    int Draw(const DrawList&, const std::vector<uint32_t>& order, const PassState&) override
    {
        // Reports every entry of the order list as drawn, so the count returned follows the list's
        // length.
        return static_cast<int>(order.size());
    }
    void EndTarget() override {}
    bool Download(RenderTexture&, PixelStorage&) override { return false; }
    bool ReadScreen(std::vector<uint8_t>&, int&, int&) override { return false; }
    std::unique_ptr<PendingReadback> StartReadback(Texture& texture, int mip, std::vector<uint8_t>&, RenderThread&) override
    {
        return std::make_unique<CpuReadback>(texture, mip);
    }
    RenderThread::FrameWait EndFrame(bool) override { return {}; }
    uint32_t NativeTextureOf(Texture&) override { return 0; }
    uint32_t GlTextureForPointer(uintptr_t) const override { return 0; }
    uint32_t CreateNativeTexture(int, int) override { return 0; }
    bool UpdateNativeTexture(uint32_t, int, int, const uint8_t*) override { return false; }
    void DestroyNativeTexture(uint32_t) override {}
};

} // namespace

std::unique_ptr<RenderBackend> CreateNullBackend() { return std::make_unique<NullBackend>(); }

} // namespace engine
