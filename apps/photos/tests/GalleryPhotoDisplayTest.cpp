// The size a clicked photo of the 3D gallery is shown at.
#include <gtest/gtest.h>

#include "apps/photos/gallery3d/PhotoEntityDisplayState.h"

namespace dirudu::gallery {
namespace {

TEST(GalleryPhotoDisplayTest, TheShownSizeFollowsThePhotoWithinSixteenByNine) {
    struct Case {
        int width;
        int height;
        engine::Vector3 original;
        engine::Vector3 shown;
    };
    const Case cases[] = {
        // No wider than 16:9: the height leads, at most 720.
        {4000, 3000, {400, 300, 100}, {960, 720, 100}},
        {1000, 500, {400, 300, 100}, {1000, 500, 100}},
        // Wider than 16:9: the width leads, at most 1280.
        {4000, 3000, {800, 300, 100}, {1280, 960, 100}},
        {640, 480, {800, 300, 7}, {640, 480, 7}},
        // A photo of unknown size keeps the entity's scale.
        {0, 0, {400, 300, 100}, {400, 300, 100}},
        {1000, 0, {400, 300, 100}, {400, 300, 100}},
        {0, 500, {800, 300, 100}, {800, 300, 100}},
    };
    for (const Case& c : cases) {
        PhotoInfo photo;
        photo.Width = c.width;
        photo.Height = c.height;
        const engine::Vector3 shown = PhotoEntityDisplayState::CalcDisplayScale(photo, c.original);
        EXPECT_FLOAT_EQ(shown.x, c.shown.x) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(shown.y, c.shown.y) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(shown.z, c.shown.z) << c.width << " x " << c.height;
    }
}

}  // namespace
}  // namespace dirudu::gallery
