// A small form on the desktop: drawn from the model (surfaces inside their containers,
// a hidden container hiding what it holds, a label's text in the labels' font where the
// model measured it, a player as a native widget with a picture over it), the mouse
// delivered to the control under it with its own coordinates, capture, double clicks,
// keys as key codes, the window dragged by the mouse, message boxes answered by a click,
// pop-up menu items running their handlers, and the window following the form's size
// and going when the form unloads.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "platform/fonts/label_font.h"
#include "platform/forms/form.h"
#include "platform/forms/player_host.h"
#include "platform/forms/units.h"
#include "platform/gtk/form_window.h"
#include "platform/gtk/form_windows.h"
#include "platform/gtk/glib_loop.h"
#include "platform/gtk/gtk_dialogs.h"
#include "platform/gtk/gtk_window_system.h"
#include "platform/gtk/native_view.h"
#include "platform/headless/simulated_player.h"
#include "tests/gtk/display.h"

namespace {

using forms::to_twips;

// Each test compares a screenshot pixel with one of these colours masked by 0xFFFFFF, because
// Screenshot::rgb gives only 0xRRGGBB; the top byte never takes part.
constexpr forms::Pixel blue = 0xFF3060A0, grey = 0xFFE0E0E0, green = 0xFF20A040, red = 0xFFFF0000,
                       yellow = 0xFFFFFF00;

// Logs read "what x y button" with the coordinates cast to int, so a left-button press at (5, 5)
// becomes "down 5 5 1"; the mouse tests expect these exact strings.
std::string mouse_text(const char* what, const forms::MouseEvent& e) {
    return std::string(what) + " " + std::to_string(static_cast<int>(e.x)) + " " + std::to_string(static_cast<int>(e.y)) +
           " " + std::to_string(static_cast<int>(e.button));
}

// A player whose video area is a magenta widget.
class MagentaPlayer : public headless::SimulatedPlayer, public desktop::NativeView {
public:
    MagentaPlayer(headless::PlayerState& state, headless::EffectLog& log)
        : SimulatedPlayer(state, log), area_(gtk_drawing_area_new()) {
        // The drawing area starts floating; sinking it makes this object its owner, so the widget
        // outlives any container that takes and drops it until the destructor's unref.
        g_object_ref_sink(area_);
        // The unary plus turns the capture-free lambda into a plain function pointer for
        // G_CALLBACK; returning TRUE ends the draw, so the whole area stays magenta, which the
        // first test reads as 0xFF00FF.
        g_signal_connect(area_, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t* cr, gpointer) {
                             cairo_set_source_rgb(cr, 1, 0, 1);
                             cairo_paint(cr);
                             return TRUE;
                         }),
                         nullptr);
    }
    ~MagentaPlayer() override { g_object_unref(area_); }
    // Hands out the held widget without adding a reference; the player keeps owning it.
    GtkWidget* widget() override { return area_; }

private:
    GtkWidget* area_;
};

class Sample : public forms::Form {
public:
    Sample(const TextMetrics& metrics, std::unique_ptr<Player> player)
        : Form("Sample"), video("video", std::move(player)) {
        Caption = "Sample";
        // The form's place and size are given in twips, while the controls below move in pixels;
        // the tests add the holder's (20, 40) to reach window pixels.
        Left = to_twips(100);
        Top = to_twips(80);
        Width = to_twips(320);
        Height = to_twips(200);
        surface = forms::Image(320, 200, blue);
        holder.Move(20, 40, 200, 120);
        holder.surface = forms::Image(200, 120, grey);
        // The container is set before the move, so (10, 10) is inside the holder: the picture
        // covers (30, 50) to (79, 89) of the window.
        inner.Container = &holder;
        inner.Move(10, 10, 50, 40);
        inner.surface = forms::Image(50, 40, green);
        text.Container = &holder;
        // The label measures its caption with the fixture's font, which is declared before the
        // form and so is destroyed after it.
        text.metrics = &metrics;
        // With AutoSize the model sets Width and Height from its measure; the first test checks
        // the drawn text against exactly these.
        text.AutoSize = true;
        text.Left = 80;
        text.Top = 12;
        text.Caption = "Hello 你好";
        hidden.Move(240, 40, 60, 60);
        // Hiding the holder hides its visible child too, so (242, 42) and (250, 50) show the
        // form's blue, and clicks there reach the form.
        hidden.Visible = false;
        hidden.surface = forms::Image(60, 60, red);
        hidden_child.Container = &hidden;
        hidden_child.Move(5, 5, 20, 20);
        hidden_child.surface = forms::Image(20, 20, yellow);
        // The player lies in the holder, a picture over part of it.
        video.Container = cover.Container = &holder;
        video.Move(100, 40, 90, 70);
        // In the window the cover spans (170, 120) to (199, 139), inside the player's (120, 80) to
        // (209, 149); the test expects yellow at (180, 130).
        cover.Move(150, 80, 30, 20);
        cover.surface = forms::Image(30, 20, yellow);
        add(video);
        add(cover);
        // A label filled with its back colour (blue-green-red: red).
        tab.BackStyle = 1;
        tab.BackColor = 0x0000FF;
        tab.Move(240, 150, 60, 20);
        tab.Caption = "Tab";
        add(tab);
        // Each control is added and given handlers that write "name event x y button" to the log;
        // the lambdas keep raw pointers to members, which live as long as the form.
        for (forms::Control* c : std::initializer_list<forms::Control*>{&holder, &text, &inner, &hidden, &hidden_child}) {
            add(*c);
            c->MouseDown = [this, c](const forms::MouseEvent& e) { log.push_back(c->name() + " " + mouse_text("down", e)); };
            c->MouseUp = [this, c](const forms::MouseEvent& e) { log.push_back(c->name() + " " + mouse_text("up", e)); };
            c->Click = [this, c] { log.push_back(c->name() + " click"); };
            c->DblClick = [this, c] { log.push_back(c->name() + " dblclick"); };
        }
        MouseDown = [this](const forms::MouseEvent& e) { log.push_back("form " + mouse_text("down", e)); };
        MouseUp = [this](const forms::MouseEvent& e) { log.push_back("form " + mouse_text("up", e)); };
        Click = [this] { log.push_back("form click"); };
        // The key is logged as the code the form receives, with the shift state as a number; the
        // key test expects 1 for Shift and 2 for Ctrl.
        KeyDown = [this](int key, int shift) { log.push_back("key " + std::to_string(key) + " " + std::to_string(shift)); };

        menu.name = "menu";
        // The popup test reads these fields as: a ticked third flag gives an active check item, a
        // false fourth an insensitive item, a false fifth no item at all, and the caption "-" a
        // separator.
        menu.items = {{"open", "Open", false, true, true, [this] { log.push_back("menu open"); }, {}},
                      {"line", "-", false, true, true, {}, {}},
                      {"ticked", "Ticked", true, true, true, [this] { log.push_back("menu ticked"); }, {}},
                      {"off", "Off", false, false, true, {}, {}},
                      {"gone", "Gone", false, true, false, {}, {}}};
        add_menu(menu);
    }

    forms::Picture holder{"holder"}, inner{"inner"}, hidden{"hidden"}, hidden_child{"hidden_child"}, cover{"cover"};
    forms::PlayerHost video;
    forms::Label text{"text"}, tab{"tab"};
    forms::MenuItem menu;
    std::vector<std::string> log;
};

class FormWindowTest : public testing::Test {
protected:
    FormWindowTest() {
        windows.set_forms([this] { return std::vector<forms::Form*>{&form}; });
        // After each event the loop handles, the windows are brought in line with the model, so
        // changes made by handlers reach the screen.
        loop.after_event = [this] { windows.sync(); };
        form.Show();
        windows.sync();
        // Creating the window is asynchronous; the constructor waits until its content is
        // viewable, then lets it draw before any test looks at the screen.
        EXPECT_TRUE(display::run_until([this] { return content() && gdk_window_is_viewable(content()); }));
        display::settle();
    }
    ~FormWindowTest() override {
        form.Unload();
        windows.sync();
        // Releases button 1 in case a test left it pressed, so the next test starts with the mouse
        // up.
        display::xdotool({"mouseup", "1"});
    }

    // Null when the form has no window, as after it unloads.
    GdkWindow* content() {
        desktop::FormWindow* window = windows.window_of(form);
        return window ? window->content() : nullptr;
    }
    // (x, y) of the window on the screen.
    std::pair<int, int> at(int x, int y) {
        const auto [ox, oy] = display::screen_origin(content());
        return {ox + x, oy + y};
    }
    bool click(int x, int y) {
        const auto [sx, sy] = at(x, y);
        const bool clicked = display::click_at(sx, sy);
        display::settle(150);
        return clicked;
    }

    // Members are built in this order and destroyed in reverse: the display comes first, and the
    // form, built last, goes before the player state and effect log its player refers to.
    bool gtk = display::init();
    fonts::LabelFont font;
    desktop::GlibLoop loop;
    desktop::FormWindows windows;
    desktop::GtkWindowSystem system{windows};
    headless::PlayerState player;
    headless::EffectLog log;
    Sample form{font, std::make_unique<MagentaPlayer>(player, log)};
};

TEST_F(FormWindowTest, TheWindowShowsTheSurfacesInsideTheirContainersAndTheLabelWhereTheModelMeasuredIt) {
    display::settle(300);
    const display::Screenshot shot("sample_form");
    ASSERT_TRUE(shot.taken());
    const auto pixel = [&](int x, int y) {
        const auto [sx, sy] = at(x, y);
        return shot.rgb(sx, sy);
    };
    struct Case {
        const char* where;
        int x, y;
        forms::Pixel shows;
    } cases[] = {
        {"the form's surface", 5, 5, blue},          {"the holder", 25, 150, grey},
        {"the picture in the holder", 32, 52, green}, {"the picture's far corner", 20 + 59, 40 + 49, green},
        {"past the picture", 20 + 61, 40 + 51, grey}, {"a hidden holder", 242, 42, blue},
        {"the child of a hidden holder", 250, 50, blue},
        {"the player's video", 20 + 105, 40 + 45, 0xFFFF00FF}, {"the player's far corner", 20 + 189, 40 + 109, 0xFFFF00FF},
        {"the picture over the player", 20 + 160, 40 + 90, yellow},
        {"a label's corner, on its holder", 20 + 80, 40 + 12, grey}, {"a filled label's corner", 241, 151, red},
    };
    // Example: the picture's far corner is 20 + 10 + 49 = 79, 40 + 10 + 39 = 89 and still green;
    // (81, 91) lies one pixel past it on the holder.
    for (const Case& c : cases) EXPECT_EQ(pixel(c.x, c.y), c.shows & 0xFFFFFF) << c.where;

    // The text is dark on the holder's grey and ends where the model's measure ends.
    const int left = 20 + form.text.Left, top = 40 + form.text.Top;
    ASSERT_GT(form.text.Width, 20);
    int dark = 0, rightmost = -1;
    // Scans the label's rows from four pixels before it to eight past it; a pixel counts as dark
    // when its blue byte is below 0x80 (the holder's grey has 0xE0). The rightmost dark pixel must
    // lie in the last four pixels of the measured width.
    for (int y = top; y < top + form.text.Height; ++y)
        for (int x = left - 4; x < left + form.text.Width + 8; ++x)
            if ((pixel(x, y) & 0xFF) < 0x80) {
                ++dark;
                rightmost = std::max(rightmost, x - left);
            }
    EXPECT_GT(dark, 30);
    EXPECT_GE(rightmost, form.text.Width - 4);
    EXPECT_LE(rightmost, form.text.Width);
}

TEST_F(FormWindowTest, TheMouseGoesToTheControlUnderItInItsOwnPixels) {
    struct Case {
        int x, y;
        std::vector<std::string> log;
    } cases[] = {
        {35, 55, {"inner down 5 5 1", "inner up 5 5 1", "inner click"}},
        {25, 150, {"holder down 5 110 1", "holder up 5 110 1", "holder click"}},
        {20 + 80 + 3, 40 + 12 + 3, {"text down 3 3 1", "text up 3 3 1", "text click"}},
        {5, 5, {"form down 5 5 1", "form up 5 5 1", "form click"}},
        {250, 50, {"form down 250 50 1", "form up 250 50 1", "form click"}},
    };
    for (const Case& c : cases) {
        form.log.clear();
        ASSERT_TRUE(click(c.x, c.y));
        EXPECT_EQ(form.log, c.log) << c.x << ", " << c.y;
    }
}

TEST_F(FormWindowTest, ACapturedControlGetsTheMouseWhereverItIs) {
    system.set_capture(form.inner);
    ASSERT_TRUE(click(5, 5));
    // While captured, the picture gets the click on the form's surface in its own pixels: 5 − 30 =
    // −25 and 5 − 50 = −45; no Click is expected in this log.
    EXPECT_EQ(form.log, (std::vector<std::string>{"inner down -25 -45 1", "inner up -25 -45 1"}));
    system.release_capture();
    form.log.clear();
    ASSERT_TRUE(click(5, 5));
    EXPECT_EQ(form.log.front(), "form down 5 5 1");
}

TEST_F(FormWindowTest, ADoubleClickRaisesDblClick) {
    const auto [sx, sy] = at(35, 55);
    // Two clicks of button 1, 80 ms apart, at the same spot; the test only asks that a DblClick
    // appears somewhere in the log.
    ASSERT_TRUE(display::xdotool({"mousemove", std::to_string(sx), std::to_string(sy), "click", "--repeat",
                                  "2", "--delay", "80", "1"}));
    display::settle(200);
    EXPECT_NE(std::find(form.log.begin(), form.log.end(), "inner dblclick"), form.log.end());
}

TEST_F(FormWindowTest, KeysReachTheFormAsKeyCodesWithTheShiftState) {
    const auto [sx, sy] = at(5, 5);
    ASSERT_TRUE(display::xdotool({"mousemove", std::to_string(sx), std::to_string(sy)}));
    // The pointer and a click go to the form first, so that the window takes the keyboard focus
    // before any key is sent.
    ASSERT_TRUE(click(5, 5));
    struct Case {
        const char* key;
        const char* log;
    } cases[] = {{"Left", "key 37 0"},   {"Down", "key 40 0"},       {"space", "key 32 0"}, {"shift+a", "key 65 1"},
                 {"ctrl+F5", "key 116 2"}, {"Escape", "key 27 0"}, {"Return", "key 13 0"}};
    for (const Case& c : cases) {
        form.log.clear();
        ASSERT_TRUE(display::xdotool({"key", c.key}));
        display::settle(100);
        EXPECT_NE(std::find(form.log.begin(), form.log.end(), c.log), form.log.end()) << c.key;
    }
}

TEST_F(FormWindowTest, TheWindowMovesWithTheMouseWhenTheFormAsksForAMove) {
    // The form's own MouseDown starts the move; six steps of (10, 5) pixels should shift the
    // window by (60, 30) pixels, compared in twips.
    form.MouseDown = [this](const forms::MouseEvent&) { system.begin_move(form); };
    const int left = form.Left, top = form.Top;
    const auto [sx, sy] = at(5, 5);
    ASSERT_TRUE(display::xdotool({"mousemove", std::to_string(sx), std::to_string(sy), "mousedown", "1"}));
    display::settle(100);
    for (int step = 1; step <= 6; ++step) {
        ASSERT_TRUE(display::xdotool({"mousemove", std::to_string(sx + 10 * step), std::to_string(sy + 5 * step)}));
        display::settle(50);
    }
    ASSERT_TRUE(display::xdotool({"mouseup", "1"}));
    EXPECT_TRUE(display::run_until([&] { return form.Left == left + to_twips(60) && form.Top == top + to_twips(30); }))
        << form.Left << ", " << form.Top;
}

TEST_F(FormWindowTest, APaintWithoutTheLoopShowsWhatTheFormPaintedSince) {
    form.inner.surface = forms::Image(50, 40, red);
    // Paints what is pending without running the loop, and the screenshot follows at once, so the
    // red can come only from that call.
    windows.paint_pending();
    const display::Screenshot shot("sample_painted_while_waiting");
    ASSERT_TRUE(shot.taken());
    const auto [x, y] = at(35, 55);
    EXPECT_EQ(shot.rgb(x, y), red & 0xFFFFFF);
}

TEST_F(FormWindowTest, TheWindowFollowsTheFormsSizeAndGoesWhenTheFormUnloads) {
    form.Move(form.Left, form.Top, to_twips(260), to_twips(150));
    windows.sync();
    // The size is set in twips but read back from GDK in pixels: 260 by 150.
    EXPECT_TRUE(display::run_until([this] { return gdk_window_get_width(content()) == 260; }));
    EXPECT_EQ(gdk_window_get_height(content()), 150);
    form.Unload();
    windows.sync();
    EXPECT_EQ(windows.window_of(form), nullptr);
}

// Finds the toplevel window that holds a widget for which found() holds.
GtkWidget* find_widget(GtkWidget* root, const std::function<bool(GtkWidget*)>& found) {
    // Depth-first search that returns the first matching widget itself, this one before its
    // children.
    if (found(root)) return root;
    if (!GTK_IS_CONTAINER(root)) return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(root));
    GtkWidget* hit = nullptr;
    for (GList* c = children; c && !hit; c = c->next) hit = find_widget(GTK_WIDGET(c->data), found);
    g_list_free(children);
    // A menu item's submenu is not among its container children, so it is searched separately;
    // this lets menus reach their items.
    if (!hit && GTK_IS_MENU_ITEM(root)) {
        if (GtkWidget* submenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(root))) hit = find_widget(submenu, found);
    }
    return hit;
}

GtkWidget* find_on_screen(const std::function<bool(GtkWidget*)>& found) {
    GList* toplevels = gtk_window_list_toplevels();
    GtkWidget* hit = nullptr;
    for (GList* t = toplevels; t && !hit; t = t->next)
        if (gtk_widget_get_mapped(GTK_WIDGET(t->data))) hit = find_widget(GTK_WIDGET(t->data), found);
    g_list_free(toplevels);
    return hit;
}

// Clicks the middle of a widget on the screen.
bool click_widget(GtkWidget* widget) {
    GtkAllocation a;
    gtk_widget_get_allocation(widget, &a);
    int x = 0, y = 0;
    gdk_window_get_origin(gtk_widget_get_window(widget), &x, &y);
    // The allocation is added to the origin of the widget's window, giving the widget's centre in
    // screen pixels.
    return display::click_at(x + a.x + a.width / 2, y + a.y + a.height / 2);
}

bool labelled(GtkWidget* widget, const std::string& text) {
    // The label is checked for null first, since a button may carry no label text.
    return GTK_IS_BUTTON(widget) && gtk_button_get_label(GTK_BUTTON(widget)) &&
           text == gtk_button_get_label(GTK_BUTTON(widget));
}

TEST(MessageBoxes, TheButtonClickedIsTheAnswer) {
    struct Case {
        Buttons buttons;
        const char* press;
        Answer answer;
    } cases[] = {{Buttons::yes_no, "否", Answer::no},
                 {Buttons::yes_no, "是", Answer::yes},
                 {Buttons::ok_cancel, "取消", Answer::cancel},
                 {Buttons::ok, "确定", Answer::ok}};
    ASSERT_TRUE(display::init());
    desktop::GtkDialogs dialogs;
    for (const Case& c : cases) {
        struct Press {
            std::string label;
            std::string title;
            bool clicked = false;
        } press{c.press, {}, false};
        // message_box does not return until a button is pressed, so the press is scheduled before
        // the call: every 100 ms the callback looks for the button with the case's label and
        // clicks it once found.
        const guint source = g_timeout_add(
            100,
            [](gpointer data) -> gboolean {
                auto& p = *static_cast<Press*>(data);
                GtkWidget* button = find_on_screen([&](GtkWidget* w) { return labelled(w, p.label); });
                if (!button) return G_SOURCE_CONTINUE;
                // The title is read from the button's toplevel so the test can check that the
                // dialog carries the title passed to message_box.
                p.title = gtk_window_get_title(GTK_WINDOW(gtk_widget_get_toplevel(button)));
                p.clicked = click_widget(button);
                return G_SOURCE_REMOVE;
            },
            &press);
        const Answer answer = dialogs.message_box("Go on?", c.buttons, Icon::question, "A question");
        // A source that never clicked is still scheduled and points at press, which ends with this
        // iteration, so it is removed here.
        if (!press.clicked) g_source_remove(source);
        EXPECT_TRUE(press.clicked) << c.press;
        EXPECT_EQ(press.title, "A question");
        EXPECT_EQ(answer, c.answer) << c.press;
    }
}

TEST_F(FormWindowTest, APopupMenuShowsTheTreeAndItsItemsRunTheirHandlers) {
    system.popup(form, form.menu, 30, 20);
    const auto named = [](const char* name) {
        // Each menu item's widget name is its model name, so items are found by "open", "ticked"
        // and so on.
        return [name](GtkWidget* w) { return GTK_IS_MENU_ITEM(w) && std::string(gtk_widget_get_name(w)) == name; };
    };
    ASSERT_TRUE(display::run_until([&] { return find_on_screen(named("open")) != nullptr; }));
    GtkWidget* ticked = find_on_screen(named("ticked"));
    ASSERT_TRUE(ticked && GTK_IS_CHECK_MENU_ITEM(ticked));
    EXPECT_TRUE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(ticked)));
    GtkWidget* off = find_on_screen(named("off"));
    ASSERT_TRUE(off);
    EXPECT_FALSE(gtk_widget_get_sensitive(off));
    EXPECT_EQ(find_on_screen(named("gone")), nullptr);
    EXPECT_TRUE(find_on_screen([](GtkWidget* w) { return GTK_IS_SEPARATOR_MENU_ITEM(w); }));

    // The menu opens at (30, 20) of the window.
    GtkWidget* open = find_on_screen(named("open"));
    int mx = 0, my = 0;
    // The origin of the menu's toplevel window must lie within 2 pixels of (30, 20) of the form's
    // window.
    gdk_window_get_origin(gtk_widget_get_window(gtk_widget_get_toplevel(open)), &mx, &my);
    const auto [wx, wy] = at(30, 20);
    EXPECT_NEAR(mx, wx, 2);
    EXPECT_NEAR(my, wy, 2);

    display::settle(300);
    const display::Screenshot shot("sample_menu");
    EXPECT_TRUE(shot.taken());
    ASSERT_TRUE(click_widget(open));
    // The handler runs once the menu item is activated; the log must then hold only "menu open".
    EXPECT_TRUE(display::run_until([&] { return !form.log.empty(); }));
    EXPECT_EQ(form.log, std::vector<std::string>{"menu open"});
}

}  // namespace
