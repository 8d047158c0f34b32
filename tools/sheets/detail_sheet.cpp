#include "detail_sheet.h"

#include <algorithm>
#include <cmath>

namespace zwp::sheets
{

Detail beginSheet(Paper &paper, const std::string &name, const std::string &hu, const std::string &en,
                  const std::string &subHu, const std::string &subEn, double x0, double y0, double w, double h,
                  std::vector<std::string> header)
{
    TitleInfo info;
    info.titleHu = hu;
    info.titleEn = en;
    info.subtitleHu = subHu;
    info.subtitleEn = subEn;
    const DetailPlacement at = startDetailSheet(paper, name, info, x0, y0, w, h);
    return Detail{paper, at.area, at.view, {std::move(header)}};
}

double partsList(Detail &d, double fromRight, const std::vector<double> &widths)
{
    return table(d.paper, {d.area.bottomRight.x - fromRight, d.area.topLeft.y + 2}, widths, d.parts, 5.2, 2.1);
}

Detail beginDetail(Paper &paper, const std::string &name, const std::string &hu, const std::string &en,
                   const std::string &sub, double x0, double y0, double w, double h)
{
    return beginSheet(paper, name, hu, en, sub, sub, x0, y0, w, h,
                      {paper.tr("Tétel", "Item"), paper.tr("Megnevezés", "Name"),
                       paper.tr("Szelvény / anyag", "Section / material")});
}

void endDetail(Detail &d, bool insulated, const std::vector<std::pair<std::string, std::string>> &notes)
{
    const double x = d.area.bottomRight.x - 80;
    double bottom = partsList(d, 80, {10, 40, 30}) + 6;
    bottom += d.paper.label({x, bottom}, insulated ? "Hőszigetelt kivitel" : "Hőszigetelés nélküli kivitel",
                            insulated ? "Insulated building" : "Uninsulated building", 2.4, {}, true);
    bottom += d.paper.label({x, bottom}, "Tömítések, szegélyek a gyártó előírása szerint.",
                            "Seals and flashings to the maker's instructions.", 2.1);
    for (const auto &[hu, en] : notes)
        bottom += d.paper.label({x, bottom}, hu, en, 2.1);
}

P on(const Detail &d, M m) { return d.v.at(m.x, m.y); }

// A position number in a balloon at the model point `centre`, its leader to `at`.
void mark(Detail &d, int k, M at, M centre) { balloon(d.paper, on(d, centre), k, on(d, at)); }

// A dimension between two model points, `offset` paper mm to the left of a -> b.
void dim(Detail &d, M a, M b, double offset, double value)
{
    dimension(d.paper, on(d, a), on(d, b), offset, std::to_string(static_cast<int>(std::lround(value))));
}

// A level (or plumb) dimension whose line runs at `line` (a y for level ones, an x for
// plumb ones), with extension lines drawn from the two points.
void dimLevel(Detail &d, M a, M b, double line, double value)
{
    d.paper.line(on(d, a), on(d, {a.x, line}), Weight::Fine);
    d.paper.line(on(d, b), on(d, {b.x, line}), Weight::Fine);
    dim(d, {a.x, line}, {b.x, line}, 0, value);
}
void dimPlumb(Detail &d, M a, M b, double line, double value)
{
    d.paper.line(on(d, a), on(d, {line, a.y}), Weight::Fine);
    d.paper.line(on(d, b), on(d, {line, b.y}), Weight::Fine);
    dim(d, {line, a.y}, {line, b.y}, 0, value);
}

// Balloons in a column at x, each as near the height of its part as the spacing allows.
void balloonColumn(Detail &d, std::vector<std::pair<int, M>> marks, double x, double spacing)
{
    std::sort(marks.begin(), marks.end(), [](const auto &a, const auto &b) { return a.second.y > b.second.y; });
    double last = 1e9;
    for (const auto &[n, at] : marks) {
        const double y = std::min(at.y, last - spacing);
        mark(d, n, at, {x, y});
        last = y;
    }
}

} // namespace zwp::sheets
