// Designs for the 3D tests (the shipped examples and built ones) and what the tests read
// from a recording: the batches, triangles and bounding boxes of a group.
#pragma once

#include "lang/language.h"
#include "model/design_fixture.h"
#include "model/panel_handlers.h"
#include "model/project_file.h"
#include "view3d/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zwp::test
{

using namespace zwp::view3d;

inline Design loadExample(const std::string &name)
{
    setLanguageIndex(1);
    Design d;
    PanelEnv env;
    NewDesign(d, env);
    const std::string path = std::string(ZWP_SOURCE_DIR) + "/examples/" + name;
    EXPECT_TRUE(LoadProject(d, path, env)) << path;
    return d;
}

// A context to call single drawing operations with, on the standard 5 × 7 m design.
struct DrawFixture {
    Design design = designOf({});
    View3dState view;
    SceneRecorder recorder;
    DrawContext ctx{design, view, recorder};
    const RenderState &state() const { return recorder.state(); }
};

inline const char *const kExamples[] = {"plain-5x7.ZWP", "insulated-10.5x16.ZWP", "whole-width-3x3.ZWP"};

// Distinct colours in every colour box, so that each kind of part has a batch of its own.
inline void colourThePanel(Design &d)
{
    Panel &p = d.panel;
    const std::pair<ComboBox *, const char *> boxes[] = {
        {&p.oldalszin, "113"}, {&p.tetoszin, "742"}, {&p.gerincszin, "754"}, {&p.szeg1, "001"},
        {&p.szeg2, "022"},     {&p.szeg3, "087"},    {&p.ereszszin, "434"}};
    for (auto [box, code] : boxes) {
        box->items = {code};
        box->itemIndex = 0;
    }
}

inline View3dState defaultView(const Design &d)
{
    View3dState v;
    resetCamera(v, d.model);
    return v;
}

inline RecordedScene record(const Design &d, const View3dState &v) { return RecordScene(d, v); }
inline RecordedScene record(const Design &d) { return RecordScene(d, defaultView(d)); }

inline std::vector<const Batch *> batchesOf(const RecordedGeometry &g, Group group)
{
    std::vector<const Batch *> out;
    for (const Batch &b : g.batches)
        if (b.group == group)
            out.push_back(&b);
    return out;
}

// Begin / end pairs recorded into a group: members, sheets, trim pieces.
inline int primitivesOf(const RecordedGeometry &g, Group group)
{
    int n = 0;
    for (const Batch *b : batchesOf(g, group))
        n += static_cast<int>(b->primitiveCount);
    return n;
}

inline int trianglesOf(const RecordedGeometry &g, Group group)
{
    int n = 0;
    for (const Batch *b : batchesOf(g, group))
        n += static_cast<int>(b->indexCount / 3);
    return n;
}

// The groups in the order they were first drawn.
inline std::vector<Group> groupOrder(const RecordedGeometry &g)
{
    std::vector<Group> out;
    for (const Batch &b : g.batches)
        if (std::find(out.begin(), out.end(), b.group) == out.end())
            out.push_back(b.group);
    return out;
}

struct Box {
    Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    bool empty() const { return lo.x > hi.x; }
};

inline void extend(Box &box, const RecordedGeometry &g, const Batch &b)
{
    for (uint32_t k = b.firstIndex; k < b.firstIndex + b.indexCount; ++k) {
        const float *p = g.vertices[g.indices[k]].position;
        box.lo = {std::min<double>(box.lo.x, p[0]), std::min<double>(box.lo.y, p[1]), std::min<double>(box.lo.z, p[2])};
        box.hi = {std::max<double>(box.hi.x, p[0]), std::max<double>(box.hi.y, p[1]), std::max<double>(box.hi.z, p[2])};
    }
}

inline Box boxOf(const RecordedGeometry &g, const Batch &b)
{
    Box box;
    extend(box, g, b);
    return box;
}

inline Box boxOf(const RecordedGeometry &g, std::initializer_list<Group> groups)
{
    Box box;
    for (const Batch &b : g.batches)
        if (std::find(groups.begin(), groups.end(), b.group) != groups.end())
            extend(box, g, b);
    return box;
}

} // namespace zwp::test
