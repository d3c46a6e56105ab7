#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/AsyncOperation.h"

namespace engine {

// The operation of Resources::LoadAsync: the file is read on a worker thread, the object is made
// on the main thread. asset() is null when the asset was missing.
class ResourceRequest : public AsyncOperation {
public:
    const Ref<Object>& asset() const { return m_Asset; }

    template <class T>
    Ref<T> asset() const {
        return m_Asset.As<T>();
    }

    // Engine side.
    void Finish(Ref<Object> asset) {
        m_Asset = std::move(asset);
        Complete();
    }
    void Report(float progress) { SetProgress(progress); }

private:
    Ref<Object> m_Asset;
};

}  // namespace engine
