// zwp prices decode FILE | encode TXT OUT: reading and writing scrambled price lists.
#include "cli/commands.h"

#include "base/codepage.h"
#include "base/files.h"
#include "base/strings.h"
#include "bom/price_scramble.h"

#include <iostream>
#include <memory>

namespace zwp::cli
{

namespace
{

// A shipped list must read back exactly as written: every character has to exist in
// Windows-1250 and none may be a control character (the writer would blank it).
void checkEncodable(const std::vector<std::string> &lines, const std::string &path)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        std::string where = path + ", line " + std::to_string(i + 1) + ": ";
        for (char c : line)
            if (static_cast<unsigned char>(c) < 0x20)
                throw DataError(where + "control character");
        if (toUtf8(fromUtf8(line, CodePage::Cp1250), CodePage::Cp1250) != line)
            throw DataError(where + "character not in Windows-1250 or not UTF-8");
    }
}

} // namespace

void addPricesCommand(CLI::App &app, const CommonOptions &)
{
    CLI::App *prices = app.add_subcommand("prices", "price list scrambling");
    prices->require_subcommand(1);

    auto file = std::make_shared<std::string>();
    CLI::App *decode = prices->add_subcommand("decode", "print the lines of a price list as UTF-8 text");
    decode->add_option("FILE", *file, "scrambled price list")->required();
    decode->callback([file] {
        std::optional<std::string> bytes = readFile(*file);
        if (!bytes)
            throw DataError("cannot read " + *file);
        for (const std::string &line : unscrambleLines(*bytes))
            std::cout << line << '\n';
    });

    auto text = std::make_shared<std::string>();
    auto out = std::make_shared<std::string>();
    CLI::App *encode = prices->add_subcommand("encode", "scramble a UTF-8 text file into a price list");
    encode->add_option("TXT", *text, "UTF-8 text, one price list line per line")->required();
    encode->add_option("OUT", *out, "price list to write")->required();
    encode->callback([text, out] {
        std::optional<std::string> bytes = readFile(*text);
        if (!bytes)
            throw DataError("cannot read " + *text);
        if (bytes->starts_with("\xEF\xBB\xBF"))
            bytes->erase(0, 3); // a byte-order mark is no part of the title
        std::vector<std::string> lines = splitTextLines(*bytes);
        checkEncodable(lines, *text);
        std::string error;
        if (!writeFileAtomic(*out, scrambleLines(lines), &error))
            throw DataError(error);
    });
}

} // namespace zwp::cli
