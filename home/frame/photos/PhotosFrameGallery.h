#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "foundation/textures/SharedTexture.h"
#include "home/frame/photos/PhotoInfo.h"

namespace dirudu {

// What the photos frame uses of the photo application, which ranks above the home frame: the phone's
// images and their full pictures. The photos library registers its implementation at start-up; until
// then Current() is none (logged).
class PhotosFrameGallery {
public:
    // A full picture on its way: waits while it loads, then gives the texture (empty when the phone
    // could not give one). Dropping it lets the load go when nobody else waits for it.
    class PictureWait : public engine::CustomYieldInstruction {
    public:
        virtual SharedTexture Texture() const = 0;
    };

    virtual ~PhotosFrameGallery() = default;

    // Every image of the phone's gallery, empty when there is none. A blocking call to the phone: run
    // it off the main thread. Throws what the phone raises.
    virtual std::vector<photo::ImageInfo> GetImageInfos() = 0;
    // The photo's full picture: from the photo module's pinned pictures at once, else loaded at most
    // 1024 x 1024 into its cache of full pictures. Main thread.
    virtual std::shared_ptr<PictureWait> LoadOriginalImage(bool isImage, const std::string& uri) = 0;

    static void Register(std::shared_ptr<PhotosFrameGallery> gallery);
    static PhotosFrameGallery* Current();
};

}  // namespace dirudu
