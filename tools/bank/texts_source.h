#pragma once

#include <string>
#include <vector>

#include "tools/bank/question_source.h"

namespace bank::source {

/// The C++ source of bank::testTexts (data/bank_texts.h): every question's text, its options and
/// the typical mistake behind each wrong option, as runs of normal, raised and lowered text.
/// Throws SourceError where a question's mistakes are incomplete (typicalMistakes()).
std::string textsSource(const std::vector<Question>& questions);

}  // namespace bank::source
