// The files the other windows read, missing, empty, cut short or replaced by
// random bytes, on a copy of the content: a teaching text gives the French
// I/O error or shows its bytes, and the teacher window goes on and closes; a
// counting window's picture and a help picture give one French error naming
// the file, the window still closes by its close box, and the book turns on.
#include "nid.h"
#include "soutien/menus.h"

#include "counting/installation.h"
#include "counting/tform2.h"
#include "platform/application.h"
#include "teacher/installation.h"
#include "teacher/textes.h"
#include "teacher/tform4.h"
#include "teacher/tform8.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <random>
#include <string>

namespace {

enum class Abimage { Absent, Vide, Tronque, Aleatoire };
const Abimage ABIMAGES[] = {Abimage::Absent, Abimage::Vide, Abimage::Tronque, Abimage::Aleatoire};
const char* NomAbimage(Abimage a) {
    static const char* noms[] = {"Absent", "Vide", "Tronque", "Aleatoire"};
    return noms[int(a)];
}

// The bytes a damaged file holds instead of `original` (Absent: none).
QByteArray Octets(Abimage a, const QByteArray& original) {
    if (a == Abimage::Tronque) return original.left(original.size() / 2);
    QByteArray octets;
    if (a == Abimage::Aleatoire) {
        std::mt19937 alea(1234u);
        octets.resize(original.size());
        for (char& o : octets) o = char(alea());
    }
    return octets;
}

class FenetresAbimees : public ::testing::Test {
protected:
    // A test before this one in the same program may have reached the back
    // cover, whose end of the run leaves every later event loop quitting at
    // once; a run of the application's own loop clears that.
    void SetUp() override {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
    void TearDown() override {
        QList<QPointer<QWidget>> ouvertes;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<TForm4*>(w) || dynamic_cast<TForm2*>(w) || dynamic_cast<TForm8*>(w)) ouvertes << w;
        for (const QPointer<QWidget>& w : ouvertes) delete w.data();
        Banc::Pomper();
    }

    // Damages file `relatif` of the data folder; its folder becomes one of
    // the bench's own, of links to the build's files, so the build is never
    // touched. Returns what the file held.
    QByteArray Abimer(const QString& relatif, Abimage a) {
        const QString dossier = banc.Dossier() + QLatin1Char('/') + relatif.section(QLatin1Char('/'), 0, 0);
        Banc::DossierPropre(dossier);
        const QString chemin = banc.Dossier() + QLatin1Char('/') + relatif;
        QByteArray original;
        {
            QFile f(chemin);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
            original = f.readAll();
        }
        QFile::remove(chemin);
        if (a != Abimage::Absent) {
            QFile f(chemin);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(Octets(a, original));
        }
        return original;
    }

    // The book started on its first egg page (or left on its cover), the
    // upper windows installed.
    void Demarrer(bool premierePage = true) {
        banc.DemarrerLivre();
        if (premierePage) installecomptage();
        installeenseignant();
        etatlivre.livrechoisi = 0;
        etatlivre.varianteoeufs = 0;
        if (premierePage) {
            ASSERT_TRUE(AllerA(2));
        }
        banc.Vider();
    }

    // The book still turns its pages, with their numbers.
    void LeLivreContinue() {
        ASSERT_TRUE(AllerA(4));
        EXPECT_TRUE(Form1->oeufs.nidoeufs && Form1->numeros.numpagedroite);
        ASSERT_TRUE(AllerA(5));
        EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join('\n').toStdString();
    }

    // One French error naming the file.
    void UneErreurSur(const QString& relatif) {
        const QString chemin = banc.Dossier() + QLatin1Char('/') + relatif;
        ASSERT_EQ(banc.erreurs.size(), 1) << banc.erreurs.join('\n').toStdString();
        const QString e = banc.erreurs[0];
        EXPECT_TRUE(e.startsWith(QStringLiteral("Impossible d'ouvrir le fichier \"") + chemin) ||
                    e.startsWith(QStringLiteral("Le fichier \"") + chemin))
            << e.toStdString();
    }

    Banc banc;
};

// ---- A teaching text ---------------------------------------------------------------------

// Clicks item `texte` of the "Pedagogia" drop-down of the menu bar.
void ChoisirTexte(TForm4* f, const QString& texte) {
    QMenuBar* barre = f->MainMenu1->Barre();
    ASSERT_NE(barre, nullptr);
    QAction* haut = ActionDe(barre, QStringLiteral("Pedagogia"));
    ASSERT_NE(haut, nullptr);
    QPointer<QMenu> liste = haut->menu();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(haut).center());
    Banc::Pomper();
    ASSERT_TRUE(liste);
    QAction* item = ActionDe(liste, texte);
    ASSERT_NE(item, nullptr) << texte.toStdString();
    QTest::mouseClick(liste, Qt::LeftButton, {}, liste->actionGeometry(item).center());
    Banc::Pomper();
}

class TexteAbime : public FenetresAbimees, public ::testing::WithParamInterface<Abimage> {};

TEST_P(TexteAbime, LErreurOuLesOctetsEtLaFenetreContinue) {
    const Abimage a = GetParam();
    ASSERT_NO_FATAL_FAILURE(Demarrer());
    const QByteArray original = Abimer(QStringLiteral("documents/objectifs.txt"), a);
    Banc::Cliquer(Form1.get(), BOUTON_ENSEIGNANT);
    QPointer<TForm4> f = Form4.get();
    ASSERT_TRUE(f);
    ChoisirTexte(f, QStringLiteral("Objectius"));
    ASSERT_TRUE(f);
    if (a == Abimage::Absent) {
        EXPECT_EQ(banc.erreurs,
                  QStringList{QStringLiteral("Impossible de lire le fichier \"%1/documents/objectifs.txt\". "
                                             "Fichier introuvable.")
                                  .arg(banc.Dossier())});
        EXPECT_FALSE(f->Memo1->Visible());
    } else {
        EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join('\n').toStdString();
        EXPECT_TRUE(f->Memo1->Visible());
        EXPECT_EQ(f->Memo1->Text(), textememo(Octets(a, original)));
    }
    // Another text still shows, and the close box closes the window.
    ChoisirTexte(f, QStringLiteral("Eines"));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->Memo1->Visible());
    EXPECT_FALSE(f->Memo1->Text().isEmpty());
    f->close();
    Banc::Pomper();
    EXPECT_FALSE(Form4);
    banc.Vider();
    LeLivreContinue();
}

INSTANTIATE_TEST_SUITE_P(Objectius, TexteAbime, ::testing::ValuesIn(ABIMAGES),
                         [](const auto& essai) { return std::string(NomAbimage(essai.param)); });

// ---- A picture of a counting window or of the help window --------------------------------

enum class Fenetre { Comptage, Aide };

struct CasImage {
    const char* role;
    Fenetre fenetre;
    const char* chemin;  // in the data folder
    Abimage abimage;
};

std::vector<CasImage> CasImages() {
    const CasImage fichiers[] = {
        {"Gomme", Fenetre::Comptage, "images/gomme.png", Abimage::Absent},
        {"Panier", Fenetre::Comptage, "images/panier12.jpg", Abimage::Absent},
        {"Sortie", Fenetre::Comptage, "images/icoext.png", Abimage::Absent},
        {"AideEclore", Fenetre::Aide, "images/eclore.png", Abimage::Absent},
        {"AideSortie", Fenetre::Aide, "images/icoext.png", Abimage::Absent},
    };
    std::vector<CasImage> cas;
    for (CasImage f : fichiers)
        for (Abimage a : ABIMAGES) {
            f.abimage = a;
            cas.push_back(f);
        }
    return cas;
}

class ImageAbimee : public FenetresAbimees, public ::testing::WithParamInterface<CasImage> {};

TEST_P(ImageAbimee, UneErreurLaCaseDeFermetureFermeEtLeLivreContinue) {
    const CasImage& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Demarrer(c.fenetre == Fenetre::Comptage));
    const QString relatif = QString::fromLatin1(c.chemin);
    Abimer(relatif, c.abimage);
    if (c.fenetre == Fenetre::Comptage) {
        Application->CreateForm(Form2);
        QPointer<TForm2> f = Form2.get();
        ASSERT_TRUE(f);
        f->Show();
        f->activateWindow();
        Banc::Pomper();
        ASSERT_TRUE(f);
        f->close();  // the close box
        Banc::Pomper();
        EXPECT_TRUE(!f || f->Freed());
        EXPECT_FALSE(Form2);
    } else {
        // The help window is modal: it is closed from inside its loop.
        bool vue = false;
        QTimer sonde;
        sonde.setInterval(0);
        QObject::connect(&sonde, &QTimer::timeout, [&] {
            TForm8* aide = Form8.get();
            if (vue || !aide || !aide->Modal() || !aide->fond) return;  // built
            vue = true;
            sonde.stop();
            aide->close();  // the close box
        });
        sonde.start();
        Banc::Cliquer(Form1.get(), BOUTON_AIDE);
        sonde.stop();
        Banc::Pomper();
        EXPECT_TRUE(vue) << "no help window opened";
        EXPECT_FALSE(Form8);
    }
    UneErreurSur(relatif);
    banc.Vider();
    LeLivreContinue();
}

INSTANTIATE_TEST_SUITE_P(Images, ImageAbimee, ::testing::ValuesIn(CasImages()), [](const auto& essai) {
    return std::string(essai.param.role) + NomAbimage(essai.param.abimage);
});

}  // namespace
