/*
 * Writes a design as a sequence of text lines and rebuilds a design from them. projectFileText and
 * readInto are mirror images: a value is known only by its position, so a line added or moved in
 * one must change in the other too. Loading fills the panel and runs its change handlers on the
 * way, because later lines select from lists that those handlers fill. A bad line throws
 * LoadError, which LoadProjectText turns into one message and a false result; the lines before it
 * have by then been applied to the design.
 */
#include "model/project_file.h"

#include "base/files.h"
#include "base/numeric.h"
#include "lang/texts.h"
#include "model/frame_dimensions.h"
#include "model/openings.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace zwp
{

namespace
{

// Lines per opening: the wall, 3 flags, 12 numbers, 2 profile texts, 6 more numbers and 2 members
// of 4 lines each. Must follow any change to readOpening.
constexpr int kBlockLines = 32;
constexpr int kFirstOpeningLine = 55;

// The list lines 32-48 in file order; true after those that rebuild the colour lists.
struct ListLine {
    PanelBox box;
    bool rebuildsColours;
};
// Each coating comes before its colour, since the colour index counts in the list that the rebuild
// has just produced. GutterColour appears twice: the last line selects it again after all the
// coating rebuilds.
constexpr ListLine kListLines[] = {
    {PanelBox::GutterSize, false},      {PanelBox::Downpipes, false},       {PanelBox::GutterColour, false},
    {PanelBox::WallProfile, false},     {PanelBox::RoofCoating, true},      {PanelBox::RoofColour, false},
    {PanelBox::WallCoating, true},      {PanelBox::WallColour, false},      {PanelBox::RidgeCoating, true},
    {PanelBox::RidgeColour, false},     {PanelBox::FlashingCoating1, true}, {PanelBox::FlashingColour1, false},
    {PanelBox::FlashingCoating2, true}, {PanelBox::FlashingColour2, false}, {PanelBox::FlashingCoating3, true},
    {PanelBox::FlashingColour3, false}, {PanelBox::GutterColour, true},
};

// Field-mark lines in file order: walls 2, 4, 1, 3.
constexpr int kMarkWalls[] = {kSideWall, kOtherSideWall, kFrontWall, kBackWall};

int markCapacity(int wall) { return wall == kSideWall || wall == kOtherSideWall ? kSideMarks : kEndMarks; }

// ---- writing ----

class Writer
{
  public:
    explicit Writer(CodePage cp) : cp_(cp) {}
    // A value is one line: line breaks inside a text would shift every later line.
    void text(std::string_view utf8)
    {
        std::string s = fromUtf8(utf8, cp_);
        for (char &c : s)
            if (c == '\r' || c == '\n')
                c = ' ';
        out_ += s;
        out_ += "\r\n";
    }
    void number(long long v) { text(std::to_string(v)); }
    void flag(bool v) { text(v ? "YES" : "NO"); }
    std::string take() { return std::move(out_); }

  private:
    CodePage cp_;
    std::string out_;
};

// ---- reading ----

struct LoadError {
};

// Splits the input into lines once and hands them out in order. The lines are views into the
// caller's bytes, which must outlive the reader.
class Reader
{
  public:
    Reader(std::string_view bytes, CodePage cp) : cp_(cp)
    {
        size_t i = 0;
        while (i < bytes.size()) {
            size_t j = bytes.find_first_of("\r\n", i);
            if (j == std::string_view::npos) {
                lines_.push_back(bytes.substr(i));
                break;
            }
            lines_.push_back(bytes.substr(i, j - i));
            i = j + 1;
            // CR, LF and CR LF each count as one break, so an empty text between two breaks stays
            // a line of its own. A break at the very end adds no further line.
            if (bytes[j] == '\r' && i < bytes.size() && bytes[i] == '\n')
                ++i;
        }
    }
    int lineNumber() const { return next_ + 1; }
    size_t remaining() const { return lines_.size() - next_; }
    std::string_view raw()
    {
        // Every read goes through here, so a file that ends too early fails at the first line it
        // lacks.
        if (next_ >= lines_.size())
            throw LoadError{};
        return lines_[next_++];
    }
    std::string text() { return toUtf8(raw(), cp_); }
    int number(long long low = std::numeric_limits<int>::min(), long long high = std::numeric_limits<int>::max())
    {
        std::string_view s = raw();
        while (!s.empty() && s.front() == ' ')
            s.remove_prefix(1);
        while (!s.empty() && s.back() == ' ')
            s.remove_suffix(1);
        if (!s.empty() && s.front() == '+')
            s.remove_prefix(1);
        long long v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // The whole line must be a number, so "12a" fails. Parsing in long long lets the range
        // test catch values beyond int before the cast narrows them.
        if (s.empty() || ec != std::errc() || end != s.data() + s.size() || v < low || v > high)
            throw LoadError{};
        return static_cast<int>(v);
    }
    bool flag()
    {
        std::string_view s = raw();
        if (s == "YES")
            return true;
        if (s == "NO")
            return false;
        throw LoadError{};
    }

  private:
    CodePage cp_;
    std::vector<std::string_view> lines_;
    size_t next_ = 0;
};

constexpr int kMaxMillimetres = 100000;

// An opening must lie on its wall's fields and keep clear of the others there, or the
// structure derived from it would be meaningless.
bool openingFits(const tmodul &o, const BuildingModel &m, const std::vector<tmodul> &before)
{
    // The three flags add up as 0 or 1, so exactly one of door, window and gate must be set.
    if (o.wall < 1 || o.wall > 4 || o.door + o.window + o.gate != 1)
        return false;
    // The end is exclusive: first 3 and end 5 cover fields 3 and 4, so fields must be 2.
    if (o.first < 1 || o.end <= o.first || o.fields != o.end - o.first || o.fields > 5)
        return false;
    // Side walls have one field per metre. End walls lose the offset first, and a started metre
    // counts: 5 m less an offset of 500 mm would leave 4.5 and so 5 fields.
    int lastField;
    if (o.wall == kSideWall || o.wall == kOtherSideWall)
        lastField = static_cast<int>(roundHalfEven(m.buildingLength));
    else
        lastField = static_cast<int>(
            ceilToInt((roundHalfEven(m.buildingWidth * 1000) - endFieldOffsetFor(m.buildingWidth)) / 1000.0));
    if (o.end - 1 > lastField)
        return false;
    // readOpening takes these with no limit but that of int; negative and oversized values are
    // refused here.
    for (int v : {o.gateAllowance, o.width, o.height, o.parapet, o.lintel, o.left, o.right, o.maxWidth, o.maxLintel})
        if (v < 0 || v > kMaxMillimetres)
            return false;
    for (const tmodul &p : before)
        if (sharesFields(p, o.wall, o.first, o.end))
            return false;
    return true;
}

OpeningMember readMember(Reader &r)
{
    OpeningMember m;
    m.x = r.number();
    m.lower = r.number();
    m.upper = r.number();
    m.type = static_cast<uint8_t>(r.number(0, 255));
    return m;
}

// Reads one block in exactly the order of the openings loop in projectFileText. Only the form of
// the lines is checked here; openingFits judges the values afterwards.
tmodul readOpening(Reader &r)
{
    tmodul o;
    o.wall = r.number();
    o.door = r.flag();
    o.window = r.flag();
    o.gate = r.flag();
    int *words[] = {&o.first,   &o.end,    &o.fields, &o.gateAllowance, &o.width,    &o.height,
                    &o.parapet, &o.lintel, &o.left,   &o.right,         &o.maxWidth, &o.maxLintel};
    for (int *w : words)
        *w = r.number();
    o.headerProfile = r.text();
    o.secondProfile = r.text();
    o.profileCount = r.number();
    o.secondValue = r.number();
    // Unlike the sizes, these two positions may be negative.
    o.xLeft = r.number(-kMaxMillimetres, kMaxMillimetres);
    o.xRight = r.number(-kMaxMillimetres, kMaxMillimetres);
    o.headerLength = r.number();
    o.headerAllowance = r.number();
    o.member1 = readMember(r);
    o.member2 = readMember(r);
    return o;
}

// Runs a handler only where the state differs, so a box that already matches causes no side
// effects.
void setCheckBox(Design &d, const PanelEnv &env, bool clad, bool gutter)
{
    if (d.panel.burkolt.checked != clad)
        burkoltClicked(d, env, clad);
    if (d.panel.KellEresz.checked != gutter)
        KellEreszClicked(d, env, gutter);
}

void readInto(Design &d, Reader &r, const PanelEnv &env)
{
    Panel &p = d.panel;
    r.raw(); // signature, checked before
    for (std::string &field : d.documents.quotation)
        field = r.text();
    for (std::string &field : d.documents.order)
        field = r.text();

    // The file holds hundredths of a metre: 300 becomes 3.00. Separate declarators are evaluated
    // from left to right, which keeps the reads in file order.
    const int eaves = r.number(), width = r.number(), length = r.number(300, 2000);
    p.mag = eaves / 100.0;
    p.szel1 = width / 100.0;
    p.szel2 = length / 100.0;
    // Called once all three dimensions are set, so the handler never works with a mix of old and
    // new ones.
    szel1Entered(d, env);

    const int front = r.number(0, 7), back = r.number(0, 7);
    // The 3 m rule of applyEndWallRule, but here a breach rejects the file instead of changing a
    // variant. Length 7 with depths 2 and 3 leaves 2 and fails.
    if (roundHalfEven(p.szel2) - endWallDepth(front) - endWallDepth(back) < 3)
        throw LoadError{};
    p.elol.itemIndex = front;
    p.hatul.itemIndex = back;

    const std::string_view radios = r.raw();
    if (radios.size() != 6 || radios.find_first_not_of("XO") != std::string_view::npos)
        throw LoadError{};
    // Checking a button unchecks its partner, so the O positions need no call. The position in the
    // text is the RadioIndex.
    for (int i = 0; i < 6; ++i)
        if (radios[i] == 'X')
            radioClicked(d, env, static_cast<RadioIndex>(i));
    // Must run before the list lines are read, as it fills the coating and colour lists they
    // index. Defaults it applies are overwritten by the file's own choices.
    if (p.trapezoidRoof() || p.tileRoof())
        roofTypeChanged(d, env);

    // Kept as text rather than as an index, because the items of this list depend on the width.
    p.ereszcombo.selectText(r.text());
    p.burkolt.visible = p.elol.itemIndex > 0 || p.hatul.itemIndex > 0;
    // Read into variables first: as arguments of one call the two reads could happen in either
    // order.
    const bool clad = r.flag();
    const bool gutter = r.flag();
    setCheckBox(d, env, clad, gutter);

    for (const ListLine &line : kListLines) {
        p.box(line.box).select(r.number());
        if (line.rebuildsColours)
            RebuildColourLists(p);
    }
    p.kapuszin = static_cast<uint32_t>(r.number());

    // Taken raw and cut before decoding, so the capacity counts bytes, one for each mark. Shorter
    // lines are accepted as they are.
    for (int wall : kMarkWalls) {
        std::string_view marks = r.raw();
        marks = marks.substr(0, markCapacity(wall));
        d.model.fieldMarksOf(wall) = toUtf8(marks, CodePage::Cp1250);
    }

    // The end-wall variants were set without their handler; unless a later handler ran a
    // recalculation, the final one would take them for a change and drop the openings.
    d.model.openings.clear();
    d.model.previousDimensions = {p.mag, p.szel1, p.szel2, p.elol.itemIndex, p.hatul.itemIndex};
    const int count = r.number(0, std::numeric_limits<int>::max());
    // Tested before any block is read, so a huge count fails at once; 2 openings need 64 lines.
    // The cast comes first to keep the product out of int.
    if (r.remaining() < static_cast<size_t>(count) * kBlockLines)
        throw LoadError{};
    // Collected apart and moved in only when all have passed; a bad opening leaves the model with
    // none rather than with some.
    std::vector<tmodul> openings;
    for (int i = 0; i < count; ++i) {
        tmodul o = readOpening(r);
        if (!openingFits(o, d.model, openings))
            throw LoadError{};
        openings.push_back(std::move(o));
    }
    d.model.openings = std::move(openings);
}

void showText(const PanelEnv &env, TextRow row) { env.messages->error(Text(row)); }

} // namespace

std::string projectFileText(const Design &d, CodePage cp)
{
    const Panel &p = d.panel;
    const BuildingModel &m = d.model;
    Writer w(cp);
    w.text(kProjectSignature);
    for (const std::string &field : d.documents.quotation)
        w.text(field);
    for (const std::string &field : d.documents.order)
        w.text(field);
    // Rounded to whole hundredths, so 2.9999999 is written as 300 and not as 299.
    w.number(roundHalfEven(p.mag * 100));
    w.number(roundHalfEven(p.szel1 * 100));
    w.number(roundHalfEven(p.szel2 * 100));
    w.number(p.elol.itemIndex);
    w.number(p.hatul.itemIndex);
    std::string radios;
    for (const RadioButton &r : p.radio)
        radios += r.checked ? 'X' : 'O';
    w.text(radios);
    w.text(p.ereszcombo.text());
    w.flag(p.burkolt.checked);
    w.flag(p.KellEresz.checked);
    for (const ListLine &line : kListLines)
        w.number(p.box(line.box).itemIndex);
    // Written as signed because Reader::number accepts only the int range: 0xFFFFFFFF goes out as
    // -1 and the cast in readInto restores it.
    w.number(static_cast<int32_t>(p.kapuszin));
    // The marks are single bytes in the file whatever the code page of the texts.
    for (int wall : kMarkWalls)
        w.text(toUtf8(fromUtf8(m.fieldMarksOf(wall), CodePage::Cp1250), cp));

    w.number(static_cast<long long>(m.openings.size()));
    for (const tmodul &o : m.openings) {
        w.number(o.wall);
        w.flag(o.door);
        w.flag(o.window);
        w.flag(o.gate);
        for (int v : {o.first, o.end, o.fields, o.gateAllowance, o.width, o.height, o.parapet, o.lintel, o.left,
                      o.right, o.maxWidth, o.maxLintel})
            w.number(v);
        w.text(o.headerProfile);
        w.text(o.secondProfile);
        for (int v : {o.profileCount, o.secondValue, o.xLeft, o.xRight, o.headerLength, o.headerAllowance})
            w.number(v);
        for (const OpeningMember &mem : {o.member1, o.member2}) {
            w.number(mem.x);
            w.number(mem.lower);
            w.number(mem.upper);
            w.number(mem.type);
        }
    }
    return w.take();
}

// Shows a message only when the file cannot be read; a wrong signature just returns false.
// LoadProject skips the signature line without comparing it, so this check has to come first.
bool CheckProjectFile(const std::string &path, const PanelEnv &env)
{
    std::optional<std::string> bytes = readFile(path);
    if (!bytes) {
        showText(env, TextRow::LoadFailed);
        return false;
    }
    std::string_view s = *bytes;
    // Without a line break the search gives npos and the whole content is compared.
    return s.substr(0, s.find_first_of("\r\n")) == kProjectSignature;
}

bool SaveProject(Design &d, const std::string &path, const PanelEnv &env, CodePage cp)
{
    if (!writeFileAtomic(path, projectFileText(d, cp))) {
        showText(env, TextRow::SaveFailed);
        return false;
    }
    // Cleared only after the write succeeded, so a failed save still counts as unsaved.
    d.model.modified = false;
    return true;
}

bool LoadProjectText(Design &d, std::string_view bytes, const PanelEnv &env, CodePage cp)
{
    Reader r(bytes, cp);
    try {
        readInto(d, r, env);
    } catch (const LoadError &) {
        showText(env, TextRow::LoadFailed);
        return false;
    }
    // Runs after the openings are in the model, since the recalculations during reading took place
    // without them.
    Recalculate(d, true, true, env.hooks);
    return true;
}

bool LoadProject(Design &d, const std::string &path, const PanelEnv &env, CodePage cp)
{
    std::optional<std::string> bytes = readFile(path);
    if (!bytes) {
        showText(env, TextRow::LoadFailed);
        return false;
    }
    return LoadProjectText(d, *bytes, env, cp);
}

} // namespace zwp
