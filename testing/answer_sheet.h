#pragma once

#include <string>

namespace exam {

/// The 25 rows of chosen and correct options. Its storage is the details window's fields, so the
/// sheet is an interface over them: whatever the fields hold is what the sheet reads.
class AnswerSheet {
  public:
    virtual ~AnswerSheet() = default;

    /// The Chosen text of row k (1-based): "1".."4", empty while unanswered, or what was typed
    /// there.
    virtual std::string chosen(int question) const = 0;
    virtual void setChosen(int question, const std::string& text) = 0;

    /// The Correct text of row k: the key's digit unless edited.
    virtual std::string correct(int question) const = 0;
};

}  // namespace exam
