// Price lists: the scrambled prices.* files of the program directory, the selection of
// one of them and the price lookup that records codes the list lacks.
#pragma once

#include "base/message_boxes.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zwp
{

// The program's price list state; owned by the main window (or a tool run).
struct PriceBook {
    std::string programDir; // where the prices.* files lie
    // Two lines per price list file found at start: its title, then its file name.
    std::vector<std::string> priceListIndex;
    // The titles offered for selection, in the order of the files.
    std::vector<std::string> priceListTitles;
    // The descrambled lines of the selected list: title, currency, then entries of three
    // lines (free text, article code, price).
    std::vector<std::string> activePriceList{""};
    std::string selectedPriceTitle;
    int selectedIndex = -1;     // item of priceListTitles; -1: no list, nothing is priced
    std::string currencySuffix; // `" HUF"` with its quotes: a literal after a number format
    std::vector<std::string> missingPriceCodes;
    char decimalSeparatorChar = '.'; // of the user's locale
    std::string loadedTitle;         // title of the list loaded last (main window caption)
    // A code missing from the list is appended to it; false keeps the file untouched
    // (the tool prices against a private copy).
    bool writeBackMissing = true;
    // Lines by their ASCII-lowered text (first occurrence), while a PriceIndexScope is
    // open: a run looks up hundreds of codes and nothing but the lookup changes the list.
    std::unordered_map<std::string, size_t> codeIndex;
    bool codeIndexActive = false;
};

// Indexes the active list for the lifetime of the scope (one bill-of-materials run).
class PriceIndexScope
{
  public:
    explicit PriceIndexScope(PriceBook &book);
    ~PriceIndexScope();
    PriceIndexScope(const PriceIndexScope &) = delete;
    PriceIndexScope &operator=(const PriceIndexScope &) = delete;

  private:
    PriceBook &book_;
    bool outer_; // an enclosing scope already indexes the list
};

// Names of the files "prices.*" (letter case ignored) in `dir`, sorted.
std::vector<std::string> findPriceListFiles(const std::string &dir);

// Reads `path` into activePriceList; false, with the list empty, when it cannot be read.
bool loadPriceList(PriceBook &book, const std::string &path);
// Writes activePriceList to `path` (scrambled, atomically).
bool savePriceList(const PriceBook &book, const std::string &path, std::string *error = nullptr);

// Start-up: loads every price list of the program directory into the index and the
// titles, then leaves the active list as one empty line.
void listPriceLists(PriceBook &book);

// The file name listed for `title`, if any.
std::optional<std::string> priceListFileOf(const PriceBook &book, std::string_view title);

// Selects the list titled `title` and loads its file; true when the title names a listed
// file, even one that has vanished since (the caller then recomputes the design).
bool selectPriceList(PriceBook &book, const std::string &title);

// First show: selects the list named by the registry value, else the first one. With no
// list at all shows noPriceListMessage and leaves nothing selected; returns whether a
// list is selected.
bool selectPriceListAtStart(PriceBook &book, std::string_view registryPrice, MessageBoxes &show);
std::string noPriceListMessage(const std::string &programDir);

// A price text as a number: every character that is not a digit, '-' or the decimal
// separator counts as the decimal separator.
std::optional<double> parsePriceText(std::string_view text, char decimalSeparator);

// The price of `code` (letter case ignored). A code the list lacks is appended to it
// with price 0, written back to the list's file and remembered in missingPriceCodes.
double lookupPrice(PriceBook &book, std::string_view code, MessageBoxes &show);

// The message listing missingPriceCodes; empty when none is missing.
std::string missingPriceReport(const PriceBook &book);

// currencySuffix without its quotes (" HUF").
std::string currencyText(const PriceBook &book);

} // namespace zwp
