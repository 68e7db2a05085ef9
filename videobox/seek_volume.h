#pragma once
// The seek track and the volume track: where the thumb and the knob stand in pixels
// and what they stand for in seconds and volume. Widths come from the layout (which
// may not have run yet), positions and durations from the player and coordinates from
// the mouse, so any of them may be zero, negative or huge.
#include <optional>

namespace videobox {

// How far a knob can move along its track: the track's width less the knob's; 0 when
// the knob is at least as wide as the track.
int travel_of(int track_width, int knob_width);

// A mouse coordinate in whole pixels, halves to the even neighbour; kept in range.
int whole_pixels(double x);
// The same for a coordinate in twips, which the labels report.
int whole_pixels_of_twips(double x);

// The thumb dragged x pixels from left, kept between 0 and travel.
int dragged_thumb_left(int left, int x, int travel);

// The position a release on the seek track asks for: thumb Left L stands for
// L / travel × duration seconds. Nothing when the track has no travel to measure by.
// On the track itself the release seeks exactly there.
std::optional<int> track_release_position(int left, int travel, int duration);
// Letting go of the thumb seeks 2 seconds before that, except within 2 pixels of the
// track's start, where it seeks exactly there.
std::optional<int> thumb_release_position(int left, int travel, int duration);
// A release on the download bar seeks 2 seconds early too.
std::optional<int> bar_release_position(int left, int travel, int duration);

// A player that reports a position past the duration is sent to 2 seconds before the
// end; nothing to do otherwise.
std::optional<int> past_end_position(int position, int duration);

// value + step, kept in range: a step from a huge reported number must not overflow.
int stepped(int value, int step);

// The knob's Left after a press x pixels into the volume track: no further than the
// track's travel, and not before its start.
int pressed_knob_left(int x, int travel);
// The knob dragged x pixels from left; nothing when that would leave the track.
std::optional<int> dragged_knob_left(int left, int x, int travel);
// The volume a knob's Left stands for, left / travel × 100 truncated, within 0 to 100;
// nothing when the track has no travel.
std::optional<int> volume_of_knob(int left, int travel);

}  // namespace videobox
