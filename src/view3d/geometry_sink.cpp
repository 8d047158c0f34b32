/*
 * Names the scene's groups, restores saved matrices and turns normals into world space for the
 * vertices that follow.
 */
#include "view3d/geometry_sink.h"

#include <stdexcept>

namespace zwp::view3d
{

const char *groupName(Group group)
{
    // The order must match the Group enumerators, whose values index this table.
    static const char *const names[kGroupCount] = {
        "ground",       "sky",     "frames",        "opening framing", "bracing",       "longitudinal members",
        "wall framing", "purlins", "roof cladding", "inner lining",    "wall cladding", "trims",
        "gutters",      "trees",
    };
    return names[static_cast<int>(group)];
}

void GeometrySink::popMatrix()
{
    if (stack_.empty())
        throw std::logic_error("matrix stack underflow");
    matrix_ = stack_.back();
    stack_.pop_back();
}

void GeometrySink::normal(double x, double y, double z)
{
    // Uses the matrix current at this call; moving or turning afterwards leaves the stored normal
    // as it is.
    const Vec3 n = normalised(matrix_.direction({x, y, z}));
    // A zero normal (a segment of no length) lights like the scene's up direction.
    normal_ = n == Vec3{} ? Vec3{0, 0, 1} : n;
}

} // namespace zwp::view3d
