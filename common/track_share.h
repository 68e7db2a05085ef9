#pragma once
// How far along a track a reported amount reaches: the seek knob, the download bar
// and the volume knob are placed from numbers the player reports.

// length × value ÷ whole, halves rounded to the even neighbour like every other
// number the window computes, and kept on the track (0 to length): a player that
// reports more than the whole, less than nothing or a whole of 0 still leaves its knob
// on the track.
int track_share(int length, int value, int whole);
