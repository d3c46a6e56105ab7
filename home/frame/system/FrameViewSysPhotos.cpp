/*
 * Fills the frame's slide show with photos and opens the photo window on a click. Start launches
 * QueryImageList, which fetches the list on a background task and hands it through OnImagesLoaded
 * to LoadSystemPhotos. There each picture is mirrored, resampled to FitSize and, if it is smaller
 * than the frame on a side, blended over a blurred copy before it joins the loop element. When no
 * picture can be had, LoadDefaultPhotos takes over.
 */
#include "home/frame/system/FrameViewSysPhotos.h"

#include <algorithm>
#include <exception>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "foundation/dispatch/AndroidRunnableInstruction.h"
#include "framework/applist/AppInfo.h"
#include "framework/modules/FacadeRefer.h"
#include "home/frame/photos/PhotosFrameGallery.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "home/frame/system/ImageLoopElement.h"
#include "home/frame/system/MMYYDDElement.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

namespace {

using engine::Color;
using engine::Ref;
using engine::Texture2D;

}  // namespace

// Scales a landscape photo to the frame's width and any other to its height, then looks at the gap
// left. A gap above m_Threshold is kept for the blurred bands: 1350x500 gives 675x250 (gap 183),
// and 400x866 gives 200x433 (gap 475). A smaller gap is closed by overshooting the frame: 1350x900
// would be 450 high, is clamped to 433, and becomes 787x433.
engine::Vector2Int FrameViewSysPhotos::FitSize(int width, int height) {
    const float W = static_cast<float>(m_ViewWidth);
    const float H = static_cast<float>(m_ViewHeight);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    if (height < width) {
        const int c = static_cast<int>(std::clamp(W / w * h, 0.0f, H));
        if (m_ViewHeight - c > m_Threshold) return {m_ViewWidth, c};
        return {m_ViewWidth + m_Threshold, m_ViewHeight};
    }
    const float s = H / h;
    const int c = static_cast<int>(std::clamp(s * w, 0.0f, W));
    const int d = static_cast<int>(std::clamp(s * h, 0.0f, H));
    if (m_ViewWidth - c > m_Threshold) return {c, d};
    return {m_ViewWidth, m_Threshold + d};
}

// Writes into a new texture that the caller owns; the source, which the gallery may share, stays
// unchanged.
Ref<Texture2D> FrameViewSysPhotos::HorizontalFlipTexture(const Ref<Texture2D>& texture) {
    if (!texture) return {};
    const int width = texture->width();
    const int height = texture->height();
    Ref<Texture2D> flipped = engine::Object::New<Texture2D>(width, height, texture->format(), false);
    const std::vector<Color> pixels = texture->GetPixels();
    std::vector<Color> out(pixels.size());
    // Rows keep their place and only columns swap: in a row of 4, column 0 takes column 3 and
    // column 1 takes column 2.
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            out[static_cast<std::size_t>(j * width + i)] = pixels[static_cast<std::size_t>(j * width + (width - 1 - i))];
    flipped->SetPixels(out);
    flipped->Apply(false);
    return flipped;
}

void FrameViewSysPhotos::Resample(const Ref<Texture2D>& texture, const engine::Vector2Int& size) {
    if (!texture || size.x <= 0 || size.y <= 0) return;
    // All samples are gathered before Reinitialize, which discards the old pixels; resizing first
    // would leave nothing to sample.
    std::vector<Color> out(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    // The added 0.5 samples at pixel centres: for a width of 4, u runs 0.125, 0.375, 0.625, 0.875.
    for (int j = 0; j < size.y; ++j)
        for (int i = 0; i < size.x; ++i)
            out[static_cast<std::size_t>(j * size.x + i)] = texture->GetPixelBilinear(
                (static_cast<float>(i) + 0.5f) / static_cast<float>(size.x), (static_cast<float>(j) + 0.5f) / static_cast<float>(size.y));
    texture->Reinitialize(size.x, size.y);
    texture->SetPixels(out);
    texture->SetFilterMode(engine::FilterMode::Trilinear);
    texture->Apply(false);
}

// Built on first use and kept for later blurs; OnDestroy destroys it. Without CurShader it stays
// null, and BlurTexture then returns before drawing.
Ref<engine::Material> FrameViewSysPhotos::material() {
    if (!CurMaterial && CurShader) CurMaterial = engine::Object::New<engine::Material>(CurShader);
    return CurMaterial;
}

// Pass 0 shrinks the source, passes 1 and 2 then alternate on the small copy, and the last blit
// stretches the result over the destination. With DownSampleNum 2, a 675x433 source is blurred at
// 168x108, which costs far fewer pixels.
void FrameViewSysPhotos::BlurTexture(const Ref<engine::RenderTexture>& source, const Ref<engine::RenderTexture>& destination) {
    Ref<engine::Material> blur = material();
    if (!blur || !source || !destination) return;
    const float f = 1.0f / static_cast<float>(1 << DownSampleNum);
    blur->SetFloat("_DownSampleValue", f * BlurSpreadSize);
    source->SetFilterMode(engine::FilterMode::Bilinear);
    const int width = source->width() >> DownSampleNum;
    const int height = source->height() >> DownSampleNum;
    Ref<engine::RenderTexture> t = engine::RenderTexture::GetTemporary(width, height, 0, source->format());
    t->SetFilterMode(engine::FilterMode::Bilinear);
    engine::Graphics::Blit(source, t, blur, 0);
    for (int k = 0; k < BlurIterations; ++k) {
        // The spread grows by one per round: with the default fields f is 0.25, so the rounds use
        // 0.75, 1.75 and 2.75.
        blur->SetFloat("_DownSampleValue", f * BlurSpreadSize + static_cast<float>(k));
        Ref<engine::RenderTexture> u = engine::RenderTexture::GetTemporary(width, height, 0, source->format());
        engine::Graphics::Blit(t, u, blur, 1);
        // Each temporary goes back to the pool as soon as the blit that reads it is issued, so the
        // loop holds at most two at a time.
        engine::RenderTexture::ReleaseTemporary(t);
        t = engine::RenderTexture::GetTemporary(width, height, 0, source->format());
        engine::Graphics::Blit(u, t, blur, 2);
        engine::RenderTexture::ReleaseTemporary(u);
    }
    engine::Graphics::Blit(t, destination);
    engine::RenderTexture::ReleaseTemporary(t);
}

Ref<Texture2D> FrameViewSysPhotos::BlendTextureH(const Ref<Texture2D>& texture) { return Blend(texture, true); }
Ref<Texture2D> FrameViewSysPhotos::BlendTextureV(const Ref<Texture2D>& texture) { return Blend(texture, false); }

// Returns a new texture of the frame's size, owned by the caller. The blit into a stretches the
// photo over the whole frame, b receives the blur, and the photo's own pixels are then written
// over the middle.
Ref<Texture2D> FrameViewSysPhotos::Blend(const Ref<Texture2D>& p, bool horizontal) {
    const int W = m_ViewWidth;
    const int H = m_ViewHeight;
    Ref<Texture2D> result = engine::Object::New<Texture2D>(W, H, engine::TextureFormat::ARGB32, false);
    Ref<engine::RenderTexture> a =
        engine::RenderTexture::GetTemporary(W, H, 0, engine::RenderTextureFormat::ARGB32);
    Ref<engine::RenderTexture> b =
        engine::RenderTexture::GetTemporary(W, H, 0, engine::RenderTextureFormat::ARGB32);
    engine::Graphics::Blit(p, a);
    BlurTexture(a, b);
    engine::RenderTexture::ReleaseTemporary(a);
    // ReadPixels copies from the active render texture, so b must be active for the read; it is
    // deactivated before it is released.
    engine::RenderTexture::SetActive(b);
    result->ReadPixels(engine::Rect(0, 0, static_cast<float>(W), static_cast<float>(H)), 0, 0, false);
    engine::RenderTexture::SetActive(nullptr);
    if (p) {
        const int pw = p->width();
        const int ph = p->height();
        // A read outside the photo (a side short through rounding) takes its edge.
        const auto photo = [&](int i, int j) {
            return p->GetPixel(std::clamp(i, 0, pw - 1), std::clamp(j, 0, ph - 1));
        };
        // A 200x433 photo covers columns 238 to 436, which read photo columns 1 to 199; a 675x250
        // one covers rows 92 to 340 from photo rows 1 to 249. The other pixels keep the blur.
        for (int i = 0; i < W; ++i)
            for (int j = 0; j < H; ++j) {
                if (horizontal && W / 2 - pw / 2 < i && i < W / 2 + pw / 2)
                    result->SetPixel(i, j, photo(i + pw / 2 - W / 2, j));
                else if (!horizontal && H / 2 - ph / 2 < j && j < H / 2 + ph / 2)
                    result->SetPixel(i, j, photo(i, j + ph / 2 - H / 2));
            }
    }
    // The pixels read and set so far exist only in the CPU copy; Apply uploads them for drawing.
    result->Apply(false);
    engine::RenderTexture::ReleaseTemporary(b);
    return result;
}

void FrameViewSysPhotos::Start() {
    FrameViewSystem::Start();
    engine::Ref<FrameViewSysPhotos> self(this);
    OnViewClick = [self] {
        if (self) self->OpenPhotoMRWidget();
    };
    if (m_DateElement) m_DateElement->UpdateDate();
    StartCoroutine(QueryImageList());
}

void FrameViewSysPhotos::OnDestroy() {
    if (CurMaterial) engine::Object::Destroy(CurMaterial);
    CurMaterial = nullptr;
    FrameViewSystem::OnDestroy();
}

engine::Routine FrameViewSysPhotos::QueryImageList() {
    PhotosFrameGallery* gallery = PhotosFrameGallery::Current();
    if (!gallery) {
        LoadDefaultPhotos();
        co_return;
    }
    auto query = std::make_shared<AndroidRunnableInstruction<std::vector<photo::ImageInfo>>>(
        [gallery] { return gallery->GetImageInfos(); });
    query->Start();
    co_await query;
    // Stays empty when the task failed, so a failure takes the same path as a phone without photos
    // and ends at the default picture.
    std::vector<photo::ImageInfo> list;
    if (std::exception_ptr failure = query->Exception()) {
        std::string text = "unknown failure";
        // Rethrowing is how the message is got out of an exception_ptr; anything not derived from
        // std::exception keeps the text "unknown failure".
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            text = e.what();
        } catch (...) {
        }
        ZVDebugger::Info("[FrameViewSysPhotos] QueryImageList: {0}", text);
    } else {
        list = query->Result();
    }
    OnImagesLoaded(std::move(list));
}

void FrameViewSysPhotos::OnImagesLoaded(std::vector<photo::ImageInfo> list) {
    if (list.empty()) {
        LoadDefaultPhotos();
        return;
    }
    StartCoroutine(LoadSystemPhotos(std::move(list)));
}

void FrameViewSysPhotos::LoadDefaultPhotos() {
    ZVDebugger::Info("[HomeCenter] LoadDefaultPhotos");
    if (!m_ImgLoopElement) return;
    m_ImgLoopElement->AddTexture(defaultTex, true);
    m_ImgLoopElement->BeginLoop();
}

engine::Routine FrameViewSysPhotos::LoadSystemPhotos(std::vector<photo::ImageInfo> list) {
    // Newest first, so that the cut to MAX_PHOTOS keeps the latest ones.
    std::sort(list.begin(), list.end(),
              [](const photo::ImageInfo& a, const photo::ImageInfo& b) { return a.DateAdded > b.DateAdded; });
    const std::size_t n = std::min<std::size_t>(MAX_PHOTOS, list.size());
    bool added = false;
    // Pictures load one after another. A failed one is skipped and not replaced by an older photo:
    // of 10 photos with one failure among the first four, three are shown.
    for (std::size_t k = 0; k < n; ++k) {
        // Looked up again in each round, since the registration may change while a picture is
        // awaited. If the gallery is gone, the loop ends and the pictures already added still
        // play.
        PhotosFrameGallery* gallery = PhotosFrameGallery::Current();
        if (!gallery) break;
        std::shared_ptr<PhotosFrameGallery::PictureWait> wait = gallery->LoadOriginalImage(true, list[k].Uri());
        if (!wait) continue;
        co_await wait;
        const SharedTexture picture = wait->Texture();
        if (!picture) continue;
        Ref<Texture2D> p = HorizontalFlipTexture(picture.Get());
        Resample(p, FitSize(list[k].Width(), list[k].Height()));
        if (!m_ImgLoopElement) continue;
        // 787x433 covers the frame and is used as it is; 200x433 gets bands at the sides, and
        // 675x250 above and below.
        if (p->width() < m_ViewWidth || p->height() < m_ViewHeight) {
            Ref<Texture2D> composite = p->width() < p->height() ? BlendTextureH(p) : BlendTextureV(p);
            m_ImgLoopElement->AddTexture(composite, false);
            // The composite holds its own copy of the pixels, so the photo can go. In the other
            // branch the loop element receives p itself, which must therefore stay alive.
            engine::Object::Destroy(p);
        } else {
            m_ImgLoopElement->AddTexture(p, false);
        }
        added = true;
    }
    // Not one picture could be loaded: the frame still shows something.
    if (!added) {
        LoadDefaultPhotos();
        co_return;
    }
    if (m_ImgLoopElement) m_ImgLoopElement->BeginLoop();
}

void FrameViewSysPhotos::OpenPhotoMRWidget() {
    // Looked up on the first click and then reused. A failed lookup leaves m_AppInfo null, so that
    // click opens nothing and the next one tries again.
    if (!m_AppInfo) {
        std::shared_ptr<mvc::Facade> facade = FacadeRefer::FrameFacade();
        std::shared_ptr<FrameInfoProxy> frames =
            facade ? facade->RetrieveProxy<FrameInfoProxy>(FrameInfoProxy::NAME) : nullptr;
        if (frames) m_AppInfo = frames->GetWrapAppInfo(PHOTO_PACKAGE);
    }
    if (!m_AppInfo) return;
    WidgetManager::Instance().OpenWidget(m_AppInfo, transform()->position(), transform()->rotation(),
                                         engine::Vector3(0.2f, 0.2f, 0.2f), false,
                                         [](engine::Ref<MovableWidget> widget) {
                                             if (widget) widget->BringToFront(true);
                                         });
}

void FrameViewSysPhotos::DoHoverAnimation() { DoScaleAnimation(hoverScale); }
void FrameViewSysPhotos::DoNormalAnimation() { DoScaleAnimation(1.0f); }

void FrameViewSysPhotos::AnalysisEvent() { LogClick("miniAPP", "miniApp_Photos"); }

}  // namespace dirudu
