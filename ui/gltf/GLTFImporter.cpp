/*
 * Reads a glTF model from disk into a tree of scene objects with meshes, materials and animation
 * clips, and copies such trees. LoadFromFile checks size and nesting, lets tinygltf parse from
 * memory with CheckImage vetting the images, then has Builder create the nodes and BuildClip the
 * clips. Nodes come before clips, as a clip addresses its targets by the paths Builder recorded. A
 * failed parse or check yields null before any object exists, while an unusable primitive or
 * channel is skipped and the rest is kept. Positions, rotations and triangle winding are converted
 * for the mirrored x axis.
 */
#include "ui/gltf/GLTFImporter.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string_view>

#include <tiny_gltf.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "imaging/ImageCodec.h"
#include "intake/JsonDepth.h"

namespace dirudu {

namespace {

using engine::Ref;
using engine::SceneObject;

// The float components of an accessor, checked against its buffer; nothing for an accessor that
// is not float or reaches past its data.
std::optional<std::vector<float>> ReadFloats(const tinygltf::Model& model, int accessorIndex, int components) {
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(model.accessors.size())) return std::nullopt;
    const tinygltf::Accessor& accessor = model.accessors[static_cast<std::size_t>(accessorIndex)];
    if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) return std::nullopt;
    if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type)) != components) return std::nullopt;
    if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(model.bufferViews.size())) return std::nullopt;
    const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size())) return std::nullopt;
    const std::vector<unsigned char>& data = model.buffers[static_cast<std::size_t>(view.buffer)].data;
    const std::size_t element = sizeof(float) * static_cast<std::size_t>(components);
    // A stride of 0 means the elements are packed, so 3 floats then step by 12 bytes.
    const std::size_t stride = view.byteStride ? view.byteStride : element;
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // Every element takes at least a byte of the buffer, so a larger count is a broken file (and
    // would overflow the bounds check below).
    if (accessor.count > data.size() || start > data.size()) return std::nullopt;
    // The last element needs its own bytes but no full stride after it: with 3 elements of 12
    // bytes at stride 16 the data must reach start + 16 × 2 + 12 = start + 44. Both the buffer's
    // end and the view's end bound it, and a count of 0 is left out because count - 1 would wrap.
    if (accessor.count > 0 && (start + stride * (accessor.count - 1) + element > data.size() ||
                               start + stride * (accessor.count - 1) + element > view.byteOffset + view.byteLength))
        return std::nullopt;
    std::vector<float> values(accessor.count * static_cast<std::size_t>(components));
    // Copied with memcpy since the offset need not be aligned for a float; padding between
    // elements is dropped and the result is packed.
    for (std::size_t i = 0; i < accessor.count; ++i)
        std::memcpy(values.data() + i * static_cast<std::size_t>(components), data.data() + start + i * stride, element);
    return values;
}

// Widens 8, 16 or 32 bit indices to int; other component types give nothing. A 32 bit value above
// the int range turns negative here and is refused by BuildMesh's range check.
std::optional<std::vector<int>> ReadIndices(const tinygltf::Model& model, int accessorIndex) {
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(model.accessors.size())) return std::nullopt;
    const tinygltf::Accessor& accessor = model.accessors[static_cast<std::size_t>(accessorIndex)];
    std::size_t size = 0;
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: size = 1; break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: size = 2; break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: size = 4; break;
        default: return std::nullopt;
    }
    if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(model.bufferViews.size())) return std::nullopt;
    const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size())) return std::nullopt;
    const std::vector<unsigned char>& data = model.buffers[static_cast<std::size_t>(view.buffer)].data;
    const std::size_t stride = view.byteStride ? view.byteStride : size;
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    if (accessor.count > data.size() || start > data.size()) return std::nullopt;
    if (accessor.count > 0 && start + stride * (accessor.count - 1) + size > data.size()) return std::nullopt;
    std::vector<int> indices(accessor.count);
    for (std::size_t i = 0; i < accessor.count; ++i) {
        const unsigned char* at = data.data() + start + i * stride;
        std::uint32_t value = 0;
        if (size == 1) value = at[0];
        else if (size == 2) value = static_cast<std::uint32_t>(at[0] | (at[1] << 8));
        else std::memcpy(&value, at, 4);
        indices[i] = static_cast<int>(value);
    }
    return indices;
}

// glTF is right-handed: mirroring x makes it left-handed.
engine::Vector3 Position(const float* v) { return {-v[0], v[1], v[2]}; }
// Mirroring x leaves a turn about x as it is and reverses turns about y and z: 90° about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
engine::Quaternion Rotation(const float* q) { return {q[0], -q[1], -q[2], q[3]}; }

// The image a material's base colour texture shows, or -1.
int BaseColourImage(const tinygltf::Model& model, const tinygltf::Material& material) {
    // Goes from the texture to its source image with both indices checked, so a result of 0 or
    // more can index model.images directly, as TextureOf does.
    const int texture = material.pbrMetallicRoughness.baseColorTexture.index;
    if (texture < 0 || texture >= static_cast<int>(model.textures.size())) return -1;
    const int source = model.textures[static_cast<std::size_t>(texture)].source;
    return source >= 0 && source < static_cast<int>(model.images.size()) ? source : -1;
}

// Merges the source's triangle primitives into one mesh with shared vertex lists and a submesh for
// each accepted primitive. colours and images gain one entry per submesh in the same order, so the
// caller passes them empty and pairs entry i with submesh i. Returns null when no primitive is
// usable.
Ref<engine::Mesh> BuildMesh(const tinygltf::Model& model, const tinygltf::Mesh& source, std::vector<engine::Color>& colours,
                            std::vector<int>& images) {
    std::vector<engine::Vector3> vertices, normals;
    std::vector<engine::Vector2> uv;
    std::vector<std::vector<int>> subMeshes;
    for (const tinygltf::Primitive& primitive : source.primitives) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) continue;
        const auto position = primitive.attributes.find("POSITION");
        if (position == primitive.attributes.end()) continue;
        const std::optional<std::vector<float>> points = ReadFloats(model, position->second, 3);
        if (!points) continue;
        const int base = static_cast<int>(vertices.size());
        const std::size_t count = points->size() / 3;
        for (std::size_t i = 0; i < count; ++i) vertices.push_back(Position(points->data() + 3 * i));
        std::optional<std::vector<float>> normal;
        if (auto it = primitive.attributes.find("NORMAL"); it != primitive.attributes.end()) normal = ReadFloats(model, it->second, 3);
        // Missing or mismatched normals become up, so that the normal list stays as long as the
        // vertex list.
        for (std::size_t i = 0; i < count; ++i)
            normals.push_back(normal && normal->size() == 3 * count ? Position(normal->data() + 3 * i) : engine::Vector3::up);
        std::optional<std::vector<float>> texcoord;
        if (auto it = primitive.attributes.find("TEXCOORD_0"); it != primitive.attributes.end())
            texcoord = ReadFloats(model, it->second, 2);
        // v is flipped because glTF counts it from the image's top: 0.25 becomes 0.75. Vertices
        // without usable coordinates get zero, which keeps this list in step too.
        for (std::size_t i = 0; i < count; ++i)
            uv.push_back(texcoord && texcoord->size() == 2 * count
                             ? engine::Vector2((*texcoord)[2 * i], 1.0f - (*texcoord)[2 * i + 1])
                             : engine::Vector2::zero);
        std::vector<int> triangles;
        if (primitive.indices >= 0) {
            std::optional<std::vector<int>> indices = ReadIndices(model, primitive.indices);
            if (!indices) continue;
            triangles = std::move(*indices);
        } else {
            for (std::size_t i = 0; i < count; ++i) triangles.push_back(static_cast<int>(i));
        }
        // Drops an incomplete last triangle, 8 indices becoming 6, as the loop below reads three
        // at a time.
        triangles.resize(triangles.size() / 3 * 3);
        bool valid = true;
        // Mirroring turns the winding: swap two corners of each triangle.
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            std::swap(triangles[i + 1], triangles[i + 2]);
            // Tested against this primitive's own count before base is added, so an accepted index
            // cannot reach another primitive's vertices.
            for (std::size_t k = 0; k < 3; ++k) valid = valid && triangles[i + k] >= 0 && triangles[i + k] < static_cast<int>(count);
        }
        // Takes the refused primitive's vertices out again, so the three lists keep equal length
        // and the next primitive starts at the same base.
        if (!valid) {
            vertices.resize(static_cast<std::size_t>(base));
            normals.resize(static_cast<std::size_t>(base));
            uv.resize(static_cast<std::size_t>(base));
            continue;
        }
        // With 24 vertices already in the lists, index 0 of this primitive becomes 24.
        for (int& index : triangles) index += base;
        subMeshes.push_back(std::move(triangles));
        engine::Color colour = engine::Color::white;
        int image = -1;
        if (primitive.material >= 0 && primitive.material < static_cast<int>(model.materials.size())) {
            const tinygltf::Material& material = model.materials[static_cast<std::size_t>(primitive.material)];
            const std::vector<double>& factor = material.pbrMetallicRoughness.baseColorFactor;
            if (factor.size() == 4)
                colour = engine::Color(static_cast<float>(factor[0]), static_cast<float>(factor[1]),
                                       static_cast<float>(factor[2]), static_cast<float>(factor[3]));
            image = BaseColourImage(model, material);
        }
        colours.push_back(colour);
        images.push_back(image);
    }
    if (subMeshes.empty()) return {};
    Ref<engine::Mesh> mesh = engine::Object::New<engine::Mesh>();
    mesh->SetName(source.name);
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetSubMeshCount(static_cast<int>(subMeshes.size()));
    for (std::size_t i = 0; i < subMeshes.size(); ++i) mesh->SetTriangles(std::move(subMeshes[i]), static_cast<int>(i));
    return mesh;
}

// Walks the node tree and keeps what later steps look up by node or image index. objects and paths
// must have one slot per model node before the first BuildNode, and the model must outlive the
// builder, which holds a reference.
struct Builder {
    const tinygltf::Model& model;
    // The object of each node, and its path below the model's root.
    std::vector<Ref<SceneObject>> objects;
    std::vector<std::string> paths;
    // The texture of each image a base colour shows, decoded on first use (null: not a picture).
    std::map<int, Ref<engine::Texture2D>> textures;

    // The image's PNG or JPEG bytes, kept by the image check, decoded into a texture with mip
    // levels (a model is seen from near and far).
    Ref<engine::Texture2D> TextureOf(int index) {
        // Nulls are cached too, so an image that failed is not decoded again. The index must be
        // valid, as BaseColourImage ensures.
        if (const auto it = textures.find(index); it != textures.end()) return it->second;
        Ref<engine::Texture2D> texture;
        const tinygltf::Image& image = model.images[static_cast<std::size_t>(index)];
        if (!image.image.empty()) {
            texture = engine::Object::New<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32, true);
            texture->SetName(image.name.empty() ? "image " + std::to_string(index) : image.name);
            texture->SetFilterMode(engine::FilterMode::Trilinear);
            if (!texture->LoadImage(std::span<const std::uint8_t>(image.image.data(), image.image.size()))) {
                // The unusable texture is destroyed and null stored, on which BuildNode falls back
                // to the plain shader.
                engine::Object::DestroyImmediate(texture);
                texture = nullptr;
            }
        }
        textures.emplace(index, texture);
        return texture;
    }

    // Creates the node's object, sets its transform and mesh, then recurses into the children. The
    // object is recorded before the recursion, so a cycle meets a filled slot and stops. paths is
    // never resized during the walk, so the reference to this node's path stays valid while the
    // children use it as parentPath.
    void BuildNode(int index, const Ref<engine::Transform>& parent, const std::string& parentPath, int depth) {
        if (index < 0 || index >= static_cast<int>(model.nodes.size()) || objects[static_cast<std::size_t>(index)] ||
            depth > 64)
            return;  // a node met twice (a cycle) or too deep is a broken file
        const tinygltf::Node& node = model.nodes[static_cast<std::size_t>(index)];
        const std::string name = node.name.empty() ? "Node" + std::to_string(index) : node.name;
        Ref<SceneObject> object = SceneObject::Create(name, parent);
        objects[static_cast<std::size_t>(index)] = object;
        // A node "Arm" below "Body" gets "Body/Arm"; top nodes get their bare name, so the model's
        // root is not part of the path.
        paths[static_cast<std::size_t>(index)] = parentPath.empty() ? name : parentPath + "/" + name;
        Ref<engine::Transform> transform = object->transform();
        // A translation, rotation or scale the file leaves out has size 0 and keeps the new
        // object's own value.
        if (node.translation.size() == 3) {
            const float t[3] = {static_cast<float>(node.translation[0]), static_cast<float>(node.translation[1]),
                                static_cast<float>(node.translation[2])};
            transform->SetLocalPosition(Position(t));
        }
        if (node.rotation.size() == 4) {
            const float q[4] = {static_cast<float>(node.rotation[0]), static_cast<float>(node.rotation[1]),
                                static_cast<float>(node.rotation[2]), static_cast<float>(node.rotation[3])};
            transform->SetLocalRotation(Rotation(q));
        }
        // Scale is taken as it is, since mirroring an axis twice, before and after scaling,
        // cancels out.
        if (node.scale.size() == 3)
            transform->SetLocalScale({static_cast<float>(node.scale[0]), static_cast<float>(node.scale[1]),
                                      static_cast<float>(node.scale[2])});
        if (node.mesh >= 0 && node.mesh < static_cast<int>(model.meshes.size())) {
            std::vector<engine::Color> colours;
            std::vector<int> images;
            if (Ref<engine::Mesh> mesh = BuildMesh(model, model.meshes[static_cast<std::size_t>(node.mesh)], colours, images)) {
                object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
                Ref<engine::MeshRenderer> renderer = object->AddComponent<engine::MeshRenderer>();
                std::vector<Ref<engine::Material>> materials;
                const Ref<engine::Shader> plain = engine::Shader::Find("Unlit/Color");
                const Ref<engine::Shader> textured = engine::Shader::Find("Unlit/Texture");
                for (std::size_t i = 0; i < colours.size(); ++i) {
                    // The base colour texture times the base colour factor; the factor alone without one.
                    const Ref<engine::Texture2D> texture = images[i] >= 0 ? TextureOf(images[i]) : nullptr;
                    Ref<engine::Material> material = engine::Object::New<engine::Material>(texture ? textured : plain);
                    material->SetColor(colours[i]);
                    if (texture) material->SetMainTexture(texture);
                    materials.push_back(material);
                }
                renderer->SetSharedMaterials(std::move(materials));
            }
        }
        for (int child : node.children) BuildNode(child, transform, paths[static_cast<std::size_t>(index)], depth + 1);
    }
};

// Turns a glTF animation into one clip with a curve per component of each animated property. It
// reads the builder's objects and paths, so the nodes must be built first. A channel that cannot
// be resolved or read is skipped and the others still go into the clip.
Ref<engine::AnimationClip> BuildClip(const tinygltf::Model& model, const tinygltf::Animation& animation, std::size_t index,
                                     const Builder& builder, const GLTFImporter::ImportSettings& settings) {
    Ref<engine::AnimationClip> clip = engine::Object::New<engine::AnimationClip>();
    clip->SetName(animation.name.empty() ? "Take " + std::to_string(index + 1) : animation.name);
    clip->SetLegacy(settings.legacyAnimationClips);
    clip->SetWrapMode(settings.animationLooping ? engine::WrapMode::Loop : engine::WrapMode::Once);
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const int node = channel.target_node;
        // A channel may name no node, or one that the loaded scene does not contain and that has
        // no object.
        if (node < 0 || node >= static_cast<int>(builder.objects.size()) || !builder.objects[static_cast<std::size_t>(node)])
            continue;
        if (channel.sampler < 0 || channel.sampler >= static_cast<int>(animation.samplers.size())) continue;
        const tinygltf::AnimationSampler& sampler = animation.samplers[static_cast<std::size_t>(channel.sampler)];
        // Set to 3 for other paths too, such as morph weights, which the next check drops.
        const int components = channel.target_path == "rotation" ? 4 : 3;
        if (channel.target_path != "translation" && channel.target_path != "rotation" && channel.target_path != "scale")
            continue;
        const std::optional<std::vector<float>> times = ReadFloats(model, sampler.input, 1);
        const std::optional<std::vector<float>> values = ReadFloats(model, sampler.output, components);
        if (!times || !values) continue;
        // A cubic spline keeps an in-tangent, the value and an out-tangent per key.
        const bool cubic = sampler.interpolation == "CUBICSPLINE";
        const std::size_t perKey = cubic ? 3 : 1;
        // Keeps the pointer arithmetic below in range: 5 cubic rotation keys need 5 × 3 × 4 = 60
        // floats, 5 plain ones 20.
        if (values->size() != times->size() * perKey * static_cast<std::size_t>(components)) continue;
        std::vector<engine::AnimationCurve> curves(static_cast<std::size_t>(components));
        for (std::size_t k = 0; k < times->size(); ++k) {
            // For cubic keys the 1 steps over the in-tangent: key 2 of a rotation starts at (2 × 3
            // + 1) × 4 = 28, against 2 × 4 = 8 without tangents.
            const float* raw = values->data() + (k * perKey + (cubic ? 1 : 0)) * static_cast<std::size_t>(components);
            // raw[3] is read only for four components; with three it lies outside this value and
            // can be past the end.
            float value[4] = {raw[0], raw[1], raw[2], components == 4 ? raw[3] : 0.0f};
            // Keys get the same mirroring as the transforms set in BuildNode, otherwise playback
            // would move the node to the unmirrored side. Scale passes unchanged.
            if (channel.target_path == "translation") {
                const engine::Vector3 p = Position(value);
                value[0] = p.x;
                value[1] = p.y;
                value[2] = p.z;
            } else if (channel.target_path == "rotation") {
                const engine::Quaternion q = Rotation(value);
                value[0] = q.x;
                value[1] = q.y;
                value[2] = q.z;
                value[3] = q.w;
            }
            for (int c = 0; c < components; ++c) curves[static_cast<std::size_t>(c)].AddKey((*times)[k], value[c]);
        }
        const char* property = channel.target_path == "translation" ? "localPosition"
                               : channel.target_path == "rotation"  ? "localRotation"
                                                                    : "localScale";
        static constexpr const char* kAxes[] = {"x", "y", "z", "w"};
        // The root's own path is "" in a clip; the model's root is the object above node paths.
        for (int c = 0; c < components; ++c)
            clip->SetCurve(builder.paths[static_cast<std::size_t>(node)], std::string(property) + "." + kAxes[c],
                           std::move(curves[static_cast<std::size_t>(c)]));
    }
    return clip;
}

// A model is one self-contained file (its buffers packed or as data: addresses); a reference to
// another file is refused, so that a downloaded model cannot read the device's own files.
bool NoFileExists(const std::string&, void*) { return false; }
std::string SamePath(const std::string& path, void*) { return path; }
bool NoRead(std::vector<unsigned char>*, std::string* error, const std::string& path, void*) {
    if (error) *error += "a model may not refer to another file: " + path + "\n";
    return false;
}
bool NoWrite(std::string* error, const std::string&, const std::vector<unsigned char>&, void*) {
    if (error) *error += "a model import writes no file\n";
    return false;
}

// The importer's materials take their base colour factor and texture. Each image's header is read
// for its size, so that a file of many or huge images is refused before it can cost memory; a PNG or
// JPEG within the limits keeps its encoded bytes, decoded only when a base colour shows it.
constexpr std::size_t kMaxImages = 128;
constexpr int kMaxImageSide = 8192;
// 2^24 is 16777216 pixels, a full 4096 x 4096. An 8192 x 2048 image just fits both limits, while
// 8192 x 8192 passes the side limit and fails this one.
constexpr std::int64_t kMaxImagePixels = std::int64_t{1} << 24;

// Handed to CheckImage through tinygltf's user pointer, so it must live until the load returns. A
// non-empty refusal takes precedence over the parser's own message in LoadFromFile.
struct ImageCheck {
    const tinygltf::Model* model = nullptr;  // filled by the parser; its buffers come before its images
    std::string refusal;
};

// Called by the parser with an image's bytes. False makes the whole load fail with the refusal as
// its reason; true without stored bytes accepts the file but leaves that image undrawn. bytes is
// not read until the view has been checked against its buffer.
bool CheckImage(tinygltf::Image* image, const int index, std::string*, std::string*, int, int, const unsigned char* bytes,
                int size, void* user) {
    ImageCheck& check = *static_cast<ImageCheck*>(user);
    const std::string name = "image " + std::to_string(index);
    if (static_cast<std::size_t>(index) >= kMaxImages) {
        check.refusal = "it holds more than " + std::to_string(kMaxImages) + " images";
        return false;
    }
    // The parser hands over a buffer view's bytes without checking them against the buffer.
    if (image->bufferView >= 0) {
        const auto& views = check.model->bufferViews;
        const auto& view = views.at(static_cast<std::size_t>(image->bufferView));
        const auto& buffer = check.model->buffers.at(static_cast<std::size_t>(view.buffer));
        // Written as a subtraction because offset + length could overflow; the first test must
        // come first to keep the subtraction from wrapping. With a 100 byte buffer, offset 90 and
        // length 20, 20 > 10 refuses the image.
        if (view.byteOffset > buffer.data.size() || view.byteLength > buffer.data.size() - view.byteOffset) {
            check.refusal = name + " reaches past its buffer";
            return false;
        }
    }
    if (size <= 0) return true;
    // A header that does not read leaves the image without pixels, as it is never drawn.
    const std::optional<imaging::ImageInfo> info =
        imaging::ImageCodec::ReadInfo(std::span<const std::uint8_t>(bytes, static_cast<std::size_t>(size)));
    if (!info) return true;
    if (info->width > kMaxImageSide || info->height > kMaxImageSide ||
        std::int64_t{info->width} * info->height > kMaxImagePixels) {
        check.refusal = name + " is " + std::to_string(info->width) + " x " + std::to_string(info->height) +
                        " pixels, more than " + std::to_string(kMaxImageSide) + " a side or " +
                        std::to_string(kMaxImagePixels) + " in all";
        return false;
    }
    image->width = info->width;
    image->height = info->height;
    // Other readable formats keep their size but no bytes, so TextureOf gives null for them.
    if (info->format == imaging::ImageFormat::Png || info->format == imaging::ImageFormat::Jpeg) {
        // Still encoded: component 0 says so to anything reading the image.
        image->image.assign(bytes, bytes + size);
        image->component = 0;
    }
    return true;
}

// The JSON of a model: the whole text, or the first chunk of the packed form.
std::string_view JsonPart(const std::vector<unsigned char>& bytes, bool binary) {
    const auto* text = reinterpret_cast<const char*>(bytes.data());
    if (!binary) return {text, bytes.size()};
    // The packed form has a 12 byte header, then the chunk's 4 byte length at 12 and its type at
    // 16, so the JSON starts at 20. Anything shorter has no JSON to check and yields an empty
    // view.
    if (bytes.size() < 20) return {};
    std::uint32_t length = 0;
    std::memcpy(&length, bytes.data() + 12, 4);
    // A stored length larger than the file is cut to the bytes present: in a 100 byte file at most
    // 80 are viewed.
    return {text + 20, std::min<std::size_t>(length, bytes.size() - 20)};
}

// The parser's complaints, one per line, as one line.
std::string OneLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // Resuming at the replaced spot comes to an end because "; " holds no newline; lines "a" and
    // "b" end up as "a; b".
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, "; ");
    return text;
}

}  // namespace

// Returns the model's root, or null with the reason in error, which may itself be null. The root
// is created after a successful parse, so a refused file leaves nothing behind in the scene.
Ref<SceneObject> GLTFImporter::LoadFromFile(const std::string& path, const ImportSettings& settings, std::string* error) {
    std::vector<unsigned char> bytes;
    {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (!file) {
            if (error) *error = "cannot open " + path;
            return {};
        }
        unsigned char chunk[65536];
        std::size_t got = 0;
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
        std::fclose(file);
    }
    // tinygltf takes the length as unsigned int; a larger size would be cut by the cast below.
    if (bytes.size() > std::numeric_limits<unsigned int>::max()) {
        if (error) *error = "too large a model: " + path;
        return {};
    }
    const bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
    // The parser reads nested values recursively.
    if (!intake::JsonDepthWithin(JsonPart(bytes, binary))) {
        if (error) *error = "refused " + path + ": it nests deeper than " + std::to_string(intake::kMaxJsonDepth) + " levels";
        return {};
    }
    tinygltf::TinyGLTF loader;
    // The file callbacks and the image loader must be set before the load call, or tinygltf's own
    // would run instead.
    loader.SetFsCallbacks({&NoFileExists, &SamePath, &NoRead, &NoWrite, nullptr});
    tinygltf::Model model;
    ImageCheck check{&model, {}};
    loader.SetImageLoader(&CheckImage, &check);
    std::string problems, warnings;
    const auto length = static_cast<unsigned int>(bytes.size());
    const bool read = binary ? loader.LoadBinaryFromMemory(&model, &problems, &warnings, bytes.data(), length, "")
                             : loader.LoadASCIIFromString(&model, &problems, &warnings,
                                                          reinterpret_cast<const char*>(bytes.data()), length, "");
    if (!read) {
        // The most specific reason wins: CheckImage's refusal, then the parser's text, then a
        // general message when the parser said nothing.
        if (error)
            *error = !check.refusal.empty() ? "refused " + path + ": " + check.refusal
                     : problems.empty()     ? "not a glTF model: " + path
                                            : OneLine(problems) + ": " + path;
        return {};
    }
    Ref<SceneObject> root = SceneObject::Create(std::filesystem::path(path).stem().string());
    Builder builder{model, std::vector<Ref<SceneObject>>(model.nodes.size()), std::vector<std::string>(model.nodes.size()), {}};
    const int sceneIndex = model.defaultScene >= 0 ? model.defaultScene : 0;
    if (sceneIndex < static_cast<int>(model.scenes.size())) {
        for (int node : model.scenes[static_cast<std::size_t>(sceneIndex)].nodes) builder.BuildNode(node, root->transform(), "", 0);
    } else {
        // Without a usable scene all nodes are tried from the root in index order; one already
        // made as another's child is skipped by BuildNode.
        for (std::size_t i = 0; i < model.nodes.size(); ++i) builder.BuildNode(static_cast<int>(i), root->transform(), "", 0);
    }
    std::vector<Ref<engine::AnimationClip>> clips;
    // Runs after the node walk, since BuildClip drops channels whose node has no object.
    for (std::size_t i = 0; i < model.animations.size(); ++i)
        clips.push_back(BuildClip(model, model.animations[i], i, builder, settings));
    // The clips reach the model through this callback alone; without one the model is returned
    // with no player. GLTFAnimProcessor::ProcessExtras takes matching arguments.
    if (settings.extrasProcessor) settings.extrasProcessor(root, clips);
    return root;
}

namespace {

// Copies an object and, by recursion, its children: name, local transform, mesh, materials and
// animation player. Other components are not carried over. Names and hierarchy stay the same, so
// the clips' node paths still fit below the copy.
Ref<SceneObject> CopyTree(const Ref<SceneObject>& original, const Ref<engine::Transform>& parent) {
    Ref<SceneObject> copy = SceneObject::Create(original->name(), parent);
    // Inactive while it is put together, so that its player starts only with the whole copy.
    copy->SetActive(false);
    const Ref<engine::Transform> from = original->transform();
    const Ref<engine::Transform> to = copy->transform();
    to->SetLocalPosition(from->localPosition());
    to->SetLocalRotation(from->localRotation());
    to->SetLocalScale(from->localScale());
    if (const Ref<engine::MeshFilter> filter = original->GetComponent<engine::MeshFilter>())
        copy->AddComponent<engine::MeshFilter>()->SetSharedMesh(filter->mesh());
    if (const Ref<engine::MeshRenderer> renderer = original->GetComponent<engine::MeshRenderer>())
        copy->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(renderer->sharedMaterials());
    if (const Ref<engine::Animation> player = original->GetComponent<engine::Animation>()) {
        Ref<engine::Animation> copied = copy->AddComponent<engine::Animation>();
        for (const auto& [name, clip] : player->GetClips()) copied->AddClip(clip, name);
        copied->SetClip(player->clip());
        copied->SetPlayAutomatically(player->playAutomatically());
        copied->SetWrapMode(player->wrapMode());
    }
    for (int i = 0; i < from->childCount(); ++i) CopyTree(from->GetChild(i)->sceneObject(), to);
    // Comes last, after the children: while a child takes its own state its parent is still
    // inactive, so nothing below runs until the topmost copy is switched on. A part hidden in the
    // original stays hidden.
    copy->SetActive(original->activeSelf());
    return copy;
}

}  // namespace

Ref<SceneObject> GLTFImporter::Instantiate(const Ref<SceneObject>& model, const Ref<engine::Transform>& parent) {
    if (!model) return {};
    return CopyTree(model, parent);
}

}  // namespace dirudu
