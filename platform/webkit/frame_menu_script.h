#pragma once
// Runs in every document of a pane and reports each right click before the browser's
// menu opens: the index of the top document's frame it happened in, or -1 in the top
// document itself.
namespace desktop {

inline constexpr const char* frame_menu_handler = "paneFrameMenu";

inline constexpr const char* frame_menu_script = R"js(
addEventListener('contextmenu', function () {
  var frame = -1;
  if (window !== top) {
    var w = window;
    while (w.parent !== top) w = w.parent;
    for (frame = 0; frame < top.frames.length && top.frames[frame] !== w; ++frame);
  }
  window.webkit.messageHandlers.paneFrameMenu.postMessage(frame);
}, true);
)js";

}  // namespace desktop
