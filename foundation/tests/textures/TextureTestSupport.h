#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Object.h"
#include "engine/host/Host.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"
#include "foundation/tests/support/LogCapture.h"
#include "phone/Phone.h"
#include "engine/tests/support/EngineTestSupport.h"

namespace dirudu::texture_test {

// A host, a simulated phone and a folder of image files per test.
class TextureFixture : public ::testing::Test {
protected:
    TextureFixture() {
        std::random_device random;
        m_Folder = std::filesystem::temp_directory_path() / ("texture-test-" + std::to_string(random()));
        std::filesystem::create_directories(m_Folder);
    }
    ~TextureFixture() override {
        m_Phone.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

    void StartPhone(std::int64_t maxMemory = 512LL * 1024 * 1024) {
        m_Phone.reset();
        phone::PhoneOptions options;
        options.dataFolder = m_Folder / ("phone" + std::to_string(++m_Starts));
        options.maxMemory = maxMemory;
        m_Phone = std::make_unique<phone::Phone>(options);
    }

    // A PNG file of the given size: the top half `top`, the bottom half `bottom`.
    std::string WritePng(const std::string& name, int width, int height, engine::Color32 top,
                         engine::Color32 bottom) {
        engine::Ref<engine::Texture2D> image =
            engine::Object::New<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
        std::vector<engine::Color32> pixels(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[static_cast<std::size_t>(y) * width + x] = y >= height / 2 ? top : bottom;
        image->SetPixels32(pixels);
        const std::vector<std::uint8_t> png = image->EncodeToPNG();
        engine::Object::DestroyImmediate(image);
        const std::filesystem::path path = m_Folder / name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                    static_cast<std::streamsize>(png.size()));
        return path.string();
    }

    // Steps frames until the predicate holds; a generous deadline guards against a hang.
    bool RunUntil(const std::function<bool()>& done) {
        return engine::testing::RunFramesUntil(m_Host, done);
    }

    engine::Host m_Host;
    testing::LogCapture m_Log;
    std::filesystem::path m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
    int m_Starts = 0;
};

}  // namespace dirudu::texture_test
