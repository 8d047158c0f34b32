/*
 * Checks how scrambled price files are found, selected and searched for prices. listPriceLists
 * fills the index of titles and files, a selection then loads one file into activePriceList, and
 * lookupPrice searches that list. A lookup can change the book: an unknown code is appended with
 * price 0, remembered as missing and, if writeBackMissing is set, written to the file. The fixture
 * therefore creates fresh files in a temporary folder for each test and lists them, but leaves the
 * selection to the test.
 */
#include "base/files.h"
#include "bom/price_list.h"
#include "bom/price_scramble.h"
#include "bom_test_support.h"
#include "lang/language.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zwp;
using zwp::test::Messages;
using zwp::test::TempDir;

namespace
{

// The file must exist, since value() on a failed read throws and ends the test.
std::vector<std::string> readList(const std::string &path) { return unscrambleLines(readFile(path).value()); }

// Returns void because ASSERT_TRUE needs that. A failure leaves only this helper, so the calling
// test or SetUp goes on.
void writeList(const std::string &path, const std::vector<std::string> &lines)
{
    ASSERT_TRUE(writeFileAtomic(path, scrambleLines(lines)));
}

class PriceListTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        setLanguageIndex(1);
        book.programDir = dir.str();
        // Two header lines are followed by groups of note, code and price; "cikk" shows that the
        // note line may hold text. The prices vary on purpose in form: a space, a plain number, a
        // comma and the unreadable "n/a".
        writeList(dir / "prices.huf", {"Magyar árlista", "Ft", "", "C150-2.0", "1 250", "cikk", "LD6T", "1250", "",
                                       "HEV08", "12,5", "", "BAD1", "n/a", "", "CSERÉP Ő", "7"});
        writeList(dir / "prices.eur", {"Euro árlista", "EUR", "", "C150-2.0", "4.10"});
        // Has to come after the files are written, because the index is taken from the folder at
        // this moment.
        listPriceLists(book);
    }

    TempDir dir;
    PriceBook book;
    Messages messages;
};

} // namespace

TEST_F(PriceListTest, StartUpListsFilesSortedAndLeavesNoActiveList)
{
    // The index alternates title and file name and follows the order of the file names, so
    // prices.eur comes before prices.huf.
    EXPECT_EQ(book.priceListIndex,
              (std::vector<std::string>{"Euro árlista", "prices.eur", "Magyar árlista", "prices.huf"}));
    EXPECT_EQ(book.priceListTitles, (std::vector<std::string>{"Euro árlista", "Magyar árlista"}));
    // Before a selection the list is one empty line, not an empty vector.
    EXPECT_EQ(book.activePriceList, std::vector<std::string>{""});
    EXPECT_EQ(book.selectedIndex, -1);
}

TEST_F(PriceListTest, FindsOnlyPricesFilesIgnoringCase)
{
    writeList(dir / "PRICES.RON", {"Lei", "RON"});
    writeList(dir / "prices", {"no extension", "x"});
    writeList(dir / "myprices.huf", {"other", "x"});
    std::filesystem::create_directory(dir / "prices.dir");
    // Upper case sorts before lower case here, so PRICES.RON leads although "ron" would come last.
    // The folder prices.dir is skipped even though its name fits.
    EXPECT_EQ(findPriceListFiles(dir.str()), (std::vector<std::string>{"PRICES.RON", "prices.eur", "prices.huf"}));
}

TEST_F(PriceListTest, SelectionAtStartPrefersTheRegistryTitle)
{
    EXPECT_TRUE(selectPriceListAtStart(book, "Magyar árlista", messages.sink()));
    EXPECT_EQ(book.selectedIndex, 1);
    EXPECT_EQ(book.selectedPriceTitle, "Magyar árlista");
    EXPECT_EQ(book.activePriceList.at(1), "Ft");
    // The suffix is stored with quotation marks around it, and currencyText gives it without them.
    EXPECT_EQ(book.currencySuffix, "\" Ft\"");
    EXPECT_EQ(currencyText(book), " Ft");
    EXPECT_EQ(book.loadedTitle, "Magyar árlista");

    PriceBook other;
    other.programDir = dir.str();
    listPriceLists(other);
    // A title that is no longer there is no error: the first list of the index is taken, here the
    // Euro one, and no message is shown.
    EXPECT_TRUE(selectPriceListAtStart(other, "gone", messages.sink()));
    EXPECT_EQ(other.selectedIndex, 0);
    EXPECT_EQ(other.activePriceList.at(0), "Euro árlista");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PriceListTest, NoPriceListDisablesPricingWithTheMessage)
{
    TempDir empty;
    PriceBook none;
    none.programDir = empty.str();
    listPriceLists(none);
    EXPECT_FALSE(selectPriceListAtStart(none, "", messages.sink()));
    EXPECT_EQ(none.selectedIndex, -1);
    EXPECT_EQ(none.activePriceList, std::vector<std::string>{""});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], empty / "prices.*" + " fájl(ok) nem találhatóak, az árkalkuláció nem használható.");
}

TEST_F(PriceListTest, PriceTextsReadTheSameWithPointOrCommaSeparator)
{
    struct Case {
        const char *text;
        std::optional<double> value;
    };
    // A space counts as a decimal separator just like point and comma, so "1 250" is 1.25 and not
    // 1250. A second separator makes the text unreadable, which is why "1 250,00" and "  8" give
    // no value. A trailing euro sign is accepted, while "3 Ft" is refused.
    const Case cases[] = {
        {"1 250", 1.25}, {"1250", 1250.0}, {"12,5", 12.5},   {"12.5", 12.5}, {"-3.5", -3.5},
        {"4.", 4.0},     {",5", 0.5},      {"1 250,00", {}}, {"", {}},       {"-", {}},
        {"1-2", {}},     {"n/a", {}},      {"3 Ft", {}},     {"7€", 7.0},    {"  8", {}},
    };
    for (char sep : {'.', ','}) {
        for (const Case &c : cases) {
            std::optional<double> v = parsePriceText(c.text, sep);
            ASSERT_EQ(v.has_value(), c.value.has_value()) << c.text << " sep " << sep;
            if (v) {
                EXPECT_DOUBLE_EQ(*v, *c.value) << c.text << " sep " << sep;
            }
        }
    }
}

TEST_F(PriceListTest, LookupIgnoresLetterCaseAndReadsThePriceLine)
{
    selectPriceList(book, "Magyar árlista");
    for (char sep : {'.', ','}) {
        book.decimalSeparatorChar = sep;
        EXPECT_DOUBLE_EQ(lookupPrice(book, "c150-2.0", messages.sink()), 1.25);
        EXPECT_DOUBLE_EQ(lookupPrice(book, "LD6T", messages.sink()), 1250.0);
        EXPECT_DOUBLE_EQ(lookupPrice(book, "hev08", messages.sink()), 12.5);
        // Case folding has to cover accented letters too; with ASCII folding alone this code would
        // count as missing and be appended.
        EXPECT_DOUBLE_EQ(lookupPrice(book, "cserép ő", messages.sink()), 7.0);
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(book.missingPriceCodes.empty());
}

TEST_F(PriceListTest, UnreadablePriceIsZeroWithTheMessage)
{
    selectPriceList(book, "Magyar árlista");
    EXPECT_EQ(lookupPrice(book, "bad1", messages.sink()), 0.0);
    ASSERT_EQ(messages.shown.size(), 1u);
    // The message names the code as the caller wrote it, not as it stands in the list. The code
    // was found, so it is not added to the missing ones.
    EXPECT_EQ(messages.shown[0], "Egész számként nem értelmezhető ár: bad1");
    EXPECT_TRUE(book.missingPriceCodes.empty());
}

TEST_F(PriceListTest, MissingCodeIsPricedZeroReportedOnceAndWrittenBack)
{
    selectPriceList(book, "Magyar árlista");
    const size_t before = book.activePriceList.size();
    EXPECT_EQ(lookupPrice(book, "SAB99", messages.sink()), 0.0);
    // The first lookup has appended SAB99 to the list, so the second one finds it with price 0 and
    // reports nothing, despite the other letter case.
    EXPECT_EQ(lookupPrice(book, "sab99", messages.sink()), 0.0);
    EXPECT_EQ(book.missingPriceCodes, std::vector<std::string>{"SAB99"});
    EXPECT_TRUE(messages.shown.empty());

    std::vector<std::string> file = readList(dir / "prices.huf");
    // One missing code adds one group of three lines: an empty note, the code and the price 0.
    ASSERT_EQ(file.size(), before + 3);
    EXPECT_EQ(std::vector<std::string>(file.end() - 3, file.end()), (std::vector<std::string>{"", "SAB99", "0"}));
    EXPECT_EQ(file, book.activePriceList);

    EXPECT_EQ(missingPriceReport(book), "Az alábbi termékek árai hiányoznak a \"Magyar árlista\", azaz a "
                                        "\"prices.huf\" fájlban:\nSAB99\n");

    // The next recomputation starts from the file and finds the code with price 0.
    PriceBook next;
    next.programDir = dir.str();
    listPriceLists(next);
    selectPriceList(next, "Magyar árlista");
    EXPECT_EQ(lookupPrice(next, "SAB99", messages.sink()), 0.0);
    EXPECT_TRUE(next.missingPriceCodes.empty());
    EXPECT_EQ(missingPriceReport(next), "");
}

TEST_F(PriceListTest, PrivateCopyLeavesTheFileAlone)
{
    selectPriceList(book, "Euro árlista");
    // Set after the selection and before the lookup, since the lookup is what would write the
    // file.
    book.writeBackMissing = false;
    std::string before = readFile(dir / "prices.eur").value();
    EXPECT_EQ(lookupPrice(book, "M12", messages.sink()), 0.0);
    EXPECT_EQ(book.missingPriceCodes, std::vector<std::string>{"M12"});
    EXPECT_EQ(readFile(dir / "prices.eur").value(), before);
}

TEST_F(PriceListTest, VanishedFileIsWrittenAnewWithTheAppendedEntries)
{
    std::filesystem::remove(dir / "prices.eur");
    // The title is still in the index made by SetUp, so the selection succeeds although nothing
    // can be read, and the list stays empty.
    EXPECT_TRUE(selectPriceList(book, "Euro árlista"));
    EXPECT_TRUE(book.activePriceList.empty());
    EXPECT_EQ(lookupPrice(book, "M12", messages.sink()), 0.0);
    // The new file holds just the appended group, with no title or currency line in front of it.
    EXPECT_EQ(readList(dir / "prices.eur"), (std::vector<std::string>{"", "M12", "0"}));
}

TEST_F(PriceListTest, IndexedLookupsAnswerAsTheScan)
{
    selectPriceList(book, "Magyar árlista");
    // Has to be set before the book is copied, so that neither the scanning nor the indexed run
    // writes to the shared file.
    book.writeBackMissing = false;
    // A code repeated later in the list: the first one counts, indexed or not.
    for (const char *line : {"", "LD6T", "99"})
        book.activePriceList.emplace_back(line);
    // "Ft" is the currency line, yet it counts as found, because the whole list is searched. NEW1
    // is appended while the index is active, so the index must learn of it for new1 to be found.
    const std::vector<std::string> codes = {"c150-2.0", "LD6T", "ld6t", "hev08", "bad1",
                                            "cserép ő", "Ft",   "NEW1", "new1"};

    PriceBook scanned = book;
    Messages scanMessages;
    std::vector<double> expected;
    for (const std::string &code : codes)
        expected.push_back(lookupPrice(scanned, code, scanMessages.sink()));

    std::vector<double> got;
    {
        const PriceIndexScope outer(book);
        const PriceIndexScope inner(book); // nested runs share the outer index
        for (const std::string &code : codes)
            got.push_back(lookupPrice(book, code, messages.sink()));
    }
    EXPECT_EQ(got, expected);
    EXPECT_DOUBLE_EQ(got[1], 1250.0);
    EXPECT_EQ(book.activePriceList, scanned.activePriceList);
    // Had the index missed the appended entry, new1 would stand here as a second missing code.
    EXPECT_EQ(book.missingPriceCodes, std::vector<std::string>{"NEW1"});
    EXPECT_EQ(messages.shown, scanMessages.shown);
    EXPECT_FALSE(book.codeIndexActive);

    // Outside a scope the list may change freely; lookups see the change.
    book.activePriceList[book.activePriceList.size() - 1] = "5";
    EXPECT_DOUBLE_EQ(lookupPrice(book, "NEW1", messages.sink()), 5.0);
}

TEST_F(PriceListTest, CodeOnTheLastLineHasNoPrice)
{
    selectPriceList(book, "Euro árlista");
    // No line follows the code, so the lookup must not read past the end of the list; it reports
    // the price as unreadable and returns 0.
    book.activePriceList.push_back("ORPHAN");
    EXPECT_EQ(lookupPrice(book, "orphan", messages.sink()), 0.0);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Egész számként nem értelmezhető ár: orphan"});
}

TEST_F(PriceListTest, UnknownTitleSelectsNothing)
{
    EXPECT_FALSE(selectPriceList(book, "nincs ilyen"));
    EXPECT_EQ(book.selectedIndex, -1);
    // Titles and file names share one vector, so the search must compare only the titles; a file
    // name given as a title finds nothing.
    EXPECT_FALSE(priceListFileOf(book, "prices.huf").has_value());
    EXPECT_EQ(priceListFileOf(book, "Euro árlista"), "prices.eur");
}
