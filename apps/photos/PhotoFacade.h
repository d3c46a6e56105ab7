#pragma once

#include <memory>
#include <string>

#include "mvc/Facade.h"

namespace dirudu {

class GalleryDataProvider;

// The photo application's facade ("PhotoModule") with the gallery's data provider.
class PhotoFacade : public mvc::Facade {
public:
    static constexpr const char* NAME = "PhotoModule";

    explicit PhotoFacade(std::string key);
    ~PhotoFacade() override;

    // The facade of the key, made as a photo facade; none when another kind holds the key.
    static std::shared_ptr<PhotoFacade> GetInstance();

    const std::shared_ptr<GalleryDataProvider>& GetGalleryDataProvider() const { return m_DataProvider; }
    // The photo application keeps no decoded pictures yet; there is nothing to let go.
    void DestroyPhotoTextureLoader() {}

private:
    std::shared_ptr<GalleryDataProvider> m_DataProvider;
};

}  // namespace dirudu
