// The voice: cues and number words.
#include "parole.h"

#include "platform/sons.h"

void dit(const QString& cue) {
    PlaySound(QStringLiteral("sons\\") + cue + QStringLiteral(".wav"));
}

QString motnombre(int n) {
    static const char* const unites[] = {"zero",     "un",     "deux",  "trois",   "quatre", "cinq",  "six",
                                         "sept",     "huit",   "neuf",  "dix",     "onze",   "douze", "treize",
                                         "quatorze", "quinze", "seize", "dixsept", "dihuit", "dineuf"};
    if (n >= 0 && n <= 19) return QString::fromLatin1(unites[n]);
    if (n > 46) return {};
    const char* dizaine = n < 30 ? "vingt" : (n < 40 ? "trent" : "quarant");
    const int u = n % 10;
    return QString::fromLatin1(dizaine) + (u == 0 ? QString() : QString::number(u));
}

void direnombre(std::uint32_t n) {
    if (n <= 16) dit(motnombre(static_cast<int>(n)));
}
