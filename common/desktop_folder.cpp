/*
 * Returns the shell's desktop folder with a trailing "/" added, unless it is empty or already has
 * one.
 */
#include "common/desktop_folder.h"

std::string desktop_folder(Shell& shell) {
    std::string folder = shell.desktop_folder();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}
