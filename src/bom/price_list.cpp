/*
 * Finds, loads, selects and saves the scrambled price files, and answers price lookups from the
 * one list held in activePriceList. listPriceLists pairs each title with its file name, and both
 * selection and write-back go from a title to a file through those pairs, so it has to run before
 * them. lookupPrice searches the list line by line, or through codeIndex while a PriceIndexScope
 * is open, and appends a code it cannot find. The list and the index must therefore change
 * together.
 */
#include "bom/price_list.h"

#include "base/files.h"
#include "base/strings.h"
#include "bom/price_scramble.h"
#include "lang/dictionary.h"
#include "lang/texts.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace zwp
{

namespace
{

char lowerAsciiChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool isPriceListName(std::string_view name)
{
    // Only the name is lowered for the comparison, so this prefix has to stay in lower case.
    // "Prices.HUF" passes, and so does a bare "prices." with nothing after the dot.
    constexpr std::string_view prefix = "prices.";
    if (name.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (lowerAsciiChar(name[i]) != prefix[i])
            return false;
    }
    return true;
}

bool isAscii(std::string_view s)
{
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Letter case ignored. Codes are ASCII, and no accented or Cyrillic letter folds to an
// ASCII one, so an ASCII code is compared byte for byte without folding whole lines:
// a lookup scans the list for every row of a run.
bool sameCode(std::string_view line, std::string_view code, bool codeIsAscii)
{
    if (!codeIsAscii)
        return equalsIgnoreCase(line, code);
    if (line.size() != code.size())
        return false;
    for (size_t i = 0; i < line.size(); ++i)
        if (lowerAsciiChar(line[i]) != lowerAsciiChar(code[i]))
            return false;
    return true;
}

// emplace keeps an entry that is already there, so as long as lines are indexed in ascending order
// the first occurrence wins, just as in a scan from the top. Lines with non-ASCII characters are
// left out.
void indexLine(PriceBook &book, size_t i)
{
    if (isAscii(book.activePriceList[i]))
        book.codeIndex.emplace(asciiLower(book.activePriceList[i]), i);
}

// The first line holding `code`, or lines.size().
size_t findCodeLine(const PriceBook &book, std::string_view code)
{
    const std::vector<std::string> &lines = book.activePriceList;
    const bool codeIsAscii = isAscii(code);
    // A non-ASCII code takes the scan even while the index is active, because the index holds no
    // such lines and a miss there would prove nothing.
    if (book.codeIndexActive && codeIsAscii) {
        auto it = book.codeIndex.find(asciiLower(code));
        return it == book.codeIndex.end() ? lines.size() : it->second;
    }
    for (size_t i = 0; i < lines.size(); ++i)
        if (sameCode(lines[i], code, codeIsAscii))
            return i;
    return lines.size();
}

} // namespace

// Only the outermost scope builds the index and drops it again; a nested one finds the flag set
// and does nothing at either end. The index stores line numbers, so the list must not be replaced
// by another while a scope is open.
PriceIndexScope::PriceIndexScope(PriceBook &book) : book_(book), outer_(book.codeIndexActive)
{
    if (outer_)
        return;
    book_.codeIndex.clear();
    for (size_t i = 0; i < book_.activePriceList.size(); ++i)
        indexLine(book_, i);
    book_.codeIndexActive = true;
}

PriceIndexScope::~PriceIndexScope()
{
    if (outer_)
        return;
    book_.codeIndexActive = false;
    book_.codeIndex.clear();
}

std::vector<std::string> findPriceListFiles(const std::string &dir)
{
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    // A directory that cannot be opened gives no names, and an error on the way ends the loop with
    // the names found so far. The separate typeError makes an entry whose type cannot be read skip
    // only itself.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        std::string name = it->path().filename().string();
        if (isPriceListName(name))
            names.push_back(std::move(name));
    }
    // Directory order is unspecified; sorting makes the order of the titles, and so the default
    // list at start-up, repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool loadPriceList(PriceBook &book, const std::string &path)
{
    book.activePriceList.clear();
    std::optional<std::string> bytes = readFile(path);
    if (!bytes)
        return false;
    book.activePriceList = unscrambleLines(*bytes);
    const std::vector<std::string> &lines = book.activePriceList;
    book.loadedTitle = lines.empty() ? std::string() : lines[0];
    // A second line "HUF" becomes `" HUF"`, with the blank inside the quotes; currencyText relies
    // on this form.
    book.currencySuffix = "\" " + (lines.size() > 1 ? lines[1] : std::string()) + "\"";
    return true;
}

bool savePriceList(const PriceBook &book, const std::string &path, std::string *error)
{
    return writeFileAtomic(path, scrambleLines(book.activePriceList), error);
}

void listPriceLists(PriceBook &book)
{
    book.priceListIndex.clear();
    book.priceListTitles.clear();
    // Each file is loaded through the book itself, so whatever list was active before is lost. A
    // file that cannot be read is still listed, with an empty title, which keeps the title and
    // file name lines in pairs.
    for (const std::string &name : findPriceListFiles(book.programDir)) {
        loadPriceList(book, joinPath(book.programDir, name));
        std::string title = book.activePriceList.empty() ? std::string() : book.activePriceList[0];
        book.priceListIndex.push_back(title);
        book.priceListIndex.push_back(name);
        book.priceListTitles.push_back(title);
    }
    book.activePriceList.assign(1, std::string());
}

std::optional<std::string> priceListFileOf(const PriceBook &book, std::string_view title)
{
    // Titles stand on the even lines; a file name never counts as a title.
    for (size_t i = 0; i + 1 < book.priceListIndex.size(); i += 2)
        if (book.priceListIndex[i] == title)
            return book.priceListIndex[i + 1];
    return std::nullopt;
}

bool selectPriceList(PriceBook &book, const std::string &title)
{
    book.selectedPriceTitle = title;
    auto it = std::find(book.priceListTitles.begin(), book.priceListTitles.end(), title);
    // The title and index are set before the file is looked up: an unlisted title stays recorded
    // with index -1, and the active list is then left as it was.
    book.selectedIndex = it == book.priceListTitles.end() ? -1 : static_cast<int>(it - book.priceListTitles.begin());
    std::optional<std::string> file = priceListFileOf(book, title);
    if (!file)
        return false;
    loadPriceList(book, joinPath(book.programDir, *file));
    return true;
}

std::string noPriceListMessage(const std::string &programDir)
{
    return joinPath(programDir, "prices.*") + Text(TextRow::PriceFilesMissing);
}

bool selectPriceListAtStart(PriceBook &book, std::string_view registryPrice, MessageBoxes &show)
{
    const std::vector<std::string> &titles = book.priceListTitles;
    if (titles.empty()) {
        book.selectedIndex = -1;
        book.activePriceList.assign(1, std::string());
        show.error(noPriceListMessage(book.programDir));
        return false;
    }
    auto it = std::find(titles.begin(), titles.end(), registryPrice);
    selectPriceList(book, it == titles.end() ? titles.front() : *it);
    return true;
}

// Works in two passes: the first reduces the text to digits, '-' and separators, the second checks
// their number and place. With ',' as separator "12,5" gives 12.5 and "12€" becomes "12." and
// gives 12, while "1 250,50" has two separators and gives nothing.
std::optional<double> parsePriceText(std::string_view text, char decimalSeparator)
{
    // Normalised one UTF-8 character at a time, so "Ft" or "€" give one separator each.
    std::string s;
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        // UTF-8 continuation bytes are skipped, so only the lead byte of a character leaves a
        // separator.
        if ((c & 0xC0) == 0x80)
            continue;
        bool keep = (c >= '0' && c <= '9') || c == '-' || ch == decimalSeparator;
        s += keep ? ch : decimalSeparator;
    }
    // Then read with the separator as the decimal point: [-]digits[sep digits].
    size_t digits = 0, separators = 0;
    for (size_t k = 0; k < s.size(); ++k) {
        if (s[k] == decimalSeparator) {
            ++separators;
            // from_chars ignores the locale and knows only the point.
            s[k] = '.';
        } else if (s[k] == '-') {
            if (k > 0)
                return std::nullopt;
        } else {
            ++digits;
        }
    }
    if (digits == 0 || separators > 1)
        return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must have been consumed; a number too large for a double fails here through
    // ec.
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

double lookupPrice(PriceBook &book, std::string_view code, MessageBoxes &show)
{
    std::vector<std::string> &lines = book.activePriceList;
    if (size_t i = findCodeLine(book, code); i < lines.size()) {
        // A code on the last line has no price line: it reads as an unreadable price.
        std::string_view priceText = i + 1 < lines.size() ? std::string_view(lines[i + 1]) : std::string_view();
        if (std::optional<double> price = parsePriceText(priceText, book.decimalSeparatorChar))
            return *price;
        show.information(Text(TextRow::PriceNotInteger) + std::string(code));
        return 0;
    }
    // The new entry has the usual three lines: empty text, code, price. The next lookup of this
    // code finds it and returns 0, so it is neither appended nor remembered a second time.
    lines.emplace_back();
    lines.emplace_back(code);
    lines.emplace_back("0");
    // All three new lines are indexed, as the scope did with the lines before them. With five
    // lines in the list, the entry takes 5 to 7 and the code is found at 6.
    if (book.codeIndexActive)
        for (size_t i = lines.size() - 3; i < lines.size(); ++i)
            indexLine(book, i);
    if (book.writeBackMissing) {
        // The whole list is rewritten for each missing code. A title without a listed file writes
        // nothing, and a failed write is shown, but the code still counts as missing.
        if (std::optional<std::string> file = priceListFileOf(book, book.selectedPriceTitle)) {
            std::string error;
            if (!savePriceList(book, joinPath(book.programDir, *file), &error))
                show.error(error);
        }
    }
    book.missingPriceCodes.emplace_back(code);
    return 0;
}

std::string missingPriceReport(const PriceBook &book)
{
    if (book.missingPriceCodes.empty())
        return {};
    std::string file = priceListFileOf(book, book.selectedPriceTitle).value_or(std::string());
    std::string text = Translate("Az alábbi termékek árai hiányoznak a \"") + book.selectedPriceTitle +
                       Translate("\", azaz a \"") + file + Translate("\" fájlban:") + "\n";
    for (const std::string &code : book.missingPriceCodes)
        text += code + "\n";
    return text;
}

std::string currencyText(const PriceBook &book)
{
    const std::string &s = book.currencySuffix;
    // The size test keeps a lone quote, which is both front and back, from being cut.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
        return s.substr(1, s.size() - 2);
    return s;
}

} // namespace zwp
