#pragma once
// The skin as data: the strips a program loads into its hidden pictures `ppt`, each cell of a strip
// with what it shows, and the colour schemes. The generator draws every strip from this; the windows
// copy cells by the offsets they were given, and the tests check those offsets against the cells.
#include <vector>

#include "platform/forms/image.h"

namespace skins {

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

enum class State { normal, hover, selected, pressed };

// How the windows use a strip, which decides how its cells are drawn.
enum class Kind {
    frame,           // pieces of the window frame: title band, edges, corners
    backdrop,        // a bar's background, stretched across the bar
    title_button,    // caption buttons on the title band
    tab,             // large tab buttons on the tab row: pictogram over a label
    side_tab,        // small labelled tabs on the side bar's header
    handle,          // the narrow grip between the player and the side bar
    bar_button,      // player buttons on the control bar
    volume_track,    // the whole strip is the volume track
    volume_knob,     // the whole strip is the volume knob
    toolbar_button,  // game toolbar buttons: pictogram beside a label
    strip_button,    // labelled button on the game panel's strip
};

// What a cell's button sits on. A button repeats the rows of its surface behind its pictogram, so that
// it melts into the bar around it. The game toolbar's surface is flat: the game panel's own back colour
// shows around its buttons.
enum class Surface { title, tab_row, control_bar, side_header, toolbar };

enum class Pictogram {
    none,
    logo_video, logo_game,
    compact_mode, skin, main_menu, minimize, maximize, restore, close, pin, pinned,
    home, player, tv, music, apps, online, game, my_games, fun,
    play, pause, stop, previous, next, sound, muted, full_screen, open_file, shutdown, side_bar,
    restart, favourite, screenshot, download, panel_show, panel_hide,
    grip_hide, grip_show,
};

// Which way the windows stretch a frame piece or a backdrop; the piece must not change along it.
enum class Stretch { none, across, down };

struct Cell {
    Rect rect;
    Pictogram pictogram = Pictogram::none;
    const char* label = "";  // UTF-8
    State state = State::normal;
    Stretch stretch = Stretch::none;
};

struct Strip {
    int index = 0;  // the picture ppt(index) loads it
    int width = 0;
    int height = 0;
    Kind kind = Kind::frame;
    Surface surface = Surface::tab_row;
    int surface_y = 0;  // the surface row behind the top row of each cell
    std::vector<Cell> cells;
};

// Heights, in pixels, over which each surface runs its gradient.
struct SurfaceHeights {
    int title = 0;
    int control_bar = 0;
    int side_header = 0;
};

struct Palette {
    const char* name = "";
    forms::Pixel title_top = 0;     // title band gradient, top row
    forms::Pixel title_bottom = 0;  // title band gradient, last row
    forms::Pixel frame = 0;         // the flat frame and the tab row
    forms::Pixel on_frame = 0;      // pictograms and labels on the title band and the tab row
    forms::Pixel panel_top = 0;     // the selected tab's panel, top row
    forms::Pixel panel_bottom = 0;  // the selected tab's panel, last row
    forms::Pixel panel_ink = 0;     // pictograms and labels on the selected tab's panel
    forms::Pixel bar_top = 0;       // control bar and side header gradient, top row; the flat toolbar
    forms::Pixel bar_bottom = 0;    // the same gradient, last row
    forms::Pixel bar_ink = 0;       // pictograms on the bars
    forms::Pixel bar_hover = 0;     // the rounded highlight behind a hovered bar button
    forms::Pixel bar_ink_hover = 0;  // pictograms of a hovered bar button
    forms::Pixel button_top = 0;     // filled buttons (play, the volume knob), top row
    forms::Pixel button_bottom = 0;  // the same, last row
};

struct SkinTable {
    const char* program = "";
    Pictogram logo = Pictogram::none;
    SurfaceHeights surfaces;
    std::vector<Strip> strips;      // ordered by index, from 0 without gaps
    std::vector<Palette> schemes;   // scheme n is loaded as resources 100 × n + 101 ...
};

// The resource number the windows load strip `index` of scheme `scheme` from.
constexpr int resource_id(int scheme, int index) { return 100 * scheme + 101 + index; }

// Shorthands that keep the tables one cell to a line.
inline Cell piece(int x, int y, int w, int h, Stretch stretch = Stretch::none) {
    return Cell{{x, y, w, h}, Pictogram::none, "", State::normal, stretch};
}
inline Cell button(int x, int y, int w, int h, Pictogram pictogram, State state = State::normal) {
    return Cell{{x, y, w, h}, pictogram, "", state, Stretch::none};
}
inline Cell labelled(int x, int y, int w, int h, Pictogram pictogram, const char* label, State state = State::normal) {
    return Cell{{x, y, w, h}, pictogram, label, state, Stretch::none};
}

}  // namespace skins
