/*
 * Checks that a factory registered under a name can load its module through the module manager,
 * and that an unknown name gives null and an error in the log.
 */
#include "framework/modules/ModuleRegistry.h"

#include <gtest/gtest.h>

#include "engine/host/Host.h"
#include "engine/tests/support/EngineTestSupport.h"

namespace dirudu {
namespace {

class PagesModule : public Module {
public:
    int Loads = 0;

protected:
    void OnLoad() override { ++Loads; }
    void OnUnload() override {}
};

TEST(ModuleRegistry, LoadsARegisteredModuleByNameAndRefusesAnUnknownName) {
    engine::Host host;
    engine::testing::LogCapture logs;
    ModuleRegistry::Register("PagesModule", [] { return std::make_shared<PagesModule>(); });
    std::shared_ptr<Module> module = ModuleRegistry::Load("PagesModule");
    ASSERT_TRUE(module);
    // The registry returns the base type, so the cast is needed to read the counter. A value of 1
    // shows that OnLoad ran before Load returned.
    EXPECT_EQ(std::dynamic_pointer_cast<PagesModule>(module)->Loads, 1);
    EXPECT_TRUE(ModuleManager::Instance()->HasModule("PagesModule"));
    EXPECT_FALSE(ModuleRegistry::Load("PagesModule")) << "loaded once, as the manager does";

    EXPECT_FALSE(ModuleRegistry::Load("NoSuchModule"));
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "[ModuleRegistry] no module named NoSuchModule"));
    EXPECT_FALSE(ModuleManager::Instance()->HasModule("NoSuchModule"));

    ModuleRegistry::Unload("PagesModule");
    EXPECT_FALSE(ModuleManager::Instance()->HasModule("PagesModule"));
    // Registering a null factory removes the name, which also keeps this entry from reaching later
    // tests.
    ModuleRegistry::Register("PagesModule", nullptr);
    EXPECT_FALSE(ModuleRegistry::Has("PagesModule"));
}

}  // namespace
}  // namespace dirudu
