#include "bom/joint_parts.h"

#include "base/numeric.h"
#include "base/strings.h"
#include "lang/dictionary.h"

#include <string>

namespace zwp
{

namespace
{

struct PartKind {
    const char *marker;
    int kind;
    const char *nameKey;
};

// First match wins.
constexpr PartKind kPartKinds[] = {
    {"OT", KindFoot, "oszloptalp"},          {"HEV", KindStrap, "heveder"},   {"CLIP", KindClip, "clip"},
    {"KAPC", KindConnector, "kapcsolóelem"}, {"SAB", KindTemplate, "sablon"},
};

// More screws than any node of a light-gauge frame could take: the data is broken.
constexpr int64_t kMaxNodeScrews = 999;

// A screw count of a node: a count outside 0..kMaxNodeScrews, or one too long to be read
// as a number, is refused (empty) with a message naming the node; any other text is kept
// as it stands and counts for nothing.
std::string screwCount(const std::string &count, std::string_view section, int n, MessageBoxes &show)
{
    int64_t value = 0;
    bool numeric = parseCount(count, value);
    if (!numeric) {
        std::string digits = trim(count);
        if (!digits.empty() && (digits[0] == '-' || digits[0] == '+'))
            digits.erase(0, 1);
        bool tooLong = !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
        if (!tooLong)
            return count;
    } else if (value >= 0 && value <= kMaxNodeScrews) {
        return count;
    }
    show.error("Nr. " + std::to_string(n) + " in section [" + std::string(section) + "]: screw count " + trim(count) +
               " out of range (0 to " + std::to_string(kMaxNodeScrews) + ")");
    return {};
}

// Adds a screw count to a total; an empty total takes the count, a count that is not an
// integer adds nothing.
void addToTotal(std::string &total, const std::string &count)
{
    int64_t add = 0, sum = 0;
    if (!parseCount(count, add))
        return;
    if (!total.empty() && parseCount(total, sum) && !addChecked(add, sum))
        return;
    total = std::to_string(add);
}

} // namespace

void addJointParts(BomContext &ctx, int key, std::string_view nameSuffix, std::string_view section,
                   std::span<const int> numbers)
{
    ctx.bom.ld6Total.clear();
    ctx.bom.ld6StarTotal.clear();
    for (int n : numbers)
        addJointPart(ctx, key, nameSuffix, section, n);
}

void addJointPart(BomContext &ctx, int key, std::string_view nameSuffix, std::string_view section, int n)
{
    const std::vector<std::string> fields = jointEntryFields(ctx.joints, section, n, ctx.show);
    auto field = [&fields](size_t k) { return k < fields.size() ? fields[k] : std::string(); };

    // Part: an optional multiplier of one or two digits and "x" ("2xHEV08"), then the code.
    std::string part = field(2), multiplier = "1", code = part;
    if (part.size() > 1 && part[1] == 'x') {
        multiplier = part.substr(0, 1);
        code = part.substr(2);
    } else if (part.size() > 2 && part[2] == 'x') {
        multiplier = part.substr(0, 2);
        code = part.substr(3);
    }
    code = trim(code);

    // Screws: "8LD6", "4LD6+2LD6*".
    std::string ld6, ld6Star;
    std::string screws = field(3);
    size_t plus = screws.find('+');
    std::vector<std::string> items{trim(screws.substr(0, plus))};
    if (plus != std::string::npos)
        items.push_back(trim(screws.substr(plus + 1)));
    for (const std::string &item : items) {
        if (endsWith(item, "LD6*"))
            ld6Star = screwCount(item.substr(0, item.find("LD6*")), section, n, ctx.show);
        else if (endsWith(item, "LD6"))
            ld6 = screwCount(item.substr(0, item.find("LD6")), section, n, ctx.show);
    }

    if (code.empty() || code == "-") {
        // The node's screws belong to the member itself; its caller writes the totals.
        addToTotal(ctx.bom.ld6Total, ld6);
        addToTotal(ctx.bom.ld6StarTotal, ld6Star);
        return;
    }
    int rowKey = key;
    const char *nameKey = "";
    for (const PartKind &kind : kPartKinds) {
        if (code.find(kind.marker) != std::string::npos) {
            rowKey = key + (kind.kind - KindRod);
            nameKey = kind.nameKey;
            break;
        }
    }
    BomCells row;
    row[CellName] = Translate(nameKey) + " (" + std::to_string(n) + ") " + std::string(nameSuffix);
    row[CellSection] = code;
    row[CellPieces] = multiplier;
    row[CellEndCodes] = field(1);
    row[CellLD6T] = ld6;
    row[CellLD6TStar] = ld6Star;
    row[CellUnitPrice] = format0_00(lookupPrice(ctx.prices, code, ctx.show));
    addBomRow(ctx.bom, rowKey, row, PriceBasis::PerPiece, true);
}

} // namespace zwp
