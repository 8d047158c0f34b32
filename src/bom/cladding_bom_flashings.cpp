// Flashings: basement trims, opening covers, corner covers, ridge, eaves and verge
// flashings. They share one section; their pieces also count screws by the piece.
#include "base/numeric.h"
#include "base/strings.h"
#include "bom/cladding_bom_steps.h"
#include "lang/dictionary.h"
#include "lang/texts.h"

#include <algorithm>
#include <cstdlib>

namespace zwp
{

namespace
{

constexpr int kFlashingLength = 2000; // mm of a flashing piece

// Screws per flashing piece, by the thousand: the trims are fixed at three points, the
// other flashings at six.
constexpr int kBasementScrews = 3;
constexpr int kFlashingScrews = 6;

// Edges are widened to 64 bits before subtracting, so the sums built from them are 64-bit too. The
// width is signed: xRight left of xLeft gives a negative value.
int64_t openingWidth(const tmodul &o) { return static_cast<int64_t>(o.xRight) - o.xLeft; }
int64_t openingHeight(const tmodul &o) { return static_cast<int64_t>(o.lintel) - o.parapet; }

// A flashing line: pieces of a given length, priced by length.
double addFlashing(CladdingRun &run, std::string code, std::string name, std::string width, int64_t length,
                   int64_t pieces, const Finish &finish, double unit, double *share)
{
    CladdingCells c;
    c[CladCode] = std::move(code);
    c[CladName] = std::move(name);
    c[CladWidth] = std::move(width);
    c[CladLength] = wholeText(length);
    c[CladPieces] = wholeText(pieces);
    c[CladCoating] = shownCoating(finish.coating);
    c[CladColour] = finish.colourText;
    // The unit price is per metre: five pieces of 2000 mm cost ten times the unit. The piece count
    // goes along separately because the screws are counted by piece, not by length.
    return run.flashingItem(c, pieces, unit, unit * static_cast<double>(length) / 1000 * static_cast<double>(pieces),
                            share);
}

// Lengths in mm. The first four are turned into cover pieces, one line each; the last three are
// never ordered and serve as weights when the price of the covers is split.
struct CoverLengths {
    int64_t outer = 0;
    int64_t coupled = 0;
    int64_t innerEnd = 0;  // end walls 1 and 3
    int64_t innerSide = 0; // side walls 2 and 4
    // Perimeters that share the cover prices among the frames.
    int64_t doors = 0, windows = 0, gates = 0;
};

// Walks the openings of every wall in order along the wall: the verticals at the
// outer ends, the shared verticals of coupled openings and the horizontal pieces.
CoverLengths measureCovers(CladdingRun &run)
{
    CoverLengths len;
    // Besides returning the cover lengths, the walk adds to the run's seal lengths, which addSeals
    // prices later. A second call for the same run would count the openings' seals twice.
    SealLengths &seals = run.seals;
    for (int wall = 1; wall <= 4; ++wall) {
        std::vector<const tmodul *> list;
        for (const tmodul &o : run.model.openings)
            if (o.wall == wall)
                list.push_back(&o);
        if (list.empty())
            continue;
        // The coupling test below compares direct neighbours, so the openings must stand in order
        // of their left edges. Openings with equal left edges keep the model's order.
        std::stable_sort(list.begin(), list.end(),
                         [](const tmodul *a, const tmodul *b) { return a->xLeft < b->xLeft; });

        // A lone opening has both its verticals at an outer end, so it counts twice: a height of
        // 2100 gives 2 × 2150 = 4300 mm. With several openings the first gives one vertical and
        // the last the other.
        const int64_t ends = list.size() == 1 ? 2 : 1;
        len.outer += (openingHeight(*list.front()) + 50) * ends;
        if (list.size() > 1)
            len.outer += openingHeight(*list.back()) + 50;
        for (size_t i = 0; i + 1 < list.size(); ++i) {
            const tmodul &a = *list[i];
            const tmodul &b = *list[i + 1];
            // A gap of exactly 100 mm makes two openings coupled. With another gap both facing
            // verticals get a cover of their own, each with 50 mm added.
            if (static_cast<int64_t>(b.xLeft) - a.xRight != 100) {
                len.outer += openingHeight(a) + 50 + openingHeight(b) + 50;
                continue;
            }
            // Coupled openings share one wide cover where their heights overlap.
            const int64_t parapets = std::abs(static_cast<int64_t>(a.parapet) - b.parapet);
            const int64_t lintels = std::abs(static_cast<int64_t>(a.lintel) - b.lintel);
            if (parapets >= 1)
                len.outer += parapets + 50;
            if (lintels >= 1)
                len.outer += lintels + 50;
            // The height both openings have in common takes the wide cover, the steps above and
            // below it the ordinary one. With parapets 900 and 0 and both lintels at 2100, the
            // parapet step adds 950 to outer and the shared 1200 adds 1250 to coupled.
            const int64_t shared = static_cast<int64_t>(std::min(a.lintel, b.lintel)) - std::max(a.parapet, b.parapet);
            if (shared >= 1)
                len.coupled += shared + 50;
        }
        for (const tmodul *o : list) {
            const int64_t w = openingWidth(*o);
            const int64_t h = openingHeight(*o);
            // Windows count their width twice, other openings once. A window 1200 wide and 1000
            // high adds 2500 mm of horizontals to outer; with insulation its inner cover is 2500 +
            // 2100 = 4600 mm, booked to the end or side walls because their T3 covers differ in
            // width.
            const int64_t across = o->window ? 2 : 1;
            len.outer += (w + 50) * across;
            if (run.insulated) {
                const int64_t inner = (w + 50) * across + 2 * (h + 50);
                (wall == kFrontWall || wall == kBackWall ? len.innerEnd : len.innerSide) += inner;
            }
            // The flags are tested in the order door, window, gate, so an opening with more than
            // one flag set is weighed once, under the first that matches.
            if (o->door)
                len.doors += 2 * h + w;
            else if (o->window)
                len.windows += 2 * h + 2 * w;
            else if (o->gate)
                len.gates += 2 * h + w;
            seals.opening += w;
            seals.narrowRib += h * (run.insulated ? 4 : 2);
            seals.polifoam += w * across;
        }
    }
    return len;
}

// A flashing run of a given length longer than a piece is cut into whole pieces and
// one rest piece, which is never shorter than 660 mm.
void addSplitRun(TallyList &pieces, const std::string &stem, int64_t run)
{
    // A run that fits in one piece keeps its own length; the 660 mm minimum applies only to the
    // rest piece of a longer run.
    if (run <= kFlashingLength) {
        addToTally(pieces, 1, stem + wholeText(run));
        return;
    }
    // Each whole piece covers 1900 mm, as 100 mm overlap the next one. A run of 4576 gives two
    // whole pieces and a rest of 676 + 100 = 776, and 2 × 1900 + 776 is 4576 again. A run of 4200
    // would leave 400, which is raised to 660.
    const int64_t whole = (run - 100) / 1900;
    const int64_t rest = std::max<int64_t>((run - 100) % 1900 + 100, 660);
    if (whole > 0)
        addToTally(pieces, whole, stem + wholeText(kFlashingLength));
    addToTally(pieces, 1, stem + wholeText(rest));
}

// std::stoll throws on an empty string; the leading zero makes an empty length read as 0 and does
// not change other lengths.
int64_t pieceLength(const std::string &entry) { return std::stoll("0" + entryLength(entry)); }

// The top of the inner gable lining (mm along the slope) for the width.
int gableTop(int width)
{
    static constexpr std::pair<int, int> tops[] = {
        {3000, 2720},  {3500, 3245},   {4000, 3770},   {4500, 4185},   {5000, 4710},   {5500, 5235},   {6000, 5760},
        {6500, 6165},  {7000, 6690},   {7500, 7215},   {8000, 7740},   {8500, 8165},   {9000, 8690},   {9500, 9215},
        {10000, 9740}, {10500, 10240}, {11000, 10740}, {11500, 11240}, {12000, 11740}, {12500, 12240}, {13000, 12740}};
    // Only exact widths match, nothing is interpolated: 8000 gives 7740, while a width that is not
    // in the table gives 0.
    for (const auto &[w, t] : tops)
        if (w == width)
            return t;
    return 0;
}

// Picks the value for a frame depth in mm. A depth other than 150, 200, 250 or 300 gives 0, which
// the callers use as it is in their lengths and widths.
int byFrameDepth(int depth, int d150, int d200, int d250, int d300)
{
    switch (depth) {
    case 150:
        return d150;
    case 200:
        return d200;
    case 250:
        return d250;
    case 300:
        return d300;
    default:
        return 0;
    }
}

// Developed width of an eaves flashing by its kind digit and the frame depth (cm).
std::string eavesWidth(char kind, int d, bool wide)
{
    if (kind == '1')
        return "270";
    // In the wide system these widths do not depend on the frame depth. Otherwise kinds 2 and 3
    // are looked up by depth, which arrives in cm and is multiplied by 10: kind 2 at 20 cm gives
    // 360.
    if (wide) {
        if (kind == '2')
            return "460";
        if (kind == '3')
            return "330";
        if (kind == '4')
            return "245";
    }
    if (kind == '2')
        return wholeText(byFrameDepth(d * 10, 280, 360, 410, 460));
    if (kind == '3')
        return wholeText(byFrameDepth(d * 10, 340, 290, 320, 250));
    // Reached by an unknown kind, and by kind 4 outside the wide system; the width is then empty.
    return {};
}

} // namespace

// Opens the section that all flashing steps share, so it comes first. The outer trim is always
// listed, the inner one only with insulation, and their prices go to the outer wall and the inner
// cladding respectively.
void addBasementTrims(CladdingRun &run)
{
    run.screwsPerPiece = kBasementScrews;
    run.header(Text(TextRow::Basement));
    int64_t doorsAndGates = 0;
    // The trim is interrupted at doors and gates, so their widths come off both runs; windows do
    // not reduce it.
    for (const tmodul &o : run.model.openings)
        if (o.door || o.gate)
            doorsAndGates += std::abs(openingWidth(o));
    const int64_t length = static_cast<int64_t>(run.lengthMetres) * 1000;
    const int64_t w = run.width;

    const Finish outer = finishOf(run.panel.szegbev2, run.panel.szeg2);
    // The wall perimeter with allowances: 8000 wide, 10 m long and one door of 1000 gives 2 × 8140
    // + 2 × 10190 - 1000 = 35,660 mm.
    const int64_t outerRun = 2 * (w + 140) + 2 * (length + 190) - doorsAndGates;
    addFlashing(run, "LK", Text(TextRow::BasementCovering) + " " + Text(TextRow::Outer),
                developedWidth(run.wide ? "225" : "220 (160)"), kFlashingLength, flashingPieces(outerRun), outer,
                run.coatedPrice("LK", outer.coating), &run.result.wallCladdingPrice);

    if (run.insulated) {
        const Finish inner = run.innerFinish();
        // The inner run lies inside the frames, so the frame depth comes off the width twice. With
        // a depth of 200 the same building gives 2 × 7690 + 2 × 10030 - 1000 = 34,440 mm.
        const int64_t innerRun = 2 * (w - 2 * run.model.frameDepth + 90) + 2 * (length + 30) - doorsAndGates;
        addFlashing(run, "LB", Text(TextRow::BasementCovering) + " " + Text(TextRow::Inner),
                    developedWidth(run.wide ? "180" : "115"), kFlashingLength, flashingPieces(innerRun), inner,
                    run.coatedPrice("LB", inner.coating), &run.result.innerCladdingPrice);
    }
    // The rate is state of the run, not of the line. Without this reset the flashings of the
    // following steps would be counted with three screws a piece.
    run.screwsPerPiece = kFlashingScrews;
}

// Turns the measured lengths into up to four cover lines. Their price is passed with no share
// pointer, because it is spread over the opening frames instead of a cladding total.
void addOpeningCovers(CladdingRun &run)
{
    run.header(Text(TextRow::OpeningCovers));
    const CoverLengths len = measureCovers(run);
    const Finish outer = finishOf(run.panel.szegbev3, run.panel.szeg3);
    const Finish inner = run.innerFinish();
    // The base of the price split. With one door of perimeter 5200 and one window of 4400 it is
    // 9600, so a cover line costing 9600 adds 5200 to the door frames and 4400 to the window
    // frames. At zero nothing is split, which avoids a division by zero.
    const int64_t perimeters = len.doors + len.windows + len.gates;

    struct Cover {
        int64_t length;
        std::string code, width;
        const char *name;
        const Finish *finish;
    };
    // Inner covers follow the depth of the wall they line: purlinClass × 10 in the end walls, the
    // frame depth in the side walls. A class of 15 gives the code T3-150 and a width of 240.
    const int studDepth = run.model.purlinClass * 10;
    const int frameDepth = run.model.frameDepth;
    const Cover covers[] = {
        {len.outer, "T1", "160", "külső nyílástakaró", &outer},
        {len.coupled, "T2", "291", "külső iker nyílástakaró", &outer},
        {len.innerEnd, "T3-" + wholeText(studDepth), wholeText(studDepth + 90), "oromfali belső nyílástakaró", &inner},
        {len.innerSide, "T3-" + wholeText(frameDepth), wholeText(frameDepth + 90), "oldalfali belső nyílástakaró",
         &inner},
    };
    for (const Cover &c : covers) {
        if (c.length <= 0)
            continue;
        // Covers of one kind are cut from their total length and rounded up once: 4300 mm needs
        // three pieces of 2000.
        const int64_t pieces = ceilToInt(static_cast<double>(c.length) / kFlashingLength);
        const double unit = run.coatedPrice(c.code, c.finish->coating);
        const double price = addFlashing(run, c.code, Translate(c.name), developedWidth(c.width), kFlashingLength,
                                         pieces, *c.finish, unit, nullptr);
        // The covers belong to the openings' frames, each in proportion to its perimeter.
        if (perimeters > 0) {
            run.frames.doorFramesPrice += price * static_cast<double>(len.doors) / static_cast<double>(perimeters);
            run.frames.windowFramesPrice += price * static_cast<double>(len.windows) / static_cast<double>(perimeters);
            run.frames.gateFramesPrice += price * static_cast<double>(len.gates) / static_cast<double>(perimeters);
        }
    }
}

// Works in two stages: the pieces are first tallied under a key of kind, mark and length, such as
// SK_I2000, then each entry becomes a line. The first two letters of the key choose the name,
// width, finish and price, so a new kind needs a branch in the loop as well.
void addCornerCovers(CladdingRun &run)
{
    run.header(Text(TextRow::CornerCovers));
    // The list belongs to the run and is reused by the corner, ridge, eaves and verge steps;
    // entries left in it would be listed and priced again.
    run.pieceList.clear();
    const int depth = run.model.frameDepth;
    // The cover ends below the eaves. For eaves at 3000 and a frame depth of 200 it is 2780 mm
    // with roof eaves and 2830 without; four corners make 4 × h.
    const int64_t h = run.eaves - (run.withEaves ? byFrameDepth(depth, 170, 220, 270, 330) : 170);
    const std::string piece = wholeText(kFlashingLength);
    addToTally(run.pieceList, flashingPieces(4 * h), "SK_I" + piece);
    run.seals.narrowRib += 8 * h;
    run.seals.polifoam += 8 * h;
    if (run.insulated) {
        const int64_t hi = run.eaves - byFrameDepth(depth, 180, 220, 255, 295);
        addToTally(run.pieceList, flashingPieces(4 * hi), "SB_I" + piece);
        addToTally(run.pieceList, flashingPieces(2 * static_cast<int64_t>(gableTop(run.width))), "SB_#" + piece);
        // The inner eaves trim along both side walls, less 320 mm in all: a length of 10 m gives
        // 19,680.
        addToTally(run.pieceList, flashingPieces(2000 * static_cast<int64_t>(run.lengthMetres) - 320), "SV_#" + piece);
    }

    const Finish outer = finishOf(run.panel.szegbev2, run.panel.szeg2);
    const Finish inner = run.innerFinish();
    for (const TallyEntry &e : run.pieceList) {
        const std::string kind = e.key.substr(0, 2);
        const bool isOuter = kind == "SK";
        const Finish &finish = isOuter ? outer : inner;
        std::string width = "130";
        std::string name = Text(TextRow::InnerCornerCover);
        if (isOuter) {
            width = "170";
            name = Text(TextRow::OuterCornerCover);
        } else if (kind == "SV") {
            width = run.wide ? "318" : "215";
            name = Translate("Belső ereszszegély");
        }
        addFlashing(run, entryStem(e.key), name, developedWidth(width), pieceLength(e.key), e.amount, finish,
                    run.coatedPrice(kind, finish.coating),
                    isOuter ? &run.result.wallCladdingPrice : &run.result.innerCladdingPrice);
    }
}

// Lists the ridge pieces by kind, then the parts counted by the piece. It also adds the ridge's
// seal lengths to the run, so it must come before the seals are priced.
void addRidge(CladdingRun &run)
{
    run.header(Text(TextRow::RidgeCover));
    run.pieceList.clear();
    // The ridge runs past the building by 220 or 150 mm: 10 m with trapezoid sheets gives 10,220.
    const int64_t r = static_cast<int64_t>(run.lengthMetres) * 1000 + (run.trapezoid ? 220 : 150);
    const std::string piece = wholeText(kFlashingLength);
    auto add = [&](const char *stem, int64_t length) {
        addToTally(run.pieceList, flashingPieces(length), stem + piece);
    };
    if (run.insulated)
        add("GL ", 2 * r);
    // Insulation decides first for trapezoid sheets: an insulated roof gets G3 even in the wide
    // system, and NP or G1 is chosen only without insulation. For the other profile just the
    // system width matters.
    if (run.trapezoid)
        add(run.insulated ? "G3 " : run.wide ? "NP " : "G1 ", r);
    else
        add(run.wide ? "CT " : "G2 ", r);

    SealLengths &seals = run.seals;
    // Lengths count double for the two roof slopes. Without insulation a second seal is needed on
    // top of the ridge seal, of a type that depends on the sheet profile.
    if (!run.insulated)
        (run.trapezoid ? seals.narrowRib : seals.lowerEaves) += 2 * r;
    (run.trapezoid ? seals.wideRib : seals.upperRidge) += 2 * r;

    const Finish finish = finishOf(run.panel.bevonat3, run.panel.gerincszin);
    double *roof = &run.result.roofCladdingPrice;
    for (const TallyEntry &e : run.pieceList) {
        const std::string kind = e.key.substr(0, 2);
        std::string name;
        // Kinds for which no branch sets a developed width show this dash.
        std::string width = "-";
        if (kind == "GL") {
            name = Text(TextRow::RidgeSkirting);
            width = developedWidth(run.wide ? "192" : "210");
        } else if (kind == "G1" || kind == "NP") {
            name = Text(TextRow::NpRidgeElement);
            if (kind == "NP")
                width = developedWidth("417");
        } else if (kind == "G2" || kind == "CT") {
            name = Text(TextRow::CtRidgeElement);
        } else if (kind == "G3") {
            name = Text(TextRow::NtRidgeElement);
            if (run.wide)
                width = developedWidth("426");
        }
        addFlashing(run, entryStem(e.key), name, width, pieceLength(e.key), e.amount, finish,
                    run.coatedPrice(kind, finish.coating), roof);
    }

    if (run.insulated) {
        const Finish inner = run.innerFinish();
        // Three spacers per metre of length, priced by the piece, so the length cell stays empty.
        const int64_t spacers = 3 * static_cast<int64_t>(run.lengthMetres);
        CladdingCells c;
        c[CladCode] = "TT";
        c[CladName] = Text(TextRow::RidgeSpacer);
        c[CladWidth] = run.wide ? developedWidth("286") : "-";
        c[CladPieces] = wholeText(spacers);
        c[CladCoating] = shownCoating(inner.coating);
        c[CladColour] = inner.colourText;
        const double unit = run.priceOf("TT");
        run.flashingItem(c, spacers, unit, unit * static_cast<double>(spacers), roof);
    }
    if (!run.trapezoid) {
        // Two stop ends per ridge, priced by the piece and used only with the tile profile.
        constexpr int64_t stopEnds = 2;
        CladdingCells c;
        c[CladCode] = "CGT";
        c[CladName] = Text(TextRow::CtgStopEnd);
        c[CladPieces] = format0_00(stopEnds);
        c[CladCoating] = shownCoating(finish.coating);
        c[CladColour] = finish.colourText;
        const double unit = run.coatedPrice("CTG", finish.coating);
        run.flashingItem(c, stopEnds, unit, stopEnds * unit, roof);
    }
}

// Encodes kind, frame depth and piece length in each tally key, then reads them back in the loop
// below. Key format and parsing have to be changed together.
void addEavesFlashings(CladdingRun &run)
{
    run.header(Text(TextRow::EavesFlashings));
    run.pieceList.clear();
    const int d = run.model.frameDepth / 10;
    // The length of one side with its overhang: 10 m with trapezoid sheets and eaves gives 10,320
    // mm. The pieces are counted over both sides at once, from 20,640.
    const int64_t e = static_cast<int64_t>(run.lengthMetres) * 1000 +
                      (run.withEaves ? (run.trapezoid ? 320 : 250) : (run.trapezoid ? 220 : 150));
    const std::string suffix = wholeText(d) + "#" + wholeText(kFlashingLength);
    auto add = [&](const char *stem) { addToTally(run.pieceList, flashingPieces(2 * e), stem + suffix); };
    if (run.withEaves) {
        add("ET -2-");
        add(run.insulated ? "ETP-3-" : "ET -3-");
        if (run.wide && run.panel.ereszcombo.text() == "500")
            add("ET -4-");
    } else {
        add(run.insulated ? "ETP-1-" : "ET -1-");
    }

    const Finish outer = finishOf(run.panel.szegbev1, run.panel.szeg1);
    const Finish inner = run.innerFinish();
    for (const TallyEntry &entry : run.pieceList) {
        const std::string &key = entry.key;
        // In a key such as ET -2-20#2000 the hash parts code and length, and the character after
        // the first dash is the kind digit. The price code is the first eight characters, here ET
        // -2-20, which fits because the stems have six and the depth in cm has two.
        const size_t hash = key.find('#');
        const size_t dash = key.find('-');
        const char kind = dash + 1 < key.size() ? key[dash + 1] : '\0';
        // ETP pieces are the ones used with insulation and take the inner finish; the plain ET
        // pieces take the outer one.
        const Finish &finish = startsWith(key, "ETP") ? inner : outer;
        addFlashing(run, key.substr(0, hash), Text(TextRow::EavesFlashing),
                    developedWidth(eavesWidth(kind, d, run.wide)), std::stoll(key.substr(hash + 1)), entry.amount,
                    finish, run.coatedPrice(key.substr(0, 8), finish.coating), &run.result.roofCladdingPrice);
    }
}

// Closes the flashing section with its one subtotal, so it has to be the last of the flashing
// steps.
void addVergeFlashings(CladdingRun &run)
{
    run.header(Text(TextRow::VergeFlashing));
    run.pieceList.clear();
    // The slope length plus allowances: a width of 8000 without eaves gives 4216 + 30 + 70 = 4316,
    // and 4346 after the extra 30 for widths over 4000.
    int64_t v = roundHalfEven(static_cast<double>(run.width * 1.054L / 2 + 30 + (run.withEaves ? 300 : 70)));
    if (run.width > 4000)
        v += 30;
    const std::string stem = run.trapezoid ? "O2 " : "O1 ";
    // Two slopes at two gables make four equal verges. Each is split by itself, so a rest piece is
    // not shared: at 4346 mm each takes two whole pieces and a rest of 546 raised to 660.
    for (int side = 0; side < 4; ++side)
        addSplitRun(run.pieceList, stem, v);

    const Finish finish = finishOf(run.panel.szegbev1, run.panel.szeg1);
    const double unit = run.coatedPrice(stem, finish.coating);
    for (const TallyEntry &e : run.pieceList)
        addFlashing(run, entryStem(e.key), Text(TextRow::VergeFlashing), developedWidth(run.trapezoid ? "600" : "580"),
                    pieceLength(e.key), e.amount, finish, unit, &run.result.roofCladdingPrice);
    run.subtotal();
}

} // namespace zwp
