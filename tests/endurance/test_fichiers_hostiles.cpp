// Files that are not files, in place of each kind of file the book reads: a
// named pipe, a link to /dev/zero, a file far larger than its kind can be.
// The book never waits on them nor reads them without end: a picture or a
// teaching text gives its French error at once, the font is passed over in
// silence, and the book goes on.
#include "nid.h"

#include "platform/application.h"
#include "platform/chemins.h"
#include "teacher/installation.h"
#include "teacher/tform4.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Hostile { Tube, LienZero, Enorme };
const char* NomHostile(Hostile h) {
    static const char* noms[] = {"Tube", "LienZero", "Enorme"};
    return noms[int(h)];
}

enum class Sorte { Image, Texte, Police, PoliceDeLUtilisateur };

struct Cas {
    const char* role;
    Sorte sorte;
    const char* chemin;  // in the data folder
    Hostile hostile;
    qint64 octets;           // the size of the Enorme file
    bool oeufFerme = false;  // the hole of egg 9 cannot be saved: it stays closed
};
std::string NomCas(const Cas& c) {
    return std::string(c.role) + NomHostile(c.hostile);
}
void PrintTo(const Cas& c, std::ostream* os) {
    *os << NomCas(c);
}

class FichiersHostiles : public ::testing::TestWithParam<Cas> {
protected:
    // A reader left waiting on a pipe is let go after a while and noted, so
    // that such a fault fails the test instead of holding it.
    void SetUp() override {
        gardien = std::thread([this] {
            for (int i = 0; i < 400 && !fini; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            while (!fini) {
                if (!tube.isEmpty()) {
                    // Opens only while a reader has the pipe open.
                    const int fd = ::open(tube.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (fd >= 0) {
                        lecteurLache = true;
                        ::close(fd);
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
    }
    void TearDown() override {
        fini = true;
        gardien.join();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TForm4*>(w)) delete f;
        Banc::Pomper();
    }

    QString Chemin() const {
        const Cas& c = GetParam();
        if (c.sorte == Sorte::PoliceDeLUtilisateur)
            return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/fonts/vazivo.ttf");
        return banc.Dossier() + QLatin1Char('/') + QLatin1String(c.chemin);
    }

    // Puts the hostile file in place; the folder of a data file becomes one
    // of the bench's own, of links to the build's files.
    void Poser() {
        const Cas& c = GetParam();
        const QString chemin = Chemin();
        const QString dossier = QFileInfo(chemin).absolutePath();
        Banc::DossierPropre(dossier);
        QDir().mkpath(dossier);
        QFile::remove(chemin);
        switch (c.hostile) {
            case Hostile::Tube:
                ASSERT_EQ(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
                tube = QFile::encodeName(chemin);
                break;
            case Hostile::LienZero:
                ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), chemin));
                break;
            case Hostile::Enorme: {
                QFile f(chemin);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                const QByteArray ligne(1023, 'a');
                for (qint64 ecrit = 0; ecrit < c.octets; ecrit += 1024) f.write(ligne + '\n');
                break;
            }
        }
    }

    // Clicks item "Objectius" of the teacher window's "Pedagogia" drop-down.
    void OuvrirObjectius(TForm4* f) {
        QMenuBar* barre = f->MainMenu1->Barre();
        ASSERT_NE(barre, nullptr);
        QAction* haut = nullptr;
        for (QAction* a : barre->actions())
            if (a->text().remove(u'&') == QStringLiteral("Pedagogia")) haut = a;
        ASSERT_NE(haut, nullptr);
        QPointer<QMenu> liste = haut->menu();
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(haut).center());
        Banc::Pomper();
        ASSERT_TRUE(liste);
        QAction* item = nullptr;
        for (QAction* a : liste->actions())
            if (a->text().remove(u'&') == QStringLiteral("Objectius")) item = a;
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(liste, Qt::LeftButton, {}, liste->actionGeometry(item).center());
        Banc::Pomper();
    }

    Banc banc;
    QByteArray tube;
    std::atomic<bool> fini{false};
    std::atomic<bool> lecteurLache{false};  // a reader was found waiting on the pipe
    std::thread gardien;
};

TEST_P(FichiersHostiles, LeLivreNAttendPasEtContinue) {
    const Cas& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Poser());
    const QString chemin = Chemin();
    banc.DemarrerLivre();
    ASSERT_TRUE(Form1);
    installeenseignant();
    etatlivre.livrechoisi = 0;
    etatlivre.varianteoeufs = 0;

    switch (c.sorte) {
        case Sorte::Image:
            break;  // its error is counted over the walk below

        case Sorte::Texte: {
            EXPECT_TRUE(banc.erreurs.isEmpty());
            Banc::Cliquer(Form1.get(), BOUTON_ENSEIGNANT);
            QPointer<TForm4> f = Form4.get();
            ASSERT_TRUE(f);
            ASSERT_NO_FATAL_FAILURE(OuvrirObjectius(f));
            const QString cause = c.hostile == Hostile::Enorme ? QStringLiteral("Fichier trop volumineux")
                                                               : QStringLiteral("Accès au fichier refusé");
            EXPECT_EQ(banc.erreurs,
                      QStringList{QStringLiteral("Impossible de lire le fichier \"%1\". %2.").arg(chemin, cause)});
            ASSERT_TRUE(f);
            EXPECT_FALSE(f->Memo1->Visible());
            f->close();
            Banc::Pomper();
            break;
        }
        case Sorte::Police:
            // Passed over in silence: nothing to copy into the user's folder.
            EXPECT_TRUE(banc.erreurs.isEmpty());
            EXPECT_FALSE(
                QFileInfo::exists(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/fonts/vazivo.ttf")));
            break;
        case Sorte::PoliceDeLUtilisateur: {
            // Replaced by the program's own font, never written through.
            EXPECT_TRUE(banc.erreurs.isEmpty());
            const QFileInfo police(chemin);
            EXPECT_TRUE(police.isFile() && !police.isSymLink());
            EXPECT_EQ(police.size(), QFileInfo(banc.Dossier() + QStringLiteral("/outils/vazivo.ttf")).size());
            struct stat zero {};
            ASSERT_EQ(::stat("/dev/zero", &zero), 0);
            EXPECT_TRUE(S_ISCHR(zero.st_mode));
            break;
        }
    }
    EXPECT_FALSE(lecteurLache);

    // The book turns on and hatches its eggs.
    if (c.sorte != Sorte::Image) banc.Vider();
    ASSERT_TRUE(AllerA(2));
    Eclore(9);
    EXPECT_EQ(etatlivre.oeufeclos[9], c.oeufFerme ? 0 : 1);
    ASSERT_TRUE(AllerA(4));
    if (c.sorte == Sorte::Image) {
        // Its cause in words, once, however many pages show the picture
        // (the egg button shows on pages 2 and 4).
        const QString cause =
            c.hostile == Hostile::Enorme ? QStringLiteral("Fichier trop volumineux.") : QStringLiteral("Accès refusé.");
        EXPECT_EQ(banc.erreurs,
                  QStringList{QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2").arg(chemin, cause)});
    } else {
        EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join('\n').toStdString();
    }
}

std::vector<Cas> TousLesCas() {
    std::vector<Cas> cas;
    for (Hostile h : {Hostile::Tube, Hostile::LienZero}) {
        cas.push_back({"Couverture", Sorte::Image, "images/couvertursanstitre.png", h, 0});
        cas.push_back({"Texte", Sorte::Texte, "documents/objectifs.txt", h, 0});
        cas.push_back({"Police", Sorte::Police, "outils/vazivo.ttf", h, 0});
        cas.push_back({"PoliceDeLUtilisateur", Sorte::PoliceDeLUtilisateur, "", h, 0});
    }
    cas.push_back({"Texte", Sorte::Texte, "documents/objectifs.txt", Hostile::Enorme, qint64(10) << 20});
    cas.push_back({"Police", Sorte::Police, "outils/vazivo.ttf", Hostile::Enorme, qint64(17) << 20});
    // A picture of each kind over its limit.
    const qint64 image = TAILLE_MAX_IMAGE + 1024;
    cas.push_back({"Couverture", Sorte::Image, "images/couvertursanstitre.png", Hostile::Enorme, image});
    cas.push_back({"NidPng", Sorte::Image, "images/oeufs120.png", Hostile::Enorme, image});
    cas.push_back({"NidJpeg", Sorte::Image, "images/oeufs120.jpg", Hostile::Enorme, image, true});
    cas.push_back({"TrouBmp", Sorte::Image, "images/trou4.bmp", Hostile::Enorme, image, true});
    cas.push_back({"BoutonOeuf", Sorte::Image, "images/oeuficon.bmp", Hostile::Enorme, image});
    return cas;
}

INSTANTIATE_TEST_SUITE_P(Fichiers, FichiersHostiles, ::testing::ValuesIn(TousLesCas()),
                         [](const auto& essai) { return NomCas(essai.param); });

}  // namespace
