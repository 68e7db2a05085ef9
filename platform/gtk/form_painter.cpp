/*
 * Paints forms with cairo and Pango. paint_form fills the window grey and lays the form's own
 * image on it. It then draws each control tree from the top level down, each control clipped to
 * what its containers show. Timers and native controls (web panes and players) are not drawn here.
 * stacking_order gives the same back-to-front order with native controls included, and each
 * container comes right before its contents.
 */
#include "platform/gtk/form_painter.h"

#include <pango/pangocairo.h>

#include <string>

#include "platform/fonts/label_font.h"
#include "platform/forms/player_host.h"
#include "platform/forms/timer.h"
#include "platform/forms/web_pane.h"
#include "platform/gtk/control_placement.h"

namespace desktop {

namespace {

// The labels' font, the one the model measures them with.
constexpr const char* label_family = "WenQuanYi Micro Hei";

// Colours of the controls' properties are blue-green-red, or with the top bit set the
// desktop's colour of that number (13 the highlight, 14 its text, 15 a button's face...).
void set_bgr(cairo_t* cr, std::uint32_t bgr) {
    // With the top bit set, the low byte picks a system colour, and any number not listed gives
    // black.
    if (bgr & 0x80000000u) {
        switch (bgr & 0xFF) {
            case 5:   // window
            case 14:  // highlighted text
                cairo_set_source_rgb(cr, 1, 1, 1);
                return;
            case 13: cairo_set_source_rgb(cr, 0.2, 0.6, 1.0); return;  // highlight
            case 15: cairo_set_source_rgb(cr, 0.94, 0.94, 0.94); return;  // button face
            default: cairo_set_source_rgb(cr, 0, 0, 0); return;  // texts
        }
    }
    // Otherwise red is the low byte: 0x0000FF is pure red and 0xFF0000 pure blue.
    cairo_set_source_rgb(cr, (bgr & 0xFF) / 255.0, ((bgr >> 8) & 0xFF) / 255.0, ((bgr >> 16) & 0xFF) / 255.0);
}

void set_grey(cairo_t* cr, double level) { cairo_set_source_rgb(cr, level, level, level); }

// Paints an image with its top-left corner at (x, y); the alpha byte is not looked at.
void paint_image(cairo_t* cr, const forms::Image& image, int x, int y) {
    if (image.empty()) return;
    // cairo reads the pixels in place, and the const_cast only suits its non-const parameter. The
    // surface is destroyed as soon as the fill is done.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<forms::Pixel*>(image.pixels.data()));
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_RGB24, image.width, image.height, image.width * 4);
    cairo_set_source_surface(cr, surface, x, y);
    // Filling only the image's rectangle matters under the SOURCE operator paint_form sets, where
    // painting beyond it would clear the grey background.
    cairo_rectangle(cr, x, y, image.width, image.height);
    cairo_fill(cr);
    cairo_surface_destroy(surface);
}

void draw_text(cairo_t* cr, const std::string& text, const Box& box, bool wrap, bool centred) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, label_family);
    // The size is absolute, in device pixels times PANGO_SCALE, so the text matches the pixel size
    // the model measures labels with, whatever the screen's resolution.
    pango_font_description_set_absolute_size(font, fonts::label_pixels * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    // A width is set only when wrapping or centring needs one. Otherwise the text runs past the
    // box and is cut by draw_tree's clip.
    if (wrap || centred) pango_layout_set_width(layout, (box.x1 - box.x0) * PANGO_SCALE);
    if (wrap) pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    if (centred) pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    int height = 0;
    pango_layout_get_pixel_size(layout, nullptr, &height);
    // Example: a 23-pixel box with 15-pixel text puts the top 4 pixels down. Text taller than the
    // box starts above it.
    const int top = centred ? box.y0 + (box.y1 - box.y0 - height) / 2 : box.y0;
    cairo_move_to(cr, box.x0, top);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

void bevel(cairo_t* cr, const Box& b, bool sunken) {
    cairo_set_line_width(cr, 1);
    set_grey(cr, sunken ? 0.5 : 1.0);
    // Half-pixel offsets put each 1-pixel line on a single pixel row. A raised box gets a light
    // top-left edge and a dark bottom-right edge; a sunken one swaps them.
    cairo_move_to(cr, b.x0 + 0.5, b.y1 - 0.5);
    cairo_line_to(cr, b.x0 + 0.5, b.y0 + 0.5);
    cairo_line_to(cr, b.x1 - 0.5, b.y0 + 0.5);
    cairo_stroke(cr);
    set_grey(cr, sunken ? 1.0 : 0.4);
    cairo_move_to(cr, b.x1 - 0.5, b.y0 + 0.5);
    cairo_line_to(cr, b.x1 - 0.5, b.y1 - 0.5);
    cairo_line_to(cr, b.x0 + 0.5, b.y1 - 0.5);
    cairo_stroke(cr);
}

void fill_box(cairo_t* cr, const Box& b) {
    cairo_rectangle(cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
    cairo_fill(cr);
}

void draw_control(cairo_t* cr, const forms::Control& c, const Box& b) {
    if (const auto* picture = dynamic_cast<const forms::Picture*>(&c)) {
        // A picture is filled with its background first, and its drawn surface is then laid at its
        // top-left corner.
        cairo_set_source_rgb(cr, ((picture->BackColor >> 16) & 0xFF) / 255.0,
                             ((picture->BackColor >> 8) & 0xFF) / 255.0, (picture->BackColor & 0xFF) / 255.0);
        fill_box(cr, b);
        paint_image(cr, picture->surface, b.x0, b.y0);
    } else if (const forms::Image* own = c.painted()) {
        paint_image(cr, *own, b.x0, b.y0);
    } else if (const auto* label = dynamic_cast<const forms::Label*>(&c)) {
        if (label->BackStyle == 1) {
            set_bgr(cr, label->BackColor);
            fill_box(cr, b);
        }
        set_bgr(cr, label->ForeColor);
        draw_text(cr, label->Caption, b, label->WordWrap, false);
    } else if (const auto* line = dynamic_cast<const forms::Line*>(&c)) {
        set_grey(cr, 0.6);
        cairo_set_line_width(cr, 1);
        // The line's endpoints are offsets from the line control's own top-left corner.
        cairo_move_to(cr, b.x0 + line->X1 + 0.5, b.y0 + line->Y1 + 0.5);
        cairo_line_to(cr, b.x0 + line->X2 + 0.5, b.y0 + line->Y2 + 0.5);
        cairo_stroke(cr);
    } else if (const auto* box = dynamic_cast<const forms::CheckBox*>(&c)) {
        const int mid = (b.y0 + b.y1) / 2;
        // The tick box is 13 pixels square, centred on the control's middle row and one pixel in
        // from its left edge.
        const Box tick{b.x0 + 1, mid - 6, b.x0 + 14, mid + 7};
        set_grey(cr, 1.0);
        fill_box(cr, tick);
        bevel(cr, tick, true);
        // Only a Value of 1 draws the check mark; any other value leaves the box empty.
        if (box->Value == 1) {
            set_grey(cr, 0.1);
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, tick.x0 + 3, mid);
            cairo_line_to(cr, tick.x0 + 6, mid + 3);
            cairo_line_to(cr, tick.x0 + 10, mid - 3);
            cairo_stroke(cr);
        }
        set_grey(cr, c.Enabled ? 0.0 : 0.55);
        // The caption starts 18 pixels in, past the tick box.
        draw_text(cr, box->Caption, Box{b.x0 + 18, mid - 7, b.x1, b.y1}, false, false);
    } else if (const auto* text = dynamic_cast<const forms::TextBox*>(&c)) {
        set_grey(cr, 1.0);
        fill_box(cr, b);
        bevel(cr, b, true);
        set_grey(cr, 0.0);
        draw_text(cr, text->Text, Box{b.x0 + 3, b.y0 + 3, b.x1 - 3, b.y1 - 3}, false, false);
    } else if (const auto* button = dynamic_cast<const forms::Command*>(&c)) {
        set_grey(cr, 0.93);
        fill_box(cr, b);
        bevel(cr, b, false);
        set_grey(cr, c.Enabled ? 0.0 : 0.55);
        draw_text(cr, button->Caption, b, false, true);
    } else if (const auto* frame = dynamic_cast<const forms::Frame*>(&c)) {
        // The border starts 7 pixels down, so the caption sits across its top edge.
        bevel(cr, Box{b.x0, b.y0 + 7, b.x1, b.y1}, true);
        if (!frame->Caption.empty()) {
            set_grey(cr, 0.93);
            // The blank behind the caption is sized at 7 pixels per byte of the caption, and it
            // hides the border's top line under the text.
            fill_box(cr, Box{b.x0 + 6, b.y0, b.x0 + 10 + static_cast<int>(frame->Caption.size()) * 7, b.y0 + 14});
            set_grey(cr, 0.0);
            draw_text(cr, frame->Caption, Box{b.x0 + 8, b.y0, b.x1, b.y0 + 14}, false, false);
        }
    }
}

// A skipped control takes its contents with it, since draw_tree returns before visiting them.
bool skipped(const forms::Control& c) { return dynamic_cast<const forms::Timer*>(&c) || is_native(c); }

// Calls visit for each control inside container in the order they lie: windowless ones
// on the container first, then windowed ones, later over earlier.
template <class Visit>
void for_each_inside(const forms::Form& form, const forms::Control* container, const Visit& visit) {
    // Windowless controls are visited first so that windowed siblings paint over them. Within each
    // pass the order of form.controls() holds, so later controls paint over earlier ones.
    for (const bool windowless : {true, false})
        for (const forms::Control* c : form.controls())
            if (c->Container == container && is_windowless(*c) == windowless && !dynamic_cast<const forms::Timer*>(c))
                visit(*c);
}

void draw_tree(cairo_t* cr, const forms::Form& form, const forms::Control& c) {
    if (skipped(c)) return;
    const auto at = place(form, c);
    // A hidden control, or one clipped out entirely, is skipped together with all its contents.
    if (!at || at->shown.empty()) return;
    // save and restore keep this clip to this subtree; each child narrows it again to its own
    // shown box.
    cairo_save(cr);
    cairo_rectangle(cr, at->shown.x0, at->shown.y0, at->shown.x1 - at->shown.x0, at->shown.y1 - at->shown.y0);
    cairo_clip(cr);
    draw_control(cr, c, at->own);
    for_each_inside(form, &c, [&](const forms::Control& inner) { draw_tree(cr, form, inner); });
    cairo_restore(cr);
}

void stack(const forms::Form& form, const forms::Control* container, std::vector<const forms::Control*>& order) {
    for_each_inside(form, container, [&](const forms::Control& c) {
        order.push_back(&c);
        // Each control is followed at once by its contents, which gives a depth-first,
        // back-to-front list.
        stack(form, &c, order);
    });
}

}  // namespace

void paint_form(cairo_t* cr, const forms::Form& form) {
    // SOURCE replaces whatever the surface held instead of blending with it. OVER is set again
    // before the controls are drawn.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    set_grey(cr, 0.93);
    cairo_paint(cr);
    paint_image(cr, form.surface, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for_each_inside(form, nullptr, [&](const forms::Control& c) { draw_tree(cr, form, c); });
}

// Redraws one control and its contents over whatever is already there, without repainting the
// form's background.
void paint_control(cairo_t* cr, const forms::Form& form, const forms::Control& control) { draw_tree(cr, form, control); }

bool is_native(const forms::Control& control) {
    return dynamic_cast<const forms::WebPane*>(&control) || dynamic_cast<const forms::PlayerHost*>(&control);
}

std::vector<const forms::Control*> stacking_order(const forms::Form& form) {
    std::vector<const forms::Control*> order;
    stack(form, nullptr, order);
    return order;
}

}  // namespace desktop
