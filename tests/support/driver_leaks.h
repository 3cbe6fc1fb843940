#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace pyrrin::test {

/// The graphics driver and the desktop bus never free all they take, and are unloaded before a leak can be named. While
/// one of these lives, the leak checker overlooks what the thread allocates.
class IgnoreDriverLeaks {
#ifdef __SANITIZE_ADDRESS__
    __lsan::ScopedDisabler disabler_;
#endif
};

}  // namespace pyrrin::test
