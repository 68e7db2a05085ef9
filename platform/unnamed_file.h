#pragma once
// Files written whole before anyone may see them: made without a name in their folder,
// so that they show in no listing and go with the process however it ends, and named
// only when they are complete.
#include <sys/types.h>

#include <string>

namespace files {

// An open file without a name in folder (flags as for open, O_TMPFILE added), or, on a
// file system that makes no such files, a file named stem followed by six random
// letters, whose name is then put in named. -1 with errno set when neither can be made.
int open_unnamed(const std::string& folder, const std::string& stem, int flags, mode_t mode, std::string& named);

// Gives the open file without a name fd the name stem followed by six random letters
// and puts that name in named: 0, or the error number.
int name_unnamed(int fd, const std::string& stem, std::string& named);

}  // namespace files
