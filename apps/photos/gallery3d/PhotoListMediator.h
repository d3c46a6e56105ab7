/*
 * Declares the link between the album list view and the photo proxy: registration sets up the
 * loading, notifications repeat it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "mvc/Mediator.h"

namespace dirudu::gallery {

class PhotoCategoryListView;
class PhotoInfoProxy;

// Feeds the album carousel from the gallery's photo proxy and reloads it on "EVENT_REFRESH_PHOTOS".
class PhotoListMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "PhotoListMediator";

    PhotoListMediator(engine::Ref<PhotoCategoryListView> view, std::shared_ptr<PhotoInfoProxy> proxy);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const mvc::Notification& notification) override;
    // Installs the view's data source and starts the first load; does nothing without a view.
    void OnRegister() override;

    const engine::Ref<PhotoCategoryListView>& ViewObject() const { return m_View; }

private:
    // May be null: registering and refreshing both check it first.
    engine::Ref<PhotoCategoryListView> m_View;
    std::shared_ptr<PhotoInfoProxy> m_Proxy;
};

}  // namespace dirudu::gallery
