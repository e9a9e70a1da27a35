// The voice of the program: every window speaks through these, by cue name;
// the cue "x" is the file sons/x.wav, played to its end before the caller
// goes on (a test sink records the names instead). The names come from the
// catalogue zones/repliques.h.
#pragma once

#include <QString>

#include <cstdint>

// Plays the cue named.
void dit(const QString& cue);

// The number word of n, 0..46, from the cue catalogue: "zero" to "seize"
// count aloud, "dixsept" to "quarant6" also say the printed page numbers.
// Empty for any other n.
QString motnombre(int n);

// Says n aloud when it can be counted (0..16); says nothing above.
void direnombre(std::uint32_t n);
