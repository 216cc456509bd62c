#include "platform/memory_pages.h"

#include <windows.h>

namespace platform {

void releaseEmbeddedPages(std::span<const unsigned char> bytes) {
    // Unlocking pages that were never locked takes them out of the working set; image pages are
    // read again from the executable when used.
    VirtualUnlock(const_cast<unsigned char*>(bytes.data()), bytes.size());
}

}  // namespace platform
