#include "foundation/singleton/ReferencePool.h"

#include <algorithm>

#include "foundation/text/Text.h"

namespace dirudu {

int ReferencePool::ReferenceCollection::Count() const {
    std::lock_guard lock(m_Lock);
    return static_cast<int>(m_References.size());
}

std::shared_ptr<IReference> ReferencePool::ReferenceCollection::Acquire(
    const std::function<std::shared_ptr<IReference>()>& create) {
    ++m_UsingReferenceCount;
    ++m_AcquireReferenceCount;
    {
        std::lock_guard lock(m_Lock);
        if (!m_References.empty()) {
            std::shared_ptr<IReference> reference = std::move(m_References.front());
            m_References.pop_front();
            return reference;
        }
    }
    ++m_AddReferenceCount;
    return create();
}

void ReferencePool::ReferenceCollection::Release(const std::shared_ptr<IReference>& reference) {
    reference->Clear();
    {
        std::lock_guard lock(m_Lock);
        if (std::find(m_References.begin(), m_References.end(), reference) != m_References.end()) {
            throw std::runtime_error("the reference has been released");
        }
        m_References.push_back(reference);
    }
    ++m_ReleaseReferenceCount;
    --m_UsingReferenceCount;
}

void ReferencePool::CheckReferenceType(const ReferenceType* type) {
    if (type == nullptr) throw std::invalid_argument("Reference type is invalid.");
    if (type->IsAbstract()) throw std::invalid_argument("Reference type is not a non-abstract class type.");
    if (!type->IsReference()) {
        throw std::invalid_argument(Text::Format("Reference type '{0}' is invalid.", type->FullName()));
    }
}

ReferencePool::ReferenceCollection& ReferencePool::GetReferenceCollection(const std::type_info* type) {
    if (type == nullptr) throw std::runtime_error("referenceType is invalid");
    std::lock_guard lock(m_CollectionsLock);
    auto& collection = m_ReferenceCollections[std::type_index(*type)];
    if (!collection) collection = std::make_unique<ReferenceCollection>(*type);
    return *collection;
}

std::shared_ptr<IReference> ReferencePool::Acquire(const ReferenceType* type) {
    CheckReferenceType(type);
    return GetReferenceCollection(&type->Info()).Acquire([type] {
        std::shared_ptr<IReference> created = type->Create();
        if (!created) throw std::invalid_argument(Text::Format("Reference type '{0}' is invalid.", type->FullName()));
        return created;
    });
}

void ReferencePool::Release(const std::shared_ptr<IReference>& reference) {
    if (!reference) throw std::invalid_argument("reference is invalid");
    const IReference& object = *reference;
    GetReferenceCollection(&typeid(object)).Release(reference);
}

int ReferencePool::GetCount(const ReferenceType* type) {
    if (type == nullptr) throw std::runtime_error("referenceType is invalid");
    return GetReferenceCollection(&type->Info()).Count();
}

}  // namespace dirudu
