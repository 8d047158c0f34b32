// glbview: a small software renderer for looking at the zwp tool's .glb files without a
// display. Not part of the build or the tests; build and run it by hand:
//   g++ -O2 -std=c++20 -o /tmp/glbview tools/glbview/glbview.cpp -ltinygltf
//   /tmp/glbview MODEL.glb OUT.ppm [--az DEG] [--el DEG] [--zoom F] [--size WxH] [--target X,Y,Z] [--hide NODE]...
// It lights each triangle from a light over the viewer's shoulder, draws opaque
// materials first and blended ones after them, and writes a PPM picture.
#include <tiny_gltf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace
{

// Gathers the triangles of the visible nodes into a flat list, places a camera around their
// bounding box, then projects and fills each triangle against a depth buffer. The vector functions
// carry the geometry, one template gives typed access to the model's buffers, and one function
// encodes lit colours for display. Picture and depth are held at twice the output size each way
// and averaged down when the file is written.
struct V3 {
    double x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(double s, V3 a) { return {s * a.x, s * a.y, s * a.z}; }
double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V3 unit(V3 a)
{
    // A zero vector comes back unchanged, which avoids a division by zero.
    const double n = std::sqrt(dot(a, a));
    return n > 0 ? (1 / n) * a : a;
}

// Positions, normals and linear RGBA colours are copied per corner, so drawing no longer needs the
// model; blend selects the pass that draws the triangle.
struct Tri {
    V3 p[3];
    V3 n[3];
    std::array<float, 4> c[3];
    bool blend;
};

// Adds the view's offset and the accessor's own to the buffer start. Neither component type nor
// stride is looked at, so the elements must be tightly packed values of T. The pointer is good
// only while the model keeps that buffer.
template <typename T> const T *data(const tinygltf::Model &m, int accessor)
{
    const tinygltf::Accessor &a = m.accessors[accessor];
    const tinygltf::BufferView &v = m.bufferViews[a.bufferView];
    return reinterpret_cast<const T *>(m.buffers[v.buffer].data.data() + v.byteOffset + a.byteOffset);
}

// The sRGB curve for linear input, straight near black and a power above it: 0.5 gives about
// 0.735.
double srgb(double c) { return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055; }

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::cerr << "usage: glbview MODEL.glb OUT.ppm [--az DEG] [--el DEG] [--zoom F] [--size WxH] [--hide NODE]\n";
        return 2;
    }
    double az = -60, el = 25, zoom = 1;
    int W = 1200, H = 800;
    std::set<std::string> hidden;
    bool targeted = false;
    V3 target;
    // Options are read as name and value pairs: an unknown name is skipped with its value, and a
    // last name without a value is ignored.
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string k = argv[i];
        if (k == "--az")
            az = std::atof(argv[i + 1]);
        else if (k == "--el")
            el = std::atof(argv[i + 1]);
        else if (k == "--zoom")
            zoom = std::atof(argv[i + 1]);
        else if (k == "--size")
            std::sscanf(argv[i + 1], "%dx%d", &W, &H);
        else if (k == "--target")
            targeted = std::sscanf(argv[i + 1], "%lf,%lf,%lf", &target.x, &target.y, &target.z) == 3;
        else if (k == "--hide")
            hidden.insert(argv[i + 1]);
    }
    tinygltf::Model model;
    tinygltf::TinyGLTF loader;
    std::string err, warn;
    if (!loader.LoadBinaryFromFile(&model, &err, &warn, argv[1])) {
        std::cerr << err << "\n";
        return 1;
    }
    std::vector<Tri> tris;
    // The box starts inside out, so the first vertex sets both corners.
    V3 lo{1e9, 1e9, 1e9}, hi{-1e9, -1e9, -1e9};
    for (const tinygltf::Node &node : model.nodes) {
        if (node.mesh < 0 || hidden.count(node.name))
            continue;
        for (const tinygltf::Primitive &p : model.meshes[node.mesh].primitives) {
            const tinygltf::Material &mat = model.materials[p.material];
            const auto &bc = mat.pbrMetallicRoughness.baseColorFactor;
            const float *pos = data<float>(model, p.attributes.at("POSITION"));
            const float *nor = data<float>(model, p.attributes.at("NORMAL"));
            const float *col = p.attributes.count("COLOR_0") ? data<float>(model, p.attributes.at("COLOR_0")) : nullptr;
            const uint32_t *idx = data<uint32_t>(model, p.indices);
            const size_t n = model.accessors[p.indices].count;
            // Written as t + 2 < n because n is unsigned and n - 2 would wrap for an empty list;
            // one or two leftover indices are dropped.
            for (size_t t = 0; t + 2 < n; t += 3) {
                Tri tri;
                tri.blend = mat.alphaMode == "BLEND";
                for (int k = 0; k < 3; ++k) {
                    const uint32_t v = idx[t + k];
                    tri.p[k] = {pos[3 * v], pos[3 * v + 1], pos[3 * v + 2]};
                    tri.n[k] = {nor[3 * v], nor[3 * v + 1], nor[3 * v + 2]};
                    // Vertex colours, read as four floats, multiply the material's base colour;
                    // without them the factor is 1.
                    for (int c = 0; c < 4; ++c)
                        tri.c[k][c] = static_cast<float>(bc[c] * (col ? col[4 * v + c] : 1));
                    lo = {std::min(lo.x, tri.p[k].x), std::min(lo.y, tri.p[k].y), std::min(lo.z, tri.p[k].z)};
                    hi = {std::max(hi.x, tri.p[k].x), std::max(hi.y, tri.p[k].y), std::max(hi.z, tri.p[k].z)};
                }
                tris.push_back(tri);
            }
        }
    }
    std::cerr << tris.size() << " triangles, box " << lo.x << " " << lo.y << " " << lo.z << " .. " << hi.x << " "
              << hi.y << " " << hi.z << "\n";
    const int S = 2; // supersampling
    const int w = W * S, h = H * S;
    const V3 centre = targeted ? target : 0.5 * (lo + hi);
    const double radius = std::sqrt(dot(hi - lo, hi - lo)) / 2;
    const double a = az * M_PI / 180, e = el * M_PI / 180;
    // Y is up: azimuth 0 looks from +Z, azimuth 90 from +X, and elevation lifts the eye.
    const V3 dir{std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a)};
    const double fov = 40 * M_PI / 180;
    // At this distance a sphere around the box just touches the top and bottom of the view. A
    // radius of 10 gives 10 / sin 20° = 29.2, and zoom 2 halves that.
    const double dist = radius / std::sin(fov / 2) / zoom;
    const V3 eye = centre + dist * dir;
    // Camera axes: f into the scene, s to the right, u up.
    const V3 f = unit(centre - eye), s = unit(cross(f, {0, 1, 0})), u = cross(s, f);
    const V3 light = unit((-0.4) * s + 0.8 * u - 0.6 * f);
    const double focal = (h / 2.0) / std::tan(fov / 2);
    std::vector<float> depth(static_cast<size_t>(w) * h, 1e30f);
    std::vector<std::array<float, 3>> img(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float t = static_cast<float>(y) / h;
            img[static_cast<size_t>(y) * w + x] = {0.55f + 0.3f * t, 0.7f + 0.2f * t, 0.95f};
        }
    // Opaque triangles go first and fill the depth buffer. Blended ones are then tested against it
    // but do not write to it, so they do not hide one another and mix in list order.
    for (int pass = 0; pass < 2; ++pass)
        for (const Tri &t : tris) {
            if (t.blend != (pass == 1))
                continue;
            double sx[3], sy[3], sz[3];
            bool behind = false;
            for (int k = 0; k < 3; ++k) {
                const V3 q = t.p[k] - eye;
                const double zc = dot(q, f);
                // A triangle with any corner this close to the eye, or behind it, is dropped whole
                // instead of clipped, since the division by zc would break down.
                if (zc < 0.01)
                    behind = true;
                sx[k] = w / 2.0 + focal * dot(q, s) / zc;
                // Subtracted because rows count downwards while u points up.
                sy[k] = h / 2.0 - focal * dot(q, u) / zc;
                sz[k] = zc;
            }
            if (behind)
                continue;
            // Twice the signed area. Dividing by it cancels its sign in the weights below, so both
            // windings are filled; a sliver near zero is skipped.
            const double area = (sx[1] - sx[0]) * (sy[2] - sy[0]) - (sx[2] - sx[0]) * (sy[1] - sy[0]);
            if (std::fabs(area) < 1e-12)
                continue;
            const int x0 = std::max(0, static_cast<int>(std::floor(std::min({sx[0], sx[1], sx[2]}))));
            const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({sx[0], sx[1], sx[2]}))));
            const int y0 = std::max(0, static_cast<int>(std::floor(std::min({sy[0], sy[1], sy[2]}))));
            const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max({sy[0], sy[1], sy[2]}))));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const double px = x + 0.5, py = y + 0.5;
                    double b[3];
                    // Each weight is the share of the triangle opposite its corner: 1 at the
                    // corner, 0 on the far edge, negative outside.
                    b[0] = ((sx[1] - px) * (sy[2] - py) - (sx[2] - px) * (sy[1] - py)) / area;
                    b[1] = ((sx[2] - px) * (sy[0] - py) - (sx[0] - px) * (sy[2] - py)) / area;
                    b[2] = 1 - b[0] - b[1];
                    if (b[0] < 0 || b[1] < 0 || b[2] < 0)
                        continue;
                    // perspective-correct interpolation
                    const double iz = b[0] / sz[0] + b[1] / sz[1] + b[2] / sz[2];
                    const double z = 1 / iz;
                    const size_t at = static_cast<size_t>(y) * w + x;
                    if (z >= depth[at])
                        continue;
                    double wgt[3];
                    for (int k = 0; k < 3; ++k)
                        wgt[k] = b[k] / sz[k] / iz;
                    V3 n = unit(wgt[0] * t.n[0] + wgt[1] * t.n[1] + wgt[2] * t.n[2]);
                    // f points away from the viewer, so a positive product means the normal does
                    // too.
                    if (dot(n, f) > 0)
                        n = -1 * n; // two-sided
                    const double lambert = std::max(0.0, dot(n, light));
                    const double shade = 0.35 + 0.65 * lambert;
                    std::array<float, 4> c{};
                    for (int ch = 0; ch < 4; ++ch)
                        c[ch] = static_cast<float>(wgt[0] * t.c[0][ch] + wgt[1] * t.c[1][ch] + wgt[2] * t.c[2][ch]);
                    auto &dst = img[at];
                    for (int ch = 0; ch < 3; ++ch) {
                        // Shading works on linear values and is capped at 1 before encoding.
                        // Blending mixes encoded colours, as the background in img is encoded too.
                        const float lit = static_cast<float>(srgb(std::min(1.0, c[ch] * shade)));
                        dst[ch] = t.blend ? c[3] * lit + (1 - c[3]) * dst[ch] : lit;
                    }
                    if (!t.blend)
                        depth[at] = static_cast<float>(z);
                }
        }
    std::ofstream out(argv[2], std::ios::binary);
    out << "P6\n" << W << " " << H << "\n255\n";
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            for (int ch = 0; ch < 3; ++ch) {
                float sum = 0;
                for (int j = 0; j < S; ++j)
                    for (int i = 0; i < S; ++i)
                        sum += img[static_cast<size_t>(y * S + j) * w + x * S + i][ch];
                // Adding 0.5 makes the cast round to nearest: an average of 0.5 is written as 128.
                out.put(static_cast<char>(std::clamp(sum / (S * S), 0.0f, 1.0f) * 255 + 0.5f));
            }
        }
    return 0;
}
