/*
 * Gives controls a display name and keeps surfaces and label sizes in step with their properties:
 * setting a LabelCaption stores the text, then asks its Label to fit, which measures only with
 * AutoSize and metrics.
 */
#include "platform/forms/control.h"

namespace forms {

std::string Control::display_name() const {
    // "lbl" with index 2 gives "lbl(2)"; index -1 gives "lbl".
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Picture::fit_surface() {
    // Fills the new surface with BackColor made opaque; what was painted before is lost.
    if (surface.width != Width || surface.height != Height) surface = Image(Width, Height, 0xFF000000 | BackColor);
}

LabelCaption& LabelCaption::operator=(std::string text) {
    text_ = std::move(text);
    // The text is stored before fit runs, so the measurement sees the new caption.
    owner_.fit();
    return *this;
}

void Label::fit() {
    // Without metrics the label keeps its size even with AutoSize on.
    if (!AutoSize || metrics == nullptr) return;
    const TextSize size = metrics->measure(Caption.str());
    Width = size.width;
    Height = size.height;
}

}  // namespace forms
