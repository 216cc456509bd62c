#pragma once

#include <span>

namespace platform {

/// Lets the whole pages of these bytes leave memory; they are read again from the executable when
/// used. Only for read-only data embedded in the executable: other memory would lose its contents.
void releaseEmbeddedPages(std::span<const unsigned char> bytes);

}  // namespace platform
