#include "framework/samples/TestTasksScript.h"

#include <string>

#include "engine/time/Time.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/config/ConfigManager.h"
#include "framework/samples/DelayTask.h"
#include "framework/tasks/TaskManager.h"

namespace dirudu {
namespace {
std::string Now() { return std::to_string(engine::Time::realtimeSinceStartup()); }
}  // namespace

void TestTasksScript::Start() {
    if (auto manager = TaskManager::Instance()) manager->maxTasks = 100;
    RunTaskTest();
    StartCoroutine(RunConfig());
    StartCoroutine(RunTaskAsync());
}

void TestTasksScript::RunTaskTest() {
    ZVLogger::Info(std::string("start run task ") + Now());
    std::shared_ptr<AsyncTask> t1 = DelayTask::Run(3.0f);
    std::shared_ptr<AsyncTask> t2 = DelayTask::Run(1.0f);
    AsyncTask::WhenAny({t1, t2})->Wait([](AsyncTask&) { ZVLogger::Info(std::string("any finish ") + Now()); });
    AsyncTask::WhenAll({t1, t2})->Wait([](AsyncTask&) {
        ZVLogger::Info(std::string("all finish ") + Now());
        DelayTask::Run(2.0f)->Wait([](AsyncTask&) { ZVLogger::Info(std::string("t3 finish")); });
    });
}

engine::Routine TestTasksScript::RunConfig() {
    engine::Ref<ConfigManager> manager = ConfigManager::Instance();
    if (!manager) co_return;
    co_await manager->Initialize();
    ZVLogger::Info("appName = " + ConfigManager::GetString("name"));
}

engine::Routine TestTasksScript::RunTaskAsync() {
    std::shared_ptr<AsyncTask> delay = DelayTask::Run(2.5f);
    co_await delay;
    ZVLogger::Info(std::string("RunTaskAsync: after 2.5 seconds"));
}

}  // namespace dirudu
