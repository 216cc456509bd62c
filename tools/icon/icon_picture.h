#pragma once

#include <QImage>

namespace icon {

/// The program's icon at `size` × `size` pixels: the atom of the title picture on a rounded
/// square of its night-blue sky, with a transparent corner.
QImage drawIcon(int size);

}  // namespace icon
