#pragma once

#include "engine/routine/Routine.h"

namespace dirudu {

// An operation of the asset-bundle manager. The manager calls Update once per frame while it
// answers true (still running). A routine waits for it with `co_await operation` (the shared
// pointer), which resumes once IsDone().
class AssetBundleLoadOperation : public engine::CustomYieldInstruction {
public:
    ~AssetBundleLoadOperation() override = default;

    virtual bool Update() = 0;
    virtual bool IsDone() = 0;

    bool KeepWaiting() override { return !IsDone(); }
};

}  // namespace dirudu
