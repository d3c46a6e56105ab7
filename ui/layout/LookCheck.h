#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

namespace dirudu {

// What a person would see amiss in the live scene, checked from the scene itself through an eye's
// camera: interactive panels whose screen rectangles overlap, and pictures that are one solid
// colour (a placeholder block where a picture belongs). A panel is a canvas the laser reaches or a
// box the laser reaches that is drawn without a canvas (a wall's frame).
class LookCheck {
public:
    // A world canvas the laser reaches (a root canvas with an enabled raycaster), with the screen
    // rectangle of the graphics it shows, in the camera's pixels (y up), and its distance from
    // the eye.
    struct Panel {
        std::string path;
        // The canvas's object or the box's: panels under one another are one panel.
        engine::Ref<engine::Transform> root;
        engine::Ref<engine::Canvas> canvas;
        engine::Rect screen;
        float depth = 0;
        bool inFront = false;
        bool window = false;
    };
    // Whether a canvas is a dialog that stands in front of what it covers, or a window's.
    using InFront = std::function<bool(const engine::Ref<engine::Canvas>&)>;

    // The panels of the scene seen by the camera: each wholly before it and on its screen.
    static std::vector<Panel> Panels(const engine::Ref<engine::Camera>& eye, const InFront& inFront, const InFront& window = {});
    // The live boxes among those given, as panels seen by the camera: each wholly before it and on
    // its screen, its rectangle the screen's bounds of the box.
    static std::vector<Panel> Boxes(const engine::Ref<engine::Camera>& eye, const std::vector<engine::Ref<engine::BoxCollider>>& boxes);
    // Each pair of panels whose rectangles share more than a twentieth of the smaller one, unless
    // one of them is a dialog in front and nearer to the eye, or a window nearer than a panel that
    // is neither a window's nor a dialog's (two windows over each other, or a window over a
    // dialog, stay findings): "A (x,y wxh at D cm) | B (...)".
    static std::vector<std::string> Overlaps(const std::vector<Panel>& panels);
    // The active image elements (images with a sprite, raw images with a texture) whose picture is
    // one colour: "path (texture name)". Textures the CPU cannot read are left out.
    static std::vector<std::string> SolidPictures();
    // Whether a region of a readable texture holds one colour only (sampled on a grid of at most
    // 64 x 64 points).
    static bool IsSolid(const engine::Ref<engine::Texture2D>& texture, const engine::Rect& region);
    // The scene path of a canvas or element's object, its last three names ("a/b/c").
    static std::string ShortPath(const engine::Ref<engine::Transform>& transform);
};

}  // namespace dirudu
