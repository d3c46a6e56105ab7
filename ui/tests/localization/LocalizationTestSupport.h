/*
 * Supplies the shared base of the localization tests: a temporary assets folder with small
 * language tables, an engine host that reads from it, a log capture, and a target that records its
 * refreshes. Localization keeps static state, so the fixture resets it before and after each test.
 * Derived tests can write more tables with Table() before they ask for the language.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/host/Host.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/tests/support/TempFolder.h"
#include "ui/localization/ILocalizationTarget.h"
#include "ui/localization/Localization.h"

namespace dirudu::testing {

// A host on an assets folder of small language tables, with a fresh localisation each test.
class LocalizationFixture : public ::testing::Test {
protected:
    LocalizationFixture() {
        Table("en", "en", R"({"hello": "Hello", "only_en": "English only", "_empty": ""})");
        Table("zh", "zh", R"({"hello": "你好"})");
        Table("de", "de", R"({"hello": "Hallo"})");
        m_Assets.Write("LocalizationFiles/empty.json", "");
        m_Assets.Write("LocalizationFiles/broken.json", "{\"languageType\": ");
        m_Assets.Write("LocalizationFiles/nodict.json", R"({"languageType": "nodict"})");
        Localization::Reset();
    }
    ~LocalizationFixture() override { Localization::Reset(); }

    // Both the file name and the declared code are given, so they can differ. The texts are
    // inserted as they are and must form a JSON object.
    void Table(const std::string& file, const std::string& declared, const std::string& texts) {
        m_Assets.Write("LocalizationFiles/" + file + ".json",
                       R"({"languageType": ")" + declared + R"(", "dataDict": )" + texts + "}");
    }
    static engine::HostOptions Options(const std::string& assets) {
        engine::HostOptions options;
        options.assetsFolder = assets;
        return options;
    }

    // Must stay above m_Host, whose initialiser reads the path. Members go in reverse order, so
    // the folder also outlives the host.
    engine::testing::TempFolder m_Assets;
    engine::Host m_Host{Options(m_Assets.path.string())};
    engine::testing::LogCapture m_Log;
};

// Records its refreshes into a shared list.
class RecordingTarget : public ILocalizationTarget {
public:
    RecordingTarget(std::string name, std::vector<std::string>& log) : m_Name(std::move(name)), m_Log(&log) {}
    // Stays empty, since nothing here assigns m_Language; the target never reports a language as
    // shown.
    const std::optional<std::string>& CurrentLanguageType() const override { return m_Language; }
    void Onlocalization() override {
        // Recorded before the hook runs, so the list keeps the call order even if the hook changes
        // the registered targets.
        m_Log->push_back(m_Name);
        if (m_During) m_During();
    }
    std::function<void()> m_During;

private:
    std::string m_Name;
    std::vector<std::string>* m_Log;
    std::optional<std::string> m_Language;
};

}  // namespace dirudu::testing
