// The three trees of the scene: a broadleaf with a round crown, a spruce and a birch.
// Each is drawn on a board 5 m wide and 7 m high (as the scene stands it), sampled
// sixteen times a pixel; the mask is the tree's coverage, and the colour under the mask's
// black is the tree's own, so that smooth magnification leaves no dark fringe.
#include "noise.h"
#include "pictures.h"

#include <numbers>
#include <optional>
#include <vector>

namespace texturepics
{

namespace
{

constexpr int kSize = 128;
constexpr double kBoardW = 500, kBoardH = 700; // cm; h grows upward from the ground
constexpr int kSamples = 4;                    // per pixel and direction

struct Vec {
    double x, y, z;
};

Vec normalise(Vec v)
{
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / l, v.y / l, v.z / l};
}
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

const Vec kLight = normalise({-0.5, 0.65, 0.6}); // from the upper left, in front

struct Sample {
    Rgb colour;
    double alpha = 0;
};

// A trunk or a branch: a tapering segment, lit as a cylinder from the left.
struct Limb {
    double x0, h0, x1, h1, w0, w1;
};

std::optional<double> across(const Limb &l, double x, double h, double *along = nullptr)
{
    const double dx = l.x1 - l.x0, dh = l.h1 - l.h0;
    const double t = std::clamp(((x - l.x0) * dx + (h - l.h0) * dh) / (dx * dx + dh * dh), 0.0, 1.0);
    const double px = l.x0 + dx * t, ph = l.h0 + dh * t;
    const double half = mix(l.w0, l.w1, t) / 2;
    const double len = std::sqrt(dx * dx + dh * dh);
    // Signed distance from the axis, negative on the left of an upward limb.
    const double side = ((x - px) * dh - (h - ph) * dx) / len;
    if (std::abs(side) > half || (t <= 0 && h < l.h0 - 1) || (t >= 1 && std::hypot(x - px, h - ph) > half))
        return std::nullopt;
    if (along)
        *along = t;
    return side / half;
}

std::optional<Rgb> limbs(const std::vector<Limb> &all, double x, double h, Rgb bark, bool birch)
{
    for (const Limb &l : all) {
        double t = 0;
        if (auto s = across(l, x, h, &t)) {
            const double lit = 0.55 + 0.45 * std::sqrt(std::max(0.0, 1 - *s * *s)) - 0.25 * std::max(0.0, *s);
            Rgb c = scale(bark, lit * (0.92 + 0.16 * lattice(int(x / 3), int(h / 7), 611)));
            if (birch && lattice(int(x / 5), int(h / 9), 613) > 0.8)
                c = scale(Rgb{52, 48, 44}, lit); // the birch's dark bands
            return c;
        }
    }
    return std::nullopt;
}

struct Blob {
    double x, h, r, lift;
};

struct Crown {
    double cx, ch, rx, rh; // the crown's outline, an ellipse
    std::vector<Blob> blobs;
    Rgb shadow, lit;
    double gaps; // share of the crown open to the branches and the sky
    double leaf; // size of the leaf clusters (cm)
    uint32_t seed;
};

Crown makeCrown(double cx, double ch, double rx, double rh, int count, double rMin, double rMax, uint32_t seed)
{
    Crown c{cx, ch, rx, rh, {}, {}, {}, 0, 0, seed};
    for (int i = 0; i < count; ++i) {
        const double a = lattice(i, 1, seed) * 2 * std::numbers::pi;
        const double d = std::sqrt(lattice(i, 2, seed));
        const double r = mix(rMin, rMax, lattice(i, 3, seed));
        // Blobs near the middle stand out toward the viewer, so the crown is round.
        c.blobs.push_back(
            {cx + std::cos(a) * d * (rx - r * 0.6), ch + std::sin(a) * d * (rh - r * 0.6), r, (1 - d * d) * 0.6 * rx});
    }
    return c;
}

std::optional<Rgb> crown(const Crown &c, double x, double h)
{
    const Blob *front = nullptr;
    double frontZ = -1e9, frontD = 0;
    for (const Blob &b : c.blobs) {
        const double d = std::hypot(x - b.x, h - b.h) / b.r;
        if (d >= 1)
            continue;
        const double z = b.lift + std::sqrt(1 - d * d) * b.r;
        if (z > frontZ) {
            frontZ = z;
            front = &b;
            frontD = d;
        }
    }
    if (!front)
        return std::nullopt;
    // Leaf clusters: ragged at a blob's rim, and open here and there inside.
    const double cluster = valueNoise(x / c.leaf, h / c.leaf, 0, 0, c.seed + 7);
    const double fine = valueNoise(x / (c.leaf * 0.4), h / (c.leaf * 0.4), 0, 0, c.seed + 9);
    if (cluster * 0.7 + fine * 0.3 < (frontD - 0.72) * 2.2)
        return std::nullopt;
    const double open = valueNoise(x / 38, h / 38, 0, 0, c.seed + 11);
    if (open < c.gaps && frontD > 0.25)
        return std::nullopt;

    const double ex = (x - c.cx) / c.rx, eh = (h - c.ch) / c.rh;
    const Vec whole = normalise({ex, eh, std::sqrt(std::max(0.05, 1 - ex * ex - eh * eh))});
    const Vec blob = normalise(
        {(x - front->x) / front->r, (h - front->h) / front->r, std::sqrt(std::max(0.0, 1 - frontD * frontD))});
    const Vec n =
        normalise({whole.x * 0.55 + blob.x * 0.45, whole.y * 0.55 + blob.y * 0.45, whole.z * 0.55 + blob.z * 0.45});
    const double diffuse = std::max(0.0, dot(n, kLight));
    const double depth = std::clamp(frontZ / (c.rx * 1.1), 0.0, 1.0); // inner leaves lie in shade
    double light = 0.18 + 0.82 * diffuse * (0.55 + 0.45 * depth);
    light *= 0.82 + 0.36 * fine;
    return mix(c.shadow, c.lit, std::clamp(light, 0.0, 1.15));
}

template <typename Tree> TreePicture drawTree(Tree tree)
{
    TreePicture out{QImage(kSize, kSize, QImage::Format_RGB32), QImage(kSize, kSize, QImage::Format_RGB32)};
    std::vector<Rgb> colour(kSize * kSize);
    std::vector<double> alpha(kSize * kSize);
    for (int py = 0; py < kSize; ++py)
        for (int px = 0; px < kSize; ++px) {
            Rgb sum;
            double cover = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double x = (px + (sx + 0.5) / kSamples) * kBoardW / kSize;
                    const double h = kBoardH - (py + (sy + 0.5) / kSamples) * kBoardH / kSize;
                    if (const std::optional<Rgb> c = tree(x, h)) {
                        sum = {sum.r + c->r, sum.g + c->g, sum.b + c->b};
                        cover += 1;
                    }
                }
            const size_t k = static_cast<size_t>(py * kSize + px);
            alpha[k] = cover / (kSamples * kSamples);
            colour[k] = cover > 0 ? scale(sum, 1 / cover) : Rgb{-1, -1, -1};
        }
    // Spread the tree's colours into the air around it, ring by ring.
    for (int pass = 0; pass < kSize; ++pass) {
        std::vector<Rgb> next = colour;
        bool open = false;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const size_t k = static_cast<size_t>(y * kSize + x);
                if (colour[k].r >= 0)
                    continue;
                Rgb sum;
                int n = 0;
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int u = x + dx, v = y + dy;
                    if (u < 0 || v < 0 || u >= kSize || v >= kSize)
                        continue;
                    const Rgb &c = colour[static_cast<size_t>(v * kSize + u)];
                    if (c.r >= 0) {
                        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                        ++n;
                    }
                }
                if (n)
                    next[k] = scale(sum, 1.0 / n);
                else
                    open = true;
            }
        colour.swap(next);
        if (!open)
            break;
    }
    auto byte = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 255.0) + 0.5); };
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const size_t k = static_cast<size_t>(y * kSize + x);
            const Rgb c = colour[k].r >= 0 ? colour[k] : Rgb{60, 80, 40};
            out.colour.setPixel(x, y, qRgb(byte(c.r), byte(c.g), byte(c.b)));
            // The border stays air: the texture repeats, and smooth magnification would
            // otherwise lay the trunk's foot over the crown's top.
            const bool border = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
            const int a = border ? 0 : byte(alpha[k] * 255);
            out.mask.setPixel(x, y, qRgb(a, a, a));
        }
    return out;
}

} // namespace

TreePicture broadleafTree()
{
    Crown c = makeCrown(250, 440, 225, 235, 80, 42, 78, 701);
    c.shadow = {24, 44, 20};
    c.lit = {122, 156, 64};
    c.gaps = 0.16;
    c.leaf = 9;
    const std::vector<Limb> wood{
        {250, -5, 250, 250, 40, 24}, {250, 200, 170, 420, 18, 7}, {252, 215, 335, 430, 17, 7},
        {250, 240, 258, 500, 15, 6}, {200, 340, 120, 430, 8, 4},  {310, 350, 390, 420, 8, 4},
        {236, -5, 250, 30, 30, 10},  {264, -5, 250, 30, 30, 10},
    };
    return drawTree([&](double x, double h) -> std::optional<Rgb> {
        if (auto leaves = crown(c, x, h))
            return leaves;
        return limbs(wood, x, h, Rgb{96, 80, 64}, false);
    });
}

TreePicture spruce()
{
    constexpr double top = 692, base = 55, tiers = 12;
    const std::vector<Limb> wood{{250, -5, 250, 300, 26, 14}};
    return drawTree([&](double x, double h) -> std::optional<Rgb> {
        if (h > base - 20 && h < top) {
            const double fromTop = (top - h) / (top - base); // 0 at the tip, 1 at the lowest tier
            const double envelope = 215 * std::pow(std::min(fromTop, 1.0), 0.92);
            const double u = std::fmod(fromTop * tiers + 0.35 * lattice(int(fromTop * tiers), 3, 801), 1.0);
            // Each tier's branches hang down and out; their tips make a ragged hem.
            const double hem = 1 + 0.16 * (valueNoise(x / 9, h / 5, 0, 0, 803) - 0.5) +
                               0.08 * (valueNoise(x / 3, h / 3, 0, 0, 805) - 0.5);
            const double half = envelope * (0.5 + 0.5 * std::pow(u, 0.65)) * hem;
            const double dx = x - 250;
            if (std::abs(dx) < half && h > base - 20 * u) {
                const double edge = std::abs(dx) / std::max(half, 1.0);
                const double needles = valueNoise(x / 2.5, h / 2.5, 0, 0, 807);
                if (needles < (edge - 0.8) * 3)
                    return std::nullopt;
                double light = 0.35 + 0.45 * u;                                   // under a tier lies in shade
                light += dx < 0 ? 0.25 * edge : -0.15 * edge;                     // lit from the left
                light += 0.25 * smoothstep(0.75, 1.0, edge) * (dx < 0 ? 1 : 0.4); // the bright tips
                light *= 0.8 + 0.4 * needles;
                return mix(Rgb{16, 36, 24}, Rgb{86, 122, 74}, std::clamp(light, 0.0, 1.1));
            }
        }
        return limbs(wood, x, h, Rgb{82, 62, 48}, false);
    });
}

TreePicture birch()
{
    Crown c = makeCrown(250, 455, 165, 225, 110, 26, 48, 901);
    c.shadow = {44, 66, 26};
    c.lit = {160, 190, 84};
    c.gaps = 0.26;
    c.leaf = 6;
    const std::vector<Limb> wood{
        {244, -5, 252, 560, 26, 9}, {250, 330, 190, 470, 7, 3}, {251, 360, 318, 500, 7, 3},
        {252, 420, 215, 560, 5, 2}, {252, 450, 290, 590, 5, 2},
    };
    return drawTree([&](double x, double h) -> std::optional<Rgb> {
        if (auto leaves = crown(c, x, h))
            return leaves;
        return limbs(wood, x, h, Rgb{226, 224, 214}, true);
    });
}

} // namespace texturepics
