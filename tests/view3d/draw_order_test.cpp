// The renderer's drawing order: the building's outer skin, what lies inside it, the ground
// and the sky, then everything blended in its recorded order; equal neighbours merged.
#include "view3d/draw_order.h"

#include "scene_fixture.h"

#include <tuple>

namespace zwp::test
{
namespace
{

// Checks how drawList rearranges a recording into draws: opaque parts by the rank of their group,
// blended ones last in recorded order, neighbours with equal state merged, and ribbed sheets split
// off as draws of their own. Hand-made recordings store a part's or triangle's number as its
// indices, so the resulting order can be read straight from the index buffer. Tests on real
// buildings sort the indices or triangles before and after, which shows that none is lost or
// doubled.
struct Part {
    Group group;
    bool blending = false;
    TextureId texture = TextureId::None;
};

// One triangle per part, its three indices all the part's position in the list, so that
// the drawn order can be read back from the index buffer.
RecordedGeometry recordingOf(const std::vector<Part> &parts)
{
    RecordedGeometry g;
    for (size_t k = 0; k < parts.size(); ++k) {
        Batch b;
        b.group = parts[k].group;
        b.state.blending = parts[k].blending;
        b.state.texture = parts[k].texture;
        // Read before the indices are appended, so part k starts at 3 * k.
        b.firstIndex = static_cast<uint32_t>(g.indices.size());
        b.indexCount = 3;
        g.indices.insert(g.indices.end(), 3, static_cast<uint32_t>(k));
        g.batches.push_back(b);
    }
    return g;
}

// Takes the first index of each triangle, which is enough because the three are equal: 9, 9, 9,
// 10, 10, 10 reads back as 9, 10.
std::vector<uint32_t> partsInOrder(const DrawList &list)
{
    std::vector<uint32_t> parts;
    for (size_t i = 0; i < list.indices.size(); i += 3)
        parts.push_back(list.indices[i]);
    return parts;
}

TEST(DrawOrder, OpaqueBuildingFirstThenGroundAndSkyThenBlendedAsRecorded)
{
    const RecordedGeometry g = recordingOf({
        {Group::Ground, false, TextureId::Concrete}, // 0
        {Group::Ground, false, TextureId::Grass},    // 1
        {Group::Sky, false, TextureId::Sky1},        // 2
        {Group::Frames},                             // 3
        {Group::Bracing},                            // 4
        {Group::Bracing, true},                      // 5
        {Group::Bracing},                            // 6
        {Group::RoofCladding, true},                 // 7: a see-through roof
        {Group::InnerLining},                        // 8
        {Group::WallCladding},                       // 9
        {Group::Trims},                              // 10
        {Group::Trees, true, TextureId::Tree1},      // 11
    });
    const DrawList list = drawList(g);
    // Walls, trims and lining come before the frames and braces, though recorded after them. The
    // blended 5, 7 and 11 keep their recorded order, whatever the rank of their groups.
    EXPECT_EQ(partsInOrder(list), (std::vector<uint32_t>{9, 10, 8, 3, 4, 6, 0, 1, 2, 5, 7, 11}));
    // The two opaque braces lie side by side now and are one draw.
    std::vector<std::pair<Group, uint32_t>> draws;
    for (const DrawRange &d : list.draws)
        draws.emplace_back(d.group, d.indexCount);
    // Merging needs equal state as well as adjacency: braces 4 and 6 join into one draw of 6
    // indices, while the two ground parts stay apart because their textures differ.
    const std::vector<std::pair<Group, uint32_t>> expected = {
        {Group::WallCladding, 3}, {Group::Trims, 3},        {Group::InnerLining, 3}, {Group::Frames, 3},
        {Group::Bracing, 6},      {Group::Ground, 3},       {Group::Ground, 3},      {Group::Sky, 3},
        {Group::Bracing, 3},      {Group::RoofCladding, 3}, {Group::Trees, 3}};
    EXPECT_EQ(draws, expected);
    // The draws must follow one another without gap or overlap and end where the index buffer
    // ends.
    uint32_t next = 0;
    for (const DrawRange &d : list.draws) {
        EXPECT_EQ(d.firstIndex, next);
        next += d.indexCount;
    }
    EXPECT_EQ(next, list.indices.size());
}

TEST(DrawOrder, AWholeSceneKeepsEveryTriangleOnce)
{
    Building b;
    b.width = 6;
    b.length = 8;
    b.front = 2;
    b.insulated = true;
    const Design d = designOf(b);
    View3dState v = defaultView(d);
    // The hardware preset switches the trees on, which supply the blended draws that this test
    // relies on.
    applyQualityPreset(v.settings, 1);
    const RecordedGeometry g = record(d, v).geometry;
    const DrawList list = drawList(g);
    // Sorted copies are compared, since the order is meant to change while each index must occur
    // as often as before.
    std::vector<uint32_t> before = g.indices, after = list.indices;
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    EXPECT_LT(list.draws.size(), g.batches.size()); // the braces' runs merged
    size_t blendedSeen = 0;
    for (const DrawRange &r : list.draws) {
        // Counts blended draws; once the count has left zero, an opaque draw is an error.
        blendedSeen += r.state.blending;
        if (blendedSeen > 0) {
            EXPECT_TRUE(r.state.blending) << "opaque after blended: " << groupName(r.group);
        }
    }
    EXPECT_GT(blendedSeen, 0u); // the trees
}

using Triangle = std::array<uint32_t, 3>;
// Keeps the three indices of a triangle together and in their order, so a comparison notices
// triangles that were torn apart or turned round, which sorted single indices would not show. The
// count has to be a multiple of three.
void addTriangles(std::vector<Triangle> &to, const std::vector<uint32_t> &indices, uint32_t first, uint32_t count)
{
    for (uint32_t k = first; k < first + count; k += 3)
        to.push_back({indices[k], indices[k + 1], indices[k + 2]});
}

TEST(DrawOrder, AShippedDesignsSheetsAreDrawnApartEveryTriangleOnce)
{
    const RecordedGeometry g = record(loadExample("insulated-10.5x16.ZWP")).geometry;
    const DrawList list = drawList(g);
    // Two pairs to compare: all triangles before and after, and those of the recorded sheets
    // against those in draws marked as ribbed.
    std::vector<Triangle> recorded, drawn, ofSheets, inSheetDraws;
    addTriangles(recorded, g.indices, 0, static_cast<uint32_t>(g.indices.size()));
    for (const RecordedSheet &s : g.sheets)
        addTriangles(ofSheets, g.indices, s.firstIndex, s.indexCount);
    for (const DrawRange &d : list.draws) {
        addTriangles(drawn, list.indices, d.firstIndex, d.indexCount);
        if (d.ribbedSheets)
            addTriangles(inSheetDraws, list.indices, d.firstIndex, d.indexCount);
    }
    // Sorting makes the comparison independent of drawing order.
    for (auto *t : {&recorded, &drawn, &ofSheets, &inSheetDraws})
        std::sort(t->begin(), t->end());
    EXPECT_EQ(drawn, recorded);
    // Without this, a recording with no sheets would pass the last check with two empty lists.
    EXPECT_FALSE(ofSheets.empty());
    EXPECT_EQ(inSheetDraws, ofSheets);
}

// Batches of four triangles, each triangle's indices its number; sheets over some.
RecordedGeometry recordingWithSheets()
{
    RecordedGeometry g =
        recordingOf({{Group::Frames}, {Group::RoofCladding}, {Group::WallCladding, true}, {Group::Ground}});
    // The single triangle per part is replaced by four: batch b holds triangles 4 * b to 4 * b +
    // 3, starting at index 12 * b.
    g.indices.clear();
    for (uint32_t t = 0; t < 4 * 4; ++t)
        g.indices.insert(g.indices.end(), 3, t);
    for (uint32_t b = 0; b < 4; ++b) {
        g.batches[b].firstIndex = 12 * b;
        g.batches[b].indexCount = 12;
    }
    // Counts in triangles and stores indices: sheet(0, 1, 2) starts at index 3 and runs for 6,
    // covering triangles 1 and 2.
    auto sheet = [&g](uint32_t batch, uint32_t firstTriangle, uint32_t triangles) {
        RecordedSheet s;
        s.batch = batch;
        s.firstIndex = 3 * firstTriangle;
        s.indexCount = 3 * triangles;
        g.sheets.push_back(s);
    };
    sheet(0, 1, 2);
    // These two sheets leave triangle 5 between them outside any sheet, so the batch has to be
    // split and its sheets brought together.
    sheet(1, 4, 1);
    sheet(1, 6, 2);
    sheet(2, 8, 4); // the whole batch
    return g;
}

TEST(DrawOrder, RibbedSheetsAreDrawsOfTheirOwnAtTheRankOfTheirGroup)
{
    RecordedGeometry g = recordingWithSheets();
    const DrawList list = drawList(g);
    // Within each opaque group the sheets go first: roof 4, 6, 7 and then 5, frames 1, 2 and then
    // 0, 3. The wall batch is blended, so it comes last, although opaque walls would lead.
    EXPECT_EQ(partsInOrder(list), (std::vector<uint32_t>{4, 6, 7, 5, 1, 2, 0, 3, 12, 13, 14, 15, 8, 9, 10, 11}));
    std::vector<std::tuple<Group, uint32_t, bool>> draws;
    for (const DrawRange &d : list.draws) {
        draws.emplace_back(d.group, d.indexCount / 3, d.ribbedSheets);
        // Dividing a triangle's number by 4 gives its batch, so 6 belongs to batch 1. Each draw
        // must carry the state of the batch its triangles came from, also after splitting and
        // merging.
        for (uint32_t k = d.firstIndex; k < d.firstIndex + d.indexCount; ++k)
            EXPECT_EQ(g.batches[list.indices[k] / 4].state, d.state);
    }
    const std::vector<std::tuple<Group, uint32_t, bool>> expected = {
        {Group::RoofCladding, 3, true}, {Group::RoofCladding, 1, false}, {Group::Frames, 2, true},
        {Group::Frames, 2, false},      {Group::Ground, 4, false},       {Group::WallCladding, 4, true}};
    EXPECT_EQ(draws, expected);

    // Sheets that do not lie within a batch of the recording are left out.
    const DrawList before = list;
    // One sheet is altered step by step and added after each change; the first has a batch number
    // beyond the four that exist.
    RecordedSheet outside;
    outside.batch = 7;
    outside.indexCount = 3;
    g.sheets.push_back(outside);
    outside.batch = 3; // batch 0's triangles
    g.sheets.push_back(outside);
    outside.batch = 0; // running past its batch's end
    // Batch 0 ends at index 12, and 9 + 6 = 15 runs three indices past it.
    outside.firstIndex = 9;
    outside.indexCount = 6;
    g.sheets.push_back(outside);
    // In 32 bits the end would wrap round to 1 and seem to lie inside the batch, so the range has
    // to be tested without that overflow.
    outside.firstIndex = UINT32_MAX - 1; // an end past the counter's range
    outside.indexCount = 3;
    g.sheets.push_back(outside);
    // The first four sheets are the proper ones from recordingWithSheets; those from number 4 on
    // were added here.
    for (size_t k = 4; k < g.sheets.size(); ++k)
        EXPECT_FALSE(validSheet(g, g.sheets[k])) << k;
    const DrawList after = drawList(g);
    EXPECT_EQ(after.indices, before.indices);
    // The draws are compared too, because a rejected sheet could leave the index order as it was
    // and still split or mark a range.
    EXPECT_EQ(after.draws, before.draws);
}

} // namespace
} // namespace zwp::test
