#include "ui/layout/LookCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace dirudu {

namespace {

using engine::Rect;
using engine::Ref;

// The alpha a graphic shows with: its colour's times the canvas groups' above it.
float ShownAlpha(const Ref<engine::Graphic>& graphic) {
    float alpha = graphic->color().a;
    for (Ref<engine::Transform> at = graphic->transform(); at; at = at->parent())
        if (Ref<engine::CanvasGroup> group = at->sceneObject()->GetComponent<engine::CanvasGroup>())
            if (group->enabled()) alpha *= group->alpha();
    return alpha;
}

bool Intersect(const Rect& a, const Rect& b, Rect& out) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0) return false;
    out = Rect(x0, y0, x1 - x0, y1 - y0);
    return true;
}

bool Encloses(const Ref<engine::Transform>& outer, Ref<engine::Transform> inner) {
    for (; inner; inner = inner->parent())
        if (inner == outer) return true;
    return false;
}

// "(x,y wxh at depth)" in whole pixels and centimetres.
std::string Describe(const LookCheck::Panel& panel) {
    char text[96];
    std::snprintf(text, sizeof text, "(%d,%d %dx%d at %d cm%s)", static_cast<int>(panel.screen.x), static_cast<int>(panel.screen.y),
                  static_cast<int>(panel.screen.width), static_cast<int>(panel.screen.height), static_cast<int>(panel.depth * 100.0f),
                  panel.inFront ? ", in front" : "");
    return text;
}

}  // namespace

std::string LookCheck::ShortPath(const Ref<engine::Transform>& transform) {
    std::vector<std::string> names;
    for (Ref<engine::Transform> at = transform; at && names.size() < 3; at = at->parent()) names.push_back(at->sceneObject()->name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
    return path;
}

std::vector<LookCheck::Panel> LookCheck::Panels(const Ref<engine::Camera>& eye, const InFront& inFront, const InFront& window) {
    std::vector<Panel> panels;
    if (!eye) return panels;
    const float width = static_cast<float>(eye->pixelWidth()), height = static_cast<float>(eye->pixelHeight());
    const Rect screen(0, 0, width, height);
    for (const Ref<engine::Canvas>& canvas : engine::Object::FindObjectsOfType<engine::Canvas>()) {
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas() || canvas->renderMode() != engine::RenderMode::WorldSpace)
            continue;
        const Ref<engine::GraphicRaycaster> raycaster = canvas->sceneObject()->GetComponent<engine::GraphicRaycaster>();
        if (!raycaster || !raycaster->enabled()) continue;
        if (!eye->Culls(canvas->sceneObject()->layer())) continue;
        bool seen = false, behind = false;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0, depth = 0;
        for (const Ref<engine::Graphic>& graphic : canvas->sceneObject()->GetComponentsInChildren<engine::Graphic>()) {
            // What the panel shows: the laser reaches a wall frame by its collider, not its graphics.
            if (!graphic->isActiveAndEnabled() || ShownAlpha(graphic) < 0.02f) continue;
            const Ref<engine::RectTransform> rect = graphic->rectTransform();
            if (!rect) continue;
            engine::Vector3 corners[4];
            rect->GetWorldCorners(corners);
            for (const engine::Vector3& corner : corners) {
                const engine::Vector3 at = eye->WorldToScreenPoint(corner);
                if (at.z <= 0.0f) behind = true;
                if (!seen) {
                    x0 = x1 = at.x;
                    y0 = y1 = at.y;
                    depth = at.z;
                    seen = true;
                }
                x0 = std::min(x0, at.x);
                x1 = std::max(x1, at.x);
                y0 = std::min(y0, at.y);
                y1 = std::max(y1, at.y);
                depth = std::min(depth, at.z);
            }
        }
        Rect shown;
        if (!seen || behind || !Intersect(Rect(x0, y0, x1 - x0, y1 - y0), screen, shown)) continue;
        panels.push_back({ShortPath(canvas->transform()), canvas, shown, depth, inFront && inFront(canvas), window && window(canvas)});
    }
    return panels;
}

std::vector<std::string> LookCheck::Overlaps(const std::vector<Panel>& panels) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < panels.size(); ++i)
        for (std::size_t j = i + 1; j < panels.size(); ++j) {
            const Panel& a = panels[i];
            const Panel& b = panels[j];
            if (Encloses(a.canvas->transform(), b.canvas->transform()) || Encloses(b.canvas->transform(), a.canvas->transform()))
                continue;
            Rect shared;
            if (!Intersect(a.screen, b.screen, shared)) continue;
            const float smaller = std::min(a.screen.width * a.screen.height, b.screen.width * b.screen.height);
            if (shared.width * shared.height <= smaller / 20.0f) continue;
            // A dialog stands in front of what it covers when it is nearer.
            if ((a.inFront && a.depth < b.depth) || (b.inFront && b.depth < a.depth)) continue;
            // So does a window before the home's panels: drawn nearer, it covers them. A dialog
            // behind a window is hidden by it, and stays a finding.
            if (a.window != b.window && !a.inFront && !b.inFront && (a.window ? a.depth < b.depth : b.depth < a.depth))
                continue;
            found.push_back(a.path + " " + Describe(a) + " | " + b.path + " " + Describe(b));
        }
    std::sort(found.begin(), found.end());
    return found;
}

bool LookCheck::IsSolid(const Ref<engine::Texture2D>& texture, const Rect& region) {
    if (!texture || !texture->isReadable() || texture->width() <= 0 || texture->height() <= 0) return false;
    const int x0 = std::clamp(static_cast<int>(region.x), 0, texture->width() - 1);
    const int y0 = std::clamp(static_cast<int>(region.y), 0, texture->height() - 1);
    const int x1 = std::clamp(static_cast<int>(std::ceil(region.x + region.width)), x0 + 1, texture->width());
    const int y1 = std::clamp(static_cast<int>(std::ceil(region.y + region.height)), y0 + 1, texture->height());
    const int stepX = std::max(1, (x1 - x0) / 64), stepY = std::max(1, (y1 - y0) / 64);
    const engine::Color first = texture->GetPixel(x0, y0);
    for (int y = y0; y < y1; y += stepY)
        for (int x = x0; x < x1; x += stepX) {
            const engine::Color c = texture->GetPixel(x, y);
            if (std::fabs(c.r - first.r) > 0.004f || std::fabs(c.g - first.g) > 0.004f || std::fabs(c.b - first.b) > 0.004f ||
                std::fabs(c.a - first.a) > 0.004f)
                return false;
        }
    return true;
}

std::vector<std::string> LookCheck::SolidPictures() {
    std::vector<std::string> found;
    const auto report = [&found](const Ref<engine::Graphic>& graphic, const Ref<engine::Texture2D>& texture, const Rect& region) {
        if (!graphic->isActiveAndEnabled() || ShownAlpha(graphic) < 0.02f || !graphic->canvas()) return;
        if (IsSolid(texture, region)) found.push_back(ShortPath(graphic->transform()) + " (" + texture->name() + ")");
    };
    for (const Ref<engine::Image>& image : engine::Object::FindObjectsOfType<engine::Image>())
        if (const Ref<engine::Sprite>& sprite = image->sprite(); sprite && sprite->texture())
            report(image, sprite->texture(), sprite->rect());
    for (const Ref<engine::RawImage>& raw : engine::Object::FindObjectsOfType<engine::RawImage>())
        if (const Ref<engine::Texture2D> texture = raw->texture().As<engine::Texture2D>())
            report(raw, texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace dirudu
