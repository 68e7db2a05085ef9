#pragma once
#include "platform/headless/effect_log.h"
#include "platform/tray.h"

namespace headless {

// Records the icon's additions, removals and balloons, and keeps the last record. An
// icon deleted with its record still valid is hidden, and adding it back shows it.
class RecordingTray : public Tray {
public:
    explicit RecordingTray(EffectLog& log) : log_(log) {}
    void add(const TrayIconRecord& record) override {
        log_.add(hidden_ ? "tray show" : "tray add");
        hidden_ = false;
        shown = record;
    }
    void modify(const TrayIconRecord& record) override {
        shown = record;
        if (record.balloon_icon_flags != 0)
            log_.add("balloon " + visible_breaks(record.balloon_title) + " | " + visible_breaks(record.balloon_text));
    }
    void remove(const TrayIconRecord& record) override {
        hidden_ = record.flags != 0;
        log_.add(hidden_ ? "tray hide" : "tray remove");
        shown = record;
    }
    TrayIconRecord shown;

private:
    EffectLog& log_;
    bool hidden_ = false;
};

}  // namespace headless
