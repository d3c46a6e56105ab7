#include "sdk/core/subsystems/ZVSubsystemManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "foundation/tests/support/LogCapture.h"
#include "sdk/core/subsystems/IntegratedSubsystem.h"

namespace dirudu {
namespace {

// Each test has a subsystem class of its own, since a subsystem of an id lives for the process.
template <int Kind>
class LampDescriptor;
template <int Kind>
class Lamp : public IntegratedSubsystem<LampDescriptor<Kind>> {
public:
    explicit Lamp(LampDescriptor<Kind>* descriptor) : IntegratedSubsystem<LampDescriptor<Kind>>(descriptor) { ++s_Made; }
    static inline int s_Made = 0;
};
template <int Kind>
class LampDescriptor : public IntegratedSubsystemDescriptor<Lamp<Kind>> {
public:
    // Every Kind answers with the same id, so it is the separate class per Kind, with its own
    // s_Made, that keeps the tests apart.
    std::string id() const override { return "Subsystem.Lamp"; }
};
// Another class of the same kind of subsystem, which the exact-class filters keep apart.
template <int Kind>
class BrightLampDescriptor : public LampDescriptor<Kind> {};

class BrokenDescriptor;
class Broken : public IntegratedSubsystem<BrokenDescriptor> {
public:
    // Throws once the base is already built, so the failure comes out of the construction that
    // Create starts.
    explicit Broken(BrokenDescriptor*) : IntegratedSubsystem(nullptr) { throw std::runtime_error("no hardware"); }
};
class BrokenDescriptor : public IntegratedSubsystemDescriptor<Broken> {
public:
    std::string id() const override { return "Subsystem.Broken"; }
};

TEST(ZVSubsystemManager, ADescriptorMakesItsSubsystemOnceForEveryDescriptorOfItsId) {
    LampDescriptor<1> lamp;
    LampDescriptor<1> sameId;
    Lamp<1>* made = lamp.Create();
    EXPECT_EQ(lamp.Create(), made);
    EXPECT_EQ(sameId.Create(), made);
    // Three Create calls over two descriptors ran the constructor once; making a Lamp<1> in
    // another test would upset this count.
    EXPECT_EQ(Lamp<1>::s_Made, 1);
    EXPECT_EQ(made->SubsystemDescriptor(), &lamp);
    EXPECT_EQ(lamp.subsystem(), made);
    // Only the descriptor that made it holds it.
    EXPECT_EQ(sameId.subsystem(), nullptr);
}

TEST(ZVSubsystemManager, FiltersKeepTheExactClassAndListOnlyMadeSubsystems) {
    LampDescriptor<2> lamp;
    BrightLampDescriptor<2> bright;
    const std::vector<ISubsystemDescriptor*> registry{&bright, &lamp};
    // Starts with two entries to show that the filter replaces the list's contents: the result is
    // one lamp, and bright is left out although it derives from the lamp's class.
    std::vector<LampDescriptor<2>*> lamps{&lamp, &lamp};
    ZVSubsystemManager::GetSubsystemDescriptors(registry, lamps);
    EXPECT_EQ(lamps, std::vector<LampDescriptor<2>*>{&lamp});
    std::vector<BrightLampDescriptor<2>*> brights;
    ZVSubsystemManager::GetSubsystemDescriptors(registry, brights);
    EXPECT_EQ(brights, std::vector<BrightLampDescriptor<2>*>{&bright});

    std::vector<Lamp<2>*> subsystems{nullptr};
    ZVSubsystemManager::GetSubsystems(registry, subsystems);
    EXPECT_TRUE(subsystems.empty());
    // Made through bright only, so lamp still holds nothing and the list below has one entry, not
    // two.
    Lamp<2>* made = bright.Create();
    ZVSubsystemManager::GetSubsystems(registry, subsystems);
    EXPECT_EQ(subsystems, std::vector<Lamp<2>*>{made});
}

TEST(ZVSubsystemManager, ASubsystemRunsFromStartOrResumeToPauseOrStop) {
    LampDescriptor<3> descriptor;
    Lamp<3>* lamp = descriptor.Create();
    EXPECT_FALSE(lamp->running());
    lamp->Start();
    EXPECT_TRUE(lamp->running());
    lamp->Pause();
    EXPECT_FALSE(lamp->running());
    lamp->Resume();
    EXPECT_TRUE(lamp->running());
    lamp->Stop();
    EXPECT_FALSE(lamp->running());
}

TEST(ZVSubsystemManager, ASubsystemThatCannotBeMadeIsLoggedAndItsFailureReachesTheCaller) {
    // Declared before the log capture, so the capture is destroyed while the host still exists.
    engine::Host host;
    testing::LogCapture log;
    BrokenDescriptor descriptor;
    EXPECT_THROW(descriptor.Create(), std::runtime_error);
    // The text spells out the namespace of Broken, so moving or renaming that class changes it.
    EXPECT_EQ(log.Count(engine::LogType::Error, "[Error]Get the instance of Class(dirudu.(anonymous namespace).Broken) faild."), 1);
    EXPECT_EQ(descriptor.subsystem(), nullptr);
}

TEST(ZVSubsystemManager, TheRegistryListsItsDescriptorsInOrder) {
    std::vector<ISubsystemDescriptor*> all{nullptr};
    ZVSubsystemManager::GetAllSubsystemDescriptors(all);
    EXPECT_EQ(all, ZVSubsystemManager::supportedDescriptors());
    std::vector<std::string> ids;
    for (ISubsystemDescriptor* descriptor : all) ids.push_back(descriptor->id());
    // The order is compared too, so a descriptor added to the registry or moved within it needs
    // the same change here.
    EXPECT_EQ(ids, (std::vector<std::string>{"Subsystem.Tracking", "Subsystem.Trackable", "Subsystem.Trackable.Image",
                                             "Subsystem.Trackable.Plane", "Subsystem.HMD", "Subsystem.Display"}));
}

}  // namespace
}  // namespace dirudu
