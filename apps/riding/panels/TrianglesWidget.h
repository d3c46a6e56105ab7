#pragma once

#include "apps/riding/panels/ArrowRowWidget.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace dirudu {

// The ride screen's arrow row: arrows moving from far to near, started one after another so that
// n of them appear one every period / n seconds.
class TrianglesWidget : public ArrowRowWidget {
public:
    int ID() const override { return static_cast<int>(EActionType::TriangleWidget); }
    engine::Ref<engine::Transform> SelfTransform() override;
    void Open() override;
    void Close() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine StartTriangles();

    engine::RoutineHandle m_Starting;
};

}  // namespace dirudu
