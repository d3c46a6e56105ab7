#pragma once
// The room link's message, factory and pool interfaces, and the per-type pools incoming messages
// are taken from.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <typeindex>
#include <unordered_map>

namespace dirudu::observer {

class IRecycleObject {
public:
    virtual ~IRecycleObject() = default;
    virtual void BecomeUnused() = 0;  // back into its pool
    virtual void Release() = 0;       // dropped by its pool for good
};

class IBaseMessage : public IRecycleObject {
public:
    virtual int ID() const = 0;
    // Writes at `index` and moves it past what was written; false, index unchanged, when the
    // buffer is too short.
    virtual bool Serialize(std::span<std::uint8_t> dstBuffer, int& index) const = 0;
    // Reads from `index` and moves it past the message; false, index unchanged, when fewer bytes
    // than the layout remain or the values cannot be used.
    virtual bool Deserialize(std::span<const std::uint8_t> srcBuffer, int& index) = 0;
};

class IMessageFactory {
public:
    virtual ~IMessageFactory() = default;
    // The message for `id`, or none when the id is not this factory's.
    virtual std::shared_ptr<IBaseMessage> CreateMessage(int id) = 0;
    virtual void Dispose() = 0;
};

class ObjectPoolManager {
public:
    class ObjectPool {
    public:
        virtual ~ObjectPool() = default;
        virtual void Destroy() {}
    };

    template <typename T>
    static std::shared_ptr<T> Get();
    static void DestroyAll();

private:
    static std::mutex& Lock();
    static std::unordered_map<std::type_index, std::shared_ptr<ObjectPool>>& mPoolDictionay();
};

// Idle objects of one type, at most MAX_POOL_SIZE of them; safe from any thread.
template <typename T>
class ObjectPool : public ObjectPoolManager::ObjectPool {
public:
    static constexpr std::size_t MAX_POOL_SIZE = 30;

    std::unique_ptr<T> RequestObject() {
        std::lock_guard lock(mLock);
        if (mObjects.empty()) return std::make_unique<T>();
        std::unique_ptr<T> object = std::move(mObjects.front());
        mObjects.pop_front();
        return object;
    }
    void RecycleObject(std::unique_ptr<T> object) {
        if (!object) return;
        std::lock_guard lock(mLock);
        if (mObjects.size() >= MAX_POOL_SIZE) {
            object->Release();
            return;
        }
        object->BecomeUnused();
        mObjects.push_back(std::move(object));
    }
    void Destroy() override {
        std::lock_guard lock(mLock);
        for (auto& object : mObjects) object->Release();
        mObjects.clear();
    }
    std::size_t IdleCount() const {
        std::lock_guard lock(mLock);
        return mObjects.size();
    }

private:
    mutable std::mutex mLock;
    std::deque<std::unique_ptr<T>> mObjects;
};

template <typename T>
std::shared_ptr<T> ObjectPoolManager::Get() {
    std::lock_guard lock(Lock());
    auto& pool = mPoolDictionay()[std::type_index(typeid(T))];
    if (!pool) pool = std::make_shared<T>();
    return std::static_pointer_cast<T>(pool);
}

// Answers one message id with pooled T; a message goes back into the pool when its last holder
// lets it go (or is released when the pool is gone).
template <typename T>
class CommonMessageFactory : public IMessageFactory {
public:
    explicit CommonMessageFactory(int messageId) : mMessagePool(ObjectPoolManager::Get<ObjectPool<T>>()), mId(messageId) {}

    std::shared_ptr<IBaseMessage> CreateMessage(int id) override {
        if (id != mId || !mMessagePool) return nullptr;
        std::unique_ptr<T> object = mMessagePool->RequestObject();
        std::weak_ptr<ObjectPool<T>> pool = mMessagePool;
        return std::shared_ptr<IBaseMessage>(object.release(), [pool](IBaseMessage* message) {
            std::unique_ptr<T> owned(static_cast<T*>(message));
            if (auto alive = pool.lock()) {
                alive->RecycleObject(std::move(owned));
            } else {
                owned->Release();
            }
        });
    }
    void Dispose() override {
        if (mMessagePool) mMessagePool->Destroy();
        mMessagePool.reset();
    }

private:
    std::shared_ptr<ObjectPool<T>> mMessagePool;
    int mId;
};

}  // namespace dirudu::observer
