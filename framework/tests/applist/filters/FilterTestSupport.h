/*
 * Gives the filter tests a host, a behaviour to run routines on, and helpers to build entries and
 * compare lists. A test calls StartHost first and then Run, which starts the filter's routine,
 * steps frames until it ends and returns the list handed to the callback.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/filters/IFilter.h"
#include "framework/tests/settings/SettingsTestSupport.h"

namespace dirudu::testing {

// Runs filter routines on a behaviour of the host, as the application list does.
class FilterFixture : public SettingsFixture {
protected:
    // Must come before Run, since it creates the behaviour that Run starts the routine on.
    // withPhone is passed on to the base fixture's Start.
    void StartHost(bool withPhone = true) {
        Start(withPhone);
        m_Runner = engine::SceneObject::Create("Runner")->AddComponent<engine::Behaviour>();
    }

    // Runs the routine to its end; the callback's output, and whether it came before the end.
    AppInfoList Run(IAppInfoFilter& filter, AppInfoList input, int maxFrames = 600) {
        AppInfoList output;
        bool called = false;
        engine::RoutineHandle handle =
            m_Runner->StartCoroutine(filter.Execute(std::move(input), [&](AppInfoList result) {
                output = std::move(result);
                called = true;
            }));
        // Waits for the routine's end and not for the callback, so a filter that ends without
        // calling back is reported by the check below.
        RunUntil([&] { return !handle.IsRunning(); }, maxFrames);
        EXPECT_TRUE(called) << "the filter ended without calling back";
        return output;
    }

    static std::shared_ptr<AppInfo> Entry(APPType type, const std::string& packageName, const std::string& label = "") {
        auto entry = std::make_shared<AppInfo>(label, packageName);
        entry->SetAppType(type);
        return entry;
    }

    static std::vector<std::string> PackageNames(const AppInfoList& list) {
        std::vector<std::string> names;
        for (const auto& entry : list) names.push_back(entry ? entry->packageName : "<none>");
        return names;
    }

    engine::Ref<engine::Behaviour> m_Runner;
};

}  // namespace dirudu::testing
