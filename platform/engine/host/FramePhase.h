#pragma once

namespace engine {

// Where a registered frame system runs. One frame, in order:
//   clock advance, main-thread queue, FrameStart systems, Input systems, pending Starts,
//   per fixed step { FixedUpdate, FixedStep systems }, pending Starts, PreUpdate systems, Update,
//   invokes, routines, Update systems, LateUpdate, LateUpdate systems, Render systems,
//   EndOfFrame routines, EndOfFrame systems, deferred destroys.
enum class FramePhase { FrameStart, Input, FixedStep, PreUpdate, Update, LateUpdate, Render, EndOfFrame };

}  // namespace engine
