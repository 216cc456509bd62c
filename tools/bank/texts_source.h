#pragma once

#include <string>
#include <vector>

#include "tools/bank/test_source.h"

namespace bank::source {

/// The C++ source of bank::testTexts (data/bank_texts.h): every test's questions, each question's
/// text, its options and the typical mistake behind each wrong option, as runs of normal, raised
/// and lowered text. Throws SourceError where a question's mistakes are incomplete
/// (typicalMistakes()).
std::string textsSource(const std::vector<TestSource>& tests);

}  // namespace bank::source
