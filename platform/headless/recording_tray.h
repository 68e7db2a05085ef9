#pragma once
#include "platform/headless/effect_log.h"
#include "platform/tray.h"

namespace headless {

// Records the icon's additions, removals and balloons, and keeps the last record.
class RecordingTray : public Tray {
public:
    explicit RecordingTray(EffectLog& log) : log_(log) {}
    void add(const TrayIconRecord& record) override {
        log_.add("tray add");
        shown = record;
    }
    void modify(const TrayIconRecord& record) override {
        shown = record;
        if (record.balloon_icon_flags != 0)
            log_.add("balloon " + visible_breaks(record.balloon_title) + " | " + visible_breaks(record.balloon_text));
    }
    void remove(const TrayIconRecord& record) override {
        log_.add("tray remove");
        shown = record;
    }
    TrayIconRecord shown;

private:
    EffectLog& log_;
};

}  // namespace headless
