#pragma once
// The simulated phone and a headless engine host over a fresh temporary folder, as the benchmarks of
// phone-side windows run them; the folder is removed after both have stopped.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "engine/host/Host.h"
#include "engine/render/RenderSystem.h"
#include "framework/events/CallbackUtil.h"
#include "phone/Phone.h"
#include <DiruduSourceDir.h>

namespace bench {

inline std::filesystem::path FreshFolder(const char* name) {
    std::random_device random;
    return std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(random()));
}

class PhoneBenchWorld {
public:
    explicit PhoneBenchWorld(const char* name)
        : m_Folder{FreshFolder(name)}, m_Phone(PhoneOptions(m_Folder.path)), m_Host(HostOptions(m_Folder.path)) {}

    // Headless rendering and the main-thread queue; without OpenGL ES the benchmark is skipped.
    bool Start(benchmark::State& state) {
        if (!engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64})) {
            state.SkipWithError("OpenGL ES is not available");
            return false;
        }
        dirudu::CallbackUtil::Init();
        return true;
    }

    phone::Phone& Phone() { return m_Phone; }
    engine::Host& Host() { return m_Host; }

private:
    struct Folder {
        std::filesystem::path path;
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };

    static phone::PhoneOptions PhoneOptions(const std::filesystem::path& folder) {
        phone::PhoneOptions options;
        options.dataFolder = folder / "phone";
        return options;
    }
    static engine::HostOptions HostOptions(const std::filesystem::path& folder) {
        engine::HostOptions options;
        options.assetsFolder = (std::filesystem::path(DIRUDU_SOURCE_DIR) / "assets").string();
        options.persistentFolder = (folder / "persistent").string();
        return options;
    }

    Folder m_Folder;  // first member: removed last
    phone::Phone m_Phone;
    engine::Host m_Host;
};

}  // namespace bench
