#include "ui/pictures/Illustrations.h"

#include <algorithm>

namespace dirudu {

Drawing Illustrations::TutorialPhone(int width, int height, const Ink& screenTint) {
    Drawing d(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float edge = w * 0.05f;
    // The body with a lighter rim, then the screen inset in it.
    d.RoundedRect(0, 0, w, h, w * 0.16f, Fill::Vertical(Ink::Of(0x3a3f4a), Ink::Of(0x1c1f26)));
    d.RoundedFrame(0, 0, w, h, w * 0.16f, std::max(1.0f, w * 0.015f), Ink::Of(0x8a93a6));
    const Ink deep{screenTint.r * 0.45f, screenTint.g * 0.45f, screenTint.b * 0.45f, 1};
    d.RoundedRect(edge, h * 0.06f, w - 2 * edge, h * 0.88f, w * 0.1f, Fill::Vertical(screenTint, deep));
    // The speaker slot at the top.
    d.RoundedRect(w * 0.38f, h * 0.025f, w * 0.24f, h * 0.012f, h * 0.006f, Fill::Solid(Ink::Of(0x0d0f13)));
    // The touch area: a lit pad with its rim and a finger mark in the middle.
    const float cx = w * TOUCH_AREA[0], cy = h * TOUCH_AREA[1], r = w * 0.34f;
    d.Ellipse(cx, cy, r, r, Fill::Vertical(Ink::Of(0xffffff, 0.22f), Ink::Of(0xffffff, 0.08f)));
    d.Ring(cx, cy, r, r, std::max(1.5f, w * 0.02f), Ink::Of(0xffffff, 0.7f));
    d.Ellipse(cx, cy, r * 0.22f, r * 0.22f, Fill::Solid(Ink::Of(0xffffff, 0.55f)));
    // A line between the pad and the buttons.
    d.RoundedRect(w * 0.15f, h * 0.74f, w * 0.7f, std::max(1.0f, h * 0.004f), 0, Fill::Solid(Ink::Of(0xffffff, 0.3f)));
    // The back and home buttons.
    const float br = w * 0.13f;
    for (const float* at : {BACK_BUTTON, HOME_BUTTON}) {
        d.Ellipse(w * at[0], h * at[1], br, br, Fill::Vertical(Ink::Of(0x5b6477), Ink::Of(0x2f3542)));
        d.Ring(w * at[0], h * at[1], br, br, std::max(1.0f, w * 0.012f), Ink::Of(0xc9d1e0, 0.8f));
    }
    return d;
}

Drawing Illustrations::Welcome(int width, int height) {
    Drawing d(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Dusk sky and the floor of the room.
    d.Background(Fill::Vertical(Ink::Of(0x1d2b64), Ink::Of(0xf8a47c)));
    d.Ellipse(w * 0.82f, h * 0.3f, h * 0.13f, h * 0.13f, Fill::Solid(Ink::Of(0xffe3a3)));
    d.RoundedRect(0, h * 0.72f, w, h * 0.28f, 0, Fill::Vertical(Ink::Of(0x3b2f4a), Ink::Of(0x1b1626)));
    d.Ellipse(w * 0.5f, h * 0.74f, w * 0.42f, h * 0.05f, Fill::Solid(Ink::Of(0x000000, 0.25f)));
    // The wall of frames: a large middle frame and two smaller ones, each with something in it.
    const Ink glass = Ink::Of(0xffffff, 0.18f), rim = Ink::Of(0xffffff, 0.85f);
    const struct {
        float x, y, fw, fh;
    } frames[] = {{0.31f, 0.16f, 0.38f, 0.42f}, {0.1f, 0.26f, 0.17f, 0.22f}, {0.73f, 0.46f, 0.17f, 0.2f}};
    for (const auto& f : frames) {
        d.RoundedRect(w * f.x, h * f.y, w * f.fw, h * f.fh, h * 0.04f, Fill::Vertical(glass, Ink::Of(0xffffff, 0.08f)));
        d.RoundedFrame(w * f.x, h * f.y, w * f.fw, h * f.fh, h * 0.04f, std::max(1.0f, h * 0.012f), rim);
    }
    // In the middle frame a landscape, in the left one a clock, in the right one a bar chart.
    d.Triangle(w * 0.33f, h * 0.55f, w * 0.45f, h * 0.3f, w * 0.56f, h * 0.55f, Fill::Vertical(Ink::Of(0x8fd3ff), Ink::Of(0x3f7fbf)));
    d.Triangle(w * 0.47f, h * 0.55f, w * 0.57f, h * 0.36f, w * 0.67f, h * 0.55f, Fill::Vertical(Ink::Of(0xb5f0c0), Ink::Of(0x4a9a6a)));
    d.Ellipse(w * 0.62f, h * 0.26f, h * 0.035f, h * 0.035f, Fill::Solid(Ink::Of(0xfff1b8)));
    const float ccx = w * 0.185f, ccy = h * 0.37f, cr = h * 0.07f;
    d.Ring(ccx, ccy, cr, cr, std::max(1.0f, h * 0.012f), rim);
    d.RoundedRect(ccx - h * 0.005f, ccy - cr * 0.75f, h * 0.01f, cr * 0.75f, h * 0.005f, Fill::Solid(rim));
    d.RoundedRect(ccx, ccy - h * 0.005f, cr * 0.55f, h * 0.01f, h * 0.005f, Fill::Solid(rim));
    const float bars[] = {0.4f, 0.7f, 0.55f, 0.9f};
    for (int i = 0; i < 4; ++i) {
        const float bh = h * 0.13f * bars[i];
        d.RoundedRect(w * (0.755f + 0.032f * static_cast<float>(i)), h * 0.63f - bh, w * 0.02f, bh, w * 0.005f,
                      Fill::Vertical(Ink::Of(0xffd37a), Ink::Of(0xff8a5c)));
    }
    // The glasses, seen from behind, looking at the wall.
    const float gy = h * 0.82f, gr = h * 0.075f;
    for (const float gx : {w * 0.43f, w * 0.57f}) {
        d.Ellipse(gx, gy, gr * 1.2f, gr, Fill::Solid(Ink::Of(0x0b0d14, 0.85f)));
        d.Ring(gx, gy, gr * 1.2f, gr, std::max(1.0f, h * 0.014f), Ink::Of(0x9fb2ff));
    }
    d.RoundedRect(w * 0.43f + gr * 1.1f, gy - h * 0.008f, w * 0.14f - gr * 2.2f, h * 0.016f, h * 0.008f, Fill::Solid(Ink::Of(0x9fb2ff)));
    return d;
}

Drawing Illustrations::Puzzle(int width, int height) {
    Drawing d(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    d.Background(Fill::Vertical(Ink::Of(0x0f2a6b), Ink::Of(0x061233)));
    d.Ellipse(w * 0.5f, h * 0.86f, w * 0.26f, h * 0.05f, Fill::Solid(Ink::Of(0x000000, 0.35f)));
    // An isometric cube: the top and the two sides, each split into four pieces of its own colour.
    const float cx = w * 0.5f, top = h * 0.12f, s = std::min(w * 0.24f, h * 0.36f);
    const float dx = s * 0.866f, dy = s * 0.5f;
    const auto quad = [&](float ax, float ay, float ux, float uy, float vx, float vy, const Ink& a, const Ink& b) {
        d.Triangle(ax, ay, ax + ux, ay + uy, ax + ux + vx, ay + uy + vy, Fill::Vertical(a, b));
        d.Triangle(ax, ay, ax + ux + vx, ay + uy + vy, ax + vx, ay + vy, Fill::Vertical(a, b));
    };
    const Ink colours[3][2] = {{Ink::Of(0xffd166), Ink::Of(0xf4a259)},
                               {Ink::Of(0xef476f), Ink::Of(0xb5179e)},
                               {Ink::Of(0x06d6a0), Ink::Of(0x118ab2)}};
    const float gap = 0.06f;
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            const float a = static_cast<float>(i) * 0.5f + gap / 2, b = static_cast<float>(j) * 0.5f + gap / 2, k = 0.5f - gap;
            // Top face: from the top corner along both upper edges.
            quad(cx + (b - a) * dx, top + (a + b) * dy, -dx * k, dy * k, dx * k, dy * k, colours[0][0], colours[0][1]);
            // Left face: from the left corner down and to the front.
            quad(cx - dx + a * dx, top + dy + a * dy + b * s, dx * k, dy * k, 0, s * k, colours[1][0], colours[1][1]);
            // Right face: from the front corner to the right and down.
            quad(cx + a * dx, top + 2 * dy - a * dy + b * s, dx * k, -dy * k, 0, s * k, colours[2][0], colours[2][1]);
        }
    }
    return d;
}

Drawing Illustrations::Glow(int size, const Ink& ink) {
    Drawing d(size, size);
    const float c = static_cast<float>(size) / 2.0f;
    d.Ellipse(c, c, c * 0.98f, c * 0.98f, Fill::Vertical(Ink{ink.r, ink.g, ink.b, ink.a * 0.35f}, Ink{ink.r, ink.g, ink.b, ink.a * 0.2f}));
    d.Ring(c, c, c * 0.98f, c * 0.98f, std::max(1.5f, c * 0.1f), ink);
    d.Ellipse(c, c, c * 0.35f, c * 0.35f, Fill::Solid(Ink{ink.r, ink.g, ink.b, ink.a * 0.6f}));
    return d;
}

}  // namespace dirudu
