/*
 * Plays each cue as the wave file sons\<cue>.wav, and turns numbers into their word cues; an
 * out-of-range number gives an empty word.
 */
#include "parole.h"

#include "platform/sons.h"
#include "zones/repliques.h"

void dit(const QString& cue) {
    PlaySound(QStringLiteral("sons\\") + cue + QStringLiteral(".wav"));
}

QString motnombre(int n) {
    if (n < 0 || n >= static_cast<int>(repliques::MOTSNOMBRES.size())) return {};
    return QString::fromLatin1(repliques::MOTSNOMBRES[static_cast<std::size_t>(n)]);
}

void direnombre(std::uint32_t n) {
    if (n <= 16) dit(motnombre(static_cast<int>(n)));
}
