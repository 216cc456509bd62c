#pragma once

#include <sys/resource.h>

#include <linux/capability.h>

#include <functional>
#include <string>

/// Puts this test process in a mount namespace of its own, so that whatever it mounts is seen
/// by no other process and goes away when it ends. Returns why it cannot, or empty.
std::string enterPrivateMountNamespace();

/// While it lives, the permission bits bind this thread even as root: the capabilities to
/// override them are out of its effective set. Without root they bind anyway.
class PermissionBitsEnforced {
  public:
    PermissionBitsEnforced();
    ~PermissionBitsEnforced();
    PermissionBitsEnforced(const PermissionBitsEnforced&) = delete;
    PermissionBitsEnforced& operator=(const PermissionBitsEnforced&) = delete;

    /// Why the capabilities could not be dropped, or empty.
    const std::string& problem() const { return problem_; }

  private:
    bool dropped_ = false;
    __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3] = {};
    std::string problem_;
};

/// While it lives, this process can open no more files: its limit is its lowest free descriptor.
class OpenFileLimitReached {
  public:
    OpenFileLimitReached();
    ~OpenFileLimitReached();
    OpenFileLimitReached(const OpenFileLimitReached&) = delete;
    OpenFileLimitReached& operator=(const OpenFileLimitReached&) = delete;

  private:
    rlimit saved_{};
};

/// The user a test acts as when it must not be root: nobody.
inline constexpr unsigned UnprivilegedUser = 65534;

/// Runs `work` in a child process as UnprivilegedUser, with no supplementary groups; returns what
/// it returns, or -1 when the child could not become that user. Needs root.
int runAsUnprivilegedUser(const std::function<int()>& work);
