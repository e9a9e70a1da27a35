// The voice module: the one table of number words, and counting aloud.
#include "soutien/banc.h"

#include "book/parole.h"
#include "platform/sons.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Numbers outside 0 to 46, such as 47 and -1, expect the empty string from motnombre.
TEST(Parole, LesMotsDesNombres) {
    struct Cas {
        int n;
        const char* mot;
    };
    for (const Cas& c : {Cas{0, "zero"}, Cas{1, "un"}, Cas{16, "seize"}, Cas{17, "dixsept"}, Cas{19, "dineuf"},
                         Cas{20, "vingt"}, Cas{21, "vingt1"}, Cas{30, "trent"}, Cas{39, "trent9"}, Cas{40, "quarant"},
                         Cas{46, "quarant6"}, Cas{47, ""}, Cas{-1, ""}}) {
        EXPECT_EQ(motnombre(c.n), QLatin1String(c.mot)) << c.n;
    }
}

TEST(Parole, DitJoueLaCueDuDossierSons) {
    Banc banc;
    QStringList fichiers;
    // The sink records each file name sent to the sound layer, so the test sees the path dit
    // builds: the "sons\" folder, the cue name, then ".wav".
    SetSoundSink([&](const QString& fichier) { fichiers << fichier; });
    dit(QStringLiteral("bravo"));
    EXPECT_EQ(fichiers, QStringList({QStringLiteral("sons\\bravo.wav")}));
}

TEST(Parole, OnCompteAHauteVoixJusquASeizeEtPasAuDela) {
    Banc banc;
    // Only 0 to 16 are spoken: 17, 46 and the largest uint32 give no cue, even though 46 still has
    // a word in motnombre.
    for (std::uint32_t n : {0u, 7u, 16u, 17u, 46u, std::numeric_limits<std::uint32_t>::max()}) direnombre(n);
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("zero"), QStringLiteral("sept"), QStringLiteral("seize")}));
}

}  // namespace
