/*
 * Shrinks grey pictures by averaging areas in fixed-point arithmetic and leaves other cases to Qt.
 * tapsOf() works out the weights once for each axis; greyScaledDown() then narrows source rows as
 * they are needed and adds them up by their vertical weights.
 */
#include "canvas/qt/picture_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zwp
{

namespace
{

constexpr int kWeightBits = 12;
// Stands for one whole; the weights of each target pixel add up to exactly this.
constexpr uint32_t kWeightOne = 1u << kWeightBits;

// The source pixels one target pixel covers, with the share of each in 1/4096.
struct Taps {
    int first = 0;
    std::vector<uint32_t> weights;
};

// Needs 0 < to <= from, which scaledPicture() checks. From 5 to 2 pixels, the first target covers
// 0 to 2.5 with weights 1638, 1638 and 819; they add up to 4095, so one of the largest becomes
// 1639.
std::vector<Taps> tapsOf(int from, int to)
{
    std::vector<Taps> out(static_cast<size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double start = i * step, end = std::min<double>(from, (i + 1) * step);
        Taps &t = out[static_cast<size_t>(i)];
        t.first = static_cast<int>(start);
        // An end on a pixel border leaves the next pixel out: 2.0 gives 1 as the last, 2.5 gives
        // 2.
        const int last = std::min(from - 1, static_cast<int>(std::ceil(end)) - 1);
        uint32_t sum = 0;
        for (int j = t.first; j <= last; ++j) {
            const double cover = std::min<double>(end, j + 1) - std::max<double>(start, j);
            const auto w = static_cast<uint32_t>(std::lround(cover / (end - start) * kWeightOne));
            t.weights.push_back(w);
            sum += w;
        }
        // Rounding may leave the shares a little off one whole; the largest takes it up.
        auto largest = std::max_element(t.weights.begin(), t.weights.end());
        *largest = *largest + kWeightOne - sum;
    }
    return out;
}

// One source row made narrower, in 1/16 grey steps.
void narrowRow(const uchar *from, const std::vector<Taps> &taps, std::vector<uint32_t> &to)
{
    for (size_t x = 0; x < taps.size(); ++x) {
        const Taps &t = taps[x];
        const uchar *p = from + t.first;
        uint32_t sum = 0;
        for (size_t k = 0; k < t.weights.size(); ++k)
            sum += t.weights[k] * p[k];
        // Keeps four of the twelve fraction bits, rounded, so the second pass loses little: grey
        // 255 becomes 4080.
        to[x] = (sum + (1u << (kWeightBits - 5))) >> (kWeightBits - 4);
    }
}

QImage greyScaledDown(const QImage &picture, QSize size)
{
    const std::vector<Taps> across = tapsOf(picture.width(), size.width());
    const std::vector<Taps> down = tapsOf(picture.height(), size.height());
    QImage out(size, QImage::Format_Grayscale8);
    std::vector<uint32_t> row(across.size()), sum(across.size());
    // Neighbouring target rows can share a source row, as row 2 when going from 5 to 2, and it is
    // then narrowed only once.
    int narrowed = -1; // the source row now in `row`
    for (int y = 0; y < size.height(); ++y) {
        const Taps &t = down[static_cast<size_t>(y)];
        std::fill(sum.begin(), sum.end(), 0u);
        for (size_t k = 0; k < t.weights.size(); ++k) {
            const int source = t.first + static_cast<int>(k);
            if (source != narrowed) {
                narrowRow(picture.constScanLine(source), across, row);
                narrowed = source;
            }
            for (size_t x = 0; x < row.size(); ++x)
                sum[x] += t.weights[k] * row[x];
        }
        // Sixteen fraction bits are dropped here, twelve from the weight and four from the row.
        // The largest sum, 4080 * 4096, fits in 32 bits and comes out as 255.
        uchar *line = out.scanLine(y);
        for (size_t x = 0; x < sum.size(); ++x)
            line[x] = static_cast<uchar>((sum[x] + (1u << (kWeightBits + 3))) >> (kWeightBits + 4));
    }
    return out;
}

} // namespace

QImage scaledPicture(const QImage &picture, QSize size)
{
    if (picture.isNull() || size.isEmpty())
        return QImage();
    // Both sides must shrink or stay equal; if either grows, Qt does the scaling.
    if (picture.format() == QImage::Format_Grayscale8 && size.width() <= picture.width() &&
        size.height() <= picture.height())
        return greyScaledDown(picture, size);
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace zwp
