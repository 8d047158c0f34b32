/*
 * Converts recorded geometry into a binary glTF file, with one mesh and node per exported group
 * under a common root. For each group the batches are gathered by material, and each material
 * becomes a primitive whose vertices are appended to streams shared by the whole file. Accessors
 * refer to those streams by number until finish() lays them out in a single buffer and replaces
 * the numbers with the final view indices. Groups must therefore all be added before finish(),
 * which is called once.
 */
#include "view3d/gltf_export.h"

#include "base/files.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>
#include <unordered_map>

namespace zwp::view3d
{

namespace
{

// The scene's colours are display values; glTF wants linear ones.
double linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// What makes two batches share a material in the file. Colours are compared exactly, as display
// values; specular, emission and shininess are not part of it, so states differing only there are
// merged.
struct MaterialKey {
    bool vertexColours;
    bool blending;
    float r, g, b, a;

    auto tie() const { return std::tie(vertexColours, blending, r, g, b, a); }
    bool operator<(const MaterialKey &o) const { return tie() < o.tie(); }
};

bool isTree(TextureId t) { return t == TextureId::Tree1 || t == TextureId::Tree2 || t == TextureId::Tree3; }

// With tracking on, the vertices carry the colours, yet the diffuse colour stays in the key and
// goes into the material's name.
MaterialKey keyOf(const RenderState &s)
{
    // The file carries no pictures: a tree billboard stands in the green of its leaves.
    if (isTree(s.texture))
        return {false, false, 0.22f, 0.42f, 0.16f, 1};
    const bool tracked = s.tracking != ColourTracking::Off;
    return {tracked, s.blending, s.diffuse.r, s.diffuse.g, s.diffuse.b, s.diffuse.a};
}

// An opaque grey with vertex colours becomes "steel shaded", the tree green "#386B29", and a
// blended colour of alpha 0.4 ends in " 40%".
std::string materialName(const MaterialKey &k)
{
    // Room for six digits and the terminating zero, given colour components from 0 to 1.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", static_cast<int>(std::lround(k.r * 255)),
                  static_cast<int>(std::lround(k.g * 255)), static_cast<int>(std::lround(k.b * 255)));
    std::string name = k.vertexColours && !k.blending && k.r == k.g && k.g == k.b ? "steel" : std::string("#") + hex;
    if (k.vertexColours)
        name += " shaded";
    if (k.blending)
        name += " " + std::to_string(static_cast<int>(std::lround(k.a * 100))) + "%";
    return name;
}

class GlbBuilder
{
  public:
    // Node 0 is the root and buffer 0 the only buffer; addGroup, addView and finish rely on these
    // indices.
    GlbBuilder()
    {
        model_.asset.version = "2.0";
        model_.asset.generator = "zwp";
        model_.buffers.resize(1);
        model_.scenes.resize(1);
        model_.defaultScene = 0;
        tinygltf::Node root;
        root.name = "building";
        model_.nodes.push_back(root);
        model_.scenes[0].nodes.push_back(0);
    }

    void addGroup(Group group, const RecordedGeometry &geo, const std::vector<const Batch *> &batches)
    {
        // One primitive per material, the batches of a material in drawing order.
        std::map<MaterialKey, std::vector<const Batch *>> byMaterial;
        // The map sorts by key, so the order in which materials first appear is kept separately.
        std::vector<MaterialKey> order;
        for (const Batch *b : batches) {
            const MaterialKey k = keyOf(b->state);
            if (!byMaterial.count(k))
                order.push_back(k);
            byMaterial[k].push_back(b);
        }
        tinygltf::Mesh mesh;
        mesh.name = groupName(group);
        for (const MaterialKey &k : order)
            if (auto p = primitive(k, geo, byMaterial[k]))
                mesh.primitives.push_back(*p);
        // A group without triangles leaves neither a mesh nor a node in the file.
        if (mesh.primitives.empty())
            return;
        tinygltf::Node node;
        node.name = groupName(group);
        node.mesh = static_cast<int>(model_.meshes.size());
        model_.meshes.push_back(mesh);
        // The size before the push is the index the new node will get: 1 for the first group.
        model_.nodes[0].children.push_back(static_cast<int>(model_.nodes.size()));
        model_.nodes.push_back(node);
    }

    std::string finish()
    {
        // Views over the four streams, one after the other in the one buffer.
        std::vector<unsigned char> &data = model_.buffers[0].data;
        // These four calls must follow the order of Stream, because accessors hold the stream's
        // number as their view. The strides are three floats (12 bytes) or four (16); indices have
        // none.
        addView(data, positions_.data(), positions_.size() * sizeof(float), TINYGLTF_TARGET_ARRAY_BUFFER, 12);
        addView(data, normals_.data(), normals_.size() * sizeof(float), TINYGLTF_TARGET_ARRAY_BUFFER, 12);
        addView(data, colours_.data(), colours_.size() * sizeof(float), TINYGLTF_TARGET_ARRAY_BUFFER, 16);
        addView(data, indices_.data(), indices_.size() * sizeof(uint32_t), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER, 0);
        // Views without data are left out; accessors name views by their stream.
        std::vector<int> remap(model_.bufferViews.size(), -1);
        std::vector<tinygltf::BufferView> kept;
        for (size_t v = 0; v < model_.bufferViews.size(); ++v)
            if (model_.bufferViews[v].byteLength > 0) {
                remap[v] = static_cast<int>(kept.size());
                kept.push_back(model_.bufferViews[v]);
            }
        model_.bufferViews = kept;
        // Without vertex colours the third view is dropped and remap is {0, 1, -1, 2}, so index
        // accessors move from view 3 to 2. No accessor can meet the -1, since each is made for
        // data already in its stream.
        for (tinygltf::Accessor &a : model_.accessors)
            a.bufferView = remap[a.bufferView];

        std::ostringstream out;
        tinygltf::TinyGLTF writer;
        if (!writer.WriteGltfSceneToStream(&model_, out, false, true))
            throw GltfError("the glTF file could not be composed");
        return out.str();
    }

  private:
    enum Stream { kPositions, kNormals, kColours, kIndices };

    // Appends the bytes as a view of their own, 4-byte aligned; vertex streams are
    // shared by many accessors and so carry their stride.
    void addView(std::vector<unsigned char> &data, const void *bytes, size_t n, int target, int stride)
    {
        // Rounds up to a multiple of 4: 13 bytes become 16, while 16 stay 16.
        data.resize((data.size() + 3) / 4 * 4, 0);
        tinygltf::BufferView v;
        v.buffer = 0;
        v.byteOffset = data.size();
        v.byteLength = n;
        v.target = target;
        v.byteStride = static_cast<size_t>(stride);
        const auto *b = static_cast<const unsigned char *>(bytes);
        data.insert(data.end(), b, b + n);
        model_.bufferViews.push_back(v);
    }

    // Gathers the triangles of one material and appends their vertices, renumbered from 0, to the
    // shared streams. Nothing is appended when there are no triangles.
    std::optional<tinygltf::Primitive> primitive(const MaterialKey &key, const RecordedGeometry &geo,
                                                 const std::vector<const Batch *> &batches)
    {
        std::unordered_map<uint32_t, uint32_t> local;
        std::vector<uint32_t> order;
        std::vector<uint32_t> tris;
        for (const Batch *b : batches)
            for (uint32_t k = b->firstIndex; k < b->firstIndex + b->indexCount; ++k) {
                const uint32_t v = geo.indices[k];
                // The next free number is used only if the vertex is new. Indices 40 41 42 42 41
                // 43 become 0 1 2 2 1 3, with 40 to 43 kept in `order`.
                auto [it, added] = local.try_emplace(v, static_cast<uint32_t>(order.size()));
                if (added)
                    order.push_back(v);
                tris.push_back(it->second);
            }
        if (tris.empty())
            return std::nullopt;

        // Taken before this primitive's vertices are added. Normals grow in step with positions,
        // so this start serves both.
        const size_t firstVertex = positions_.size() / 3;
        // glTF requires bounds for positions. They are taken from the converted floats, so they
        // match the stored values.
        std::array<double, 3> lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
        for (uint32_t v : order) {
            // A vertex at (100, 200, 300) cm is stored as (1, 3, -2) m. The change of axes is a
            // pure rotation, so triangles keep their winding.
            const Vertex &x = geo.vertices[v];
            // cm, z up -> m, y up
            const float p[3] = {x.position[0] / 100, x.position[2] / 100, -x.position[1] / 100};
            for (int c = 0; c < 3; ++c) {
                positions_.push_back(p[c]);
                lo[c] = std::min<double>(lo[c], p[c]);
                hi[c] = std::max<double>(hi[c], p[c]);
            }
            // Normals turn with the axes but are not scaled.
            normals_.insert(normals_.end(), {x.normal[0], x.normal[2], -x.normal[1]});
            if (key.vertexColours)
                colours_.insert(colours_.end(),
                                {static_cast<float>(linear(x.colour[0])), static_cast<float>(linear(x.colour[1])),
                                 static_cast<float>(linear(x.colour[2])), x.colour[3]});
        }
        // Only materials with vertex colours add to this stream, so it has a start of its own: 14
        // colours after adding 4 give a start of 10.
        const size_t firstColour = key.vertexColours ? colours_.size() / 4 - order.size() : 0;
        const size_t firstIndex = indices_.size();
        // The indices stay local to the primitive, because its vertex accessors begin at its first
        // vertex.
        indices_.insert(indices_.end(), tris.begin(), tris.end());

        tinygltf::Primitive p;
        p.mode = TINYGLTF_MODE_TRIANGLES;
        p.material = material(key);
        p.attributes["POSITION"] = accessor(kPositions, firstVertex * 12, TINYGLTF_TYPE_VEC3, order.size(),
                                            {lo.begin(), lo.end()}, {hi.begin(), hi.end()});
        p.attributes["NORMAL"] = accessor(kNormals, firstVertex * 12, TINYGLTF_TYPE_VEC3, order.size());
        if (key.vertexColours)
            p.attributes["COLOR_0"] = accessor(kColours, firstColour * 16, TINYGLTF_TYPE_VEC4, order.size());
        p.indices = accessor(kIndices, firstIndex * 4, TINYGLTF_TYPE_SCALAR, tris.size());
        return p;
    }

    int accessor(Stream stream, size_t byteOffset, int type, size_t count, std::vector<double> min = {},
                 std::vector<double> max = {})
    {
        tinygltf::Accessor a;
        // Only the stream's number for now; finish() turns it into the index of the view.
        a.bufferView = stream;
        a.byteOffset = byteOffset;
        a.componentType = stream == kIndices ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT : TINYGLTF_COMPONENT_TYPE_FLOAT;
        a.type = type;
        a.count = count;
        a.minValues = std::move(min);
        a.maxValues = std::move(max);
        model_.accessors.push_back(a);
        return static_cast<int>(model_.accessors.size()) - 1;
    }

    int material(const MaterialKey &key)
    {
        // Shared by all groups, so a material used in several of them is written once.
        auto it = materials_.find(key);
        if (it != materials_.end())
            return it->second;
        tinygltf::Material m;
        m.name = materialName(key);
        m.doubleSided = true; // sheets and trims are single surfaces seen from both sides
        m.alphaMode = key.blending ? "BLEND" : "OPAQUE";
        // glTF multiplies this factor with the vertex colours, alpha included. It is therefore
        // plain white where they exist, and the key's linear colour with its own alpha elsewhere.
        const double alpha = key.vertexColours ? 1.0 : key.a;
        m.pbrMetallicRoughness.baseColorFactor =
            key.vertexColours ? std::vector<double>{1, 1, 1, alpha}
                              : std::vector<double>{linear(key.r), linear(key.g), linear(key.b), alpha};
        m.pbrMetallicRoughness.metallicFactor = 0;
        m.pbrMetallicRoughness.roughnessFactor = 0.6;
        const int index = static_cast<int>(model_.materials.size());
        model_.materials.push_back(m);
        materials_[key] = index;
        return index;
    }

    tinygltf::Model model_;
    std::map<MaterialKey, int> materials_;
    std::vector<float> positions_, normals_, colours_;
    std::vector<uint32_t> indices_;
};

} // namespace

// The sky is left out whatever the options say; a group not named here is exported.
bool exportsGroup(Group group, const GltfOptions &options)
{
    switch (group) {
    case Group::Sky:
        return false;
    case Group::Ground:
        return options.ground;
    case Group::Trees:
        return options.trees;
    default:
        return true;
    }
}

std::string gltfBinary(const RecordedGeometry &geometry, const GltfOptions &options)
{
    GlbBuilder builder;
    for (int g = 0; g < kGroupCount; ++g) {
        const Group group = static_cast<Group>(g);
        if (!exportsGroup(group, options))
            continue;
        // Pointers into the caller's batches, in recorded order; they are used only during
        // addGroup.
        std::vector<const Batch *> batches;
        for (const Batch &b : geometry.batches)
            if (b.group == group)
                batches.push_back(&b);
        builder.addGroup(group, geometry, batches);
    }
    return builder.finish();
}

void writeGltf(const std::string &path, const RecordedGeometry &geometry, const GltfOptions &options)
{
    // The whole file is composed in memory first, so a failure there throws before anything is
    // written to the path.
    const std::string bytes = gltfBinary(geometry, options);
    std::string error;
    if (!writeFileAtomic(path, bytes, &error))
        throw GltfError(error);
}

} // namespace zwp::view3d
