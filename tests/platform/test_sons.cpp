// The cue player on SDL's dummy audio driver: the sound device path itself
// (conversion, silences cut, queueing, waiting for the end), without a sink.
#include "platform/chemins.h"
#include "platform/sons.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace {

// Before the device is first opened by any test of this program: no test
// ever plays through a real card.
const bool piloteFactice = [] {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();

struct Plage {
    double secondes;
    bool son;  // a tone, or silence
};

// A 16-bit PCM WAV file: stretches of silence and of a 440 Hz tone.
QByteArray Wav(int frequence, int canaux, const std::vector<Plage>& plages) {
    QByteArray donnees;
    long n = 0;
    for (const Plage& plage : plages) {
        const long trames = std::lround(plage.secondes * frequence);
        for (long i = 0; i < trames; ++i, ++n) {
            const double t = double(n) / frequence;
            const auto e = plage.son ? qint16(8000 * std::sin(2 * std::numbers::pi * 440 * t)) : qint16(0);
            for (int c = 0; c < canaux; ++c) {
                const qint16 le = qToLittleEndian(e);
                donnees.append(reinterpret_cast<const char*>(&le), 2);
            }
        }
    }
    QByteArray wav;
    auto mot = [&wav](quint32 v, int octets) {
        for (int i = 0; i < octets; ++i) wav.append(char((v >> (8 * i)) & 0xFF));
    };
    wav.append("RIFF");
    mot(quint32(36 + donnees.size()), 4);
    wav.append("WAVEfmt ");
    mot(16, 4);
    mot(1, 2);  // PCM
    mot(quint32(canaux), 2);
    mot(quint32(frequence), 4);
    mot(quint32(frequence * canaux * 2), 4);
    mot(quint32(canaux * 2), 2);
    mot(16, 2);
    wav.append("data");
    mot(quint32(donnees.size()), 4);
    return wav + donnees;
}

struct CasSon {
    const char* nom;
    int frequence;
    int canaux;
    std::vector<Plage> plages;
    double secondesJouees;  // what reaches the device
};

// The device plays 44100 Hz mono, 16 bits; a cut keeps 30 ms before the
// first sound and 80 ms after the last.
constexpr double octetsParSeconde = 44100 * 2;

class LecteurSdl : public ::testing::TestWithParam<CasSon> {
protected:
    void SetUp() override {
        ASSERT_TRUE(piloteFactice);
        SetSoundSink({});
        SetDataRoot(dossier.path());
        QFile(dossier.path() + "/sons").remove();
        ASSERT_TRUE(QDir(dossier.path()).mkpath("sons"));
    }
    void TearDown() override { SetDataRoot(QString()); }
    QTemporaryDir dossier;
};

TEST_P(LecteurSdl, JoueLeSonSansSesSilencesJusquASaFin) {
    const CasSon& cas = GetParam();
    QFile fichier(dossier.path() + "/sons/essai.wav");
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(Wav(cas.frequence, cas.canaux, cas.plages));
    fichier.close();

    QElapsedTimer horloge;
    horloge.start();
    PlaySound("sons\\essai.wav");
    const qint64 ecoule = horloge.elapsed();

    const BilanSon bilan = DernierSon();
    ASSERT_TRUE(bilan.peripherique) << "SDL's dummy audio driver did not open";
    double total = 0;
    for (const Plage& p : cas.plages) total += p.secondes;
    EXPECT_NEAR(double(bilan.octetsConvertis), total * octetsParSeconde, 64);
    EXPECT_NEAR(double(bilan.octetsEnFile), cas.secondesJouees * octetsParSeconde, 0.004 * octetsParSeconde);
    // It returned once the device had played the whole queue, not because
    // it gave up on a device that had stopped.
    EXPECT_EQ(bilan.octetsRestants, 0u);
    EXPECT_FALSE(bilan.abandonne);
    // The dummy device plays in real time: the cue returns once it was heard.
    EXPECT_GE(ecoule, qint64(cas.secondesJouees * 1000) - 10);
}

INSTANTIATE_TEST_SUITE_P(
    Repliques, LecteurSdl,
    ::testing::Values(CasSon{"SilencesAvantEtApresCoupes", 44100, 1, {{0.5, false}, {0.1, true}, {0.5, false}}, 0.21},
                      CasSon{
                          "ConvertiAuFormatDuPeripherique", 22050, 2, {{0.4, false}, {0.2, true}, {0.3, false}}, 0.31},
                      CasSon{"SansSilenceJoueEntier", 44100, 1, {{0.15, true}}, 0.15},
                      CasSon{"ToutSilenceJoueTelQuel", 16000, 1, {{0.2, false}}, 0.2}),
    [](const auto& essai) { return std::string(essai.param.nom); });

TEST(LecteurSdlSansFichier, UnFichierAbsentNeTouchePasAuPeripherique) {
    SetSoundSink({});
    PlaySound("sons\\absent-de-partout.wav");
    EXPECT_FALSE(DernierSon().peripherique);
}

// The threads of this process.
int Fils() {
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Once the voice has been silent a while, the device is closed and SDL's
// audio thread ends with it: the program wakes no more for the sound. The
// next cue opens the device again and plays whole.
TEST(LecteurSdlSilence, LeSilenceFermeLePeripheriqueEtSonFil) {
    ASSERT_TRUE(piloteFactice);
    SetSoundSink({});
    QTemporaryDir dossier;
    SetDataRoot(dossier.path());
    ASSERT_TRUE(QDir(dossier.path()).mkpath("sons"));
    QFile fichier(dossier.path() + "/sons/essai.wav");
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(Wav(44100, 1, {{0.1, true}}));
    fichier.close();
    SetDelaiFermetureSon(100);

    PlaySound("sons\\essai.wav");
    ASSERT_TRUE(DernierSon().peripherique) << "SDL's dummy audio driver did not open";
    EXPECT_TRUE(PeripheriqueSonOuvert());
    const int filsOuvert = Fils();
    QElapsedTimer horloge;
    horloge.start();
    while (PeripheriqueSonOuvert() && horloge.elapsed() < 5000) QTest::qWait(10);
    EXPECT_FALSE(PeripheriqueSonOuvert()) << "the device stays open in the silence";
    EXPECT_LT(Fils(), filsOuvert) << "SDL's audio thread goes on after the device closed";

    PlaySound("sons\\essai.wav");
    EXPECT_TRUE(DernierSon().peripherique);
    EXPECT_EQ(DernierSon().octetsRestants, 0u);
    EXPECT_FALSE(DernierSon().abandonne);

    SetDelaiFermetureSon(DELAI_FERMETURE_SON);
    SetDataRoot(QString());
}

}  // namespace
