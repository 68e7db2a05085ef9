#pragma once
// The lock file that tells whether a program runs. Its first instance holds a write lock
// on the whole file for as long as it lives; the lock belongs to the open file, so the
// kernel lets go of it when the process ends, however it ends.
#include <string>

namespace posix {

struct InstanceLock {
    enum class State { held, busy, failed };
    State state = State::failed;
    // The open lock file while held; closing it lets go of the lock.
    int fd = -1;
};

// Opens or makes the lock file at path and takes its lock: busy when another open file
// holds it, failed when the file is not a regular file of this user's or cannot be
// opened. A held lock file is private to this user.
InstanceLock take_instance_lock(const std::string& path);

// Whether another open file holds the lock at path. It only asks and takes no lock
// itself, so a program that starts at the same instant still gets the lock.
bool instance_lock_held(const std::string& path);

}  // namespace posix
