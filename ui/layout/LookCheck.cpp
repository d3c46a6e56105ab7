#include "ui/layout/LookCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace dirudu {

namespace {

using engine::Rect;
using engine::Ref;

// The alpha the enabled canvas groups at and above `at` leave.
float GroupsAlpha(Ref<engine::Transform> at) {
    float alpha = 1.0f;
    for (; at; at = at->parent())
        if (Ref<engine::CanvasGroup> group = at->sceneObject()->GetComponent<engine::CanvasGroup>())
            if (group->enabled()) alpha *= group->alpha();
    return alpha;
}

// The alpha a graphic shows with: its colour's times the canvas groups' above it.
float ShownAlpha(const Ref<engine::Graphic>& graphic) { return graphic->color().a * GroupsAlpha(graphic->transform()); }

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

// The screen rectangle and nearest depth of world points as the eye sees them; false when one of
// them is behind the eye or the rectangle misses the screen.
class Shown {
public:
    explicit Shown(const Ref<engine::Camera>& eye) : m_Eye(eye) {}
    void Add(const engine::Vector3& corner) {
        const engine::Vector3 at = m_Eye->WorldToScreenPoint(corner);
        if (at.z <= 0.0f) m_Behind = true;
        if (!m_Seen) {
            m_X0 = m_X1 = at.x;
            m_Y0 = m_Y1 = at.y;
            m_Depth = at.z;
            m_Seen = true;
        }
        m_X0 = std::min(m_X0, at.x);
        m_X1 = std::max(m_X1, at.x);
        m_Y0 = std::min(m_Y0, at.y);
        m_Y1 = std::max(m_Y1, at.y);
        m_Depth = std::min(m_Depth, at.z);
    }
    bool OnScreen(Rect& shown, float& depth) const {
        const Rect screen(0, 0, static_cast<float>(m_Eye->pixelWidth()), static_cast<float>(m_Eye->pixelHeight()));
        depth = m_Depth;
        return m_Seen && !m_Behind && Intersect(Rect(m_X0, m_Y0, m_X1 - m_X0, m_Y1 - m_Y0), screen, shown);
    }

private:
    Ref<engine::Camera> m_Eye;
    bool m_Seen = false, m_Behind = false;
    float m_X0 = 0, m_Y0 = 0, m_X1 = 0, m_Y1 = 0, m_Depth = 0;
};

// The rectangle the RectMask2D components above a graphic clip it to, in its root canvas's space
// (as the renderer clips: the masks' rectangles intersected); none while no mask is above.
struct Clip {
    bool masked = false;
    bool empty = false;
    Rect rect;
    void Narrow(const Rect& mask) {
        if (!masked) {
            masked = true;
            rect = mask;
            empty = !(mask.width > 0.0f && mask.height > 0.0f);
            return;
        }
        if (!empty) empty = !Intersect(rect, mask, rect);
    }
};

// Adds the screen corners of the graphics at and under `at` that a person sees: active, not faded
// out by their canvas groups, and not culled by their masks; a masked graphic counts only what
// its masks leave of it. One walk down the canvas carries the groups' alpha and the masks' clip.
void ShowGraphics(const Ref<engine::Transform>& root, const Ref<engine::Transform>& at, float alpha, Clip clip, Shown& seen) {
    engine::SceneObject* object = at->sceneObjectPtr();
    if (!object->activeSelf()) return;
    if (const Ref<engine::CanvasGroup> group = object->GetComponent<engine::CanvasGroup>(); group && group->enabled())
        alpha *= group->alpha();
    for (const Ref<engine::RectMask2D>& mask : object->GetComponents<engine::RectMask2D>())
        if (mask && mask->isActiveAndEnabled()) clip.Narrow(mask->canvasRect());
    for (const Ref<engine::Graphic>& graphic : object->GetComponents<engine::Graphic>()) {
        // What the panel shows: the laser reaches a wall frame by its collider, not its graphics.
        if (!graphic->isActiveAndEnabled() || graphic->color().a * alpha < 0.02f) continue;
        const Ref<engine::RectTransform> rect = graphic->rectTransform();
        if (!rect) continue;
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        const Ref<engine::MaskableGraphic> maskable = graphic.As<engine::MaskableGraphic>();
        if (!clip.masked || !maskable || !maskable->maskable()) {
            for (const engine::Vector3& corner : corners) seen.Add(corner);
            continue;
        }
        // The renderer culls a graphic its masks leave nothing of, and clips the rest.
        engine::Vector3 local[4];
        for (int i = 0; i < 4; ++i) local[i] = root->InverseTransformPoint(corners[i]);
        float x0 = local[0].x, y0 = local[0].y, x1 = local[0].x, y1 = local[0].y;
        for (const engine::Vector3& corner : local) {
            x0 = std::min(x0, corner.x);
            y0 = std::min(y0, corner.y);
            x1 = std::max(x1, corner.x);
            y1 = std::max(y1, corner.y);
        }
        if (clip.empty || !clip.rect.Overlaps(Rect::MinMaxRect(x0, y0, x1, y1))) continue;
        for (engine::Vector3 corner : local) {
            corner.x = std::clamp(corner.x, clip.rect.XMin(), clip.rect.XMax());
            corner.y = std::clamp(corner.y, clip.rect.YMin(), clip.rect.YMax());
            seen.Add(root->TransformPoint(corner));
        }
    }
    for (int i = 0; i < at->childCount(); ++i) ShowGraphics(root, at->GetChild(i), alpha, clip, seen);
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
    for (const Ref<engine::Canvas>& canvas : engine::Object::FindObjectsOfType<engine::Canvas>()) {
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas() || canvas->renderMode() != engine::RenderMode::WorldSpace)
            continue;
        const Ref<engine::GraphicRaycaster> raycaster = canvas->sceneObject()->GetComponent<engine::GraphicRaycaster>();
        if (!raycaster || !raycaster->enabled()) continue;
        if (!eye->Culls(canvas->sceneObject()->layer())) continue;
        // The groups above the canvas fade it too.
        Shown seen(eye);
        ShowGraphics(canvas->transform(), canvas->transform(), GroupsAlpha(canvas->transform()->parent()), Clip{}, seen);
        Rect shown;
        float depth = 0;
        if (!seen.OnScreen(shown, depth)) continue;
        panels.push_back({ShortPath(canvas->transform()), canvas->transform(), canvas, shown, depth, inFront && inFront(canvas),
                          window && window(canvas)});
    }
    return panels;
}

std::vector<LookCheck::Panel> LookCheck::Boxes(const Ref<engine::Camera>& eye, const std::vector<Ref<engine::BoxCollider>>& boxes) {
    std::vector<Panel> panels;
    if (!eye) return panels;
    for (const Ref<engine::BoxCollider>& box : boxes) {
        if (!box || !box->IsLive() || !eye->Culls(box->layer())) continue;
        const Ref<engine::Transform> at = box->transform();
        const engine::Vector3 half = box->size() * 0.5f;
        Shown seen(eye);
        for (const float x : {-half.x, half.x})
            for (const float y : {-half.y, half.y})
                for (const float z : {-half.z, half.z}) seen.Add(at->TransformPoint(box->center() + engine::Vector3(x, y, z)));
        Rect shown;
        float depth = 0;
        if (!seen.OnScreen(shown, depth)) continue;
        panels.push_back({ShortPath(at), at, {}, shown, depth, false, false});
    }
    return panels;
}

std::vector<std::string> LookCheck::Overlaps(const std::vector<Panel>& panels) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < panels.size(); ++i)
        for (std::size_t j = i + 1; j < panels.size(); ++j) {
            const Panel& a = panels[i];
            const Panel& b = panels[j];
            if (Encloses(a.root, b.root) || Encloses(b.root, a.root))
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
