// dirudu-model-generate: writes the glTF models the loopback services serve. Usage:
//   dirudu-model-generate <models folder> <stamp file>
// "dancer.glb" is the wearer's 3D avatar: a small figure (head with hair and eyes, body, arms and
// legs) that bobs ("Bob") and turns ("Spin"); "cube.glb" is a puzzle cube of coloured pieces on a
// dark body. Both fit in the unit cube round their origin. Each part carries its own colour, a
// lighter one on the faces that look up and a darker one on the sides, so an unlit model still
// shows its shape. Each file is written to a temporary name and renamed.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

namespace {

// Doubles as the key of Model's map: channels are compared exactly, r first, then g, then b, so
// faces share a group only when all three floats are equal.
struct Colour {
    float r, g, b;
    // Capped at 1 because glTF wants base colour factors between 0 and 1: the shirt's 0.95, 0.45,
    // 0.25 times 1.25 becomes 1, 0.5625, 0.3125.
    Colour Scaled(float k) const { return {std::fmin(1.0f, r * k), std::fmin(1.0f, g * k), std::fmin(1.0f, b * k)}; }
    bool operator<(const Colour& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
};

// Triangles grouped by colour: one primitive (and one material) per colour.
struct Model {
    // Positions and normals run in parallel, three floats per vertex, and the indices count
    // vertices within this group alone.
    struct Group {
        std::vector<float> positions;
        std::vector<float> normals;
        std::vector<std::uint16_t> indices;
    };
    // The map is ordered, so Glb numbers the primitives and materials the same way on every run.
    std::map<Colour, Group> groups;

    // The corners must run counter-clockwise as seen from the side n points to, which glTF takes
    // as the front of a triangle. Each quad brings its own four vertices, so neighbouring faces
    // keep separate normals and the edges stay hard.
    void Quad(const float* a, const float* b, const float* c, const float* d, const float* n, const Colour& colour) {
        Group& g = groups[colour];
        // Taken before the corners are added: the second quad of a group gets base 4 and the
        // indices 4, 5, 6, 4, 6, 7. Sixteen bits limit a group to 65,536 vertices; a default Ball
        // adds 640, spread over its shades.
        const auto base = static_cast<std::uint16_t>(g.positions.size() / 3);
        for (const float* p : {a, b, c, d}) {
            g.positions.insert(g.positions.end(), p, p + 3);
            g.normals.insert(g.normals.end(), n, n + 3);
        }
        for (int i : {0, 1, 2, 0, 2, 3}) g.indices.push_back(static_cast<std::uint16_t>(base + i));
    }

    // A box round a centre: its top brighter and its sides darker than the front and back.
    void Box(float cx, float cy, float cz, float sx, float sy, float sz, const Colour& colour) {
        const float x0 = cx - sx / 2, x1 = cx + sx / 2, y0 = cy - sy / 2, y1 = cy + sy / 2, z0 = cz - sz / 2, z1 = cz + sz / 2;
        // Corners 0 to 3 go round the z0 face and 4 to 7 repeat that order at z1, so corner i + 4
        // lies straight in front of corner i.
        const float p[8][3] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0},
                               {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}};
        const float front[3] = {0, 0, 1}, back[3] = {0, 0, -1}, right[3] = {1, 0, 0}, left[3] = {-1, 0, 0}, up[3] = {0, 1, 0},
                    down[3] = {0, -1, 0};
        Quad(p[4], p[5], p[6], p[7], front, colour);
        Quad(p[1], p[0], p[3], p[2], back, colour);
        Quad(p[5], p[1], p[2], p[6], right, colour.Scaled(0.7f));
        Quad(p[0], p[4], p[7], p[3], left, colour.Scaled(0.7f));
        Quad(p[7], p[6], p[2], p[3], up, colour.Scaled(1.25f));
        Quad(p[0], p[1], p[5], p[4], down, colour.Scaled(0.5f));
    }

    // A sphere of rings x segments quads, shaded in bands from light at the top to dark below.
    void Ball(float cx, float cy, float cz, float rx, float ry, float rz, const Colour& colour, int rings = 10, int segments = 16) {
        const float pi = 3.14159265f;
        // Rings go from the top pole down. In the first and the last ring two corners of each quad
        // meet at the pole, so one of its two triangles has no area and the other closes the cap.
        for (int i = 0; i < rings; ++i) {
            const float t0 = pi * static_cast<float>(i) / static_cast<float>(rings);
            const float t1 = pi * static_cast<float>(i + 1) / static_cast<float>(rings);
            // Integer division sets the bands: with 10 rings, 0 to 2 are light, 3 to 5 plain and 6
            // to 9 dark; with 4 rings, ring 0 is light, ring 1 plain and rings 2 and 3 dark.
            const float shade = i < rings / 3 ? 1.2f : i < rings * 2 / 3 ? 1.0f : 0.7f;
            for (int j = 0; j < segments; ++j) {
                const float f0 = 2 * pi * static_cast<float>(j) / static_cast<float>(segments);
                const float f1 = 2 * pi * static_cast<float>(j + 1) / static_cast<float>(segments);
                // t is the angle down from +y and f the angle round the y axis, from +z towards
                // +x: t = pi/2 with f = 0 gives the point (cx, cy, cz + rz).
                const auto at = [&](float t, float f, float* out) {
                    out[0] = cx + rx * std::sin(t) * std::sin(f);
                    out[1] = cy + ry * std::cos(t);
                    out[2] = cz + rz * std::sin(t) * std::cos(f);
                };
                float a[3], b[3], c[3], d[3];
                at(t0, f0, a);
                at(t1, f0, b);
                at(t1, f1, c);
                at(t0, f1, d);
                // One normal at the middle angles serves all four corners, so the ball shows flat
                // facets; sines and cosines alone already give it length 1.
                const float tm = (t0 + t1) / 2, fm = (f0 + f1) / 2;
                const float n[3] = {std::sin(tm) * std::sin(fm), std::cos(tm), std::sin(tm) * std::cos(fm)};
                Quad(a, b, c, d, n, colour.Scaled(shade));
            }
        }
    }
};

// Padding after each block keeps the next one on a four-byte boundary, which float data in glTF
// needs, and leaves the whole buffer a multiple of four, as a GLB chunk must be.
void Append(std::vector<std::uint8_t>& bin, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    bin.insert(bin.end(), bytes, bytes + size);
    while (bin.size() % 4 != 0) bin.push_back(0);
}

// Six significant digits in the shortest form, so 1 is written as "1" and not "1.000000". The
// program never sets a locale, so the decimal sign stays a point, as JSON requires.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(value));
    return text;
}

// One channel of keys. The values lie flat, three floats per key for a translation and four (x, y,
// z, w) for a rotation, so their number must be the number of times multiplied by 3 or 4.
struct Animation {
    std::string name;
    std::string path;  // "translation" or "rotation"
    std::vector<float> times;
    std::vector<float> values;
};

// The model as one node of one mesh, its animations on that node, in a GLB container.
std::vector<std::uint8_t> Glb(const Model& model, const std::string& nodeName, const std::vector<Animation>& animations) {
    std::vector<std::uint8_t> bin;
    std::string views, accessors, primitives, materials;
    int view = 0;
    // Appends one block to the buffer and returns its view index, which addAccessor takes as
    // bufferView. The offset is read before the append, and byteLength leaves out the padding.
    const auto addView = [&](const void* data, std::size_t size, bool indices) {
        const std::size_t offset = bin.size();
        Append(bin, data, size);
        views += std::string(view ? "," : "") + "{\"buffer\":0,\"byteOffset\":" + std::to_string(offset) +
                 ",\"byteLength\":" + std::to_string(size) + (indices ? ",\"target\":34963" : "") + "}";
        return view++;
    };
    int accessor = 0, material = 0;
    const auto addAccessor = [&](int bufferView, int componentType, std::size_t count, const char* type, const std::string& bounds) {
        accessors += std::string(accessor ? "," : "") + "{\"bufferView\":" + std::to_string(bufferView) +
                     ",\"componentType\":" + std::to_string(componentType) + ",\"count\":" + std::to_string(count) +
                     ",\"type\":\"" + type + "\"" + bounds + "}";
        return accessor++;
    };
    for (const auto& [colour, group] : model.groups) {
        // The positions are one flat list, so i % 3 picks the axis. A group exists only once Quad
        // has put corners in it, so the huge starting values are always replaced. glTF demands
        // these bounds for POSITION.
        float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
        for (std::size_t i = 0; i < group.positions.size(); ++i) {
            lo[i % 3] = std::fmin(lo[i % 3], group.positions[i]);
            hi[i % 3] = std::fmax(hi[i % 3], group.positions[i]);
        }
        const std::string bounds = ",\"min\":[" + Number(lo[0]) + "," + Number(lo[1]) + "," + Number(lo[2]) + "],\"max\":[" +
                                   Number(hi[0]) + "," + Number(hi[1]) + "," + Number(hi[2]) + "]";
        const int position = addAccessor(addView(group.positions.data(), group.positions.size() * 4, false), 5126,
                                         group.positions.size() / 3, "VEC3", bounds);
        const int normal =
            addAccessor(addView(group.normals.data(), group.normals.size() * 4, false), 5126, group.normals.size() / 3, "VEC3", "");
        const int index =
            addAccessor(addView(group.indices.data(), group.indices.size() * 2, true), 5123, group.indices.size(), "SCALAR", "");
        // Each colour makes exactly one primitive and one material, so the same counter numbers
        // both. Group k owns accessors 3k, 3k + 1 and 3k + 2: the second colour uses 3 for
        // positions, 4 for normals and 5 for indices.
        primitives += std::string(material ? "," : "") + "{\"attributes\":{\"POSITION\":" + std::to_string(position) +
                      ",\"NORMAL\":" + std::to_string(normal) + "},\"indices\":" + std::to_string(index) +
                      ",\"material\":" + std::to_string(material) + "}";
        materials += std::string(material ? "," : "") + "{\"pbrMetallicRoughness\":{\"baseColorFactor\":[" + Number(colour.r) +
                     "," + Number(colour.g) + "," + Number(colour.b) + ",1],\"metallicFactor\":0}}";
        ++material;
    }
    std::string anims;
    for (std::size_t a = 0; a < animations.size(); ++a) {
        const Animation& animation = animations[a];
        // The bounds are simply the first and last time, so the times must ascend and must not be
        // empty.
        const int times = addAccessor(addView(animation.times.data(), animation.times.size() * 4, false), 5126,
                                      animation.times.size(), "SCALAR",
                                      ",\"min\":[" + Number(animation.times.front()) + "],\"max\":[" + Number(animation.times.back()) + "]");
        const bool rotation = animation.path == "rotation";
        const int values = addAccessor(addView(animation.values.data(), animation.values.size() * 4, false), 5126,
                                       animation.values.size() / (rotation ? 4 : 3), rotation ? "VEC4" : "VEC3", "");
        // Names are pasted in unescaped, so they must hold no quotes or backslashes. Every
        // animation targets node 0, the only node there is.
        anims += std::string(a ? "," : "") + "{\"name\":\"" + animation.name + "\",\"channels\":[{\"sampler\":0,\"target\":{\"node\":0,\"path\":\"" +
                 animation.path + "\"}}],\"samplers\":[{\"input\":" + std::to_string(times) + ",\"output\":" +
                 std::to_string(values) + ",\"interpolation\":\"LINEAR\"}]}";
    }
    // Put together last, because the buffer length and the lists are final only after every view
    // has been added. The animations member is left out when there are none, as glTF allows no
    // empty array there; the cube takes that path.
    std::string json = "{\"asset\":{\"version\":\"2.0\",\"generator\":\"dirudu-model-generate\"},\"scene\":0,\"scenes\":[{\"nodes\":[0]}],"
                       "\"nodes\":[{\"name\":\"" + nodeName + "\",\"mesh\":0}],\"meshes\":[{\"name\":\"" + nodeName +
                       "\",\"primitives\":[" + primitives + "]}],\"materials\":[" + materials + "],\"buffers\":[{\"byteLength\":" +
                       std::to_string(bin.size()) + "}],\"bufferViews\":[" + views + "],\"accessors\":[" + accessors + "]" +
                       (anims.empty() ? "" : ",\"animations\":[" + anims + "]") + "}";
    while (json.size() % 4 != 0) json += ' ';
    std::vector<std::uint8_t> glb;
    // Writes the low byte first, the byte order GLB prescribes, whatever the machine's own order
    // is.
    const auto word = [&glb](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) glb.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    word(0x46546C67);  // "glTF"
    word(2);
    // The total covers the 12-byte header and an 8-byte length and type before each of the two
    // chunks. Both chunks are already padded by now, the JSON with spaces and the binary with
    // zeros, so their sizes are final.
    word(static_cast<std::uint32_t>(12 + 8 + json.size() + 8 + bin.size()));
    word(static_cast<std::uint32_t>(json.size()));
    word(0x4E4F534A);  // "JSON"
    glb.insert(glb.end(), json.begin(), json.end());
    word(static_cast<std::uint32_t>(bin.size()));
    word(0x004E4942);  // "BIN"
    glb.insert(glb.end(), bin.begin(), bin.end());
    return glb;
}

// Stands from y = -0.5, the underside of the shoes, to 0.49, the top of the hair, so it stays
// within the unit cube. Neighbouring parts overlap a little where they join: the legs reach up to
// -0.13 and the body down to -0.15.
Model Dancer() {
    Model m;
    const Colour skin{0.96f, 0.78f, 0.64f}, hair{0.32f, 0.2f, 0.12f}, shirt{0.95f, 0.45f, 0.25f}, trousers{0.2f, 0.3f, 0.6f},
        shoes{0.15f, 0.15f, 0.18f}, eyes{0.1f, 0.1f, 0.12f}, white{0.95f, 0.95f, 0.97f};
    // Legs and shoes.
    for (const float x : {-0.08f, 0.08f}) {
        m.Box(x, -0.3f, 0, 0.12f, 0.34f, 0.14f, trousers);
        m.Box(x, -0.47f, 0.02f, 0.13f, 0.06f, 0.2f, shoes);
    }
    // Body, with a white collar; arms raised in a dance, hands at their ends.
    m.Box(0, 0.02f, 0, 0.32f, 0.34f, 0.18f, shirt);
    // Slightly deeper than the body, 0.19 against 0.18, so the collar shows by 0.005 in front and
    // behind.
    m.Box(0, 0.17f, 0.0f, 0.16f, 0.04f, 0.19f, white);
    m.Box(-0.22f, 0.08f, 0, 0.1f, 0.26f, 0.11f, shirt);
    m.Box(0.22f, 0.16f, 0, 0.1f, 0.26f, 0.11f, shirt);
    // The arm at negative x ends low, at y = -0.05, and has its hand there; the other reaches up
    // to 0.29 and has its hand at the top. Small balls make do with fewer rings and segments.
    m.Ball(-0.22f, -0.08f, 0, 0.055f, 0.055f, 0.055f, skin, 6, 10);
    m.Ball(0.22f, 0.32f, 0, 0.055f, 0.055f, 0.055f, skin, 6, 10);
    // Head with hair on top and two eyes looking forward (+z).
    m.Ball(0, 0.33f, 0, 0.13f, 0.14f, 0.13f, skin);
    // Set higher and slightly back from the head, so that it covers the crown but stays behind the
    // face at the height of the eyes.
    m.Ball(0, 0.39f, -0.015f, 0.14f, 0.1f, 0.14f, hair);
    // The centres lie almost on the head's surface, so about half of each flattened ball stands
    // out; a smaller z would sink the eyes into the head.
    for (const float x : {-0.045f, 0.045f}) m.Ball(x, 0.34f, 0.122f, 0.02f, 0.025f, 0.012f, eyes, 4, 8);
    return m;
}

Model PuzzleCube() {
    Model m;
    // The body ends at 0.48 on each side; the pieces fill the layer from there to 0.5.
    m.Box(0, 0, 0, 0.96f, 0.96f, 0.96f, Colour{0.08f, 0.08f, 0.1f});
    const Colour faces[6] = {{0.94f, 0.28f, 0.44f}, {1.0f, 0.82f, 0.4f}, {0.02f, 0.84f, 0.63f},
                             {0.07f, 0.54f, 0.7f},  {0.98f, 0.98f, 0.98f}, {0.96f, 0.55f, 0.2f}};
    // Nine pieces on each face, standing a little out of the body.
    const float piece = 0.28f, step = 0.31f, out = 0.49f;
    for (int f = 0; f < 6; ++f) {
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j) {
                const float u = step * static_cast<float>(i), v = step * static_cast<float>(j);
                // Faces come in pairs, + then -, for x, y and z. Face 3 gives axis 1 and sign -1:
                // its pieces lie at y = -0.49, are 0.02 thick in y, and spread with u along z and
                // v along x.
                const int axis = f / 2;
                const float sign = f % 2 == 0 ? 1.0f : -1.0f;
                float c[3] = {0, 0, 0}, s[3] = {piece, piece, piece};
                c[axis] = sign * out;
                s[axis] = 0.02f;
                c[(axis + 1) % 3] = u;
                c[(axis + 2) % 3] = v;
                m.Box(c[0], c[1], c[2], s[0], s[1], s[2], faces[f]);
            }
    }
    return m;
}

// The temporary file is in the target's own folder, so the rename stays within one file system and
// replaces an older model in one step.
bool Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A file that could not be opened ends up here as well, since writing to it fails. The
        // surrounding block closes the stream before the rename.
        if (!out) {
            std::fprintf(stderr, "dirudu-model-generate: cannot write %s\n", temporary.string().c_str());
            return false;
        }
    }
    std::error_code code;
    std::filesystem::rename(temporary, path, code);
    if (code) std::fprintf(stderr, "dirudu-model-generate: cannot rename to %s\n", path.string().c_str());
    return !code;
}

}  // namespace

// Returns 2 for wrong arguments, 1 when a model could not be written and 0 on success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dirudu-model-generate <models folder> <stamp file>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code code;
    // The code is not examined here: if the folder is missing afterwards, Write cannot open its
    // file and reports that.
    std::filesystem::create_directories(folder, code);
    // Both clips end on the key they start with, so they loop without a jump. Bob rises 0.2 by
    // half a second and sinks back; Spin's middle key (0, 1, 0, 0) is a half turn about y.
    const std::vector<Animation> dance = {
        {"Bob", "translation", {0, 0.5f, 1}, {0, 0, 0, 0, 0.2f, 0, 0, 0, 0}},
        {"Spin", "rotation", {0, 0.5f, 1}, {0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1}},
    };
    if (!Write(folder / "dancer.glb", Glb(Dancer(), "Dancer", dance)) || !Write(folder / "cube.glb", Glb(PuzzleCube(), "Cube", {})))
        return 1;
    // Reached only after both models are in place, so a failed run leaves the stamp as it was.
    std::ofstream(argv[2], std::ios::trunc) << "models\n";
    return 0;
}
