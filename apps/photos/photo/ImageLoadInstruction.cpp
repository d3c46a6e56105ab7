/*
 * Links a load to its executor and lets it be aborted while it is still CREATED; once started,
 * both abort calls leave it as it is.
 */
#include "apps/photos/photo/ImageLoadInstruction.h"

#include "apps/photos/photo/ImageInstructionExecutor.h"

namespace dirudu::photo {

ImageLoadInstruction::ImageLoadInstruction(std::string uri, std::string cacheName)
    : m_Uri(std::move(uri)), m_CacheName(std::move(cacheName)) {}

ImageLoadInstruction::~ImageLoadInstruction() = default;

ImageInstructionExecutor* ImageLoadInstruction::Executor() const { return m_Executor.Get(); }

void ImageLoadInstruction::SetExecutor(ImageInstructionExecutor* executor) {
    m_Executor = engine::Ref<ImageInstructionExecutor>(executor);
}

void ImageLoadInstruction::TryAbort() {
    if (m_State != StateEnum::CREATED || m_RefCount > 0) return;
    Abort();
}

void ImageLoadInstruction::Abort() {
    if (m_State != StateEnum::CREATED) return;
    // The queue gives up its reference here, so the caller must hold one of its own for the state
    // write below.
    if (ImageInstructionExecutor* executor = Executor()) executor->RemovePendingInstrution(*this);
    m_State = StateEnum::ABORTED;
}

}  // namespace dirudu::photo
