#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace dirudu {

class PhotoItem;

// What the take-picture and the video-record views build and do alike.
struct CaptureViewParts {
    static void SetLayerRecursively(const engine::Ref<engine::SceneObject>& object, int layer);
    // A flat-coloured picture for a watermark.
    static engine::Ref<engine::Sprite> LogoSprite(const engine::Color& colour);
    // The frame's four corner marks under "Corners", 1.5 m ahead, in canvas millimetres; a tint
    // gives each mark an image of that colour.
    static void BuildCorners(const engine::Ref<engine::Transform>& root, const engine::Color* tint);
    // The picture shown after a capture, 1.5 m ahead.
    static engine::Ref<PhotoItem> BuildPhotoRenderer(const engine::Ref<engine::Transform>& root);
    // The view's "Corners", hidden, a little smaller on the Plover; none without them.
    static engine::Ref<engine::SceneObject> SetUpCorners(const engine::Ref<engine::Transform>& view);
    static bool IsPlover();
    // A copy of the captured picture dropped ahead of the wearer's head with the saved alert of
    // the given keys, which takes the copy as its preview; none without a picture.
    static engine::Ref<engine::SceneObject> DropPicture(const engine::Ref<PhotoItem>& picture, const engine::Vector3& scale,
                                                        int layer, float distance, const char* titleKey,
                                                        const char* messageKey, float alertSeconds);
    // The watermarks of the light, the light X and the air glasses, and the view's layer on all of
    // its objects, which the capture leaves out.
    template <class View>
    static void FinishTemplate(View& view, const engine::Ref<engine::SceneObject>& root, int layer) {
        view.m_WaterMarkLightLogo = LogoSprite(engine::Color(1, 1, 1, 0.8f));
        view.m_WaterMarkLightLogo_X = LogoSprite(engine::Color(0.9f, 0.9f, 1, 0.8f));
        view.m_WaterMarkAirLogo = LogoSprite(engine::Color(0.8f, 1, 1, 0.8f));
        view.m_IgnoreLayer = 1 << layer;
        SetLayerRecursively(root, layer);
    }
};

}  // namespace dirudu
