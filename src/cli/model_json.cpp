/*
 * Turns a design's building model into one JSON object, with a small converter for each model type
 * and listOf to run a converter over a vector. modelJson assembles the parts: derived values and
 * lists come from the design's own model, the frame sizes from a copy on which SelectFrameSizes
 * has run. ordered_json keeps insertion order, so the keys come out in the order they are written
 * here.
 */
#include "cli/model_json.h"

#include "base/codepage.h"
#include "model/profiles.h"

namespace zwp::cli
{

namespace
{

using Json = nlohmann::ordered_json;

// The casts make both elements plain integers whatever T is, so a pair of flags {true, false} is
// written as [1,0].
template <class T> Json pair(const std::array<T, 2> &a) { return Json::array({int(a[0]), int(a[1])}); }

// The library builds an object from a brace list whose entries are all two-element lists starting
// with a string. One entry of another shape would turn the whole list into an array; the
// converters below depend on this too.
Json derived(const BuildingModel &m)
{
    return Json{
        {"eavesHeight", m.eavesHeight},
        {"buildingWidth", m.buildingWidth},
        {"buildingLength", m.buildingLength},
        {"ridgeHeightCm", m.ridgeHeightCm},
        {"wideSpan", m.wideSpan},
        {"endFieldOffset", m.endFieldOffset},
        {"frontEndDepth", m.frontEndDepth},
        {"backEndDepth", m.backEndDepth},
        {"frontOpen", m.frontOpen},
        {"backOpen", m.backOpen},
        {"frontRecessed", m.frontRecessed},
        {"backRecessed", m.backRecessed},
        {"endBayClad", m.endBayClad},
        {"insulated", m.insulated},
        {"frameDepth", m.frameDepth},
        {"frameClassA", m.frameClassA},
        {"frameClassB", m.frameClassB},
        {"ridgeJointLength", m.ridgeJointLength},
        {"eavesOverhang", m.eavesOverhang},
        {"ridgeJointDrop", m.ridgeJointDrop},
        {"purlinClass", m.purlinClass},
        {"quarterSpanLevel", m.quarterSpanLevel},
        {"innerRidgeLevel", m.innerRidgeLevel},
        {"quarterSpanDistance", m.quarterSpanDistance},
        {"apexStrutHeight", m.apexStrutHeight},
        {"apexStrutOffset", m.apexStrutOffset},
        {"apexStrutSpan", m.apexStrutSpan},
        {"trimmerDepth", m.trimmerDepth},
        {"columnHeadDrop", m.columnHeadDrop},
        {"eavesBeamBottom", m.eavesBeamBottom},
        {"postTopLevel", m.postTopLevel},
        {"spanLessEdges", m.spanLessEdges},
        {"eavesDetailA", m.eavesDetailA},
        {"eavesDetailB", m.eavesDetailB},
        {"rafterLengthCm", m.rafterLengthCm},
    };
}

// Fields passed through pair become two-element arrays in the model's index order; the others stay
// single values.
Json frame(const MainFrame &f)
{
    return Json{
        {"columnLength", pair(f.columnLength)},
        {"lowerColumnLength", pair(f.lowerColumnLength)},
        {"columnType", pair(f.columnType)},
        {"columnInterrupted", pair(f.columnInterrupted)},
        {"headerLevel", pair(f.headerLevel)},
        {"beamSize", pair(f.beamSize)},
        {"runStart", f.runStart},
        {"runEnd", f.runEnd},
        {"lastSide", f.lastSide},
        {"inOpenBay", f.inOpenBay},
        {"wideFrame", f.wideFrame},
        {"wideInnerFrame", f.wideInnerFrame},
        {"endFrame", f.endFrame},
        {"openBayBoundary", f.openBayBoundary},
        {"openBayInner", f.openBayInner},
    };
}

// kind goes out as its numeric value, so renumbering it in the model would change the JSON.
Json stud(const Tfalvaz &s)
{
    return Json{{"x", s.x},
                {"bottom", s.bottom},
                {"top", s.top},
                {"half", s.half},
                {"kind", int(s.kind)},
                {"count", s.count},
                {"profile", s.profile},
                {"allowance", s.allowance},
                {"opening", s.opening}};
}

// fitted is cast like kind, so it appears as a number even if the model holds a flag, which the
// library would write as true or false.
Json brace(const tRacs2 &b)
{
    return Json{{"startV", b.startV},
                {"startU", b.startU},
                {"length", b.length},
                {"endAllowance", b.endAllowance},
                {"angle", b.angle},
                {"profile", b.profile},
                {"kind", int(b.kind)},
                {"fitted", int(b.fitted)},
                {"plateLength", b.plateLength},
                {"platePosition", b.platePosition}};
}

// placement, layer and cuttable are cast to integers; the other fields get the JSON type that
// follows from their type in the model.
Json piece(const TOldalTrap &p)
{
    return Json{{"x1", p.x1},
                {"y1", p.y1},
                {"x2", p.x2},
                {"topStart", p.topStart},
                {"topEnd", p.topEnd},
                {"wall", p.wall},
                {"placement", int(p.placement)},
                {"layer", int(p.layer)},
                {"cuttable", int(p.cuttable)},
                {"offset", p.offset},
                {"label", p.label},
                {"group", p.group}};
}

Json member(const OpeningMember &m)
{
    return Json{{"x", m.x}, {"lower", m.lower}, {"upper", m.upper}, {"type", int(m.type)}};
}

// Both members are written as nested objects for every opening, with no test of whether they are
// in use.
Json opening(const tmodul &o)
{
    return Json{{"wall", o.wall},
                {"door", o.door},
                {"window", o.window},
                {"gate", o.gate},
                {"first", o.first},
                {"end", o.end},
                {"fields", o.fields},
                {"gateAllowance", o.gateAllowance},
                {"width", o.width},
                {"height", o.height},
                {"parapet", o.parapet},
                {"lintel", o.lintel},
                {"left", o.left},
                {"right", o.right},
                {"maxWidth", o.maxWidth},
                {"maxLintel", o.maxLintel},
                {"headerProfile", o.headerProfile},
                {"secondProfile", o.secondProfile},
                {"profileCount", o.profileCount},
                {"secondValue", o.secondValue},
                {"xLeft", o.xLeft},
                {"xRight", o.xRight},
                {"headerLength", o.headerLength},
                {"headerAllowance", o.headerAllowance},
                {"member1", member(o.member1)},
                {"member2", member(o.member2)}};
}

template <class T, class F> Json listOf(const std::vector<T> &items, F convert)
{
    // Starts from an explicit empty array: a default Json is null, so an empty vector would
    // otherwise be written as null instead of [].
    Json out = Json::array();
    for (const T &item : items)
        out.push_back(convert(item));
    return out;
}

} // namespace

nlohmann::ordered_json modelJson(const Design &design)
{
    const BuildingModel &m = design.model;
    // Each list in m.studs gets its own inner array, empty ones included, so the outer position
    // still tells which list a stud came from.
    Json studs = Json::array();
    for (const auto &list : m.studs)
        studs.push_back(listOf(list, stud));

    // What a bill-of-materials run would choose for this design.
    BuildingModel sized = m;
    // Works on the copy because the design is const here and keeps the sizes it came with.
    SelectFrameSizes(sized);
    // A reference into sized, which therefore has to live until the object below is built.
    const FrameSizes &f = sized.frameSizes;

    // A byte a field in the model; shown as the characters the project file means.
    Json marks = Json::array();
    // The library expects UTF-8 and by default throws on invalid bytes when dumping, so the text
    // is converted first: the single byte E1 (á) becomes the two bytes C3 A1.
    for (const std::string &wall : m.fieldMarks)
        marks.push_back(toUtf8(wall, CodePage::Cp1250));

    // These parts read m, not sized, so anything else SelectFrameSizes might alter in the copy
    // does not reach the output.
    return Json{
        {"derived", derived(m)},
        {"purlins", m.purlins},
        {"frames", listOf(m.frames, frame)},
        {"studs", studs},
        {"bracing", listOf(m.bracing, brace)},
        {"cladding", listOf(m.cladding, piece)},
        {"openings", listOf(m.openings, opening)},
        {"fieldMarks", marks},
        {"frameSizes",
         {{"columnProfile", f.columnProfile},
          {"rafterProfile", f.rafterProfile},
          {"m", f.m},
          {"g", f.g},
          {"l", f.l},
          {"frameTypeCode", f.frameTypeCode},
          {"columnBeamCode", f.columnBeamCode},
          {"ridgeCode", f.ridgeCode},
          {"footCode", f.footCode}}},
    };
}

} // namespace zwp::cli
