/*
 * Carries one command through its session: set up, open a design, price it if needed, finish.
 * Messages gather in boxes_ and go to standard error through printMessages or fail, both of which
 * empty the log so that nothing is printed twice.
 */
#include "cli/command_run.h"

#include <iostream>

namespace zwp::cli
{

namespace
{

SessionSetup withDirectories(SessionSetup setup, const CommonOptions &common)
{
    setup.programDir = common.programDir;
    setup.dataDir = common.dataDir;
    return setup;
}

void printEntry(const MessageLog::Entry &entry)
{
    std::cerr << "zwp: " << entry.text << (entry.text.ends_with('\n') ? "" : "\n");
}

} // namespace

SessionSetup readingSetup(bool writeMissingPrices)
{
    SessionSetup setup;
    setup.storedDefaults = false;
    setup.writeMissingPrices = writeMissingPrices;
    return setup;
}

// boxes_ is declared before session_, so it exists before the session that is given it and
// outlives it.
CommandRun::CommandRun(const CommonOptions &common, SessionSetup setup)
    : session_(boxes_, withDirectories(std::move(setup), common))
{
    session_.setLanguage(common.lang);
}

// Also runs when a command throws, so messages still waiting are printed while the exception
// unwinds.
CommandRun::~CommandRun() { printMessages(); }

void CommandRun::printMessages()
{
    for (const MessageLog::Entry &entry : boxes_.entries())
        printEntry(entry);
    boxes_.clear();
}

void CommandRun::fail(const std::string &context, const std::string &fallback)
{
    // The last error box becomes the command's own message; the others are printed.
    const std::vector<MessageLog::Entry> shown = boxes_.entries();
    boxes_.clear();
    // shown.size() stands for no error box. With a note, error A and error B, the note and A are
    // printed and B is thrown; without an error all are printed and the fallback is thrown.
    size_t last = shown.size();
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i].kind == MessageKind::Error)
            last = i;
    for (size_t i = 0; i < shown.size(); ++i)
        if (i != last)
            printEntry(shown[i]);
    const std::string message = last < shown.size() ? shown[last].text : fallback;
    throw DataError(context.empty() ? message : context + ": " + message);
}

Design &CommandRun::open(const std::string &path)
{
    if (!session_.openProject(path))
        fail(path, "not a design file");
    return session_.design();
}

void CommandRun::price(const std::string &pricesFile)
{
    session_.loadJointData();
    if (!pricesFile.empty()) {
        session_.usePriceListFile(pricesFile);
    } else {
        session_.listPriceLists();
        if (!session_.selectPriceListAtStart())
            fail("");
    }
}

void CommandRun::finish()
{
    // Printed ahead of the throw; the exception names just the first missing file.
    printMessages();
    const std::vector<std::string> &missing = session_.missingFiles();
    if (!missing.empty())
        throw IncompleteResult("the result is incomplete: " + missing.front() + " could not be read");
}

} // namespace zwp::cli
