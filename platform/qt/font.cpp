#include "platform/qt/font.h"

#include <QStringList>

namespace platform::qt {

QFont resolveFont(const Font& font) {
    QFont resolved;
    // Liberation Sans has the narrow widths the design's captions were laid out for; DejaVu Sans
    // is wider and only a fallback.
    resolved.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    resolved.setPixelSize(font.px);
    resolved.setBold(font.bold);
    resolved.setUnderline(font.underline);
    return resolved;
}

}  // namespace platform::qt
