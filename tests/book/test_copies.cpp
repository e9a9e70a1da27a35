// Several copies of the book started from one folder, as a school runs one
// install from a shared folder: each keeps its saved nests where no other
// copy touches them, and a start-up clears only what stopped copies left.
#include "soutien/livre.h"
#include "soutien/oeufs.h"

#include "platform/chemins.h"
#include "platform/dossiercopie.h"
#include "platform/images.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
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

    // The second copy: the program beside the same data, as in a shared install.
    const QString programme = banc.Dossier() + QStringLiteral("/rero-bitxols");
    ASSERT_TRUE(QFile::copy(QStringLiteral(DOSSIER_PROGRAMME "/rero-bitxols"), programme));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("aucun"));
    autre.setProcessEnvironment(env);
    autre.start(programme, {});
    ASSERT_TRUE(autre.waitForStarted(10000));
    // Its start-up is over once it has made its own folder (at most 30 s: a
    // sanitizer build starts slowly).
    QElapsedTimer horloge;
    horloge.start();
    while (DossiersDeCopies(banc.Tmp()).size() < 2 && horloge.elapsed() < 30000 && autre.state() == QProcess::Running)
        QThread::msleep(50);
    EXPECT_EQ(DossiersDeCopies(banc.Tmp()).size(), 2) << autre.readAllStandardError().toStdString();
    QThread::msleep(300);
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

}  // namespace
