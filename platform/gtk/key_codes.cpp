/*
 * Translates GDK key values and modifier masks into the Windows virtual-key codes and the shift
 * state the behaviour uses. Contiguous ranges are mapped by offset and the other keys by a fixed
 * table; a key in neither gives 0.
 */
#include "platform/gtk/key_codes.h"

namespace desktop {

int windows_key_code(guint keyval) {
    // Letters of either case map to the upper-case code, so GDK_KEY_b gives 'B', 66.
    if (keyval >= GDK_KEY_a && keyval <= GDK_KEY_z) return static_cast<int>(keyval - GDK_KEY_a) + 'A';
    if (keyval >= GDK_KEY_A && keyval <= GDK_KEY_Z) return static_cast<int>(keyval - GDK_KEY_A) + 'A';
    if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9) return static_cast<int>(keyval - GDK_KEY_0) + '0';
    // F1 gives 112, so F5 gives 116 and F24 gives 135.
    if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F24) return static_cast<int>(keyval - GDK_KEY_F1) + 112;
    // Keypad digits give 96 to 105, which keeps them apart from the top-row digits '0' to '9'.
    if (keyval >= GDK_KEY_KP_0 && keyval <= GDK_KEY_KP_9) return static_cast<int>(keyval - GDK_KEY_KP_0) + 96;
    switch (keyval) {
        case GDK_KEY_BackSpace: return 8;
        case GDK_KEY_Tab: return 9;
        // Both Enter keys share 13, and each left and right modifier pair shares one code.
        case GDK_KEY_Return:
        case GDK_KEY_KP_Enter: return 13;
        case GDK_KEY_Shift_L:
        case GDK_KEY_Shift_R: return 16;
        case GDK_KEY_Control_L:
        case GDK_KEY_Control_R: return 17;
        case GDK_KEY_Alt_L:
        case GDK_KEY_Alt_R: return 18;
        case GDK_KEY_Pause: return 19;
        case GDK_KEY_Escape: return 27;
        case GDK_KEY_space: return 32;
        case GDK_KEY_Page_Up: return 33;
        case GDK_KEY_Page_Down: return 34;
        case GDK_KEY_End: return 35;
        case GDK_KEY_Home: return 36;
        case GDK_KEY_Left: return 37;
        case GDK_KEY_Up: return 38;
        case GDK_KEY_Right: return 39;
        case GDK_KEY_Down: return 40;
        case GDK_KEY_Insert: return 45;
        case GDK_KEY_Delete: return 46;
        case GDK_KEY_KP_Multiply: return 106;
        case GDK_KEY_KP_Add: return 107;
        case GDK_KEY_KP_Subtract: return 109;
        case GDK_KEY_KP_Decimal: return 110;
        case GDK_KEY_KP_Divide: return 111;
        default: return 0;
    }
}

// Shift alone gives 1, Ctrl+Alt gives 6 and all three give 7; GDK_MOD1_MASK is taken as Alt.
int shift_state(guint modifiers) {
    return ((modifiers & GDK_SHIFT_MASK) ? 1 : 0) + ((modifiers & GDK_CONTROL_MASK) ? 2 : 0) +
           ((modifiers & GDK_MOD1_MASK) ? 4 : 0);
}

}  // namespace desktop
