/*
 * Overrides the home shell's LiveMediaCentre interface for the media app. The class declares no
 * data members, and MediaRegistrations::Register hands a shared instance of it to the base's
 * Register.
 */
#pragma once

#include "home/shell/LiveMediaCentre.h"

namespace dirudu {

// The media centre behind the home shell's live-television module.
class LiveMediaCentreService : public LiveMediaCentre {
public:
    void RegisterLiveInfoProxy() override;
    bool HasMainView() const override;
    void CreateHiddenMainView() override;
    bool OpenVodWindow(const std::string& dataItem) override;
    void CreateLiveProgramMainView() override;
    void DeleteAllView() override;
    bool HasParentOffsetObject() const override;
    void DestroyParentOffsetObject() override;
    void SetOffsetObject(const engine::Ref<engine::SceneObject>& offset) override;
};

}  // namespace dirudu
