// Several copies of the book started from one folder, as a school runs one
// install from a shared folder: each keeps its saved nests where no other
// copy touches them, and a start-up clears only what stopped copies left.
#include "soutien/livre.h"
#include "soutien/oeufs.h"

#include "book/tform1.h"
#include "platform/application.h"
#include "platform/chemins.h"
#include "platform/dossiercopie.h"
#include "platform/images.h"
#include "zones/tablesoeufs.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void Ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << chemin.toStdString();
    f.write(octets);
}

// The folders of copies in the scratch folder.
QStringList DossiersDeCopies(const QString& tmp) {
    return QDir(tmp).entryList({QStringLiteral("copie-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
}

class Copies : public ::testing::Test {
protected:
    void TearDown() override {
        if (autre.state() != QProcess::NotRunning) {
            autre.kill();
            autre.waitForFinished(5000);
        }
        if (verrou >= 0) ::close(verrou);
    }

    // The folder of another copy of the book, "copie-<nom>", holding a
    // saved nest; `vivante`: its copy still runs, so it holds its lock.
    QString AutreCopie(const QString& nom, bool vivante) {
        const QString dossier = banc.Tmp() + QStringLiteral("/copie-") + nom;
        EXPECT_TRUE(QDir().mkpath(dossier));
        Ecrire(dossier + QStringLiteral("/verrou"), QByteArray());
        Ecrire(dossier + QStringLiteral("/oeufs120.jpg"), "jpeg");
        // What a save cut short by the end of its copy leaves.
        Ecrire(dossier + QStringLiteral("/.oeufs120.jpg.a1B2c3.tmp"), "jp");
        if (vivante) {
            verrou = ::open(QFile::encodeName(dossier + QStringLiteral("/verrou")).constData(), O_RDWR | O_CLOEXEC);
            EXPECT_EQ(::flock(verrou, LOCK_EX | LOCK_NB), 0);
        }
        return dossier;
    }

    void Eclore(int n, const std::vector<int>& trous) { Banc::Cliquer(Form1.get(), NID + *PointSur(n, trous)); }

    // Waits until the other copy, still running, has cleared the folder
    // `arretee` and the scratch folder holds `copies` folders of copies; at
    // most 30 s (a sanitizer build starts slowly).
    bool AttendreDossiers(const QString& arretee, int copies) {
        QElapsedTimer horloge;
        horloge.start();
        while (QFileInfo::exists(arretee) || DossiersDeCopies(banc.Tmp()).size() != copies) {
            if (horloge.elapsed() > 30000 || autre.state() != QProcess::Running) return false;
            QThread::msleep(50);
        }
        return true;
    }

    Banc banc;
    QProcess autre;
    int verrou = -1;
};

TEST_F(Copies, LeDemarrageEffaceCeQueLesCopiesArreteesOntLaisseEtRienDAutre) {
    const QString arretee = AutreCopie(QStringLiteral("arret1"), false);
    const QString vivante = AutreCopie(QStringLiteral("vivan1"), true);
    // Left loose in the scratch folder by earlier versions: saved nests and
    // the hidden file of a save cut short; and a file that is none of those.
    for (const char* nom : {"oeufs95.jpg", ".oeufs95.jpg.tmp", "note.txt"})
        Ecrire(banc.Tmp() + QLatin1Char('/') + QLatin1String(nom), "x");
    // A folder that is no copy's, whatever it holds.
    const QString autreDossier = banc.Tmp() + QStringLiteral("/dessins");
    ASSERT_TRUE(QDir().mkpath(autreDossier));
    Ecrire(autreDossier + QStringLiteral("/oeufs95.jpg"), "x");

    banc.DemarrerLivre();
    ASSERT_TRUE(Form1);
    EXPECT_FALSE(QFileInfo::exists(arretee));
    EXPECT_TRUE(QFileInfo::exists(autreDossier + QStringLiteral("/oeufs95.jpg")));
    EXPECT_EQ(QDir(vivante).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral(".oeufs120.jpg.a1B2c3.tmp"), QStringLiteral("oeufs120.jpg"),
                           QStringLiteral("verrou")}));
    EXPECT_EQ(QDir(banc.Tmp()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("note.txt")}));
    // This copy saves into a folder of its own, made for it.
    EXPECT_EQ(DossiersDeCopies(banc.Tmp()).size(), 2);
    EXPECT_NE(QDir(banc.Nids()).canonicalPath(), QDir(vivante).canonicalPath());
    EXPECT_TRUE(QFileInfo(banc.Nids()).isDir());
    EXPECT_TRUE(banc.erreurs.isEmpty());
}

// What another user's copies left stays, even for a start-up run by root,
// whom the sticky scratch folder does not stop: only the user whose copy was
// killed, or the IT person by hand, clears it.
TEST_F(Copies, LeDemarrageLaisseCeQueLesCopiesDUnAutreUtilisateurOntLaisse) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    constexpr uid_t AUTRE = 65534;
    const QString sienne = AutreCopie(QStringLiteral("autre1"), false);
    const QString libre = banc.Tmp() + QStringLiteral("/oeufs95.jpg");
    Ecrire(libre, "x");
    const QStringList contenu = QDir(sienne).entryList(QDir::Files | QDir::Hidden);
    QStringList siens = {sienne, libre};
    for (const QString& nom : contenu) siens.append(sienne + QLatin1Char('/') + nom);
    for (const QString& chemin : siens)
        ASSERT_EQ(::lchown(QFile::encodeName(chemin).constData(), AUTRE, AUTRE), 0) << chemin.toStdString();
    const QString mienne = AutreCopie(QStringLiteral("arret1"), false);

    banc.DemarrerLivre();
    ASSERT_TRUE(Form1);
    EXPECT_FALSE(QFileInfo::exists(mienne));
    EXPECT_EQ(QDir(sienne).entryList(QDir::Files | QDir::Hidden), contenu);
    EXPECT_TRUE(QFileInfo::exists(libre));
    EXPECT_TRUE(banc.erreurs.isEmpty());
}

// Two copies of the real program started one after the other from one
// folder: the second one's start-up leaves the first one's saved nests, and
// the first one goes on hatching and turning back to its holes.
TEST_F(Copies, UneSecondeCopieDuMemeDossierLaisseLesNidsDeLaPremiere) {
    banc.DemarrerLivre();
    ASSERT_TRUE(Form1);
    etatlivre.livrechoisi = 0;
    etatlivre.varianteoeufs = 0;  // page 2: eggs 9 and 11 of nest 120
    ASSERT_TRUE(AllerA(2));
    Eclore(9, {});
    ASSERT_EQ(etatlivre.oeufeclos[9], 1);
    const QString sauve = banc.Nids() + QStringLiteral("/oeufs120.jpg");
    ASSERT_TRUE(QFileInfo::exists(sauve));
    const QImage avant = ChargerImage(sauve);
    // The folder of a copy that stopped, which the second copy's start-up
    // clears: once it is gone, that start-up has cleared all it clears.
    const QString arretee = AutreCopie(QStringLiteral("arret1"), false);

    // The second copy: the program beside the same data, as in a shared install.
    const QString programme = banc.Dossier() + QStringLiteral("/rero-bitxols");
    ASSERT_TRUE(QFile::copy(QStringLiteral(DOSSIER_PROGRAMME "/rero-bitxols"), programme));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("aucun"));
    autre.setProcessEnvironment(env);
    autre.start(programme, {});
    ASSERT_TRUE(autre.waitForStarted(10000));
    // Its start-up has cleared the scratch folder once the stopped copy's
    // folder is gone and its own is made (at most 30 s: a sanitizer build
    // starts slowly).
    ASSERT_TRUE(AttendreDossiers(arretee, 2)) << autre.readAllStandardError().toStdString();
    EXPECT_EQ(autre.state(), QProcess::Running);

    ASSERT_TRUE(QFileInfo::exists(sauve));
    EXPECT_EQ(ChargerImage(sauve), avant);
    // The first copy goes on: a further egg adds its hole, and the page seen
    // again shows both.
    banc.Vider();
    Eclore(11, {9});
    EXPECT_EQ(etatlivre.oeufeclos[11], 1);
    ASSERT_TRUE(AllerA(3));
    ASSERT_TRUE(AllerA(2));
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Form1->oeufs.nidoeufs->Picture()->Graphic(), ChargerImageAffichable(sauve));
    EXPECT_NE(ChargerImage(sauve), avant);
}

// This copy's folder goes at its end, with all it holds.
TEST_F(Copies, LeDossierDeLaCopieDisparaitASaFin) {
    banc.DemarrerLivre();
    const QString dossier = banc.Nids();
    Ecrire(dossier + QStringLiteral("/oeufs120.jpg"), "jpeg");
    ASSERT_TRUE(QFileInfo(dossier).isDir());
    FermerDossierCopie();
    EXPECT_FALSE(QFileInfo::exists(dossier));
    EXPECT_TRUE(DossiersDeCopies(banc.Tmp()).isEmpty());
}

// ---- A scratch folder that cannot take this copy's folder ------------------------

enum class Tmp { Absent, Fichier, LectureSeule };
struct CasTmp {
    const char* nom;
    Tmp tmp;
    const char* cause;
};
void PrintTo(const CasTmp& c, std::ostream* os) {
    *os << c.nom;
}

class TmpInutilisable : public ::testing::TestWithParam<CasTmp> {
protected:
    void TearDown() override {
        // A link is taken away, never followed.
        if (QFileInfo(banc.Tmp()).isSymLink())
            QFile::remove(banc.Tmp());
        else
            QFile::setPermissions(banc.Tmp(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The scratch folder as the case wants it; false when this machine cannot
    // make it so (a user whom no folder refuses).
    bool Preparer() {
        const QString tmp = banc.Tmp();
        switch (GetParam().tmp) {
            case Tmp::Absent:
                return QDir(tmp).removeRecursively();
            case Tmp::Fichier:
                QDir(tmp).removeRecursively();
                Ecrire(tmp, "pas un dossier");
                return QFileInfo(tmp).isFile();
            case Tmp::LectureSeule: {
                QFile::setPermissions(tmp, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
                const QByteArray sonde = QFile::encodeName(tmp + QStringLiteral("/sonde"));
                if (::mkdir(sonde.constData(), 0700) != 0) return true;
                ::rmdir(sonde.constData());
                // Root writes anywhere: a folder of the system that refuses
                // it stands in for the read-only one.
                QDir(tmp).removeRecursively();
                if (!QFile::link(QStringLiteral("/sys"), tmp)) return false;
                const bool refuse = ::mkdir(sonde.constData(), 0700) != 0;
                if (!refuse) ::rmdir(sonde.constData());
                return refuse;
            }
        }
        return false;
    }

    void Eclore(int n, const std::vector<int>& trous) { Banc::Cliquer(Form1.get(), NID + *PointSur(n, trous)); }

    Banc banc;
};

// Said once at start-up, with the folder and its real cause; then the nests
// are kept in memory: a hatched egg keeps its hole over a turn and back and
// never hatches again, and no click, turn or walk to the back cover says more.
TEST_P(TmpInutilisable, DitUneFoisPourquoiEtGardeLesNidsEnMemoire) {
    if (!Preparer()) GTEST_SKIP() << "no folder refuses this user";
    const QString tmp = banc.Tmp();
    const QStringList avant = QDir(banc.Dossier()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    banc.DemarrerLivre();
    ASSERT_TRUE(Form1);
    ASSERT_EQ(banc.erreurs.size(), 1);
    EXPECT_EQ(banc.erreurs.first(),
              QStringLiteral("Impossible de créer le dossier de travail de cette copie dans \"%1\". %2 Les nids du "
                             "livre sont gardés en mémoire jusqu'à la fin de la séance.")
                  .arg(tmp, QString::fromUtf8(GetParam().cause)));

    etatlivre.livrechoisi = 0;
    etatlivre.varianteoeufs = 0;  // page 2: eggs 9 and 11 of nest 120
    ASSERT_TRUE(AllerA(2));
    const QImage entier = Form1->oeufs.nidoeufs->Picture()->Graphic();
    banc.Vider();
    for (int fois = 0; fois < 3; ++fois) Eclore(9, {});
    EXPECT_EQ(etatlivre.oeufeclos[9], 1);
    EXPECT_EQ(banc.cues.count(QStringLiteral("chicks")), 1) << "the egg hatched once";
    ASSERT_TRUE(AllerA(3));
    ASSERT_TRUE(AllerA(2));
    EXPECT_EQ(etatlivre.oeufeclos[9], 1);
    EXPECT_NE(Form1->oeufs.nidoeufs->Picture()->Graphic(), entier) << "the nest shows its hole again";
    banc.Vider();
    Eclore(9, {});
    EXPECT_TRUE(banc.cues.isEmpty()) << "no second hatch";
    Eclore(11, {});
    EXPECT_EQ(etatlivre.oeufeclos[11], 1);
    ASSERT_TRUE(AllerA(24));
    TournerAvant();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
    // Nothing was written anywhere.
    EXPECT_EQ(QDir(banc.Dossier()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), avant);
    if (QFileInfo(tmp).isDir() && !QFileInfo(tmp).isSymLink()) {
        EXPECT_TRUE(QDir(tmp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Tmp, TmpInutilisable,
                         ::testing::Values(CasTmp{"Absent", Tmp::Absent, "Le chemin d'accès spécifié est introuvable."},
                                           CasTmp{"Fichier", Tmp::Fichier,
                                                  "Le chemin d'accès spécifié est introuvable."},
                                           CasTmp{"LectureSeule", Tmp::LectureSeule, "Accès refusé."}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

// ---- A scratch folder that stops taking the nests during the run ----------------

enum class Panne { DisquePlein, DossierSupprime, FichierALaPlace };
struct CasPanne {
    const char* nom;
    Panne panne;
    const char* cause;
};
void PrintTo(const CasPanne& c, std::ostream* os) {
    *os << c.nom;
}

class PanneEnCours : public Copies, public ::testing::WithParamInterface<CasPanne> {
protected:
    void TearDown() override {
        RefuserCreationsDeFichiers(0);
        Copies::TearDown();
    }
    void Provoquer() {
        switch (GetParam().panne) {
            case Panne::DisquePlein:
                RefuserCreationsDeFichiers(ENOSPC);
                break;
            case Panne::DossierSupprime:
                ASSERT_TRUE(QDir(banc.Nids()).removeRecursively());
                break;
            case Panne::FichierALaPlace:
                ASSERT_TRUE(QDir(banc.Nids()).removeRecursively());
                Ecrire(banc.Nids(), "pas un dossier");
                break;
        }
    }
    // The picture the nest shows now.
    static QImage NidMontre() { return Form1->oeufs.nidoeufs->Picture()->Graphic(); }
};

// The copy's folder was made at start-up, so nothing was said then; when it
// stops taking the nests, the first hatch after says so once, with the cause,
// and from then on the nests are kept in memory: the hatches of later pages
// say nothing more, every hatched egg keeps its hole over a turn away and
// back and never hatches again, the nests saved before the failure included.
TEST_P(PanneEnCours, DitUneFoisPourquoiEtGardeLesNidsEnMemoire) {
    banc.DemarrerLivre();
    ASSERT_TRUE(Form1);
    ASSERT_TRUE(banc.erreurs.isEmpty());
    etatlivre.livrechoisi = 0;  // two eggs on page 2, then one on each egg page
    etatlivre.varianteoeufs = 0;
    const auto& ordre = ordreeclosion[0];
    ASSERT_TRUE(AllerA(2));
    const QImage entier2 = NidMontre();
    Eclore(ordre[0], {});
    Eclore(ordre[1], {ordre[0]});
    const QString sauve2 = banc.Nids() + QStringLiteral("/oeufs%1.jpg").arg(etatlivre.numnidoeufs);
    ASSERT_TRUE(QFileInfo::exists(sauve2));
    const QImage avantPanne = ChargerImage(sauve2);

    ASSERT_TRUE(AllerA(4));
    const QImage entier4 = NidMontre();
    const QString sauve4 = banc.Nids() + QStringLiteral("/oeufs%1.jpg").arg(etatlivre.numnidoeufs);
    Provoquer();
    banc.Vider();
    for (int fois = 0; fois < 3; ++fois) Eclore(ordre[2], {});
    EXPECT_EQ(etatlivre.oeufeclos[ordre[2]], 1);
    ASSERT_TRUE(AllerA(6));
    for (int fois = 0; fois < 3; ++fois) Eclore(ordre[3], {});
    EXPECT_EQ(etatlivre.oeufeclos[ordre[3]], 1);
    ASSERT_TRUE(AllerA(8));
    Eclore(ordre[4], {});
    EXPECT_EQ(banc.cues.count(QStringLiteral("chicks")), 3) << "each egg hatched once";
    ASSERT_EQ(banc.erreurs.size(), 1) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(banc.erreurs.first(),
              QStringLiteral("Impossible de créer le fichier \"%1\". %2 Les nids du livre sont gardés en mémoire "
                             "jusqu'à la fin de la séance.")
                  .arg(sauve4, QString::fromUtf8(GetParam().cause)));

    // Turned away and back: the holes stay, no egg hatches again.
    banc.Vider();
    ASSERT_TRUE(AllerA(6));
    EXPECT_EQ(etatlivre.oeufeclos[ordre[3]], 1);
    Eclore(ordre[3], {});
    ASSERT_TRUE(AllerA(4));
    EXPECT_EQ(etatlivre.oeufeclos[ordre[2]], 1);
    EXPECT_NE(NidMontre(), entier4) << "the nest shows its hole again";
    Eclore(ordre[2], {});
    // Saved on disk before the failure: its holes too.
    ASSERT_TRUE(AllerA(2));
    EXPECT_EQ(etatlivre.oeufeclos[ordre[0]], 1);
    EXPECT_EQ(etatlivre.oeufeclos[ordre[1]], 1);
    EXPECT_NE(NidMontre(), entier2) << "the nest saved before shows its holes";
    if (GetParam().panne == Panne::DisquePlein) {
        EXPECT_EQ(
            ChargerImage(CheminDonnees(DossierCopie() + QStringLiteral("\\oeufs%1.jpg").arg(etatlivre.numnidoeufs))),
            avantPanne)
            << "taken as it was";
    }
    Eclore(ordre[0], {});
    Eclore(ordre[1], {});
    EXPECT_TRUE(banc.cues.isEmpty()) << banc.cues.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();

    // The walk to the back cover says nothing more.
    ASSERT_TRUE(AllerA(24));
    TournerAvant();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pannes, PanneEnCours,
                         ::testing::Values(CasPanne{"DisquePlein", Panne::DisquePlein,
                                                    "Espace insuffisant sur le disque."},
                                           CasPanne{"DossierSupprime", Panne::DossierSupprime,
                                                    "Le chemin d'accès spécifié est introuvable."},
                                           CasPanne{"FichierALaPlace", Panne::FichierALaPlace,
                                                    "Le chemin d'accès spécifié est introuvable."}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

// ---- The end of a session: a logout, a shutdown, a Ctrl+C ------------------------

struct CasSignal {
    const char* nom;
    int signal;
};
void PrintTo(const CasSignal& c, std::ostream* os) {
    *os << c.nom;
}

class FinParSignal : public Copies, public ::testing::WithParamInterface<CasSignal> {};

// The real program, sent the signal once its cover is up: it ends as its
// close box ends it, by itself and with status 0, and its folder is gone.
TEST_P(FinParSignal, LaCopieFinitProprementEtSonDossierDisparait) {
    const QString programme = banc.Dossier() + QStringLiteral("/rero-bitxols");
    ASSERT_TRUE(QFile::copy(QStringLiteral(DOSSIER_PROGRAMME "/rero-bitxols"), programme));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("aucun"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), banc.Dossier() + QStringLiteral("/donnees"));
    autre.setProcessEnvironment(env);
    // Its start-up clears this stopped copy's folder after it has built the
    // cover and made its own folder.
    const QString arretee = AutreCopie(QStringLiteral("arret1"), false);
    autre.start(programme, {});
    ASSERT_TRUE(autre.waitForStarted(10000));
    ASSERT_TRUE(AttendreDossiers(arretee, 1)) << autre.readAllStandardError().toStdString();
    ASSERT_EQ(autre.state(), QProcess::Running);

    ASSERT_EQ(::kill(static_cast<pid_t>(autre.processId()), GetParam().signal), 0);
    ASSERT_TRUE(autre.waitForFinished(30000));
    EXPECT_EQ(autre.exitStatus(), QProcess::NormalExit) << "killed by the signal";
    EXPECT_EQ(autre.exitCode(), 0);
    EXPECT_TRUE(DossiersDeCopies(banc.Tmp()).isEmpty()) << DossiersDeCopies(banc.Tmp()).join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signaux, FinParSignal,
                         ::testing::Values(CasSignal{"SIGTERM", SIGTERM}, CasSignal{"SIGHUP", SIGHUP},
                                           CasSignal{"SIGINT", SIGINT}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

}  // namespace
