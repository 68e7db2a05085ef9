#pragma once
// Every event a download control raises, as a line of text, in order:
// "DLProgress 0.5 3 6", "DLError 3 Zero bytes retrieved", "DLComplete 6" ...
#include <functional>
#include <string>
#include <vector>

#include "download/bk_dl_control.h"

class EventRecord {
public:
    explicit EventRecord(bkDLControl& control);

    const std::vector<std::string>& lines() const { return lines_; }
    // The lines with each run of DLProgress reduced to its last one: how often data
    // arrives depends on the network, where the run ends does not.
    std::vector<std::string> with_progress_collapsed() const;
    // The BytesRead of every DLProgress, in order.
    const std::vector<std::int32_t>& progress_bytes() const { return progress_bytes_; }
    // Whether the transfer was reported ended: DLComplete or DLCanceled.
    bool ended() const { return ended_; }

    // Runs after an event was recorded, with its line.
    std::function<void(const std::string& line)> then;

private:
    void add(std::string line);

    std::vector<std::string> lines_;
    std::vector<std::int32_t> progress_bytes_;
    bool ended_ = false;
};
