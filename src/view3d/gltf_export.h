// The recorded building as a binary glTF 2.0 file: metres, y up, one node per part of
// the building (frames, purlins, bracing, claddings, trims, gutters, ...), one material
// per colour with the claddings' transparency.
#pragma once

#include "view3d/scene_recorder.h"

#include <stdexcept>
#include <string>

namespace zwp::view3d
{

struct GltfOptions {
    bool ground = false; // slab and grass field
    bool trees = false;
};

struct GltfError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Whether a group of the recorded scene goes into the file (the sky never does).
bool exportsGroup(Group group, const GltfOptions &options);

// The bytes of the .glb file.
std::string gltfBinary(const RecordedGeometry &geometry, const GltfOptions &options);
// Writes them atomically; a file that cannot be written is a GltfError.
void writeGltf(const std::string &path, const RecordedGeometry &geometry, const GltfOptions &options);

} // namespace zwp::view3d
