#pragma once

#include <QImage>
#include <QString>
#include <string>

namespace bank::source {

/// The title picture's size.
inline constexpr int TitleWidth = 649;
inline constexpr int TitleHeight = 609;

/// What the title picture and its file say of the course's author.
struct Credit {
    QString author;  ///< Empty where no author is set.
    QString year;
    QString copyright;
};

/// The build's credit file: the author's name (an empty line where none is set), the year and the
/// copyright, a line each.
Credit readCredit(const std::string& text);

/// The welcome window's picture: the program's title in large letters over a physics-themed
/// background, with a credit line of the author and the year in the lower left corner where an
/// author is set; where none is, no line names anybody.
QImage drawTitlePicture(const Credit& credit);

}  // namespace bank::source
