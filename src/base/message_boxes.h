// The message boxes the engine shows: an error, an information, a question. The caller
// decides what a box is: the desktop program shows a modal box, zwp prints to standard
// error, tests collect what would have been shown.
#pragma once

#include <string>
#include <vector>

namespace zwp
{

enum class MessageKind { Error, Information, Question };
enum class Answer { Yes, No, Cancel };
enum class QuestionButtons { YesNo, YesNoCancel };

class MessageBoxes
{
  public:
    virtual ~MessageBoxes() = default;
    virtual void error(const std::string &text) = 0;
    virtual void information(const std::string &text) = 0;
    // Waits for the user's answer.
    virtual Answer question(const std::string &text, QuestionButtons buttons) = 0;
};

// Shows nothing and answers every question No: for runs whose messages nobody reads.
MessageBoxes &noMessageBoxes();

// Keeps every message in order and answers questions with `answer`.
class MessageLog : public MessageBoxes
{
  public:
    struct Entry {
        MessageKind kind;
        std::string text;
    };

    void error(const std::string &text) override;
    void information(const std::string &text) override;
    Answer question(const std::string &text, QuestionButtons buttons) override;

    const std::vector<Entry> &entries() const { return entries_; }
    // The texts of every message, or of one kind, in order.
    std::vector<std::string> texts() const;
    std::vector<std::string> texts(MessageKind kind) const;
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    Answer answer = Answer::No;

  private:
    std::vector<Entry> entries_;
};

} // namespace zwp
