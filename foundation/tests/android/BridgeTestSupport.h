/*
 * Gives each test a simulated phone whose data lives in a randomly named temporary folder that is
 * deleted afterwards. SetUp starts the first phone, StartPhone can replace it in mid-test, and
 * AddPhotoProvider puts a SQLite-backed table on the phone then running. Subclasses that override
 * SetUp or TearDown call the base, setting up after it and tearing down before it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "phone/Phone.h"
#include "phone/content/ContentService.h"
#include "phone/content/SqliteProvider.h"

namespace dirudu::testing {

// A simulated phone in a fresh data folder per test.
class PhoneFixture : public ::testing::Test {
protected:
    static constexpr const char* kAuthority = "ai.zelvo.test.bridge";

    void SetUp() override
    {
        std::random_device random;
        m_Folder = std::filesystem::temp_directory_path() / ("bridge-test-" + std::to_string(random()));
        std::filesystem::create_directories(m_Folder);
        StartPhone();
    }

    void TearDown() override
    {
        m_Phone.reset();
        // The overload with an error code does not throw, so leftover files cannot fail a test.
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

    void StartPhone()
    {
        m_Phone.reset();
        phone::PhoneOptions options;
        // Restarts get a new folder, phone1 then phone2, so no data carries over.
        options.dataFolder = m_Folder / ("phone" + std::to_string(++m_Starts));
        m_Phone = std::make_unique<phone::Phone>(options);
    }

    // A provider whose table "photos" is at content://<authority>/photos; it notifies the URI of
    // every row it changes. Returns the table's URI.
    std::string AddPhotoProvider()
    {
        phone::Phone& running = *m_Phone;
        // The callback refers to this very phone; after StartPhone, add a provider again.
        m_Provider = std::make_shared<phone::SqliteProvider>(
            kAuthority, running.DataFolder() / "bridge.db",
            [&running](const std::string& uri) { running.Content().NotifyChange(uri); });
        m_Provider->AddTable({"photos"}, "photos",
                             "CREATE TABLE photos (_id INTEGER PRIMARY KEY, _display_name TEXT, visible INTEGER, "
                             "width INTEGER, extra TEXT)");
        running.Content().AddProvider(kAuthority, m_Provider);
        return std::string("content://") + kAuthority + "/photos";
    }

    phone::Phone& Phone() { return *m_Phone; }

    std::filesystem::path m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
    std::shared_ptr<phone::SqliteProvider> m_Provider;
    int m_Starts = 0;
};

} // namespace dirudu::testing
