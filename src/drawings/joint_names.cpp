/*
 * Chooses which joint picture belongs to a button for a given design. jointDesignOf gathers the
 * few values that matter, jointButtonEnabled tells which buttons apply to the building's width,
 * and jointPictureName builds a file name from those values, empty when there is no picture.
 * jointPathToLoad adds the folder and drops a path that is already on show. The names must match
 * the picture files exactly, so each letter and dash counts.
 */
#include "drawings/joint_names.h"

#include "base/files.h"
#include "base/strings.h"
#include "model/design.h"

namespace zwp
{

JointDesign jointDesignOf(const Design &design)
{
    const Panel &panel = design.panel;
    const BuildingModel &model = design.model;
    JointDesign d;
    d.wide = model.wideSpan;
    d.insulated = model.insulated;
    // Roof type and eaves come from the panel's current choices, while width, insulation and frame
    // codes come from the model.
    d.trapezoidRoof = panel.trapezoidRoof();
    d.withEaves = panel.withEaves();
    d.overhangText = panel.ereszcombo.text();
    d.frameDepth = model.frameDepth;
    d.columnBeamCode = model.frameSizes.columnBeamCode;
    d.ridgeCode = model.frameSizes.ridgeCode;
    d.footCode = model.frameSizes.footCode;
    return d;
}

bool jointButtonEnabled(int button, bool wide)
{
    // Five buttons depend on the width. The rest need only a number from 1 to kJointButtonCount,
    // so 0 is refused.
    switch (button) {
    case kJointTieRodGeneral:
    case kJointTieRodGable:
    case kJointWideGateHorizontal:
        return wide;
    case kJointBaseSecond:
    case kJointTwinWindowSecond:
        return !wide;
    default:
        return button >= 1 && button <= kJointButtonCount;
    }
}

int jointButtonAfterRefresh(int down, bool wide)
{
    if (jointButtonEnabled(down, wide))
        return down;
    // A second variant falls back to its first, and the wide gate's horizontal detail to its
    // vertical one. Tie rods have no narrow counterpart, so they go to the column and beam joint,
    // as does a number out of range.
    switch (down) {
    case kJointTieRodGeneral:
    case kJointTieRodGable:
        return kJointColumnBeam;
    case kJointBaseSecond:
        return kJointBase;
    case kJointTwinWindowSecond:
        return kJointTwinWindow;
    case kJointWideGateHorizontal:
        return kJointWideGateVertical;
    default:
        return kJointColumnBeam;
    }
}

std::string jointPictureName(int button, const JointDesign &d)
{
    if (!jointButtonEnabled(button, d.wide))
        return {};
    // A frame depth of 300 gives "30".
    const std::string C = std::to_string(d.frameDepth / 10);
    const std::string H = d.insulated ? "H" : "";
    // Without insulation the metafile names carry "HN", whereas the bitmap names use H, which is
    // then empty.
    const std::string HX = d.insulated ? "H" : "HN";
    const std::string R = d.trapezoidRoof ? "TR" : "CS";
    const std::string W = d.wide ? "2" : "1";

    // Gate details are metafiles for every width.
    switch (button) {
    case kJointGateVertical:
        return "KIV-" + HX + "-OR-V" + W + ".wmf";
    case kJointGateHorizontal:
        return "KIV-" + HX + "-OR-H" + W + ".wmf";
    case kJointWideGateVertical:
        return "KIV5-" + HX + "-OR-V" + W + ".wmf";
    // This button passes the enabled test for wide buildings only, so its name always ends in "2".
    case kJointWideGateHorizontal:
        return "KIV5-" + HX + "-OR-H" + W + ".wmf";
    default:
        break;
    }

    // Wide buildings use metafiles and narrow ones bitmaps. The ending matters beyond the name,
    // because LoadDocumentSheet picks its loader by it.
    if (d.wide) {
        switch (button) {
        case kJointColumnBeam:
            // A slash in the code would be read as a folder separator, so it becomes a dash.
            return slashToDash(d.columnBeamCode) + ".wmf";
        case kJointRidge:
            return slashToDash(d.ridgeCode) + ".wmf";
        case kJointColumnBase:
            return "OT 300-6 OT 300-8.wmf";
        // Taking a substring from position 0 cannot throw, so an empty overhang yields a name such
        // as "E-H--TR.wmf".
        case kJointEaves:
            // The first two characters of the overhang: "30" for 300 mm, "50" for 500 mm.
            return "E-" + HX + "-" + d.overhangText.substr(0, 2) + "-" + R + ".wmf";
        case kJointApex:
            return "G-" + HX + "-" + R + ".wmf";
        case kJointGable:
            return "O-" + HX + "-" + R + ".wmf";
        case kJointCorner:
            return "S-" + HX + ".wmf";
        case kJointBase:
            return "L-" + HX + ".wmf";
        case kJointWindowVertical:
            return "ABL-" + HX + "-OL-V.wmf";
        case kJointWindowVerticalSecond:
            return "NYIL-" + HX + "-OR-V2.wmf";
        case kJointWindowHorizontal:
            return "ABL-" + HX + "-OL-H.wmf";
        case kJointWindowHorizontalSecond:
            return "NYIL-" + HX + "-OR-H2.wmf";
        case kJointTwinWindow:
            return "IABL-" + HX + "-OL-H.wmf";
        case kJointTieRodGeneral:
            return "GV 300-4-18.wmf";
        case kJointTieRodGable:
            return "GV 300-8-18.wmf";
        default:
            return {};
        }
    }

    switch (button) {
    case kJointColumnBeam:
        return d.columnBeamCode + ".bmp";
    case kJointRidge:
        return d.ridgeCode + ".bmp";
    case kJointColumnBase:
        return d.footCode + ".bmp";
    case kJointEaves:
        // Insulated, with eaves, depth 300 and a trapezoid roof gives "HKE30TR.bmp"; with the
        // first two off it is "E30TR.bmp".
        return H + (d.withEaves ? "K" : "") + "E" + C + R + ".bmp";
    case kJointApex:
        // These roof endings are longer than R, so R cannot be used here.
        return H + "G" + C + (d.trapezoidRoof ? "TRe" : "CSi") + ".bmp";
    case kJointGable:
        return H + "O" + R + ".bmp";
    case kJointCorner:
        return H + "S" + C + ".bmp";
    case kJointBase:
        return H + "L" + C + ".bmp";
    // The second variants have a fixed 10 in place of the frame depth.
    case kJointBaseSecond:
        return H + "L10.bmp";
    case kJointWindowVertical:
        return H + "AF" + C + ".bmp";
    case kJointWindowVerticalSecond:
        return H + "AF10.bmp";
    case kJointWindowHorizontal:
        return H + "AV" + C + ".bmp";
    case kJointWindowHorizontalSecond:
        return H + "AV10.bmp";
    // Twin window names leave out the insulation letter, so both kinds of building share a
    // picture.
    case kJointTwinWindow:
        return "IAV" + C + ".bmp";
    case kJointTwinWindowSecond:
        return "IAV10.bmp";
    default:
        return {};
    }
}

std::string jointPathToLoad(const JointView &view, int button, const JointDesign &design, const std::string &dataDir)
{
    const std::string name = jointPictureName(button, design);
    if (name.empty())
        return {};
    std::string path = joinPath(dataDir, name);
    // An empty result means either no picture or one already shown. The view is only read here, so
    // the caller has to keep lastShownPath up to date for the comparison to work.
    return path == view.lastShownPath ? std::string() : path;
}

} // namespace zwp
