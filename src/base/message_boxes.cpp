/*
 * Two ways to take messages without a screen: a shared object that drops them and answers No, and
 * a log that records each text with its kind in call order and answers with a value the caller can
 * set beforehand.
 */
#include "base/message_boxes.h"

namespace zwp
{

namespace
{

class NoMessageBoxes final : public MessageBoxes
{
  public:
    void error(const std::string &) override {}
    void information(const std::string &) override {}
    Answer question(const std::string &, QuestionButtons) override { return Answer::No; }
};

} // namespace

MessageBoxes &noMessageBoxes()
{
    static NoMessageBoxes none;
    return none;
}

void MessageLog::error(const std::string &text) { entries_.push_back({MessageKind::Error, text}); }

void MessageLog::information(const std::string &text) { entries_.push_back({MessageKind::Information, text}); }

Answer MessageLog::question(const std::string &text, QuestionButtons)
{
    entries_.push_back({MessageKind::Question, text});
    // The buttons are not consulted, so an answer of Cancel is returned even to a Yes/No question.
    return answer;
}

std::vector<std::string> MessageLog::texts() const
{
    std::vector<std::string> out;
    for (const Entry &e : entries_)
        out.push_back(e.text);
    return out;
}

std::vector<std::string> MessageLog::texts(MessageKind kind) const
{
    std::vector<std::string> out;
    for (const Entry &e : entries_)
        if (e.kind == kind)
            out.push_back(e.text);
    return out;
}

} // namespace zwp
