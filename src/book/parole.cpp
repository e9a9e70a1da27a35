#include "parole.h"

#include "platform/sons.h"

#include <array>

void dit(const QString& cue) {
    PlaySound(QStringLiteral("sons\\") + cue + QStringLiteral(".wav"));
}

QString motnombre(int n) {
    static constexpr std::array<const char*, 20> unites = {
        "zero", "un",   "deux",  "trois",  "quatre",   "cinq",   "six",   "sept",    "huit",   "neuf",
        "dix",  "onze", "douze", "treize", "quatorze", "quinze", "seize", "dixsept", "dihuit", "dineuf"};
    static constexpr std::array<const char*, 3> dizaines = {"vingt", "trent", "quarant"};
    if (n < 0 || n > 46) return {};
    if (n < 20) return QString::fromLatin1(unites[static_cast<std::size_t>(n)]);
    const QString dizaine = QString::fromLatin1(dizaines[static_cast<std::size_t>(n / 10 - 2)]);
    return n % 10 == 0 ? dizaine : dizaine + QString::number(n % 10);
}

void direnombre(std::uint32_t n) {
    if (n <= 16) dit(motnombre(static_cast<int>(n)));
}
