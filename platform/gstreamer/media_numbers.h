#pragma once
// Numbers from the pipeline turned into the units the program reads, without
// overflow: times in nanoseconds, bit rates in bits per second, rates in bytes per
// second and buffered ranges in parts of a million may be unknown (negative or
// "none") or out of any sensible range.
#include <cstdint>

namespace desktop {

// Whole seconds of a time in nanoseconds; 0 when unknown.
int seconds_of(std::int64_t nanoseconds);
int seconds_of(std::uint64_t clock_time);
// Kilobits per second of a bit rate in bits per second; 0 when unknown.
int kbps_of(std::uint64_t bits_per_second);
// Kilobits per second of a file of that many bytes lasting that many nanoseconds.
int kbps_of(std::int64_t bytes, std::int64_t nanoseconds);
// Kilobytes per second of a rate in bytes per second; 0 when unknown.
int kilobytes_per_second(std::int64_t bytes_per_second);
// Per mille of a fraction given in parts of `whole`, held to 0..1000.
int per_mille(std::int64_t part, std::int64_t whole);

}  // namespace desktop
