#pragma once

#include <QImage>

#include "tools/bank/question_source.h"

namespace bank::source {

/// Draws question k's figure, its graphs side by side, black on white at the figure's size,
/// with labels and strokes sized for the figure's view.
QImage renderFigure(const Question& question);

}  // namespace bank::source
