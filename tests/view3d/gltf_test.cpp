// The glTF export: its nodes, materials and units, and the sample designs' files as
// `zwp gltf` writes them, checked by the Khronos validator.
#include "scene_fixture.h"

#include "support/run_command.h"
#include "view3d/gltf_export.h"
#include "view3d/materials.h"

#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace zwp::test
{
namespace
{

// Reads the binary file from memory. A load failure is recorded with the loader's own message but
// does not stop the caller, so the model may come back incomplete; the checked `at()` lookups in
// the tests then throw instead of reading past the end.
tinygltf::Model parse(const std::string &bytes)
{
    tinygltf::Model model;
    tinygltf::TinyGLTF loader;
    std::string err, warn;
    EXPECT_TRUE(loader.LoadBinaryFromMemory(&model, &err, &warn, reinterpret_cast<const unsigned char *>(bytes.data()),
                                            static_cast<unsigned>(bytes.size())))
        << err;
    return model;
}

// Names in the order the root lists its children, since the tests compare whole lists and the
// first entry. Only direct children of node 0 count, so the exporter has to write the root first.
std::vector<std::string> childNames(const tinygltf::Model &m)
{
    std::vector<std::string> names;
    for (int c : m.nodes.at(0).children)
        names.push_back(m.nodes[c].name);
    return names;
}

// The first node of that name. The reference points into `m`, so keep the model in a variable: a
// temporary would be gone before the node is read. An unknown name throws, which googletest
// reports as a failure.
const tinygltf::Node &node(const tinygltf::Model &m, const std::string &name)
{
    for (const tinygltf::Node &n : m.nodes)
        if (n.name == name)
            return n;
    throw std::runtime_error("no node " + name);
}

// The sRGB decoding curve: glTF base colours are linear, the panel colours are display values. For
// example 0xB4 / 255 = 0.706 becomes ((0.706 + 0.055) / 1.055)^2.4, about 0.456.
double linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

TEST(Gltf, OneNamedNodePerPartInMetresWithYUp)
{
    const Design d = loadExample("plain-5x7.ZWP");
    const RecordedScene s = record(d);
    const tinygltf::Model m = parse(gltfBinary(s.geometry, {}));
    EXPECT_EQ(m.asset.version, "2.0");
    EXPECT_EQ(m.nodes.at(0).name, "building");
    EXPECT_EQ(childNames(m),
              (std::vector<std::string>{"frames", "bracing", "longitudinal members", "wall framing", "purlins",
                                        "roof cladding", "wall cladding", "trims", "gutters"}));
    // The roof's box: 8 cm over each gable, its ridge 6 cm over the building's and ribs 1.6 cm high.
    const tinygltf::Mesh &roof = m.meshes.at(node(m, "roof cladding").mesh);
    // The bounds checked are the ones the accessor declares; no vertex is read here.
    const tinygltf::Accessor &p = m.accessors.at(roof.primitives.at(0).attributes.at("POSITION"));
    const double L = d.model.buildingLength, R = d.model.ridgeHeightCm / 100;
    // The building runs from the origin towards -z, so the far gable's overhang extends the
    // minimum and the near one's the maximum. The length is already in metres, while the ridge
    // height had to be converted from centimetres.
    EXPECT_NEAR(p.minValues[2], -(L + 0.08), 1e-5);
    EXPECT_NEAR(p.maxValues[2], 0.08, 1e-5);
    // 6 cm and 1.6 cm make at most 7.6 cm over the ridge, which falls between the two bounds.
    EXPECT_GT(p.maxValues[1], R + 0.06);
    EXPECT_LT(p.maxValues[1], R + 0.08);

    // The two flags are separate: the first adds the ground, ahead of the building's parts, and
    // the second, left off, keeps the trees out.
    const std::vector<std::string> withGround = childNames(parse(gltfBinary(s.geometry, {true, false})));
    EXPECT_EQ(withGround.front(), "ground");
    EXPECT_EQ(std::count(withGround.begin(), withGround.end(), "trees"), 0);
}

TEST(Gltf, MaterialsCarryThePanelsColoursAndTheCladdingsTransparency)
{
    const Design d = loadExample("plain-5x7.ZWP"); // walls 001, roof and flashings 742
    View3dState v = defaultView(d);
    // Slider position 5 of 10 is an alpha of 0.5, far enough from opaque to blend. Only the outer
    // wall's slider moves, so the roof below must stay opaque.
    v.settings.outerWall = 5;
    const tinygltf::Model m = parse(gltfBinary(record(d, v).geometry, {}));
    const tinygltf::Mesh &walls = m.meshes.at(node(m, "wall cladding").mesh);
    const tinygltf::Material &wall = m.materials.at(walls.primitives.at(0).material);
    EXPECT_EQ(wall.alphaMode, "BLEND");
    // Exact comparison works because white is 1 both as a display value and as a linear one, and
    // 0.5 has an exact binary form.
    EXPECT_EQ(wall.pbrMetallicRoughness.baseColorFactor, (std::vector<double>{1, 1, 1, 0.5}));
    EXPECT_TRUE(wall.doubleSided);

    const tinygltf::Mesh &roof = m.meshes.at(node(m, "roof cladding").mesh);
    const tinygltf::Material &red = m.materials.at(roof.primitives.at(0).material);
    EXPECT_EQ(red.alphaMode, "OPAQUE");
    const Rgba tileRed = colourOfCode("742");
    const std::vector<double> &c = red.pbrMetallicRoughness.baseColorFactor;
    EXPECT_NEAR(c[0], linear(tileRed.r), 1e-6);
    EXPECT_NEAR(c[1], linear(tileRed.g), 1e-6);
    EXPECT_NEAR(c[3], 1, 1e-9);
    // The trims share the roof's colour and so its material: one material per colour.
    const tinygltf::Mesh &trims = m.meshes.at(node(m, "trims").mesh);
    EXPECT_EQ(trims.primitives.size(), 1u);
    EXPECT_EQ(trims.primitives[0].material, roof.primitives[0].material);
    // The steel keeps its seeded shades as vertex colours.
    const tinygltf::Mesh &frames = m.meshes.at(node(m, "frames").mesh);
    EXPECT_EQ(frames.primitives.at(0).attributes.count("COLOR_0"), 1u);
}

// A scratch directory for each test. The process id in its name keeps test programs running at the
// same time apart; tests within one process reuse the path, one after the other.
struct GltfTool : testing::Test {
    std::filesystem::path dir;
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() / ("zwp-gltf-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    // Runs after a failed assertion or a skip too, so no exported files stay behind.
    void TearDown() override { std::filesystem::remove_all(dir); }
};

const std::string kZwp = std::string(ZWP_STAGE_DIR) + "/zwp";

TEST_F(GltfTool, TheSampleDesignsPassTheKhronosValidator)
{
    const std::string validator = std::string(ZWP_GLTF_VALIDATOR) + "/validate.mjs";
    // The validator's package file stands for a finished installation. Both branches leave the
    // test: with the variable set, to whatever value, absence fails it, otherwise it is skipped.
    if (!std::filesystem::exists(std::string(ZWP_GLTF_VALIDATOR) + "/node_modules/gltf-validator/package.json")) {
        // make test installs it first (make deps), so there its absence is a failure.
        if (std::getenv("ZWP_DEPS_INSTALLED"))
            FAIL() << "the glTF validator is missing although make deps ran: scripts/install-node-tools.sh "
                      "could not install it (npm and its network access are needed once)";
        GTEST_SKIP() << "the glTF validator is not installed (make deps, or scripts/install-node-tools.sh)";
    }
    std::string files;
    for (const char *name : kExamples) {
        const std::string design = std::string(ZWP_SOURCE_DIR) + "/examples/" + name;
        const std::string out = (dir / (std::string(name) + ".glb")).string();
        // One design is exported with ground and trees, so the validator sees the optional parts
        // as well as plain buildings.
        const std::string flags = std::string(name) == "plain-5x7.ZWP" ? " --ground --trees" : "";
        // Stops at the first failed export, as the validator would otherwise be handed a file that
        // was not written.
        ASSERT_EQ(runCommand(kZwp + " gltf '" + design + "' '" + out + "'" + flags).status, 0) << name;
        files += " '" + out + "'";
    }
    // One run checks all the files. The loop below relies on it printing one JSON object per line.
    const CommandRun run = runCommand("node '" + validator + "'" + files);
    std::istringstream lines(run.output);
    int reports = 0;
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json r = nlohmann::json::parse(line);
        SCOPED_TRACE(r["file"].get<std::string>());
        EXPECT_EQ(r["errors"], 0) << r["messages"].dump(1);
        EXPECT_EQ(r["warnings"], 0) << r["messages"].dump(1);
        // A file with almost nothing in it could be valid too, so a real amount of geometry is
        // required.
        EXPECT_GT(r["info"]["totalTriangleCount"].get<int>(), 1000);
        ++reports;
    }
    // Without this count, a validator that printed nothing would skip every check in the loop. It
    // has to follow the number of designs in `kExamples`.
    EXPECT_EQ(reports, 3);
    EXPECT_EQ(run.status, 0);
}

TEST_F(GltfTool, AFileThatCannotBeWrittenIsADataError)
{
    const std::string design = std::string(ZWP_SOURCE_DIR) + "/examples/plain-5x7.ZWP";
    // Standard error is merged into the output, because the message is looked for there.
    const CommandRun run =
        runCommand(kZwp + " gltf '" + design + "' '" + (dir / "no/such/dir/x.glb").string() + "' 2>&1");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("zwp: "), std::string::npos) << run.output;
    // Missing arguments give status 2, distinct from the 1 for files that cannot be read or
    // written.
    EXPECT_EQ(runCommand(kZwp + " gltf 2>/dev/null").status, 2);
    EXPECT_EQ(runCommand(kZwp + " gltf '" + (dir / "missing.ZWP").string() + "' '" + (dir / "x.glb").string() +
                         "' 2>/dev/null")
                  .status,
              1);
}

} // namespace
} // namespace zwp::test
