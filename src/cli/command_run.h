// The engine state of one command: a session set up from the common options, whose
// message boxes are printed to standard error.
#pragma once

#include "base/message_boxes.h"
#include "cli/commands.h"
#include "project/session.h"

#include <string>

namespace zwp::cli
{

// The session of a command that reads a design file: the design depends on the file
// alone (no stored cladding defaults), and a code the price list lacks is written back
// to the list's file only when asked.
SessionSetup readingSetup(bool writeMissingPrices = false);

class CommandRun
{
  public:
    // The session's directories come from the common options; it speaks --lang.
    explicit CommandRun(const CommonOptions &common, SessionSetup setup = {});
    // Prints what the message boxes got and nobody printed yet.
    ~CommandRun();
    CommandRun(const CommandRun &) = delete;
    CommandRun &operator=(const CommandRun &) = delete;

    Session &session() { return session_; }
    // Where the engine's messages of this run go.
    MessageBoxes &boxes() { return boxes_; }

    // Opens a design file as File > Open does; a file that is not a design or does not
    // load is a DataError carrying the program's message.
    Design &open(const std::string &path);
    // Reads the joint data and chooses the price list: `pricesFile` when given, else the
    // one chosen last in the program, else the first; the design is then priced. No
    // price list at all is a DataError.
    void price(const std::string &pricesFile);
    // A DataError with `context` and the last error box shown (or `fallback`).
    [[noreturn]] void fail(const std::string &context, const std::string &fallback = "");

    // Prints the messages shown so far, "zwp: " before each.
    void printMessages();
    // Ends a command whose output is written: IncompleteResult when a data file it
    // needed was missing.
    void finish();

  private:
    MessageLog boxes_;
    Session session_;
};

} // namespace zwp::cli
