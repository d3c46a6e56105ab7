#include "apps/photos/PhotoFacade.h"

#include "apps/photos/GalleryDataProvider.h"

namespace dirudu {

PhotoFacade::PhotoFacade(std::string key) : mvc::Facade(std::move(key)), m_DataProvider(std::make_shared<GalleryDataProvider>()) {}

PhotoFacade::~PhotoFacade() = default;

std::shared_ptr<PhotoFacade> PhotoFacade::GetInstance() { return mvc::Facade::GetInstanceAs<PhotoFacade>(NAME); }

}  // namespace dirudu
