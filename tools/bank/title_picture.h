#pragma once

#include <QImage>
#include <QString>

namespace bank::source {

/// The title picture's size.
inline constexpr int TitleWidth = 649;
inline constexpr int TitleHeight = 609;

/// The welcome window's picture: the program's title in large letters over a physics-themed
/// background, with a credit line of the author and the year in the lower left corner.
QImage drawTitlePicture(const QString& author, const QString& year);

}  // namespace bank::source
