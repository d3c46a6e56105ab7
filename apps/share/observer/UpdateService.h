#pragma once
// The per-frame driver of the observer's plain objects: each frame it calls the registered ones in
// registration order with the frame's delta time. Main thread.
#include <memory>
#include <vector>

#include "foundation/singleton/Singleton.h"

namespace dirudu::observer {

class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void Update(float deltaTime) = 0;
};

class UpdateService : public Singleton<UpdateService> {
public:
    static void ListenUpdate(const std::shared_ptr<IUpdate>& update);
    static void UnListenUpdate(const std::shared_ptr<IUpdate>& update);

    void RegisterUpdate(const std::shared_ptr<IUpdate>& update) { mUpdateList.push_back(update); }
    void UnRegisterUpdate(const std::shared_ptr<IUpdate>& update);
    std::size_t Count() const { return mUpdateList.size(); }

protected:
    void Update() override;

private:
    std::vector<std::shared_ptr<IUpdate>> mUpdateList;
};

}  // namespace dirudu::observer
