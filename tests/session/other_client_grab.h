#pragma once
// Another program on the display holding Ctrl+S: a connection of its own that grabs
// the key on the root window for as long as it lives.

class OtherClientGrab {
public:
    OtherClientGrab();
    ~OtherClientGrab();
    OtherClientGrab(const OtherClientGrab&) = delete;
    OtherClientGrab& operator=(const OtherClientGrab&) = delete;
    bool holds() const { return display_ != nullptr; }

private:
    void* display_;
    unsigned keycode_ = 0;
};
