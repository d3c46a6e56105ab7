#pragma once

#include "engine/app/Application.h"
#include "engine/host/Host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {

// A running host for engine objects, with the error lines logged while it runs.
class RenderTest : public ::testing::Test {
protected:
    RenderTest()
    {
        m_Token = Application::logMessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, LogType type) {
                if (type == LogType::Error) m_Errors.push_back(message);
            });
    }
    ~RenderTest() override { Application::logMessageReceived().Unsubscribe(m_Token); }

    // The errors logged so far, then forgotten.
    std::vector<std::string> TakeErrors()
    {
        std::vector<std::string> errors;
        errors.swap(m_Errors);
        return errors;
    }

    Host m_Host;
    std::vector<std::string> m_Errors;
    EventToken m_Token = 0;
};

} // namespace engine
