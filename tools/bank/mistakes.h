#pragma once

#include <array>
#include <string>

#include "testing/answer_key.h"
#include "tools/bank/question_source.h"

namespace bank::source {

/// The typical mistake behind each wrong option, from the question's "Ошибки:" line at the end of
/// its solution ("2) ускорение …; 1) и 3) перепутаны знаки."): the text of option j's mistake,
/// markup kept, empty for the correct option. Throws SourceError naming the question when the line
/// is missing, names the correct option, names an option twice or leaves a wrong one out.
std::array<std::string, exam::OptionCount> typicalMistakes(const Question& question);

/// The worked solution: the question's "Решение:" up to its "Ошибки:" line, its lines joined into
/// one paragraph, markup kept. Throws SourceError naming the question when there is none.
std::string workedSolution(const Question& question);

}  // namespace bank::source
