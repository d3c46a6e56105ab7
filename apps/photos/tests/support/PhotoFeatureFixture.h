#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "apps/photos/PhotoRegistrations.h"
#include "apps/photos/PhotoViewDataManager.h"
#include "framework/modules/ModuleManager.h"
#include "framework/time/TimeUtility.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/shell/features/photo/PhotoModule.h"
#include "home/shell/features/photo/PhotoViews.h"
#include "home/shell/tests/features/FeatureFixture.h"
#include "phone/Phone.h"

namespace dirudu::testing {

// The feature fixture with a phone of its own, its data in a fresh temporary folder, and the photo
// module loaded with the photos' and the dialogs' templates.
class PhotoFeatureFixture : public FeatureFixture {
protected:
    explicit PhotoFeatureFixture(std::string folderPrefix) : m_FolderPrefix(std::move(folderPrefix)) {}

    void SetUp() override {
        FeatureFixture::SetUp();
        std::random_device random;
        m_Folder = std::filesystem::temp_directory_path() / (m_FolderPrefix + std::to_string(random()));
        phone::PhoneOptions options;
        options.dataFolder = m_Folder;
        m_Phone = std::make_unique<phone::Phone>(options);
        PhotoRegistrations::Register();
        PhotoRegistrations::RegisterTemplates();
        DialogTemplates::Register();
        TimeUtility::Init();
        ModuleManager::Instance()->LoadModule<PhotoModule>();
    }
    // The photo module out, the world gone and the photo windows' records dropped.
    void TearDownPhotos() {
        if (engine::Ref<ModuleManager> modules = ModuleManager::Instance()) modules->UnloadModule<PhotoModule>();
        FeatureFixture::TearDown();
        PhotoViewDataManager::ClearDic();
    }
    // The photo views unregistered, then the phone and its folder gone.
    void ClosePhone() {
        PhotoViews::Register(nullptr);
        m_Phone.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

    std::filesystem::path m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;

private:
    std::string m_FolderPrefix;
};

}  // namespace dirudu::testing
