// Deterministic noise for the scene's pictures: a hash of integer coordinates, value
// noise on a lattice that wraps (so pictures tile), and sums of octaves. The same
// pictures come out on every machine.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace texturepics
{

inline uint32_t hash3(int x, int y, uint32_t seed)
{
    uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h *= 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x165667B1u;
    h ^= h >> 13;
    return h;
}

// A value in [0, 1) for a lattice point.
inline double lattice(int x, int y, uint32_t seed) { return (hash3(x, y, seed) >> 8) / 16777216.0; }

inline int wrap(int v, int period) { return ((v % period) + period) % period; }

inline double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// Value noise in [0, 1] with lattice spacing 1; x repeats every `px` cells and y every
// `py` cells (0: no repetition).
inline double valueNoise(double x, double y, int px, int py, uint32_t seed)
{
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = fade(x - x0), fy = fade(y - y0);
    auto at = [&](int i, int j) { return lattice(px ? wrap(i, px) : i, py ? wrap(j, py) : j, seed); };
    const double a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Octaves of value noise over a picture of `w` × `h` pixels that tiles: the coarsest
// octave has `cells` lattice cells across, each next one twice as many at `gain` times
// the weight. Result in about [0, 1].
inline double tiledNoise(double x, double y, int w, int h, int cells, int octaves, double gain, uint32_t seed,
                         bool tileY = true)
{
    double sum = 0, weight = 1, total = 0;
    int cx = cells, cy = std::max(1, cells * h / w);
    for (int o = 0; o < octaves; ++o) {
        sum += weight * valueNoise(x * cx / w, y * cy / h, cx, tileY ? cy : 0, seed + 101u * o);
        total += weight;
        weight *= gain;
        cx *= 2;
        cy *= 2;
    }
    return sum / total;
}

inline double smoothstep(double e0, double e1, double x)
{
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

inline double mix(double a, double b, double t) { return a + (b - a) * t; }

struct Rgb {
    double r = 0, g = 0, b = 0;
};

inline Rgb mix(Rgb a, Rgb b, double t) { return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t)}; }
inline Rgb scale(Rgb a, double s) { return {a.r * s, a.g * s, a.b * s}; }

} // namespace texturepics
