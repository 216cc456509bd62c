#pragma once

#include <windows.h>

namespace platform::win32 {

/// While it lives, the first top-level dialog that the thread shows is placed on its screen as
/// it appears (placeOnScreen(), a third of the spare height above it): the system's file and
/// folder dialogs offer no other way to place them without giving up their current look.
class SystemDialogPlacement {
  public:
    SystemDialogPlacement();
    ~SystemDialogPlacement();
    SystemDialogPlacement(const SystemDialogPlacement&) = delete;
    SystemDialogPlacement& operator=(const SystemDialogPlacement&) = delete;

  private:
    HHOOK hook_;
};

}  // namespace platform::win32
