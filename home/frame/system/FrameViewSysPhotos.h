#pragma once

#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"
#include "engine/routine/Routine.h"
#include "home/frame/views/FrameViewSystem.h"
#include "home/frame/photos/PhotoInfo.h"

namespace dirudu {

class AppInfo;
class ImageLoopElement;
class MMYYDDElement;

// The wall's photos frame: the phone's four newest photos as a slide show, each fitted to the
// frame's picture and, when it leaves a wide gap, set on a blurred stretched copy of itself; a
// click opens the photo window. Without the photo application or photos: the default picture.
class FrameViewSysPhotos : public FrameViewSystem {
public:
    static constexpr const char* PHOTO_PACKAGE = "PhotoWidgetContent";
    static constexpr int MAX_PHOTOS = 4;
    static constexpr int m_ViewWidth = 675;
    static constexpr int m_ViewHeight = 433;
    static constexpr int m_Threshold = 112;
    static constexpr float hoverScale = 1.2f;

    engine::Ref<ImageLoopElement> m_ImgLoopElement;
    engine::Ref<engine::Texture2D> defaultTex;
    engine::Ref<MMYYDDElement> m_DateElement;
    std::shared_ptr<AppInfo> m_AppInfo;
    engine::Ref<engine::Shader> CurShader;
    int DownSampleNum = 2;
    float BlurSpreadSize = 3.0f;
    int BlurIterations = 3;

    // The size a w x h photo is resampled to.
    static engine::Vector2Int FitSize(int width, int height);
    // Column i of the copy is column width - 1 - i of the picture.
    static engine::Ref<engine::Texture2D> HorizontalFlipTexture(const engine::Ref<engine::Texture2D>& texture);
    // Resampled in place, filtered.
    static void Resample(const engine::Ref<engine::Texture2D>& texture, const engine::Vector2Int& size);
    // The photo centred on a blurred stretched copy of itself: bands left and right (H) or above
    // and below (V).
    engine::Ref<engine::Texture2D> BlendTextureH(const engine::Ref<engine::Texture2D>& texture);
    engine::Ref<engine::Texture2D> BlendTextureV(const engine::Ref<engine::Texture2D>& texture);
    void BlurTexture(const engine::Ref<engine::RenderTexture>& source, const engine::Ref<engine::RenderTexture>& destination);
    engine::Ref<engine::Material> material();

    void OnImagesLoaded(std::vector<photo::ImageInfo> list);
    void LoadDefaultPhotos();
    void OpenPhotoMRWidget();

    void Start() override;
    void OnDestroy() override;
    void DoHoverAnimation() override;
    void DoNormalAnimation() override;
    void AnalysisEvent() override;

private:
    engine::Routine QueryImageList();
    engine::Routine LoadSystemPhotos(std::vector<photo::ImageInfo> list);
    engine::Ref<engine::Texture2D> Blend(const engine::Ref<engine::Texture2D>& texture, bool horizontal);

    engine::Ref<engine::Material> CurMaterial;
};

}  // namespace dirudu
