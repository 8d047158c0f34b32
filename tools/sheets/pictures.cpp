/*
 * Builds the list of pictures to draw by running the panel through its width, eaves, insulation,
 * roof and overhang choices and collecting the file names the resulting designs ask for. Each
 * design kept is filed under its frame type and under the joint picture names it yields, so
 * designs that share a name share one family. Those two maps become the returned pictures, whose
 * draw functions hold their own copies of the data and run later, when a paper is supplied.
 */
#include "pictures.h"

#include "drawings/sheet_names.h"
#include "model/design.h"
#include "model/panel_handlers.h"
#include "model/profiles.h"

#include <cmath>
#include <map>

namespace zwp::sheets
{

namespace
{

// A design as the panel would hold it after the user chose these values.
Design designOf(double width, double eaves, bool insulated, bool trapezoid, bool withEaves, int overhangItem)
{
    // The list is refilled before the item index is set, since the index refers to it, and the
    // radio buttons are set before applyEavesRule, which may overrule the eaves choice; the caller
    // compares the panel afterwards to notice that.
    Design d;
    Panel &p = d.panel;
    p.szel1 = width;
    p.mag = eaves;
    p.szel2 = 7;
    refillEavesList(p);
    p.ereszcombo.itemIndex = overhangItem;
    p.radio[kEaves].checked = withEaves;
    p.radio[kNoEaves].checked = !withEaves;
    p.radio[kInsulated].checked = insulated;
    p.radio[kUninsulated].checked = !insulated;
    p.radio[kTrapezoidRoof].checked = trapezoid;
    p.radio[kTileRoof].checked = !trapezoid;
    applyEavesRule(p);
    d.model.previousDimensions = {eaves, width, 7, 0, 0};
    Recalculate(d, true, false);
    SelectFrameSizes(d.model);
    return d;
}

// Metres are rounded, not truncated, so a product a hair below a whole millimetre keeps its value.
// The profile sets drop duplicates, while widthEaves gains a pair per design, repeats included.
void note(Family &f, const Design &d)
{
    const FrameSizes &s = d.model.frameSizes;
    f.columnProfiles.insert(s.columnProfile);
    f.rafterProfiles.insert(s.rafterProfile);
    f.widthEaves.emplace_back(static_cast<int>(std::lround(d.model.buildingWidth * 1000)),
                              static_cast<int>(std::lround(d.model.eavesHeight * 1000)));
}

} // namespace

std::vector<Picture> allPictures()
{
    std::map<std::string, std::pair<int, Family>> joints; // name -> button, family
    std::map<std::string, Family> frames;                 // frame type code -> family
    // Counting in tenths avoids accumulated floating-point error: 30 to 130 by 5 gives 21 widths,
    // 3.0 to 13.0 m.
    for (int tenths = 30; tenths <= 130; tenths += 5) {
        const double width = tenths / 10.0;
        for (int e = 25; e <= 40; e += 5) {
            const double eaves = e / 10.0;
            if (clampEavesHeight(eaves, width) != eaves)
                continue;
            for (bool insulated : {false, true})
                for (bool trapezoid : {true, false})
                    for (bool withEaves : {true, false})
                        for (int item : {0, 1}) {
                            Design d = designOf(width, eaves, insulated, trapezoid, withEaves, item);
                            // Skip the choices the panel does not offer for this width.
                            if (d.panel.withEaves() != withEaves ||
                                item >= static_cast<int>(d.panel.ereszcombo.items.size()))
                                continue;
                            const JointDesign jd = jointDesignOf(d);
                            Family &frame = frames[d.model.frameSizes.frameTypeCode];
                            // An empty widthEaves marks a family that operator[] has just created,
                            // because note always adds a pair. This test must therefore stay ahead
                            // of note.
                            if (frame.widthEaves.empty()) {
                                frame.design = jd;
                                frame.sizes = d.model.frameSizes;
                            }
                            note(frame, d);
                            for (int b = 1; b <= kJointButtonCount; ++b) {
                                const std::string name = jointPictureName(b, jd);
                                if (name.empty())
                                    continue;
                                // An existing entry is left alone, so a name reached from several
                                // buttons keeps the first button's number.
                                auto [it, fresh] = joints.try_emplace(name, b, Family{});
                                if (fresh) {
                                    it->second.second.design = jd;
                                    it->second.second.sizes = d.model.frameSizes;
                                }
                                note(it->second.second, d);
                            }
                        }
        }
    }

    std::vector<Picture> out;
    // Reports every file as present, so the names do not depend on what is on disk.
    auto exists = [](const std::string &) { return true; };
    for (int sheet : {1, 2})
        for (int language : {1, 2}) {
            const std::string path = staticsSheetPath(sheet, {language, false, "X"}, "", exists);
            out.push_back({path, true, language == 1 ? Lang::Hungarian : Lang::English,
                           [sheet](Paper &p) { drawDesignBasis(p, sheet); }});
        }
    for (const auto &[code, family] : frames) {
        const bool wide = family.design.wide;
        for (int sheet : {3, 4})
            for (int language : wide ? std::vector<int>{1, 2} : std::vector<int>{1}) {
                const std::string path = staticsSheetPath(sheet, {language, wide, code}, "", exists);
                // The lambda copies code and family because the map they come from is destroyed
                // when this function returns.
                out.push_back({path, wide, wide ? (language == 1 ? Lang::Hungarian : Lang::English) : Lang::Both,
                               [sheet, code, family](Paper &p) { drawFrameSheet(p, sheet, code, family); }});
            }
    }
    for (const auto &[name, entry] : joints) {
        const auto &[button, family] = entry;
        out.push_back({name, name.ends_with(".wmf"), Lang::Both,
                       [button, name, family](Paper &p) { drawJoint(p, button, name, family); }});
    }
    // The rules join the data folder and the name; an empty folder leaves a separator.
    for (Picture &p : out)
        if (!p.file.empty() && (p.file[0] == '/' || p.file[0] == '\\'))
            p.file.erase(0, 1);
    return out;
}

} // namespace zwp::sheets
