// Reading data files: only regular files, within a size, opened without
// waiting; and the user's font folder, with or without a home.
#include "platform/chemins.h"
#include "platform/polices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <ostream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct CasLecture {
    const char* nom;
    std::function<void(const QString& chemin)> preparer;
    qint64 limite;
    int numero;  // the error expected, 0 for a read
};
void PrintTo(const CasLecture& c, std::ostream* os) {
    *os << c.nom;
}

void ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

class Lecture : public ::testing::TestWithParam<CasLecture> {};

// No one ever writes into the named pipes of these cases: a read that waited
// for a writer would never return by itself. Should it still be waiting after
// a long while, a writer comes and goes, so that the test ends and says so.
bool LuSansAttendreUnEcrivain(const QString& chemin, std::function<void()> lire) {
    std::promise<void> fini;
    std::future<void> retour = fini.get_future();
    std::thread lecteur([&] {
        lire();
        fini.set_value();
    });
    bool sansAttendre = true;
    while (retour.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        sansAttendre = false;
        for (const QString& tube : {chemin, chemin + QStringLiteral(".tube")}) {
            const int f = ::open(QFile::encodeName(tube).constData(), O_WRONLY | O_NONBLOCK);
            if (f >= 0) ::close(f);
        }
    }
    lecteur.join();
    return sansAttendre;
}

TEST_P(Lecture, SeulUnFichierOrdinaireDeTailleRaisonnableSeLit) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("fichier"));
    GetParam().preparer(chemin);
    QByteArray contenu = "avant";
    int numero = -1;
    EXPECT_TRUE(LuSansAttendreUnEcrivain(chemin, [&] { numero = LireFichier(chemin, GetParam().limite, contenu); }));
    EXPECT_EQ(numero, GetParam().numero);
    if (GetParam().numero == 0)
        EXPECT_EQ(contenu, QByteArray("douze octets"));
    else
        EXPECT_TRUE(contenu.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, Lecture,
    ::testing::Values(CasLecture{"Ordinaire", [](const QString& c) { ecrire(c, "douze octets"); }, 12, 0},
                      CasLecture{"TropGrand", [](const QString& c) { ecrire(c, "douze octets"); }, 11, EFBIG},
                      CasLecture{"Absent", [](const QString&) {}, 100, ENOENT},
                      CasLecture{"Dossier", [](const QString& c) { QDir().mkpath(c); }, 100, EISDIR},
                      CasLecture{
                          "TubeNomme",
                          [](const QString& c) { ASSERT_EQ(::mkfifo(QFile::encodeName(c).constData(), 0600), 0); }, 100,
                          EACCES},
                      CasLecture{"LienVersDevZero",
                                 [](const QString& c) { QFile::link(QStringLiteral("/dev/zero"), c); }, 100, EACCES},
                      CasLecture{"LienVersUnTube",
                                 [](const QString& c) {
                                     ASSERT_EQ(
                                         ::mkfifo(QFile::encodeName(c + QStringLiteral(".tube")).constData(), 0600), 0);
                                     QFile::link(c + QStringLiteral(".tube"), c);
                                 },
                                 100, EACCES}),
    [](const auto& essai) { return std::string(essai.param.nom); });

// A picture compiled into the program reads as its file would, bounded the
// same way; a folder of them or a name missing there is no file.
TEST(LectureRessource, UneRessourceSeLitCommeUnFichier) {
    const QString ressource = QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-apply-16.png");
    QFile f(ressource);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray attendu = f.readAll();
    ASSERT_FALSE(attendu.isEmpty());
    QByteArray contenu;
    EXPECT_EQ(LireFichier(ressource, attendu.size(), contenu), 0);
    EXPECT_EQ(contenu, attendu);
    const struct {
        QString chemin;
        qint64 limite;
        int numero;
    } cas[] = {
        {ressource, attendu.size() - 1, EFBIG},
        {QStringLiteral(":/qt-project.org/styles/commonstyle/images"), 1 << 20, ENOENT},
        {QStringLiteral(":/qt-project.org/absente.png"), 1 << 20, ENOENT},
    };
    for (const auto& c : cas) {
        contenu = "avant";
        EXPECT_EQ(LireFichier(c.chemin, c.limite, contenu), c.numero) << c.chemin.toStdString();
        EXPECT_TRUE(contenu.isEmpty()) << c.chemin.toStdString();
    }
}

// A copy replaces a link at its destination instead of writing through it.
TEST(Copie, UnLienALaDestinationEstRemplaceNonSuivi) {
    QTemporaryDir dossier;
    const QString source = dossier.filePath(QStringLiteral("source"));
    const QString cible = dossier.filePath(QStringLiteral("cible"));
    const QString lien = dossier.filePath(QStringLiteral("lien"));
    ecrire(source, "la police");
    ecrire(cible, "intacte");
    ASSERT_TRUE(QFile::link(cible, lien));
    ASSERT_TRUE(CopyFile(source, lien));
    EXPECT_FALSE(QFileInfo(lien).isSymLink());
    QFile copie(lien), intacte(cible);
    ASSERT_TRUE(copie.open(QIODevice::ReadOnly) && intacte.open(QIODevice::ReadOnly));
    EXPECT_EQ(copie.readAll(), QByteArray("la police"));
    EXPECT_EQ(intacte.readAll(), QByteArray("intacte"));
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);  // no temporary file left
}

// ---- The user's font folder ---------------------------------------------------------

struct CasPolices {
    const char* nom;
    const char* xdg;
    const char* home;
    const char* compte;  // the home of the user's account
    const char* attendu;
};
void PrintTo(const CasPolices& c, std::ostream* os) {
    *os << c.nom;
}

class Polices : public ::testing::TestWithParam<CasPolices> {};

TEST_P(Polices, LeDossierDesPolicesDeLUtilisateur) {
    const CasPolices& c = GetParam();
    EXPECT_EQ(DossierPolices(QString::fromLatin1(c.xdg), QString::fromLatin1(c.home), QString::fromLatin1(c.compte)),
              QString::fromLatin1(c.attendu));
}

INSTANTIATE_TEST_SUITE_P(
    Regle, Polices,
    ::testing::Values(CasPolices{"Xdg", "/donnees", "/home/laia", "/home/compte", "/donnees/fonts"},
                      CasPolices{"Home", "", "/home/laia", "/home/compte", "/home/laia/.local/share/fonts"},
                      CasPolices{"XdgRelatifIgnore", "donnees", "/home/laia", "", "/home/laia/.local/share/fonts"},
                      CasPolices{"SansHomeLeCompte", "", "", "/home/compte", "/home/compte/.local/share/fonts"},
                      CasPolices{"HomeRelatifIgnore", "", "laia", "/home/compte", "/home/compte/.local/share/fonts"},
                      CasPolices{"AucunHome", "", "", "", ""}),
    [](const auto& essai) { return std::string(essai.param.nom); });

// Without HOME, the home of the user's account; never the root of the file system.
TEST(PolicesSansHome, LeHomeDuCompteDeLUtilisateur) {
    const QByteArray home = qgetenv("HOME"), xdg = qgetenv("XDG_DATA_HOME");
    qunsetenv("HOME");
    qunsetenv("XDG_DATA_HOME");
    const QString dossier = DossierPolicesUtilisateur();
    qputenv("HOME", home);
    if (!xdg.isNull()) qputenv("XDG_DATA_HOME", xdg);
    const passwd* compte = ::getpwuid(::getuid());
    ASSERT_NE(compte, nullptr);
    EXPECT_NE(dossier, QStringLiteral("/.local/share/fonts"));
    EXPECT_EQ(dossier, QDir::cleanPath(QFile::decodeName(compte->pw_dir) + QStringLiteral("/.local/share/fonts")));
}

}  // namespace
