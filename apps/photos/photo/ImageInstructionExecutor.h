#pragma once

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"

namespace dirudu::photo {

class ImageLoadInstruction;

// Runs picture loads: at most MaxParallelRunningCount at once, the rest waiting first in, first out.
// Each frame it hands every finished load to ProcessFinishedInstruction and starts waiting ones in
// the freed places. A URI runs once: callers share a load found with GetInstruction. Main thread.
class ImageInstructionExecutor : public engine::Behaviour {
public:
    int MaxParallelRunningCount = 10;

    // Starts the load while places are free, else queues it.
    void Enqueue(const std::shared_ptr<ImageLoadInstruction>& instruction);
    // The running load of the URI, else the first queued one, else none.
    std::shared_ptr<ImageLoadInstruction> GetInstruction(const std::string& uri) const;
    void RemovePendingInstrution(const ImageLoadInstruction& instruction);

    int RunningCount() const { return static_cast<int>(m_RunningInstructions.size()); }
    int PendingCount() const { return static_cast<int>(m_PendingInstructions.size()); }

    void Update() override;

protected:
    // Told of each finished load in the frame it is seen finished, in the order loads started.
    virtual void ProcessFinishedInstruction(ImageLoadInstruction& instruction) { (void)instruction; }
    void MovePendingInstructionToRunning();
    // Ends every queued load without a texture and forgets it: nothing will start them.
    void AbortPendingInstructions();

private:
    std::list<std::shared_ptr<ImageLoadInstruction>> m_PendingInstructions;
    // By URI, in the order they started.
    std::vector<std::pair<std::string, std::shared_ptr<ImageLoadInstruction>>> m_RunningInstructions;
    std::vector<std::string> _urisToDelete;
};

}  // namespace dirudu::photo
