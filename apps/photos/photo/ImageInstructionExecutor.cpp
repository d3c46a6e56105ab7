/*
 * Keeps a running list and a waiting list of loads and moves loads from the second to the first as
 * places free up. Enqueue puts a load in one of them; each Update reports the finished loads,
 * drops them and refills their places. The end of a load is found by polling keepWaiting, so it
 * holds its place until an Update sees it done.
 */
#include "apps/photos/photo/ImageInstructionExecutor.h"

#include <algorithm>

#include "apps/photos/photo/ImageLoadInstruction.h"

namespace dirudu::photo {

void ImageInstructionExecutor::Enqueue(const std::shared_ptr<ImageLoadInstruction>& instruction) {
    if (!instruction) return;
    instruction->SetExecutor(this);
    if (RunningCount() < MaxParallelRunningCount) {
        // Listed before Start, so that a load which fails inside Start is still reported and
        // removed by the next Update.
        m_RunningInstructions.emplace_back(instruction->Uri(), instruction);
        instruction->Start();
    } else {
        m_PendingInstructions.push_back(instruction);
    }
}

std::shared_ptr<ImageLoadInstruction> ImageInstructionExecutor::GetInstruction(const std::string& uri) const {
    for (const auto& [runningUri, instruction] : m_RunningInstructions)
        if (runningUri == uri) return instruction;
    for (const auto& instruction : m_PendingInstructions)
        if (instruction->Uri() == uri) return instruction;
    return nullptr;
}

void ImageInstructionExecutor::RemovePendingInstrution(const ImageLoadInstruction& instruction) {
    m_PendingInstructions.remove_if([&](const auto& pending) { return pending.get() == &instruction; });
}

void ImageInstructionExecutor::Update() {
    _urisToDelete.clear();
    // A finishing step may enqueue again; it works on a copy of the running loads.
    const auto running = m_RunningInstructions;
    for (const auto& [uri, instruction] : running) {
        if (instruction->keepWaiting()) continue;
        ProcessFinishedInstruction(*instruction);
        _urisToDelete.push_back(uri);
    }
    for (const std::string& uri : _urisToDelete)
        std::erase_if(m_RunningInstructions, [&](const auto& entry) { return entry.first == uri; });
    // Comes after the removal, which lowers RunningCount: with 10 running and 3 of them finished,
    // up to three waiting loads start in this same frame.
    MovePendingInstructionToRunning();
}

void ImageInstructionExecutor::MovePendingInstructionToRunning() {
    while (!m_PendingInstructions.empty() && RunningCount() < MaxParallelRunningCount) {
        std::shared_ptr<ImageLoadInstruction> next = m_PendingInstructions.front();
        m_PendingInstructions.pop_front();
        m_RunningInstructions.emplace_back(next->Uri(), next);
        next->Start();
    }
}

void ImageInstructionExecutor::AbortPendingInstructions() {
    // The queue is emptied first because Abort calls RemovePendingInstrution on this executor,
    // which would change the list under the loop.
    auto pending = std::move(m_PendingInstructions);
    m_PendingInstructions.clear();
    for (const auto& instruction : pending) instruction->Abort();
}

}  // namespace dirudu::photo
