// The cue player on SDL's dummy audio driver: the sound device path itself
// (conversion, silences cut, queueing, waiting for the end), without a sink;
// and on the driver SDL chooses itself, through ALSA: what an idle book keeps
// of SDL's, and what ALSA writes.
#include "soutien/wav.h"

#include "platform/chemins.h"
#include "platform/sons.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <vector>

namespace {

// Marks the child that LecteurSdlDuSysteme starts: it keeps the driver and
// ALSA configuration its parent gave it.
constexpr char ENFANT[] = "RERO_SONS_ENFANT";

// Before the device is first opened by any test of this program: no test
// ever plays through a real card.
const bool piloteFactice = [] {
    if (!qEnvironmentVariableIsSet(ENFANT)) setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();

struct CasSon {
    const char* nom;
    int frequence;
    int canaux;
    std::vector<Plage> plages;
    double secondesJouees;  // what reaches the device
};

void PrintTo(const CasSon& c, std::ostream* os) {
    *os << c.nom;
}

// The device plays 44100 Hz mono, 16 bits; a cut keeps 30 ms before the
// first sound and 80 ms after the last.
constexpr double octetsParSeconde = 44100 * 2;

// Makes "sons\\essai.wav" of the data folder dossier hold contenu.
void EcrireEssai(const QTemporaryDir& dossier, const QByteArray& contenu) {
    ASSERT_TRUE(QDir(dossier.path()).mkpath("sons"));
    QFile fichier(dossier.path() + "/sons/essai.wav");
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(contenu);
}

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
    ASSERT_NO_FATAL_FAILURE(EcrireEssai(dossier, Wav(44100, 1, {{0.1, true}})));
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

// The threads of this process: name by thread id.
std::map<QString, QString> FilsNommes() {
    std::map<QString, QString> fils;
    const QDir taches(QStringLiteral("/proc/self/task"));
    for (const QString& id : taches.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile nom(taches.filePath(id + QStringLiteral("/comm")));
        fils[id] = nom.open(QIODevice::ReadOnly) ? QString::fromUtf8(nom.readAll()).trimmed() : QString();
    }
    return fils;
}

struct CasPilote {
    const char* nom;
    const char* pilote;  // SDL_AUDIODRIVER; none: SDL chooses, as on a school's machine
    const char* alsa;    // the ALSA configuration
    bool abime;          // the cue's file is no sound
    bool peripherique;   // a device opens
};

void PrintTo(const CasPilote& cas, std::ostream* sortie) {
    *sortie << cas.nom;
}

// The driver SDL picks on the machine as it is: the sound servers out of
// reach (SDL 2.26 then picks ALSA), ALSA's devices those of the case, so no
// card is ever heard. Each case runs in a child process of its own, with
// SDL never started before and its standard error kept apart: the parent
// starts this same test with the child's environment, the child plays.
class LecteurSdlDuSysteme : public ::testing::TestWithParam<CasPilote> {};

// After a cue, and once the voice has been silent a while, SDL has no thread
// left (its ALSA driver watches for devices on a thread that wakes ten times
// a second while SDL's audio runs, device or none); and ALSA's own messages
// never reach the standard error, while the failure is told to us anyway.
TEST_P(LecteurSdlDuSysteme, UnLivreQuiSeTaitNaPlusDeFilNiDeMessageDAlsa) {
    const CasPilote& cas = GetParam();
    if (qEnvironmentVariableIsSet(ENFANT)) {
        SetSoundSink({});
        QTemporaryDir dossier;
        SetDataRoot(dossier.path());
        ASSERT_NO_FATAL_FAILURE(
            EcrireEssai(dossier, cas.abime ? QByteArray("RIFF, mais pas un son") : Wav(44100, 1, {{0.1, false}})));
        SetDelaiFermetureSon(100);
        const std::map<QString, QString> avant = FilsNommes();
        auto nouveaux = [&avant] {
            QStringList noms;
            for (const auto& [id, nom] : FilsNommes())
                if (!avant.count(id)) noms << nom;
            return noms.join(' ').toStdString();
        };

        PlaySound("sons\\essai.wav");
        EXPECT_EQ(DernierSon().pilote, "alsa");
        ASSERT_EQ(DernierSon().peripherique, cas.peripherique);
        QElapsedTimer horloge;
        horloge.start();
        while ((PeripheriqueSonOuvert() || !nouveaux().empty()) && horloge.elapsed() < 5000) QTest::qWait(10);
        EXPECT_FALSE(PeripheriqueSonOuvert()) << "the device stays open in the silence";
        EXPECT_EQ(nouveaux(), "") << "SDL's threads stay in the silence";
        return;
    }

    QTemporaryDir dossier;
    QFile configuration(dossier.filePath(QStringLiteral("asound.conf")));
    ASSERT_TRUE(configuration.open(QIODevice::WriteOnly));
    configuration.write(cas.alsa);
    configuration.close();
    ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("execution")));
    QFile::setPermissions(dossier.filePath(QStringLiteral("execution")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(ENFANT), QStringLiteral("1"));
    env.remove(QStringLiteral("SDL_AUDIODRIVER"));
    if (cas.pilote) env.insert(QStringLiteral("SDL_AUDIODRIVER"), QString::fromLatin1(cas.pilote));
    env.insert(QStringLiteral("ALSA_CONFIG_PATH"), configuration.fileName());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dossier.filePath(QStringLiteral("execution")));
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + dossier.filePath(QStringLiteral("aucun")));
    for (const char* nom : {"PIPEWIRE_REMOTE", "DISPLAY", "WAYLAND_DISPLAY", "AUDIODEV"})
        env.remove(QString::fromLatin1(nom));
    const ::testing::TestInfo* essai = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess enfant;
    enfant.setProcessEnvironment(env);
    enfant.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=%1.%2").arg(essai->test_suite_name(), essai->name())});
    ASSERT_TRUE(enfant.waitForFinished(120000));
    const QString sortie = QString::fromLocal8Bit(enfant.readAllStandardOutput());
    const QString erreurs = QString::fromLocal8Bit(enfant.readAllStandardError());
    EXPECT_EQ(enfant.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(enfant.exitCode(), 0) << sortie.toStdString() << erreurs.toStdString();
    EXPECT_TRUE(sortie.contains(QStringLiteral("[  PASSED  ] 1 test"))) << "the child ran no test";
    EXPECT_FALSE(erreurs.contains(QStringLiteral("ALSA lib"))) << erreurs.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Pilotes, LecteurSdlDuSysteme,
    ::testing::Values(CasPilote{"ParDefautSurLePeripheriqueNulDAlsa", nullptr, "pcm.!default { type null }\n", false,
                                true},
                      CasPilote{"ParDefautUnSonAbime", nullptr, "pcm.!default { type null }\n", true, true},
                      CasPilote{"AlsaSurUnPeripheriqueInconnu", "alsa", "pcm.!default \"inexistant\"\n", false, false}),
    [](const auto& essai) { return std::string(essai.param.nom); });

}  // namespace
