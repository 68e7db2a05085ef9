#pragma once
// Finding the player's processes among the running ones and ending them. Two lookups
// with different rules: by name, letter case ignored, as the process class lists them;
// and by a part of the name, letter case counting, as a process snapshot is walked.
#include <string>
#include <string_view>
#include <vector>

#include "platform/processes.h"

namespace videobox {

// The processes whose executable name is name, letter case ignored, in listing order.
std::vector<ProcessInfo> processes_named(const std::vector<ProcessInfo>& processes, std::string_view name);

// The id of the first process whose executable name contains text, letter case
// counting; 0 when there is none.
int find_process_id(const std::vector<ProcessInfo>& processes, std::string_view text);

// Ends the first process that find_process_id finds for text, if any.
void end_process_by_name(Processes& processes, std::string_view text);

// The folder of an executable path, ending in its separator, when the path ends in the
// executable's name (letter case ignored); the path as it is otherwise.
std::string folder_of(const std::string& path, std::string_view executable);

}  // namespace videobox
