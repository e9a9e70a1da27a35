// The files the other windows read, missing, empty, cut short or replaced by
// random bytes, on a copy of the content: a teaching text gives the French
// I/O error or shows its bytes, and the teacher window goes on and closes; a
// counting window's picture gives one French error naming the file and the
// window still closes by its close box; each picture of the help window gives
// one French error naming the file, and the window is built whole around it,
// every other control showing and working, its exit picture closing it. The
// book turns on after each.
#include "nid.h"
#include "soutien/menus.h"
#include "soutien/modale.h"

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

#include <ostream>
#include <random>
#include <string>
#include <vector>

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

// A control of the help window, through its member.
template <auto membre>
TControl* De(TForm8* aide) {
    return (aide->*membre).get();
}

// The controls of the help window, bottom to top, with the picture each
// shows, where a click reaches it and the cue it says; the exit picture,
// last, closes the window.
struct ControleAide {
    const char* nom;
    TControl* (*controle)(TForm8*);
    const char* chemin;  // its picture, in the data folder; none for the label and the button
    QPoint point;        // in the window; no cue: it takes no click
    const char* cue;
};

const ControleAide CONTROLES_AIDE[] = {
    {"Fond", De<&TForm8::fond>, "images/fondaide.png", {}, nullptr},
    {"Coin", De<&TForm8::aidecoin>, "images/icotournpag.png", {78, 98}, "coinenbas"},
    {"Eclore", De<&TForm8::aideeclore>, "images/eclore.png", {78, 285}, "eclore"},
    {"Numpag", De<&TForm8::aidenumpag>, "images/numpag.png", {40, 420}, "numpag"},
    {"Nombre93", De<&TForm8::label93>, nullptr, {195, 560}, "quatrvintreiz"},
    {"Bouton5", De<&TForm8::bouton5>, nullptr, {68, 538}, "cinq"},
    {"Sortie", De<&TForm8::sortie>, "images/icoext.png", {315, 32}, "aurevoir"},
};

struct CasImage {
    std::string role;
    const char* chemin;  // in the data folder
    Abimage abimage;
};
void PrintTo(const CasImage& c, std::ostream* os) {
    *os << c.chemin << ' ' << NomAbimage(c.abimage);
}

// Each file damaged every way.
std::vector<CasImage> ChaqueAbimage(std::vector<CasImage> fichiers) {
    std::vector<CasImage> cas;
    for (CasImage f : fichiers)
        for (Abimage a : ABIMAGES) {
            f.abimage = a;
            cas.push_back(f);
        }
    return cas;
}

std::vector<CasImage> CasImages() {
    return ChaqueAbimage({
        {"Gomme", "images/gomme.png", Abimage::Absent},
        {"Panier", "images/panier12.jpg", Abimage::Absent},
        {"Sortie", "images/icoext.png", Abimage::Absent},
    });
}

// Every picture of the help window.
std::vector<CasImage> CasImagesAide() {
    std::vector<CasImage> fichiers;
    for (const ControleAide& c : CONTROLES_AIDE)
        if (c.chemin) fichiers.push_back({std::string("Aide") + c.nom, c.chemin, Abimage::Absent});
    return ChaqueAbimage(fichiers);
}

class ImageAbimee : public FenetresAbimees, public ::testing::WithParamInterface<CasImage> {};

TEST_P(ImageAbimee, UneErreurLaCaseDeFermetureFermeEtLeLivreContinue) {
    const CasImage& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Demarrer());
    const QString relatif = QString::fromLatin1(c.chemin);
    Abimer(relatif, c.abimage);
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
    UneErreurSur(relatif);
    banc.Vider();
    LeLivreContinue();
}

// The help window is built whole around the damaged picture: that control is
// in its place, empty; every other control shows, each says its cue at a
// click, and the exit picture says goodbye and closes the window (its close
// box, when the exit picture is the damaged one).
class AideAbimee : public FenetresAbimees, public ::testing::WithParamInterface<CasImage> {};

TEST_P(AideAbimee, UneErreurEtLaFenetreEntiereAutourDeLImage) {
    const CasImage& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Demarrer(false));
    const QString relatif = QString::fromLatin1(c.chemin);
    Abimer(relatif, c.abimage);
    QStringList attendues;
    bool fermeeParLaSortie = false;
    const Modale m = DansLaModale<TForm8>(
        Form8, [] { Banc::Cliquer(Form1.get(), BOUTON_AIDE); },
        [&](TForm8* aide) {
            for (const ControleAide& controle : CONTROLES_AIDE) {
                const bool abimee = controle.chemin && relatif == QLatin1String(controle.chemin);
                TControl* t = controle.controle(aide);
                ASSERT_TRUE(t) << controle.nom << " is not built";
                EXPECT_TRUE(t->Visible()) << controle.nom;
                if (controle.chemin) {
                    auto* image = dynamic_cast<TImage*>(t);
                    ASSERT_TRUE(image) << controle.nom;
                    EXPECT_EQ(image->Picture()->Empty(), abimee) << controle.nom;
                }
                if (!controle.cue || abimee) continue;
                Banc::Cliquer(aide, controle.point);
                attendues << QString::fromLatin1(controle.cue);
            }
            fermeeParLaSortie = !Form8;
        });
    ASSERT_TRUE(m.atteinte) << "no help window opened";
    EXPECT_EQ(banc.cues, attendues);
    EXPECT_EQ(fermeeParLaSortie, relatif != QLatin1String("images/icoext.png"));
    EXPECT_FALSE(Form8);
    UneErreurSur(relatif);
    banc.Vider();
    LeLivreContinue();
}

INSTANTIATE_TEST_SUITE_P(Images, AideAbimee, ::testing::ValuesIn(CasImagesAide()),
                         [](const auto& essai) { return essai.param.role + NomAbimage(essai.param.abimage); });

INSTANTIATE_TEST_SUITE_P(Images, ImageAbimee, ::testing::ValuesIn(CasImages()),
                         [](const auto& essai) { return essai.param.role + NomAbimage(essai.param.abimage); });

}  // namespace
