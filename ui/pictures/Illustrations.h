#pragma once

#include "ui/pictures/Drawing.h"

namespace dirudu {

// The home's drawn pictures, composed of shapes and gradients. Needs nothing of the engine: the
// build's picture generator draws the served pictures with it, the running home its own.
class Illustrations {
public:
    // A phone held upright for the tutorial: the body, its screen in the edition's tint, the touch
    // area in the screen's upper part and the back and home buttons below it. The buttons lie at
    // BACK_BUTTON and HOME_BUTTON (centres, as fractions of the width and height) so glyphs can be
    // stamped on them; the touch area's centre at TOUCH_AREA.
    static Drawing TutorialPhone(int width, int height, const Ink& screenTint);
    static constexpr float BACK_BUTTON[2] = {0.32f, 0.86f};
    static constexpr float HOME_BUTTON[2] = {0.68f, 0.86f};
    static constexpr float TOUCH_AREA[2] = {0.5f, 0.42f};

    // The welcome message's picture: a room at dusk with the home's wall of frames floating in it
    // and the glasses before it.
    static Drawing Welcome(int width, int height);

    // The puzzle message's picture: a cube of coloured pieces on a deep blue ground.
    static Drawing Puzzle(int width, int height);

    // A highlight for the tutorial's phone: a soft disc with a ring round it.
    static Drawing Glow(int size, const Ink& ink);

    // The sparks round the controller while the laser lesson waits for a swing: a faint halo with
    // a ring of small bright sparks, brighter towards their centres.
    static Drawing Sparks(int size, const Ink& ink);

    // The catalogue's application icons (kind 1..6: gallery, planets, chess, rocket, garden, moon),
    // a picture on a rounded tile of its own colour.
    static constexpr int CATALOGUE_ICONS = 6;
    static Drawing CatalogueIcon(int size, int kind);
    // The catalogue's banners (kind 1..3: a gallery of photos in a room, planets in space, a chess
    // board on a table).
    static constexpr int CATALOGUE_BANNERS = 3;
    static Drawing CatalogueBanner(int width, int height, int kind);

    // The video catalogue's film posters (kind 1..3: a harbour under a starship at dusk, a comet
    // over a town's roofs, a cellar lit by one lamp), each a scene with the film's own light.
    static constexpr int FILM_POSTERS = 3;
    static Drawing FilmPoster(int width, int height, int kind);
    // The cover of a media window's video while it loads or has failed: a dim screen between
    // two film strips with a faint play mark in a ring.
    static Drawing VideoCover(int width, int height);
    // The cover of the film window's advert layer while its advert has no picture: a spotlit
    // stage between red curtains.
    static Drawing AdvertCover(int width, int height);
};

}  // namespace dirudu
