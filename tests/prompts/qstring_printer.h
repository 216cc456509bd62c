#pragma once

#include <QString>
#include <ostream>

/// Lets test failures print a QString as its text rather than as a list of characters.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
