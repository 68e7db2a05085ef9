#pragma once
// Controls: plain objects holding the properties the behaviour reads and writes.
// Every control has a name and, inside a control array, an index.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/forms/image.h"
#include "platform/text_metrics.h"

namespace forms {

// Mouse pointer shapes, numbered as the windows know them.
enum class Pointer : int { normal = 0, size_nesw = 6, size_ns = 7, size_nwse = 8, size_we = 9 };

enum class MouseButton : int { none = 0, left = 1, right = 2, middle = 4 };

struct MouseEvent {
    MouseButton button = MouseButton::none;
    int shift = 0;  // 1 Shift, 2 Ctrl, 4 Alt, added together
    float x = 0;
    float y = 0;
};

class Control {
public:
    explicit Control(std::string name, int index = -1) : name_(std::move(name)), index_(index) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    int index() const { return index_; }
    // NAME, or NAME(I) inside a control array.
    std::string display_name() const;
    // The caption or text the control shows, for the driver's listing.
    virtual std::string shown_text() const { return {}; }
    // The pixels of a control that paints itself, from its top-left corner; nothing for
    // controls whose look the window gives them.
    virtual const Image* painted() const { return nullptr; }

    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
    bool Enabled = true;
    std::string ToolTipText;
    Pointer MousePointer = Pointer::normal;
    // The picture or frame the control lies in, nullptr for the form itself: its Left and
    // Top count from the container's top-left corner, it shows only inside the container,
    // and a hidden container hides it.
    Control* Container = nullptr;

    // Places the control: position and size in its container's pixels.
    void Move(int left, int top, int width, int height) {
        Left = left;
        Top = top;
        Width = width;
        Height = height;
    }

    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(const MouseEvent&)> MouseDown, MouseMove, MouseUp;

private:
    std::string name_;
    int index_;
};

class Label;

// A label's caption: setting it sizes a label that sizes itself to its text.
class LabelCaption {
public:
    explicit LabelCaption(Label& owner) : owner_(owner) {}
    LabelCaption(const LabelCaption&) = delete;
    LabelCaption& operator=(const LabelCaption& other) { return *this = other.text_; }
    LabelCaption& operator=(std::string text);
    LabelCaption& operator=(std::string_view text) { return *this = std::string(text); }
    LabelCaption& operator=(const char* text) { return *this = std::string(text); }

    operator const std::string&() const { return text_; }
    const std::string& str() const { return text_; }
    bool empty() const { return text_.empty(); }
    std::size_t find(std::string_view what) const { return text_.find(what); }
    friend bool operator==(const LabelCaption& caption, std::string_view text) { return caption.text_ == text; }

private:
    Label& owner_;
    std::string text_;
};

class Label : public Control {
public:
    using Control::Control;
    std::string shown_text() const override { return Caption; }
    LabelCaption Caption{*this};
    std::uint32_t ForeColor = 0x000000;
    std::uint32_t BackColor = 0xFFFFFF;
    // 0: the label's text stands on its container; 1: BackColor fills the label behind it.
    int BackStyle = 0;
    // A label with AutoSize takes the size of its caption whenever the caption is set
    // or fit() runs; it needs metrics of the font it is drawn in.
    bool AutoSize = false;
    bool WordWrap = false;
    const TextMetrics* metrics = nullptr;
    // Sizes the label to its caption when AutoSize is on.
    void fit();
};

class CheckBox : public Control {
public:
    using Control::Control;
    std::string shown_text() const override { return Caption; }
    std::string Caption;
    int Value = 0;  // 0 not ticked, 1 ticked
};

class TextBox : public Control {
public:
    using Control::Control;
    std::string shown_text() const override { return Text; }
    std::string Text;
};

// A command button: a caption and a click.
class Command : public Control {
public:
    using Control::Control;
    std::string shown_text() const override { return Caption; }
    std::string Caption;
};

class Frame : public Control {
public:
    using Control::Control;
    std::string shown_text() const override { return Caption; }
    std::string Caption;
};

// A picture box: a pixel surface the program paints with block and stretch copies.
class Picture : public Control {
public:
    using Control::Control;
    Image surface;
    const Image* painted() const override { return &surface; }
    std::uint32_t BackColor = 0xFFFFFF;
    // Gives the surface the control's size when they differ (its pixels are then new).
    void fit_surface();
    // Makes what was painted visible; the desktop shows the surface again.
    void Refresh() { ++refreshes; }
    int refreshes = 0;
};

class Line : public Control {
public:
    using Control::Control;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

}  // namespace forms
