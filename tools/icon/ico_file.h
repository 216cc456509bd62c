#pragma once

#include <QImage>
#include <vector>

namespace icon {

/// A Windows icon file of these square pictures: 256-pixel ones stored as PNG, smaller ones as
/// 32-bit bitmaps with their mask, as every version of Windows reads them.
std::vector<unsigned char> icoFile(const std::vector<QImage>& pictures);

}  // namespace icon
