// The photo wall's authored slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/photos/gallery3d/PhotoWallInfo.h"

namespace dirudu::gallery {
namespace {

std::vector<int> Ids(const std::vector<PhotoWallInfo>& slots) {
    std::vector<int> ids;
    for (const PhotoWallInfo& slot : slots) ids.push_back(slot.id);
    return ids;
}

// Only x varies between slots; y, z and the scale are fixed, so the checks on a slot read back can
// expect z 2 and scale 100 by 50.
PhotoWallInfo Slot(int id, std::string data, float x = 0) {
    return PhotoWallInfo{id, std::move(data), {x, 1, 2}, {100, 50, 1}};
}

TEST(GalleryPhotoWallInfoTest, SlotsAreUpdatedByIdAndFoundByAPartOfThePhotosPath) {
    PhotoWallScriptableObject asset;
    asset.AddPhotoWallInfo(Slot(1, "IMG_2026"));
    asset.AddPhotoWallInfo(Slot(2, "Screenshot_"));
    asset.AddPhotoWallInfo(Slot(3, "IMG_20260610"));
    // An id already present replaces that slot's text and position where it stands, so the list
    // keeps its three slots and their order.
    asset.AddPhotoWallInfo(Slot(2, "Screenshot_2026", 9));
    ASSERT_EQ(Ids(asset.photoWallInfos), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(asset.photoWallInfos[1].data, "Screenshot_2026");
    EXPECT_FLOAT_EQ(asset.photoWallInfos[1].localPosition.x, 9);

    // A slot matches when its text occurs anywhere in the path. This path contains both "IMG_2026"
    // and "IMG_20260610", so one photo fills two slots, returned in list order.
    EXPECT_EQ(Ids(asset.GetPhotoWallInfos("/storage/emulated/0/DCIM/Camera/IMG_20260610_101500.jpg")),
              (std::vector<int>{1, 3}));
    EXPECT_EQ(Ids(asset.GetPhotoWallInfos("/x/Screenshot_20260702.png")), (std::vector<int>{2}));
    EXPECT_TRUE(asset.GetPhotoWallInfos("/x/Download/map.png").empty());
}

TEST(GalleryPhotoWallInfoTest, ASlotNamesAStoredPhotoAndReadsBackFromItsText) {
    // The slot's text becomes the display name and, put after the storage folder, the path. No
    // such file needs to exist.
    const PhotoInfo photo = Slot(7, "wall_7.jpg").ToPhotoInfo();
    EXPECT_EQ(photo.Id, 7);
    EXPECT_EQ(photo.DisplayName, "wall_7.jpg");
    EXPECT_EQ(photo.Data, "/storage/emulated/0/ZelvoPhotos/wall_7.jpg");

    PhotoWallScriptableObject asset;
    asset.AddPhotoWallInfo(Slot(4, "a.jpg", -3.5f));
    asset.AddPhotoWallInfo(Slot(5, "b.jpg", 2));
    const PhotoWallScriptableObject read = PhotoWallScriptableObject::FromJson(asset.ToJson());
    ASSERT_EQ(Ids(read.photoWallInfos), (std::vector<int>{4, 5}));
    EXPECT_EQ(read.photoWallInfos[0].data, "a.jpg");
    EXPECT_FLOAT_EQ(read.photoWallInfos[0].localPosition.x, -3.5f);
    EXPECT_FLOAT_EQ(read.photoWallInfos[0].localPosition.z, 2);
    EXPECT_FLOAT_EQ(read.photoWallInfos[0].localScale.x, 100);
    EXPECT_FLOAT_EQ(read.photoWallInfos[0].localScale.y, 50);

    // A missing list reads as no slots, but text that is cut off throws and does not give a partly
    // filled wall.
    EXPECT_TRUE(PhotoWallScriptableObject::FromJson("{}").photoWallInfos.empty());
    EXPECT_THROW(PhotoWallScriptableObject::FromJson("{\"photoWallInfos\": ["), nlohmann::json::exception);
}

}  // namespace
}  // namespace dirudu::gallery
