#include "app/dirudu/InputSourceTools.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/host/Host.h"

namespace dirudu {
namespace {

// Lines that are not the command go on to the phone; the command with a source it does not know,
// or without an input to switch, takes nothing.
TEST(InputSourceToolsTest, OnlyTheInputSourceCommandIsTakenAndAnUnknownSourceChangesNothing) {
    engine::Host host;
    struct Case {
        const char* line;
        bool command;
    } const cases[] = {
        {R"({"event":"open-window","package":"com.example.notes"})", false},
        {R"({"event":"battery","level":20})", false},
        {R"(not json)", false},
        {R"({"event":"input-source","source":"feet"})", true},
        {R"({"event":"input-source"})", true},
        {R"({"event":"input-source","source":"hands"})", true},
    };
    for (const Case& c : cases) {
        bool applied = true;
        EXPECT_EQ(InputSourceTools::ApplyControlLine(c.line, applied), c.command) << c.line;
        EXPECT_FALSE(applied) << c.line << ": no input component runs, so no source is taken";
    }
}

}  // namespace
}  // namespace dirudu
