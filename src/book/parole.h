// The voice: every spoken message is a cue file of the folder "sons", played
// to its end; the number words serve the counting aloud and the page numbers.
#pragma once

#include <QString>
#include <cstdint>

void dit(const QString& cue);
// The number word of 0..46 ("zero" ... "quarant6"); empty outside.
QString motnombre(int n);
// Says the number word of n for 0..16; nothing above.
void direnombre(std::uint32_t n);
