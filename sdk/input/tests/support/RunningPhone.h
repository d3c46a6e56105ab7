/*
 * Gives a test a phone simulator whose files live in a randomly named folder under the system's
 * temporary directory, and removes both when the object goes out of scope.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "phone/Phone.h"

namespace dirudu::testing {

// A simulated phone in a fresh data folder while it lives.
class RunningPhone {
public:
    RunningPhone() {
        std::random_device random;
        m_Folder = std::filesystem::temp_directory_path() / ("sdk-input-phone-" + std::to_string(random()));
        phone::PhoneOptions options;
        options.dataFolder = m_Folder;
        m_Phone = std::make_unique<phone::Phone>(options);
    }
    ~RunningPhone() {
        // The phone goes before its folder, so it no longer uses the files being removed. With the
        // error code, a filesystem error in the removal does not throw out of the destructor.
        m_Phone.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }
    RunningPhone(const RunningPhone&) = delete;
    RunningPhone& operator=(const RunningPhone&) = delete;

    phone::Phone& operator*() { return *m_Phone; }
    phone::Phone* operator->() { return m_Phone.get(); }

private:
    std::filesystem::path m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
};

}  // namespace dirudu::testing
