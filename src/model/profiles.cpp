/*
 * Reads section designations into dimensions and picks frame sections, counts and codes from fixed
 * tables. SelectFrameSizes first chooses between the wide branch, from 10 m up, and narrowRow,
 * then builds the joint codes from what the FrameSizes holds at that point. The passed FrameSizes
 * is therefore input as well as output: values the tables do not supply stay from the previous
 * selection and still enter the codes.
 */
#include "model/profiles.h"

#include "base/numeric.h"

#include <string>

namespace zwp
{

namespace
{

// Character n (counted from 1) as a digit; anything else counts as 0.
int digitAt(std::string_view s, size_t n)
{
    return n >= 1 && n <= s.size() && s[n - 1] >= '0' && s[n - 1] <= '9' ? s[n - 1] - '0' : 0;
}

// Characters first … last (from 1) as a number; 0 when they are not all digits.
int numberAt(std::string_view s, size_t first, size_t last)
{
    if (last > s.size())
        return 0;
    int v = 0;
    for (size_t n = first; n <= last; ++n) {
        if (s[n - 1] < '0' || s[n - 1] > '9')
            return 0;
        v = v * 10 + (s[n - 1] - '0');
    }
    return v;
}

// The brace lists in narrowRow fill this by position, so reordering the fields would silently swap
// values of the same type.
struct SizeRow {
    const char *column;
    const char *rafter;
    int m, g, l;
    const char *code; // nullptr: the code does not change
};

// The row for a width and eaves height below 10 m; nullptr when none matches.
bool narrowRow(int w, int e, SizeRow &r)
{
    // For another eaves height this yields nullptr, so the row still sets sections and counts but
    // the frame type code stays as it was.
    auto byEaves = [e](const char *c2500, const char *c3000, const char *c3500) -> const char * {
        return e == 2500 ? c2500 : e == 3000 ? c3000 : e == 3500 ? c3500 : nullptr;
    };
    // Widths must match to the millimetre: 4500 finds a row, 4400 does not. Some widths also
    // refuse unlisted eaves heights, while others, such as 3500 or 8000, take the same row for
    // every height.
    switch (w) {
    case 3000:
        if (e != 2500 && e != 3000)
            return false;
        r = {"C150-1.5", "C150-1.2", 12, 9, 3, e == 2500 ? "S3006025" : "S3006030"};
        return true;
    case 3500:
        r = {"C150-2.0", "C150-1.5", 12, 9, 3, "S4006025"};
        return true;
    case 4000:
        if (e == 2500)
            r = {"C150-2.0", "C150-1.5", 12, 9, 2, "S4006025"};
        else if (e == 3000)
            r = {"C150-2.5", "C150-2.0", 16, 12, 3, "S4006035"};
        else
            return false;
        return true;
    case 4500:
        r = {"C200-1.5", "C200-1.5", 12, 9, 3, byEaves("S5006025", "S5006030", "S5006035")};
        return true;
    case 5000:
        if (e == 2500)
            r = {"C200-1.5", "C200-1.5", 12, 9, 3, "S5006025"};
        else if (e == 3000 || e == 3500)
            r = {"C200-2.0", "C200-1.5", 12, 9, 3, e == 3000 ? "S5006030" : "S5006035"};
        else
            return false;
        return true;
    case 5500:
    case 6000:
        if (e == 2500 || e == 3000)
            r = {"C200-2.0", "C200-1.5", 12, 9, 3, e == 2500 ? "S6006025" : "S6006030"};
        else if (e == 3500)
            r = {"C200-2.5", "C200-2.0", 16, 12, 4, "S6006035"};
        else
            return false;
        return true;
    case 6500:
        r = {"C250-2.0", "C250-2.0", 12, 9, 5, "S6508035"};
        return true;
    case 7000:
        r = {"C250-2.5", "C250-2.5", 16, 12, 5, e == 2500 ? "S7008025" : "S7508035"};
        return true;
    case 7500:
        r = {"C250-2.5", "C250-2.5", 16, 12, 5, "S7508035"};
        return true;
    case 8000:
        r = {"C250-3.0", "C250-3.0", 24, 16, 5, "S8008035"};
        return true;
    case 8500:
        r = {"C300-2.0", "C300-2.0", 14, 12, 6, e <= 3000 ? "S8510030" : "S9510035"};
        return true;
    case 9000:
    case 9500:
        r = {"C300-2.5", "C300-2.5", 18, 14, 6, "S9510035"};
        return true;
    default:
        return false;
    }
}

std::string wideCode(int w, bool insulated)
{
    std::string span;
    // The width is matched in units of 100 mm: 10500 becomes 105, which gives SF1052104018 when
    // insulated and SFHN1052104018 otherwise.
    switch (static_cast<int>(roundHalfEven(w / 100.0))) {
    case 100:
        span = "100200";
        break;
    case 105:
        span = "105210";
        break;
    case 110:
        span = "110220";
        break;
    case 115:
        span = "115230";
        break;
    case 120:
        span = "120240";
        break;
    case 125:
        span = "125250";
        break;
    case 130:
        span = "130260";
        break;
    }
    return (insulated ? "SF" : "SFHN") + span + "4018";
}

} // namespace

ProfileDims parseProfile(std::string_view s)
{
    ProfileDims d;
    // A dash in fourth place means a two-digit depth and shifts the thickness digits by one.
    // "C70-1.5" gives depth 70 from characters 2-3 and 15 tenths from characters 5 and 7;
    // "C150-1.5" uses characters 2-4, 6 and 8.
    if (s.size() >= 4 && s[3] == '-') {
        d.depth = numberAt(s, 2, 3);
        d.thicknessTenths = 10 * digitAt(s, 5) + digitAt(s, 7);
    } else {
        d.depth = numberAt(s, 2, 4);
        d.thicknessTenths = 10 * digitAt(s, 6) + digitAt(s, 8);
    }
    switch (d.depth) {
    case 70:
    case 100:
    case 120:
    case 150:
        d.flange1 = 41, d.flange2 = 48, d.lip = 10;
        break;
    case 200:
    case 250:
        d.flange1 = 66, d.flange2 = 74, d.lip = 24;
        break;
    case 300:
        d.flange1 = 82, d.flange2 = 90, d.lip = 31;
        break;
    case 350:
        d.flange1 = 92, d.flange2 = 100, d.lip = 31;
        break;
    }
    return d;
}

void SelectFrameSizes(FrameSizes &f, int w, int e, bool insulated)
{
    const bool wide = w >= 10000;
    SizeRow r{};
    if (wide && w <= 11500) {
        f.columnProfile = f.rafterProfile = "C300-2.5";
        // Without insulation 10500 gets 8 here, but 11500 already gets the 12 that the next wider
        // group uses.
        f.m = insulated || w == 11500 ? 12 : 8;
        f.g = 12;
        f.l = insulated ? 6 : 8;
        f.frameTypeCode = wideCode(w, insulated);
    } else if (wide && w <= 13000) {
        f.columnProfile = f.rafterProfile = "C300-3.0";
        f.m = 12;
        f.g = 12;
        f.l = insulated ? 6 : 8;
        f.frameTypeCode = wideCode(w, insulated);
    } else if (!wide && narrowRow(w, e, r)) {
        f.columnProfile = r.column;
        f.rafterProfile = r.rafter;
        f.m = r.m;
        f.g = r.g;
        f.l = r.l;
        if (r.code)
            f.frameTypeCode = r.code;
    } else {
        f.columnProfile.clear();
        f.rafterProfile.clear();
    }

    // The joint codes are rebuilt on every call, also after the sections were cleared, using the
    // counts kept from before.
    const std::string m = std::to_string(f.m), g = std::to_string(f.g), l = std::to_string(f.l);
    if (wide) {
        f.columnBeamCode = "OG 300/" + m + "-18";
        f.ridgeCode = "GG 300/" + g + "-18";
        f.footCode = "OT 300/" + l;
    } else {
        // The two characters after the letter: "C150-2.0" gives "15", so counts 12, 9 and 3 make
        // os15-12, t15-9 and ot15-3. A cleared section leaves this part empty.
        const std::string p = f.columnProfile.size() >= 3 ? f.columnProfile.substr(1, 2) : std::string();
        f.columnBeamCode = "os" + p + "-" + m;
        f.ridgeCode = "t" + p + "-" + g;
        f.footCode = "ot" + p + "-" + l;
    }
}

FrameSizes SelectFrameSizes(int widthMm, int eavesMm, bool insulated)
{
    FrameSizes f;
    SelectFrameSizes(f, widthMm, eavesMm, insulated);
    return f;
}

void SelectFrameSizes(BuildingModel &model)
{
    // Rounded rather than cut off, because narrowRow compares exact millimetres and a product just
    // below 3000 would otherwise become 2999 and miss its row.
    SelectFrameSizes(model.frameSizes, static_cast<int>(roundHalfEven(model.buildingWidth * 1000)),
                     static_cast<int>(roundHalfEven(model.eavesHeight * 1000)), model.insulated);
}

} // namespace zwp
