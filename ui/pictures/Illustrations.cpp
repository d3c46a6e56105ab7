/*
 * Paints decorative pictures from plain shapes: a phone, a welcome scene, a puzzle cube, light
 * marks, icons, banners, posters and covers. Each method starts a Drawing of the asked pixel size,
 * places shapes as fractions of that size and returns the drawing by value. Shapes are laid down
 * back to front, so the order of calls decides what hides what. The helpers in the unnamed
 * namespace paint into the caller's Drawing and keep nothing between calls. Star scatter comes
 * from fixed arithmetic instead of random numbers, so equal arguments describe the same picture.
 */
#include "ui/pictures/Illustrations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace dirudu {

// Circle radii are taken from the width for both axes, so the pad and buttons stay round at any
// aspect ratio, while their centres scale with width and height separately. Those centres come
// from TOUCH_AREA, BACK_BUTTON and HOME_BUTTON, but the dividing line at 0.74 of the height is
// fixed here and does not follow when the constants change.
Drawing Illustrations::TutorialPhone(int width, int height, const Ink& screenTint) {
    Drawing d(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The side margin is taken off twice for the screen's width: a phone 400 wide has margins of
    // 20 and a screen of 360.
    const float edge = w * 0.05f;
    // The body with a lighter rim, then the screen inset in it.
    d.RoundedRect(0, 0, w, h, w * 0.16f, Fill::Vertical(Ink::Of(0x3a3f4a), Ink::Of(0x1c1f26)));
    // The floor of one pixel keeps the rim from thinning away on small pictures; it takes over
    // below about 67 pixels of width, where 0.015 of the width drops under 1. The other outlines
    // with a std::max follow the same idea.
    d.RoundedFrame(0, 0, w, h, w * 0.16f, std::max(1.0f, w * 0.015f), Ink::Of(0x8a93a6));
    // The tint at 45 % brightness. Its alpha is set to 1 whatever the tint's own alpha is, so this
    // end of the gradient is opaque while the other end keeps the caller's alpha.
    const Ink deep{screenTint.r * 0.45f, screenTint.g * 0.45f, screenTint.b * 0.45f, 1};
    d.RoundedRect(edge, h * 0.06f, w - 2 * edge, h * 0.88f, w * 0.1f, Fill::Vertical(screenTint, deep));
    // The speaker slot at the top.
    d.RoundedRect(w * 0.38f, h * 0.025f, w * 0.24f, h * 0.012f, h * 0.006f, Fill::Solid(Ink::Of(0x0d0f13)));
    // The touch area: a lit pad with its rim and a finger mark in the middle.
    const float cx = w * TOUCH_AREA[0], cy = h * TOUCH_AREA[1], r = w * 0.34f;
    // White at low alpha lets the screen's gradient show through, so the pad suits any tint. It
    // has to come after the screen, which would otherwise cover it.
    d.Ellipse(cx, cy, r, r, Fill::Vertical(Ink::Of(0xffffff, 0.22f), Ink::Of(0xffffff, 0.08f)));
    d.Ring(cx, cy, r, r, std::max(1.5f, w * 0.02f), Ink::Of(0xffffff, 0.7f));
    d.Ellipse(cx, cy, r * 0.22f, r * 0.22f, Fill::Solid(Ink::Of(0xffffff, 0.55f)));
    // A line between the pad and the buttons.
    d.RoundedRect(w * 0.15f, h * 0.74f, w * 0.7f, std::max(1.0f, h * 0.004f), 0, Fill::Solid(Ink::Of(0xffffff, 0.3f)));
    // The back and home buttons.
    const float br = w * 0.13f;
    // One body draws both buttons: at[0] is a fraction of the width and at[1] a fraction of the
    // height.
    for (const float* at : {BACK_BUTTON, HOME_BUTTON}) {
        d.Ellipse(w * at[0], h * at[1], br, br, Fill::Vertical(Ink::Of(0x5b6477), Ink::Of(0x2f3542)));
        d.Ring(w * at[0], h * at[1], br, br, std::max(1.0f, w * 0.012f), Ink::Of(0xc9d1e0, 0.8f));
    }
    return d;
}

// Built from the back: sky, sun, floor and shadow, then the frames, then what the frames hold,
// then the glasses. Round things take both radii from the height, so a wider picture spreads the
// scene without flattening them.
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
    // Left, top, width and height as fractions of the picture. What each frame shows is placed
    // further down with coordinates of its own, so moving a frame here means moving its contents
    // too. The middle frame spans 0.31 to 0.69 across and 0.16 to 0.58 down, and its hills stand
    // at 0.55, just above the lower rim.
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
    // The clock's centre is the middle of the left frame: 0.1 + 0.17 / 2 = 0.185 across and 0.26 +
    // 0.22 / 2 = 0.37 down.
    const float ccx = w * 0.185f, ccy = h * 0.37f, cr = h * 0.07f;
    d.Ring(ccx, ccy, cr, cr, std::max(1.0f, h * 0.012f), rim);
    // The long hand ends at the centre and starts 0.75 of the radius above it, since a rectangle
    // is given by its top left corner; shifting by half its thickness centres it. The short hand
    // runs right from the centre, so the clock reads three.
    d.RoundedRect(ccx - h * 0.005f, ccy - cr * 0.75f, h * 0.01f, cr * 0.75f, h * 0.005f, Fill::Solid(rim));
    d.RoundedRect(ccx, ccy - h * 0.005f, cr * 0.55f, h * 0.01f, h * 0.005f, Fill::Solid(rim));
    const float bars[] = {0.4f, 0.7f, 0.55f, 0.9f};
    for (int i = 0; i < 4; ++i) {
        // The bars share a base line at 0.63 of the height, so the top is that line less the bar's
        // height. The tallest, 0.9, is 0.117 of the height and starts at 0.513, below the frame's
        // upper edge at 0.46.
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
    // The bridge starts 1.1 gr from the left lens's centre, while the lens reaches 1.2 gr, so it
    // overlaps both rims by 0.1 gr and leaves no gap. At 1000 x 500, gr is 37.5 and the bridge is
    // 140 - 82.5 = 57.5 wide. The width stays positive as long as the picture is wider than about
    // 1.18 times its height.
    d.RoundedRect(w * 0.43f + gr * 1.1f, gy - h * 0.008f, w * 0.14f - gr * 2.2f, h * 0.016f, h * 0.008f, Fill::Solid(Ink::Of(0x9fb2ff)));
    return d;
}

// The cube's edge is the smaller of a share of the width and a share of the height, so it fits
// both ways. Its full height is twice the edge, so with the largest edge, 0.36 of the height, it
// runs from 0.12 to 0.84.
Drawing Illustrations::Puzzle(int width, int height) {
    Drawing d(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    d.Background(Fill::Vertical(Ink::Of(0x0f2a6b), Ink::Of(0x061233)));
    d.Ellipse(w * 0.5f, h * 0.86f, w * 0.26f, h * 0.05f, Fill::Solid(Ink::Of(0x000000, 0.35f)));
    // An isometric cube: the top and the two sides, each split into four pieces of its own colour.
    const float cx = w * 0.5f, top = h * 0.12f, s = std::min(w * 0.24f, h * 0.36f);
    // A cube edge drawn at 30 degrees: cos 30 = 0.866 across and sin 30 = 0.5 down. Upright edges
    // keep the full length s.
    const float dx = s * 0.866f, dy = s * 0.5f;
    // Fills the parallelogram that starts at (ax, ay) and is spanned by the vectors u and v, as
    // two triangles meeting on the diagonal from the start to the far corner.
    const auto quad = [&](float ax, float ay, float ux, float uy, float vx, float vy, const Ink& a, const Ink& b) {
        d.Triangle(ax, ay, ax + ux, ay + uy, ax + ux + vx, ay + uy + vy, Fill::Vertical(a, b));
        d.Triangle(ax, ay, ax + ux + vx, ay + uy + vy, ax + vx, ay + vy, Fill::Vertical(a, b));
    };
    // One row for each face, in the order top, left, right; the two entries are the ends of that
    // face's gradient.
    const Ink colours[3][2] = {{Ink::Of(0xffd166), Ink::Of(0xf4a259)},
                               {Ink::Of(0xef476f), Ink::Of(0xb5179e)},
                               {Ink::Of(0x06d6a0), Ink::Of(0x118ab2)}};
    // The seam between pieces as a fraction of the face's edge. Each piece is inset by half of it
    // and is 0.5 - 0.06 = 0.44 long, so the pieces cover 0.03 to 0.47 and 0.53 to 0.97, and the
    // background shows between them.
    const float gap = 0.06f;
    // Here a and b are positions along a face's two edges, from 0 to 1, and each quad maps them to
    // the screen. On the top face a = 0, b = 0 is the corner at (cx, top), and a = 1, b = 0 is (cx
    // - dx, top + dy), the very point the left face starts from, so the faces meet.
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

// A faint disc, a strong ring and a bright core in one colour. The disc and core multiply the
// ink's own alpha instead of replacing it, so a translucent ink fades the whole mark evenly.
Drawing Illustrations::Glow(int size, const Ink& ink) {
    Drawing d(size, size);
    const float c = static_cast<float>(size) / 2.0f;
    d.Ellipse(c, c, c * 0.98f, c * 0.98f, Fill::Vertical(Ink{ink.r, ink.g, ink.b, ink.a * 0.35f}, Ink{ink.r, ink.g, ink.b, ink.a * 0.2f}));
    d.Ring(c, c, c * 0.98f, c * 0.98f, std::max(1.5f, c * 0.1f), ink);
    d.Ellipse(c, c, c * 0.35f, c * 0.35f, Fill::Solid(Ink{ink.r, ink.g, ink.b, ink.a * 0.6f}));
    return d;
}

}  // namespace dirudu

namespace dirudu {

namespace {

// A five-pointed star of two triangles' worth of points round (cx, cy).
void Star(Drawing& d, float cx, float cy, float r, const Ink& ink) {
    // The disc of 0.45 r is the body that joins two thin slivers, one 2 r long across and one 2 r
    // tall, which gives a glint with four long points. Each sliver lies on one side of the centre
    // line, and the disc hides that lopsidedness in the middle.
    d.Ellipse(cx, cy, r * 0.45f, r * 0.45f, Fill::Solid(ink));
    d.Triangle(cx - r, cy, cx + r, cy, cx, cy - r * 0.2f, Fill::Solid(ink));
    d.Triangle(cx, cy - r, cx, cy + r, cx + r * 0.2f, cy, Fill::Solid(ink));
}

// A planet with a tilted ring: the ring's back half, the ball, then the ring's front half.
void RingedPlanet(Drawing& d, float cx, float cy, float r, const Ink& light, const Ink& dark, const Ink& ring) {
    // The whole ellipse is drawn first and the ball then covers its middle, which makes it read as
    // passing behind. A ball of r = 100 gets an ellipse 340 across and 90 high, later crossed by a
    // straight bar 320 wide that starts 18 below the centre.
    d.Ring(cx, cy, r * 1.7f, r * 0.45f, std::max(1.0f, r * 0.12f), Ink{ring.r, ring.g, ring.b, ring.a * 0.6f});
    d.Ellipse(cx, cy, r, r, Fill::Vertical(light, dark));
    d.Ellipse(cx - r * 0.35f, cy - r * 0.35f, r * 0.3f, r * 0.22f, Fill::Solid(Ink::Of(0xffffff, 0.25f)));
    // The ring's front: the lower band, drawn over the ball.
    d.RoundedRect(cx - r * 1.6f, cy + r * 0.18f, r * 3.2f, std::max(1.0f, r * 0.12f), r * 0.06f, Fill::Solid(ring));
}

// A chess pawn standing on (cx, base), `h` tall.
void Pawn(Drawing& d, float cx, float base, float h, const Fill& fill) {
    // The parts overlap so that no seam shows: the body starts at 0.12 h, inside a foot 0.14 h
    // high, and its tip at 0.72 h is hidden by the head, which spans 0.60 h to 0.96 h above the
    // base.
    d.RoundedRect(cx - h * 0.32f, base - h * 0.14f, h * 0.64f, h * 0.14f, h * 0.05f, fill);
    d.Triangle(cx - h * 0.22f, base - h * 0.12f, cx + h * 0.22f, base - h * 0.12f, cx, base - h * 0.72f, fill);
    d.Ellipse(cx, base - h * 0.78f, h * 0.18f, h * 0.18f, fill);
}

// An 8 x 8 board in a wooden rim from (x, y), each field `s` wide.
void Board(Drawing& d, float x, float y, float s, const Ink& light, const Ink& dark) {
    // The rim lies outside (x, y) by 0.3 of a field on each side, hence 8 + 2 * 0.3 = 8.6 fields.
    // Callers place the first field and must leave room for the rim.
    d.RoundedRect(x - s * 0.3f, y - s * 0.3f, s * 8.6f, s * 8.6f, s * 0.3f, Fill::Vertical(Ink::Of(0x6b4226), Ink::Of(0x3e2616)));
    // An even sum of column and row is light, so the top left field and the bottom right one (7 +
    // 7 = 14) are light and the bottom left one is dark, as on a real chess board.
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            d.RoundedRect(x + s * static_cast<float>(i), y + s * static_cast<float>(j), s, s, 0,
                          Fill::Solid((i + j) % 2 == 0 ? light : dark));
}

}  // namespace

Drawing Illustrations::Sparks(int size, const Ink& ink) {
    Drawing d(size, size);
    const float c = static_cast<float>(size) / 2.0f;
    d.Ellipse(c, c, c * 0.95f, c * 0.95f, Fill::Solid(Ink{ink.r, ink.g, ink.b, ink.a * 0.12f}));
    d.Ellipse(c, c, c * 0.6f, c * 0.6f, Fill::Solid(Ink{ink.r, ink.g, ink.b, ink.a * 0.12f}));
    d.Ring(c, c, c * 0.62f, c * 0.62f, std::max(1.0f, c * 0.03f), Ink{ink.r, ink.g, ink.b, ink.a * 0.5f});
    // Twelve sparks round the ring at irregular distances, as a swirl of particles.
    const float offsets[12] = {0.78f, 0.7f, 0.86f, 0.74f, 0.82f, 0.68f, 0.8f, 0.88f, 0.72f, 0.84f, 0.76f, 0.7f};
    for (int i = 0; i < 12; ++i) {
        // Steps of 30 degrees, with an extra 0, 0.2 or 0.4 radians in turn, break the regular
        // spacing: the first four sparks stand at about 0, 41, 83 and 90 degrees.
        const float angle = 6.2831853f * static_cast<float>(i) / 12.0f + 0.2f * static_cast<float>(i % 3);
        const float x = c + std::cos(angle) * c * offsets[i], y = c + std::sin(angle) * c * offsets[i];
        // Large and small sparks alternate. Each has a halo in the ink's colour and a nearly white
        // star on it, so the ink tints the swirl while the sparks themselves stay bright.
        const float r = c * (i % 2 == 0 ? 0.09f : 0.06f);
        d.Ellipse(x, y, r * 1.8f, r * 1.8f, Fill::Solid(Ink{ink.r, ink.g, ink.b, ink.a * 0.25f}));
        Star(d, x, y, r * 1.4f, Ink::Of(0xffffff, 0.95f));
    }
    return d;
}

// Kinds 1 to 5 choose a motif, and any other value, 0 and negatives included, gets the moon. Each
// case paints its own rounded tile first; the pale rim after the switch goes over the motif, so it
// is the same for every kind. Sizes are fractions of the one side length.
Drawing Illustrations::CatalogueIcon(int size, int kind) {
    Drawing d(size, size);
    const float s = static_cast<float>(size);
    const float corner = s * 0.22f;
    switch (kind) {
        case 1: {  // Gallery: a photo of hills under a sun in a white frame.
            d.RoundedRect(0, 0, s, s, corner, Fill::Vertical(Ink::Of(0x4aa3ff), Ink::Of(0x2553c9)));
            d.RoundedRect(s * 0.18f, s * 0.22f, s * 0.64f, s * 0.56f, s * 0.05f, Fill::Solid(Ink::Of(0xffffff)));
            // Inset by 0.05 of the side on every edge of the white frame. The hills below start
            // and end at this picture's sides and stand on its lower edge at 0.73; their corners
            // are chosen to stay inside, as nothing here clips them to the frame.
            d.RoundedRect(s * 0.23f, s * 0.27f, s * 0.54f, s * 0.46f, s * 0.03f, Fill::Vertical(Ink::Of(0x9fdcff), Ink::Of(0xdff3ff)));
            d.Ellipse(s * 0.64f, s * 0.38f, s * 0.06f, s * 0.06f, Fill::Solid(Ink::Of(0xffc94d)));
            d.Triangle(s * 0.23f, s * 0.73f, s * 0.4f, s * 0.45f, s * 0.58f, s * 0.73f, Fill::Vertical(Ink::Of(0x6fcf7f), Ink::Of(0x2f8f4f)));
            d.Triangle(s * 0.45f, s * 0.73f, s * 0.6f, s * 0.52f, s * 0.77f, s * 0.73f, Fill::Vertical(Ink::Of(0x9be08f), Ink::Of(0x3f9f5f)));
            break;
        }
        case 2: {  // Planets: a ringed planet and a small moon among stars.
            d.RoundedRect(0, 0, s, s, corner, Fill::Vertical(Ink::Of(0x1b1446), Ink::Of(0x3b1f7a)));
            Star(d, s * 0.2f, s * 0.22f, s * 0.04f, Ink::Of(0xffffff, 0.9f));
            Star(d, s * 0.8f, s * 0.8f, s * 0.03f, Ink::Of(0xffffff, 0.8f));
            Star(d, s * 0.76f, s * 0.16f, s * 0.025f, Ink::Of(0xffffff, 0.7f));
            RingedPlanet(d, s * 0.5f, s * 0.52f, s * 0.2f, Ink::Of(0xffb86b), Ink::Of(0xd9573d), Ink::Of(0xffe3b0));
            d.Ellipse(s * 0.22f, s * 0.78f, s * 0.07f, s * 0.07f, Fill::Vertical(Ink::Of(0xc9d6ff), Ink::Of(0x7a8acc)));
            break;
        }
        case 3: {  // Chess: a pawn before a corner of a board.
            d.RoundedRect(0, 0, s, s, corner, Fill::Vertical(Ink::Of(0x2f3a4f), Ink::Of(0x141a26)));
            // Four by two fields from 0.14 to 0.86 across and 0.62 to 0.90 down. The pawn's base
            // at 0.7 puts it on the upper row, so the fields must be painted first.
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 2; ++j)
                    d.RoundedRect(s * (0.14f + 0.18f * static_cast<float>(i)), s * (0.62f + 0.14f * static_cast<float>(j)), s * 0.18f,
                                  s * 0.14f, 0, Fill::Solid((i + j) % 2 == 0 ? Ink::Of(0xe9dcc0) : Ink::Of(0x8a6a48)));
            Pawn(d, s * 0.5f, s * 0.7f, s * 0.52f, Fill::Vertical(Ink::Of(0xffffff), Ink::Of(0xb8c2d6)));
            break;
        }
        case 4: {  // Rocket: a rocket rising with its flame.
            d.RoundedRect(0, 0, s, s, corner, Fill::Vertical(Ink::Of(0x00b4d8), Ink::Of(0x0077b6)));
            // The flame comes before the hull, which reaches down to 0.74 and so covers the
            // flame's broad end at 0.72. The nose cone likewise starts at 0.32, just inside the
            // hull's top at 0.3, so the parts join without a gap.
            d.Triangle(s * 0.43f, s * 0.72f, s * 0.57f, s * 0.72f, s * 0.5f, s * 0.92f, Fill::Vertical(Ink::Of(0xffd166), Ink::Of(0xef476f)));
            d.RoundedRect(s * 0.4f, s * 0.3f, s * 0.2f, s * 0.44f, s * 0.08f, Fill::Horizontal(Ink::Of(0xffffff), Ink::Of(0xc8d3e6)));
            d.Triangle(s * 0.4f, s * 0.32f, s * 0.6f, s * 0.32f, s * 0.5f, s * 0.1f, Fill::Solid(Ink::Of(0xef476f)));
            d.Triangle(s * 0.4f, s * 0.56f, s * 0.4f, s * 0.74f, s * 0.28f, s * 0.76f, Fill::Solid(Ink::Of(0xef476f)));
            d.Triangle(s * 0.6f, s * 0.56f, s * 0.6f, s * 0.74f, s * 0.72f, s * 0.76f, Fill::Solid(Ink::Of(0xef476f)));
            d.Ellipse(s * 0.5f, s * 0.44f, s * 0.055f, s * 0.055f, Fill::Solid(Ink::Of(0x118ab2)));
            break;
        }
        case 5: {  // Garden: a flower with two leaves.
            d.RoundedRect(0, 0, s, s, corner, Fill::Vertical(Ink::Of(0xb5e48c), Ink::Of(0x52b69a)));
            d.RoundedRect(s * 0.48f, s * 0.45f, s * 0.04f, s * 0.4f, s * 0.02f, Fill::Solid(Ink::Of(0x2d6a4f)));
            d.Ellipse(s * 0.38f, s * 0.7f, s * 0.1f, s * 0.05f, Fill::Solid(Ink::Of(0x40916c)));
            d.Ellipse(s * 0.62f, s * 0.64f, s * 0.1f, s * 0.05f, Fill::Solid(Ink::Of(0x40916c)));
            for (int i = 0; i < 6; ++i) {
                // Petals stand 60 degrees apart on a circle of 0.13, so neighbours are also 0.13
                // apart; with radii of 0.09 they overlap into a closed flower. They reach inward
                // to 0.04 from the middle, and the yellow disc of 0.08 painted afterwards covers
                // the hole.
                const float angle = 6.2831853f * static_cast<float>(i) / 6.0f;
                d.Ellipse(s * 0.5f + std::cos(angle) * s * 0.13f, s * 0.38f + std::sin(angle) * s * 0.13f, s * 0.09f, s * 0.09f,
                          Fill::Vertical(Ink::Of(0xffafcc), Ink::Of(0xf72585)));
            }
            d.Ellipse(s * 0.5f, s * 0.38f, s * 0.08f, s * 0.08f, Fill::Solid(Ink::Of(0xffd166)));
            break;
        }
        default: {  // Moon: a crescent over hills at night.
            d.RoundedRect(0, 0, s, s, corner, Fill::Vertical(Ink::Of(0x03045e), Ink::Of(0x023e8a)));
            d.Ellipse(s * 0.52f, s * 0.4f, s * 0.24f, s * 0.24f, Fill::Solid(Ink::Of(0xfff3c4)));
            // The crescent is made by covering part of the full moon with a second disc, shifted
            // right and up. Its colours imitate the sky behind, so a change to the tile's gradient
            // needs one here too or the disc becomes visible.
            d.Ellipse(s * 0.62f, s * 0.33f, s * 0.21f, s * 0.21f, Fill::Vertical(Ink::Of(0x03045e), Ink::Of(0x023a82)));
            Star(d, s * 0.24f, s * 0.22f, s * 0.035f, Ink::Of(0xffffff, 0.9f));
            Star(d, s * 0.78f, s * 0.62f, s * 0.03f, Ink::Of(0xffffff, 0.8f));
            d.Ellipse(s * 0.3f, s * 0.98f, s * 0.45f, s * 0.22f, Fill::Solid(Ink::Of(0x0a2a5e)));
            d.Ellipse(s * 0.8f, s * 1.0f, s * 0.4f, s * 0.2f, Fill::Solid(Ink::Of(0x14386e)));
            break;
        }
    }
    d.RoundedFrame(0, 0, s, s, corner, std::max(1.0f, s * 0.015f), Ink::Of(0xffffff, 0.35f));
    return d;
}

// Kind 1 is the photo room, 2 is space and everything else is the chess table. The numbering
// matches CatalogueIcon for kinds 1 to 3 only: kind 5 gives a garden icon but a chess banner.
Drawing Illustrations::CatalogueBanner(int width, int height, int kind) {
    Drawing d(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    switch (kind) {
        case 1: {  // A room whose wall holds three photos, lit from the left.
            d.Background(Fill::Horizontal(Ink::Of(0xf1e3d3), Ink::Of(0xb9a38f)));
            d.RoundedRect(0, h * 0.8f, w, h * 0.2f, 0, Fill::Vertical(Ink::Of(0x8d6e57), Ink::Of(0x5a4334)));
            const struct {
                float x, y, fw, fh;
                std::uint32_t sky, hill;
            } photos[] = {{0.08f, 0.18f, 0.26f, 0.46f, 0x8fd3ff, 0x4a9a6a},
                          {0.39f, 0.12f, 0.24f, 0.56f, 0xffc39b, 0x7a4f9c},
                          {0.68f, 0.22f, 0.24f, 0.4f, 0xbfe9ff, 0x2f6f9f}};
            // Per photo the shadow, white mount, picture, hills and sun are painted in that order.
            // The inner shapes are relative to the picture's rectangle, so editing a row of the
            // table moves the whole photo.
            for (const auto& p : photos) {
                d.Ellipse(w * (p.x + p.fw / 2), h * (p.y + p.fh) + h * 0.03f, w * p.fw * 0.45f, h * 0.03f, Fill::Solid(Ink::Of(0, 0.2f)));
                d.RoundedRect(w * p.x, h * p.y, w * p.fw, h * p.fh, h * 0.02f, Fill::Solid(Ink::Of(0xffffff)));
                // The white border is 0.04 of the height in both directions, which makes it
                // equally wide on all four sides. On a 1000 x 400 banner the first photo is 260 x
                // 184 with a border of 16, leaving a picture of 228 x 152.
                const float ix = w * p.x + h * 0.04f, iy = h * p.y + h * 0.04f, iw = w * p.fw - h * 0.08f, ih = h * p.fh - h * 0.08f;
                d.RoundedRect(ix, iy, iw, ih, 0, Fill::Vertical(Ink::Of(p.sky), Ink::Of(0xffffff)));
                d.Triangle(ix, iy + ih, ix + iw * 0.4f, iy + ih * 0.4f, ix + iw * 0.8f, iy + ih, Fill::Vertical(Ink::Of(p.hill), Ink::Of(0x1f3f2f)));
                d.Triangle(ix + iw * 0.4f, iy + ih, ix + iw * 0.75f, iy + ih * 0.55f, ix + iw, iy + ih, Fill::Vertical(Ink::Of(p.hill, 0.8f), Ink::Of(0x1f2f3f)));
                d.Ellipse(ix + iw * 0.75f, iy + ih * 0.25f, ih * 0.08f, ih * 0.08f, Fill::Solid(Ink::Of(0xfff1b8)));
            }
            break;
        }
        case 2: {  // Planets in deep space over a starfield.
            d.Background(Fill::Horizontal(Ink::Of(0x0b0630), Ink::Of(0x2a0f5c)));
            for (int i = 0; i < 40; ++i) {
                // Multiplying by a number that has no common factor with 100 and taking the
                // remainder scatters the stars without repeating a column or a row: the first
                // three land at (0, 0.13), (0.37, 0.74) and (0.74, 0.35) of the picture.
                const float x = w * static_cast<float>((i * 37) % 100) / 100.0f, y = h * static_cast<float>((i * 61 + 13) % 100) / 100.0f;
                d.Ellipse(x, y, h * 0.008f + h * 0.004f * static_cast<float>(i % 3), h * 0.008f + h * 0.004f * static_cast<float>(i % 3),
                          Fill::Solid(Ink::Of(0xffffff, 0.5f + 0.15f * static_cast<float>(i % 4))));
            }
            d.Ellipse(w * 0.2f, h * 0.55f, h * 0.26f, h * 0.26f, Fill::Vertical(Ink::Of(0x6ec6ff), Ink::Of(0x1d4f9c)));
            d.Ellipse(w * 0.16f, h * 0.48f, h * 0.1f, h * 0.05f, Fill::Solid(Ink::Of(0x8ce99a, 0.7f)));
            RingedPlanet(d, w * 0.6f, h * 0.48f, h * 0.22f, Ink::Of(0xffd19a), Ink::Of(0xc2410c), Ink::Of(0xffe8c2));
            d.Ellipse(w * 0.88f, h * 0.25f, h * 0.07f, h * 0.07f, Fill::Vertical(Ink::Of(0xe6e6ff), Ink::Of(0x8888bb)));
            break;
        }
        default: {  // A chess board on a wooden table with a few pieces.
            d.Background(Fill::Vertical(Ink::Of(0x2b2d42), Ink::Of(0x8d99ae)));
            d.RoundedRect(0, h * 0.7f, w, h * 0.3f, 0, Fill::Vertical(Ink::Of(0x7f5539), Ink::Of(0x4a2f1f)));
            // Eight cells make 0.68 of the height, so the board runs from 0.12 to 0.80, and
            // starting four cells left of the middle centres it. With its rim it is about 0.73 of
            // the height wide, which the banner's width must exceed.
            const float cell = h * 0.085f;
            Board(d, w * 0.5f - cell * 4, h * 0.12f, cell, Ink::Of(0xeee1c6), Ink::Of(0x946846));
            const Fill white = Fill::Vertical(Ink::Of(0xffffff), Ink::Of(0xc0c8d8));
            const Fill black = Fill::Vertical(Ink::Of(0x4a4e69), Ink::Of(0x111318));
            // Half cells from the middle are column centres: -1.5 is the third column. 6.9 cells
            // down is just above the lower edge of the seventh row, so the pawn stands in its
            // field, and at 1.6 cells tall it rises into the row above.
            Pawn(d, w * 0.5f - cell * 1.5f, h * 0.12f + cell * 6.9f, cell * 1.6f, white);
            Pawn(d, w * 0.5f + cell * 0.5f, h * 0.12f + cell * 5.9f, cell * 1.6f, white);
            Pawn(d, w * 0.5f + cell * 1.5f, h * 0.12f + cell * 2.9f, cell * 1.6f, black);
            Pawn(d, w * 0.5f - cell * 2.5f, h * 0.12f + cell * 1.9f, cell * 1.6f, black);
            Pawn(d, w * 0.16f, h * 0.9f, h * 0.3f, black);
            Pawn(d, w * 0.84f, h * 0.92f, h * 0.34f, white);
            break;
        }
    }
    return d;
}


// Kind 1 is the harbour, 2 the comet, and any other value the cellar. The foot band after the
// switch is painted over every scene and starts fully transparent, so it darkens the bottom tenth
// without a hard edge.
Drawing Illustrations::FilmPoster(int width, int height, int kind) {
    Drawing d(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    switch (kind) {
        case 1: {  // A harbour at dusk: the sea, the pier's lights and a starship coming down.
            d.Background(Fill::Vertical(Ink::Of(0x241a4f), Ink::Of(0xf28f5c)));
            for (int i = 0; i < 18; ++i) {
                const float x = w * static_cast<float>((i * 41 + 7) % 100) / 100.0f, y = h * 0.4f * static_cast<float>((i * 67 + 11) % 100) / 100.0f;
                d.Ellipse(x, y, w * 0.006f, w * 0.006f, Fill::Solid(Ink::Of(0xffffff, 0.6f + 0.1f * static_cast<float>(i % 4))));
            }
            // The sun's centre lies on the horizon at 0.64, and the sea painted next hides its
            // lower half.
            d.Ellipse(w * 0.5f, h * 0.64f, w * 0.3f, w * 0.3f, Fill::Solid(Ink::Of(0xffd39a, 0.55f)));
            d.RoundedRect(0, h * 0.64f, w, h * 0.36f, 0, Fill::Vertical(Ink::Of(0x2c5d7c), Ink::Of(0x0d1f33)));
            for (int i = 0; i < 6; ++i)
                d.RoundedRect(w * (0.1f + 0.13f * static_cast<float>(i)), h * (0.7f + 0.04f * static_cast<float>(i % 3)), w * 0.16f,
                              h * 0.006f, h * 0.003f, Fill::Solid(Ink::Of(0xffe2b8, 0.45f)));
            // The pier with its lamps, and a crane at its end.
            d.RoundedRect(0, h * 0.6f, w * 0.62f, h * 0.05f, 0, Fill::Solid(Ink::Of(0x1b1426)));
            for (int i = 0; i < 4; ++i) {
                // The posts are 0.07 tall from 0.53, so they end exactly on the pier's top at 0.6.
                // Half the post's width is added to centre the lamp on it.
                const float x = w * (0.08f + 0.15f * static_cast<float>(i));
                d.RoundedRect(x, h * 0.53f, w * 0.012f, h * 0.07f, 0, Fill::Solid(Ink::Of(0x1b1426)));
                d.Ellipse(x + w * 0.006f, h * 0.53f, w * 0.02f, w * 0.02f, Fill::Solid(Ink::Of(0xffe9a8)));
            }
            d.RoundedRect(w * 0.54f, h * 0.34f, w * 0.025f, h * 0.27f, 0, Fill::Solid(Ink::Of(0x1b1426)));
            d.RoundedRect(w * 0.4f, h * 0.34f, w * 0.3f, h * 0.018f, 0, Fill::Solid(Ink::Of(0x1b1426)));
            // The starship: a hull with a lit window row and its engine glow.
            d.Ellipse(w * 0.7f, h * 0.24f, w * 0.22f, h * 0.045f, Fill::Horizontal(Ink::Of(0xd8dde8), Ink::Of(0x7d8799)));
            d.Ellipse(w * 0.72f, h * 0.215f, w * 0.09f, h * 0.03f, Fill::Solid(Ink::Of(0x9fe3ff, 0.9f)));
            // Both ends of the gradient have the same colour and differ in alpha alone, so the
            // glow fades out without changing hue.
            d.Triangle(w * 0.6f, h * 0.27f, w * 0.8f, h * 0.27f, w * 0.7f, h * 0.42f, Fill::Vertical(Ink::Of(0x8fe1ff, 0.7f), Ink::Of(0x8fe1ff, 0)));
            break;
        }
        case 2: {  // A comet with its tail across a night sky over the roofs of a small town.
            d.Background(Fill::Vertical(Ink::Of(0x050a2e), Ink::Of(0x2e4a8f)));
            for (int i = 0; i < 30; ++i) {
                const float x = w * static_cast<float>((i * 29 + 3) % 100) / 100.0f, y = h * 0.7f * static_cast<float>((i * 53 + 17) % 100) / 100.0f;
                const float r = w * (0.004f + 0.003f * static_cast<float>(i % 3));
                d.Ellipse(x, y, r, r, Fill::Solid(Ink::Of(0xffffff, 0.5f + 0.12f * static_cast<float>(i % 4))));
            }
            // The tail's tip is the comet's centre, (0.7, 0.3), where it is most opaque, and it
            // fades to nothing at the far end. The halo and the core repeat that point, so the
            // three have to move together.
            d.Triangle(w * 0.05f, h * 0.05f, w * 0.12f, h * 0.0f, w * 0.7f, h * 0.3f, Fill::Horizontal(Ink::Of(0x9fd8ff, 0), Ink::Of(0xbfe8ff, 0.8f)));
            d.Ellipse(w * 0.7f, h * 0.3f, w * 0.09f, w * 0.09f, Fill::Solid(Ink::Of(0xbfe8ff, 0.35f)));
            d.Ellipse(w * 0.7f, h * 0.3f, w * 0.04f, w * 0.04f, Fill::Solid(Ink::Of(0xffffff)));
            // The roofs: houses of different heights with lit windows, and a yard before them.
            const float roofs[][3] = {{0.0f, 0.66f, 0.22f}, {0.2f, 0.6f, 0.2f}, {0.38f, 0.7f, 0.18f}, {0.55f, 0.62f, 0.24f}, {0.78f, 0.68f, 0.22f}};
            // Each row is a house's left edge, wall top and width. Neighbours overlap slightly
            // (the first ends at 0.22, the second starts at 0.2) and the last ends at 1.0, so no
            // sky shows between the walls. The gable overhangs by 0.01 on both sides, and the yard
            // painted later covers the houses' feet.
            for (const auto& r : roofs) {
                d.RoundedRect(w * r[0], h * r[1], w * r[2], h - h * r[1], 0, Fill::Solid(Ink::Of(0x141a33)));
                d.Triangle(w * r[0] - w * 0.01f, h * r[1], w * (r[0] + r[2]) + w * 0.01f, h * r[1], w * (r[0] + r[2] / 2), h * (r[1] - 0.07f),
                           Fill::Solid(Ink::Of(0x1d2547)));
                d.RoundedRect(w * (r[0] + r[2] * 0.3f), h * (r[1] + 0.05f), w * r[2] * 0.18f, h * 0.04f, 0, Fill::Solid(Ink::Of(0xffd479)));
            }
            d.RoundedRect(0, h * 0.88f, w, h * 0.12f, 0, Fill::Vertical(Ink::Of(0x1f3a2b), Ink::Of(0x0c1a12)));
            break;
        }
        default: {  // A cellar: stone walls, barrels and one hanging lamp's warm pool of light.
            d.Background(Fill::Vertical(Ink::Of(0x2a1a12), Ink::Of(0x0d0806)));
            for (int row = 0; row < 8; ++row)
                for (int col = 0; col < 4; ++col) {
                    // Stones are 0.24 wide at a pitch of 0.26, which leaves a joint of 0.02. Every
                    // second row shifts left by 0.13, half the pitch, for a masonry bond, so its
                    // first stone begins outside the picture.
                    const float x = w * (static_cast<float>(col) * 0.26f - (row % 2 == 0 ? 0.0f : 0.13f));
                    d.RoundedRect(x, h * (0.02f + 0.08f * static_cast<float>(row)), w * 0.24f, h * 0.07f, w * 0.02f,
                                  Fill::Vertical(Ink::Of(0x4a3326, 0.8f), Ink::Of(0x2b1c14, 0.8f)));
                }
            // The glow goes over the stones to warm them but comes before the floor, which cuts it
            // off at 0.72 although the ellipse reaches down to 0.85.
            d.Ellipse(w * 0.5f, h * 0.5f, w * 0.55f, h * 0.35f, Fill::Solid(Ink::Of(0xffb25c, 0.22f)));
            d.RoundedRect(w * 0.495f, 0, w * 0.01f, h * 0.22f, 0, Fill::Solid(Ink::Of(0x111111)));
            d.Triangle(w * 0.4f, h * 0.28f, w * 0.6f, h * 0.28f, w * 0.5f, h * 0.21f, Fill::Solid(Ink::Of(0x2b2b2b)));
            d.Ellipse(w * 0.5f, h * 0.29f, w * 0.04f, w * 0.04f, Fill::Solid(Ink::Of(0xfff0b3)));
            d.RoundedRect(0, h * 0.72f, w, h * 0.28f, 0, Fill::Vertical(Ink::Of(0x3b2a20), Ink::Of(0x140d09)));
            // Three barrels: staves, hoops and their round ends.
            const float barrels[][2] = {{0.22f, 0.7f}, {0.5f, 0.74f}, {0.78f, 0.7f}};
            for (const auto& b : barrels) {
                // Here bx and by are the barrel's centre, so half its size is taken off for the
                // corner. The hoops sit at 0.22 and 0.78 of its height, equally far from its
                // middle.
                const float bx = w * b[0], by = h * b[1], bw = w * 0.22f, bh = h * 0.2f;
                d.RoundedRect(bx - bw / 2, by - bh / 2, bw, bh, bw * 0.3f, Fill::Horizontal(Ink::Of(0x6b3f22), Ink::Of(0x3a2010)));
                for (const float at : {0.22f, 0.78f})
                    d.RoundedRect(bx - bw / 2, by - bh / 2 + bh * at, bw, bh * 0.05f, 0, Fill::Solid(Ink::Of(0x8c8c8c)));
            }
            break;
        }
    }
    // A dark band at the foot, where a poster's title would stand.
    d.RoundedRect(0, h * 0.9f, w, h * 0.1f, 0, Fill::Vertical(Ink::Of(0x000000, 0), Ink::Of(0x000000, 0.55f)));
    return d;
}

Drawing Illustrations::VideoCover(int width, int height) {
    Drawing d(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    d.Background(Fill::Vertical(Ink::Of(0x1a2033), Ink::Of(0x0b0d14)));
    d.Ellipse(w * 0.5f, h * 0.5f, w * 0.45f, h * 0.38f, Fill::Solid(Ink::Of(0x3d5a99, 0.18f)));
    // The film strips along the top and the bottom, with their perforations.
    for (const float y : {0.0f, h * 0.88f}) {
        d.RoundedRect(0, y, w, h * 0.12f, 0, Fill::Solid(Ink::Of(0x05060a)));
        // Holes are 1/24 of the width apart; the first starts at 0.01 and the last ends at about
        // 0.99, so both margins match. Vertically 0.035 + 0.05 + 0.035 = 0.12 centres them in the
        // strip.
        for (int i = 0; i < 24; ++i)
            d.RoundedRect(w * (0.01f + static_cast<float>(i) / 24.0f), y + h * 0.035f, w * 0.022f, h * 0.05f, h * 0.01f,
                          Fill::Solid(Ink::Of(0x2a2f3d)));
    }
    const float r = h * 0.16f;
    d.Ring(w * 0.5f, h * 0.5f, r, r, std::max(1.0f, h * 0.012f), Ink::Of(0xffffff, 0.35f));
    // The play mark reaches 0.55 r to the right but 0.35 r to the left, because a triangle's
    // weight lies near its upright side; this puts its centre of mass within 0.05 r of the ring's
    // centre.
    d.Triangle(w * 0.5f - r * 0.35f, h * 0.5f - r * 0.5f, w * 0.5f - r * 0.35f, h * 0.5f + r * 0.5f, w * 0.5f + r * 0.55f, h * 0.5f,
               Fill::Solid(Ink::Of(0xffffff, 0.35f)));
    return d;
}

// The curtains and then the valance come last, so they hide the ends of the stage and the valance
// covers the tops of the folds.
Drawing Illustrations::AdvertCover(int width, int height) {
    Drawing d(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    d.Background(Fill::Vertical(Ink::Of(0x1b0f1f), Ink::Of(0x07040a)));
    // The spotlight's cone and its pool on the stage.
    d.Triangle(w * 0.46f, 0, w * 0.54f, 0, w * 0.5f, h * 0.05f, Fill::Solid(Ink::Of(0xfff3c4, 0.8f)));
    // The cone is a four-sided shape, 0.44 to 0.56 wide at the top and 0.22 to 0.78 at 0.8 of the
    // height, split into two triangles along a shared diagonal. Both need the same fill to look
    // like one beam. The stage starts at 0.78 and covers the beam's foot.
    d.Triangle(w * 0.44f, 0, w * 0.56f, 0, w * 0.78f, h * 0.8f, Fill::Vertical(Ink::Of(0xfff3c4, 0.05f), Ink::Of(0xfff3c4, 0.2f)));
    d.Triangle(w * 0.44f, 0, w * 0.22f, h * 0.8f, w * 0.78f, h * 0.8f, Fill::Vertical(Ink::Of(0xfff3c4, 0.05f), Ink::Of(0xfff3c4, 0.2f)));
    d.RoundedRect(0, h * 0.78f, w, h * 0.22f, 0, Fill::Vertical(Ink::Of(0x5a3a22), Ink::Of(0x2a1a10)));
    d.Ellipse(w * 0.5f, h * 0.82f, w * 0.3f, h * 0.06f, Fill::Solid(Ink::Of(0xfff3c4, 0.45f)));
    // A star standing in the light.
    const float cx = w * 0.5f, cy = h * 0.55f, r = h * 0.14f;
    // Unlike Star above, this one has five points: a flat triangle gives the two arms, and two
    // tall ones share the top point and end in a foot each. The disc fills the middle where they
    // cross.
    d.Ellipse(cx, cy, r * 0.45f, r * 0.45f, Fill::Solid(Ink::Of(0xffd166)));
    d.Triangle(cx - r, cy - r * 0.2f, cx + r, cy - r * 0.2f, cx, cy + r * 0.1f, Fill::Solid(Ink::Of(0xffd166)));
    d.Triangle(cx, cy - r, cx - r * 0.6f, cy + r * 0.8f, cx + r * 0.15f, cy, Fill::Solid(Ink::Of(0xffd166)));
    d.Triangle(cx, cy - r, cx + r * 0.6f, cy + r * 0.8f, cx - r * 0.15f, cy, Fill::Solid(Ink::Of(0xffd166)));
    // The curtains: folds of red on both sides and the valance above.
    for (int side = 0; side < 2; ++side)
        for (int fold = 0; fold < 4; ++fold) {
            // Folds are counted inward from their own edge, and the right side adds 1 because x is
            // a fold's left edge. The step of 0.045 is less than the fold's width of 0.05, so
            // neighbours overlap and no stage shows between them; the left four cover 0 to 0.185
            // of the width.
            const float x = side == 0 ? w * 0.045f * static_cast<float>(fold) : w - w * 0.045f * static_cast<float>(fold + 1);
            d.RoundedRect(x, 0, w * 0.05f, h, w * 0.02f, Fill::Horizontal(Ink::Of(0xb3122e), Ink::Of(0x5c0715)));
        }
    d.RoundedRect(0, 0, w, h * 0.1f, 0, Fill::Vertical(Ink::Of(0xc81d3a), Ink::Of(0x6b0a1a)));
    return d;
}

}  // namespace dirudu
