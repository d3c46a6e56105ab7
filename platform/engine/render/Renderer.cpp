/*
 * Keeps the state that all renderers share: a process-wide list of live renderers, the material
 * slots and the optional property block. Constructor and destructor add and remove the object in
 * the list. Each material slot has a flag saying whether this renderer made the copy in it, and
 * the two vectors must stay the same length.
 */
#include "engine/render/Renderer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Renderer*>& Registry()
{
    static std::vector<Renderer*> all;
    return all;
}
} // namespace

Renderer::Renderer() { Registry().push_back(this); }

Renderer::~Renderer()
{
    auto& all = Registry();
    // Keeps the others in creation order.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // Only copies made by material() or materials() are destroyed; shared materials may be in use
    // elsewhere.
    for (size_t i = 0; i < m_Materials.size(); ++i)
        if (m_OwnsInstance[i] && m_Materials[i]) Object::Destroy(m_Materials[i]);
}

// This is the live list, so creating or destroying a renderer while walking it invalidates the
// iterators.
const std::vector<Renderer*>& Renderer::All() { return Registry(); }

bool Renderer::isVisible() const
{
    return m_Enabled && sceneObjectPtr() && sceneObjectPtr()->activeInHierarchy();
}

Ref<Material> Renderer::sharedMaterial() const
{
    return m_Materials.empty() ? Ref<Material>() : m_Materials.front();
}

void Renderer::SetSharedMaterial(const Ref<Material>& material)
{
    // Touches the first slot only; further slots keep their materials.
    if (m_Materials.empty()) {
        m_Materials.push_back(material);
        m_OwnsInstance.push_back(false);
    } else {
        m_Materials[0] = material;
        m_OwnsInstance[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials)
{
    m_Materials = std::move(materials);
    m_OwnsInstance.assign(m_Materials.size(), false);
}

Ref<Material> Renderer::material()
{
    if (m_Materials.empty() || !m_Materials[0]) return nullptr;
    // The flag makes the copy happen once. A shared "Red" becomes "Red (Instance)", and later
    // calls return that same copy.
    if (!m_OwnsInstance[0]) {
        Ref<Material> copy = Object::New<Material>(m_Materials[0]);
        copy->SetName(m_Materials[0]->name() + " (Instance)");
        m_Materials[0] = copy;
        m_OwnsInstance[0] = true;
    }
    return m_Materials[0];
}

std::vector<Ref<Material>> Renderer::materials()
{
    // Empty slots stay null, and slots that already hold a copy keep it.
    for (size_t i = 0; i < m_Materials.size(); ++i) {
        if (m_Materials[i] && !m_OwnsInstance[i]) {
            Ref<Material> copy = Object::New<Material>(m_Materials[i]);
            copy->SetName(m_Materials[i]->name() + " (Instance)");
            m_Materials[i] = copy;
            m_OwnsInstance[i] = true;
        }
    }
    return m_Materials;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block)
{
    // Stores a copy, so later changes to the caller's block have no effect until it is set again.
    m_Block = std::make_unique<MaterialPropertyBlock>(block);
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const
{
    // With no block set, the caller's block is overwritten with an empty one.
    block = m_Block ? *m_Block : MaterialPropertyBlock();
}

int Renderer::sortingLayerValue() const { return SortingLayer::GetLayerValueFromID(m_SortingLayer); }

Bounds Renderer::bounds() const
{
    // A zero-size box at the object's position, for renderers that don't override it.
    return Bounds(transform()->position(), Vector3::zero);
}

} // namespace engine
