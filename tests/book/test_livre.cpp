// The book window: start-up, page turning, page numbers, the cover, the cues
// and the end of the program.
#include "soutien/chemins.h"
#include "soutien/livre.h"

#include "platform/application.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

// The fixture for the book window tests. Demarrer sets livrechoisi after the start, so it replaces
// whatever selection the start-up left in etatlivre.
class Livre : public ::testing::Test {
protected:
    void Demarrer(int selection) {
        banc.DemarrerLivre();
        // A failing ASSERT here only returns from Demarrer. The calling test goes on and fails
        // later on a null Form1.
        ASSERT_TRUE(Form1);
        etatlivre.livrechoisi = selection;
        banc.Vider();
    }
    Banc banc;
};

TEST_F(Livre, LeDemarrageOuvreLaCouvertureAvecSonPropreCoin) {
    Demarrer(0);
    EXPECT_EQ(Form1->ClientWidth(), 800);
    EXPECT_EQ(Form1->ClientHeight(), 581);
    EXPECT_EQ(Form1->Caption(), QStringLiteral(" Rero, bitxols !"));
    EXPECT_EQ(etatlivre.numpage, 0);
    // The start-up draws variantecouvee in 1..3 and varianteoeufs in 0..9;
    // LesTiragesRestentDansLeursBornesEtLesCouvrentToutes checks the same bounds over many draws.
    EXPECT_TRUE(etatlivre.variantecouvee >= 1 && etatlivre.variantecouvee <= 3);
    EXPECT_TRUE(etatlivre.varianteoeufs >= 0 && etatlivre.varianteoeufs <= 9);
    EXPECT_TRUE(Form1->coins.coindroitcouv && Form1->coins.coindroitcouv->Visible());
    // On the cover only the cover's own corner exists. The two page corners are not created yet,
    // so their pointers are null.
    EXPECT_FALSE(Form1->coins.coindroit);
    EXPECT_FALSE(Form1->coins.coingauche);
    EXPECT_TRUE(Form1->garde.couverture && Form1->garde.grivoncouverture && Form1->garde.titretxt);
    EXPECT_TRUE(Form1->entete.bandeau && Form1->entete.boutonaide && Form1->entete.boutonenseignant &&
                Form1->entete.boutonapropos);
    EXPECT_TRUE(Form1->transitoires != nullptr);
    // Eggs 1 to 12 all start unhatched.
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(etatlivre.oeufeclos[n], 0);
    EXPECT_TRUE(banc.erreurs.isEmpty());
}

// The labels that write on the pages in boxes of their own (the dedication,
// the title, the search label) are filled with the paper under them, so that
// no box shows on the page.
TEST_F(Livre, LesEtiquettesSonDelColorDelPaper) {
    Demarrer(0);
    // Compares the label's fill colour with the background picture at five points: the label's
    // four corners and its centre. The geometry is shifted by the picture's position to turn form
    // coordinates into picture coordinates. name() gives #rrggbb, so alpha is ignored.
    auto memePapier = [](TLabel* l, TImage* fond, const char* nom) {
        ASSERT_TRUE(l && fond) << nom;
        const QImage& papier = fond->Picture()->Graphic();
        const QColor couleur = VersQColor(l->Color());
        const QRect r = l->geometry().translated(-fond->x(), -fond->y());
        for (QPoint coin : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()})
            EXPECT_EQ(QColor(papier.pixel(coin)).name(), couleur.name())
                << nom << " at " << coin.x() << "," << coin.y();
    };
    TournerAvant();
    ASSERT_EQ(etatlivre.numpage, 1);
    memePapier(Form1->garde.dedicace.get(), Form1->garde.fondtitre.get(), "dedication");
    memePapier(Form1->garde.titretxt.get(), Form1->garde.fondtitre.get(), "title");
    TournerAvant();
    ASSERT_EQ(etatlivre.numpage, 2);
    // On page 2 the search label is still checked against garde.fondtitre, so that picture must
    // still exist there; the ASSERT in the lambda stops the check otherwise.
    memePapier(Form1->oeufs.cherchesitxt.get(), Form1->garde.fondtitre.get(), "search label");
}

TEST_F(Livre, LaPoliceManuscriteEstCopieeUneSeuleFois) {
    // The copy goes under XDG_DATA_HOME. The test requires it to be absent before the first start,
    // so each run needs a fresh data directory.
    const QString police = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/fonts/vazivo.ttf");
    ASSERT_FALSE(QFile::exists(police));
    Demarrer(0);
    ASSERT_TRUE(QFile::exists(police));
    // Equal size with the bundled tools/vazivo.ttf is what counts as a whole copy here.
    EXPECT_EQ(QFileInfo(police).size(), QFileInfo(banc.Dossier() + QStringLiteral("/outils/vazivo.ttf")).size());
    banc.ArreterLivre();
    // A later start leaves a whole copy as it is.
    const QDateTime autrefois = QDateTime::currentDateTime().addDays(-3);
    {
        QFile f(police);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(autrefois, QFileDevice::FileModificationTime));
    }
    Demarrer(0);
    EXPECT_EQ(QFileInfo(police).lastModified().toSecsSinceEpoch(), autrefois.toSecsSinceEpoch());
}

TEST_F(Livre, LesTiragesRestentDansLeursBornesEtLesCouvrentToutes) {
    // A fixed seed makes the 200 draws repeatable. Comparing against full sets checks both bounds
    // and coverage: all 7 selections, all 10 egg variants and all 3 brood variants appear, and
    // nothing outside them.
    SetRandSeed(20261214);
    std::set<int> selections, variantes, couvees;
    for (int i = 0; i < 200; ++i) {
        tirelivre();
        selections.insert(etatlivre.livrechoisi);
        variantes.insert(etatlivre.varianteoeufs);
        couvees.insert(etatlivre.variantecouvee);
    }
    EXPECT_EQ(selections, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(variantes, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(couvees, (std::set<int>{1, 2, 3}));
}

TEST_F(Livre, LesNidsSauvesDUnePrecedenteExecutionSontEffaces) {
    // Two saved-nest files and one unrelated file are left in Tmp. After the start only note.txt
    // may remain, so the start-up deletes the oeufsN.jpg files and nothing else.
    for (const char* nom : {"oeufs120.jpg", "oeufs95.jpg", "note.txt"}) {
        QFile f(banc.Tmp() + QLatin1Char('/') + QLatin1String(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    Demarrer(0);
    EXPECT_EQ(QDir(banc.Tmp()).entryList(QDir::Files), QStringList({QStringLiteral("note.txt")}));
}

// Each parameter is a Chemin from CHEMINS: a selection and the pages its path visits, ending with
// the back cover.
class Tourner : public Livre, public ::testing::WithParamInterface<Chemin> {};

TEST_P(Tourner, LesCoinsParcourentLeCheminJusquALaQuatriemeDeCouverture) {
    Demarrer(GetParam().selection);
    std::vector<int> vues{etatlivre.numpage};
    // The 30-turn limit keeps a path that never reaches page 24 from looping forever.
    for (int i = 0; i < 30 && etatlivre.numpage < 24; ++i) {
        TournerAvant();
        vues.push_back(etatlivre.numpage);
    }
    std::vector<int> attendu = GetParam().pages;
    // vues stops at 24 because turning from there ends the program; dropping the last page of the
    // expected path makes the two lists comparable.
    attendu.pop_back();  // the back cover ends the program
    EXPECT_EQ(vues, attendu);
    // The printed numbers run 1, 2 ... without gaps along the path.
    EXPECT_EQ(Form1->numeros.numpagedroite->Caption(), QString::number(2 * static_cast<int>(attendu.size()) - 4));

    // Back again to the cover: the exact reverse.
    std::vector<int> retour{etatlivre.numpage};
    for (int i = 0; i < 30 && etatlivre.numpage > 0; ++i) {
        TournerArriere();
        retour.push_back(etatlivre.numpage);
    }
    // Turning back must visit exactly the same pages in reverse, ending on the cover.
    EXPECT_EQ(retour, std::vector<int>(attendu.rbegin(), attendu.rend()));
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
    // Turning backwards never ends the program, unlike the forward turn from page 24.
    EXPECT_FALSE(Application->Terminated());
}

// Test names come from NomChemin, so each path shows under its own name.
INSTANTIATE_TEST_SUITE_P(Selections, Tourner, ::testing::ValuesIn(CHEMINS),
                         [](const auto& essai) { return NomChemin(essai.param); });

TEST_F(Livre, NumerosDePageLeLongDuChemin) {
    struct Cas {
        int selection, page;
        const char *gauche, *droite;
    };
    // Selection 4 reads 3 and 4 on page 9: the numbers count the spreads along the path, not the
    // page index. Each case stops the book at its end, so the next one starts again from the
    // cover.
    for (const Cas& c : {Cas{0, 2, "1", "2"}, Cas{0, 3, "3", "4"}, Cas{0, 24, "45", "46"}, Cas{4, 9, "3", "4"},
                         Cas{4, 10, "5", "6"}}) {
        Demarrer(c.selection);
        ASSERT_TRUE(AllerA(c.page));
        EXPECT_EQ(Form1->numeros.numpagegauche->Caption(), QLatin1String(c.gauche)) << c.selection << "/" << c.page;
        EXPECT_EQ(Form1->numeros.numpagedroite->Caption(), QLatin1String(c.droite)) << c.selection << "/" << c.page;
        banc.ArreterLivre();
    }
}

TEST_F(Livre, UnClicSurUnNumeroLeDit) {
    Demarrer(0);
    ASSERT_TRUE(AllerA(24));
    banc.Vider();
    // At page 24 the numbers are 45 and 46, spoken as "quarant5" and "quarant6". The turns down to
    // page 3 and back to 2 add no cue, which is why the list holds exactly four words.
    Banc::Cliquer(Form1.get(), Centre(Form1->numeros.numpagegauche.get()));
    Banc::Cliquer(Form1.get(), Centre(Form1->numeros.numpagedroite.get()));
    ASSERT_TRUE(AllerA(3));
    TournerArriere();  // back to page 2: "1" and "2" again
    Banc::Cliquer(Form1.get(), Centre(Form1->numeros.numpagegauche.get()));
    Banc::Cliquer(Form1.get(), Centre(Form1->numeros.numpagedroite.get()));
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("quarant5"), QStringLiteral("quarant6"), QStringLiteral("un"),
                                      QStringLiteral("deux")}));
}

TEST_F(Livre, LesMotsDesNombres) {
    Demarrer(0);
    // The numbers 0, 47 and -3 say nothing, so twelve calls give nine words. The others show the
    // spellings for 17 to 19 and the tens.
    for (int n : {0, 17, 18, 19, 20, 21, 30, 39, 40, 46, 47, -3}) Form1->direpage(n);
    EXPECT_EQ(banc.cues,
              QStringList({QStringLiteral("dixsept"), QStringLiteral("dihuit"), QStringLiteral("dineuf"),
                           QStringLiteral("vingt"), QStringLiteral("vingt1"), QStringLiteral("trent"),
                           QStringLiteral("trent9"), QStringLiteral("quarant"), QStringLiteral("quarant6")}));
}

TEST_F(Livre, LaRegionDeSalutationDeLaCouverture) {
    Demarrer(0);
    struct Cas {
        QPoint image;  // point of the cover picture
        bool salue;
    };
    // The greeting region's edges in cover-picture coordinates: x 491 and y 216 to 404 are inside.
    // One pixel beyond them (x 490, y 215 or y 405) is outside, and so is x 695.
    for (const Cas& c : {Cas{{491, 216}, true}, Cas{{500, 404}, true}, Cas{{490, 300}, false}, Cas{{695, 300}, false},
                         Cas{{500, 215}, false}, Cas{{500, 405}, false}}) {
        banc.Vider();
        // The test adds 30 pixels in y to turn a point of the cover picture into a click point of
        // the form.
        Banc::Cliquer(Form1.get(), c.image + QPoint(0, 30));
        EXPECT_EQ(banc.cues, c.salue ? QStringList({QStringLiteral("bonjour")}) : QStringList())
            << c.image.x() << "," << c.image.y();
    }
    banc.Vider();
    Banc::Cliquer(Form1.get(), Centre(Form1->garde.grivoncouverture.get()));
    Banc::Cliquer(Form1.get(), {560, 430});  // the cover's title label
    // The bird on the cover says "chicks", and the cover's title label greets like the greeting
    // region does.
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("chicks"), QStringLiteral("bonjour")}));
}

TEST_F(Livre, LaPageDeTitreSalueParSonTitre) {
    Demarrer(0);
    TournerAvant();
    ASSERT_EQ(etatlivre.numpage, 1);
    // On the title page both page corners are shown and the cover's corner is hidden. The cover
    // picture itself is freed, so its pointer is null.
    EXPECT_TRUE(Form1->coins.coindroit && Form1->coins.coindroit->Visible() && Form1->coins.coingauche &&
                Form1->coins.coingauche->Visible());
    EXPECT_FALSE(Form1->coins.coindroitcouv->Visible());
    EXPECT_FALSE(Form1->garde.couverture);  // freed
    Banc::Cliquer(Form1.get(), {600, 300});
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("bonjour")}));
}

TEST_F(Livre, RetourALaCouvertureDepuisLaPageDeTitre) {
    Demarrer(0);
    TournerAvant();
    TImage* ancienCoin = Form1->coins.coindroitcouv.get();
    TournerArriere();
    EXPECT_EQ(etatlivre.numpage, 0);
    EXPECT_FALSE(Form1->coins.coindroit->Visible());
    EXPECT_FALSE(Form1->coins.coingauche->Visible());
    EXPECT_TRUE(Form1->coins.coindroitcouv && Form1->coins.coindroitcouv->Visible());
    // Turning back to the cover rebuilds it, so its corner is a different object from the one
    // saved before.
    EXPECT_NE(Form1->coins.coindroitcouv.get(), ancienCoin);  // a new cover, new corner
    TournerAvant();
    EXPECT_EQ(etatlivre.numpage, 1);
    EXPECT_TRUE(Form1->coins.coindroit->Visible());
}

TEST_F(Livre, RetourALaPageDeTitreDepuisLaPremierePageDOeufs) {
    Demarrer(0);
    ASSERT_TRUE(AllerA(2));
    TournerArriere();
    EXPECT_EQ(etatlivre.numpage, 1);
    // The page numbers exist only from page 2 on; turning back to the title page frees them.
    EXPECT_FALSE(Form1->numeros.numpagegauche);
    EXPECT_FALSE(Form1->numeros.numpagedroite);
    EXPECT_TRUE(Form1->garde.fondlivre1 && Form1->garde.dedicace && Form1->garde.titretxt);
    // The background has no click action; the title still greets.
    Banc::Cliquer(Form1.get(), {300, 100});
    // Only this click, on the title, adds a cue; the earlier click on the background adds none.
    Banc::Cliquer(Form1.get(), {600, 300});
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("bonjour")}));
    TournerAvant();
    EXPECT_EQ(etatlivre.numpage, 2);
    // Turning forward again rebuilds the numbers, starting at 1.
    EXPECT_EQ(Form1->numeros.numpagegauche->Caption(), QStringLiteral("1"));
}

TEST_F(Livre, LAdieuPuisLaFinDuProgramme) {
    Demarrer(0);
    ASSERT_TRUE(AllerA(24));
    ASSERT_TRUE(Form1->garde.aurevoirtxt);
    EXPECT_FALSE(Application->Terminated());
    // Clicking the farewell text says "aurevoir", moves to page 25 and shows the back cover. It
    // also raises RondesDemandees to at least a million and marks the application terminated.
    Banc::Cliquer(Form1.get(), Centre(Form1->garde.aurevoirtxt.get()));
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("aurevoir")}));
    EXPECT_EQ(etatlivre.numpage, 25);
    EXPECT_TRUE(Form1->garde.couverturedos && Form1->garde.couverturedos->Visible());
    EXPECT_GE(Application->RondesDemandees(), 1000000);
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(Livre, LeCoinDroitDeLaPage24FinitSansAdieu) {
    // With selection 3, the right corner of page 24 ends the program directly, with no farewell
    // cue.
    Demarrer(3);
    ASSERT_TRUE(AllerA(24));
    banc.Vider();
    TournerAvant();
    EXPECT_TRUE(banc.cues.isEmpty());
    EXPECT_TRUE(Application->Terminated());
}

// The back cover ends the book with two teacher windows still open: at the
// end of the run every window the program made is freed, the book's own too
// (a sanitizer build reports any window left behind as a leak). The end of a
// run is the program's end (the reading ahead stops for good), so the test
// runs it in a process of its own, whose status says whether every window went.
TEST_F(Livre, ToutesLesFenetresOuvertesALaFinSontLiberees) {
    // The threadsafe style runs the block in a freshly started copy of the test program instead of
    // a fork; gtest advises this when the process has other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Inside the child, a failing EXPECT or ASSERT does not reach the parent, which sees only the
    // exit code. So each check prints its message and exits with status 1.
    const auto exiger = [](bool condition, const char* faute) {
        if (condition) return;
        std::fputs(faute, stderr);
        std::exit(1);
    };
    // Two clicks on the teacher button open two teacher windows, which with the book makes the
    // three top-level forms. Each QPointer turns null once its window is freed, so after Run
    // returns the child exits 0 only if every window and Form1 are gone.
    EXPECT_EXIT(
        {
            Demarrer(0);
            const QPoint enseignant = Centre(Form1->entete.boutonenseignant.get());
            Banc::Cliquer(Form1.get(), enseignant);
            Banc::Cliquer(Form1.get(), enseignant);
            QList<QPointer<TForm>> fenetres;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TForm*>(w)) fenetres << f;
            exiger(fenetres.size() == 3, "not three windows open");
            exiger(AllerA(24), "page 24 not reached");
            TournerAvant();
            exiger(Application->Terminated(), "the back cover did not end the book");
            Application->Run();
            for (const QPointer<TForm>& f : fenetres) exiger(f.isNull(), "a window left at the end of the run");
            exiger(!Form1, "the book's window left at the end of the run");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(Livre, UneImageManquanteDonneUneErreurEtLaPageSeConstruitQuandMeme) {
    // The cover does not use blivr3.png, so the start succeeds. The single error appears at the
    // first turn, names the full path, and the page is still built around an empty background.
    banc.RetirerImage(QStringLiteral("blivr3.png"));
    Demarrer(0);
    TournerAvant();
    ASSERT_EQ(banc.erreurs.size(), 1);
    EXPECT_TRUE(banc.erreurs.first().startsWith(QStringLiteral("Impossible d'ouvrir le fichier")));
    EXPECT_TRUE(banc.erreurs.first().contains(banc.Dossier() + QStringLiteral("/images/blivr3.png")));
    EXPECT_EQ(etatlivre.numpage, 1);
    // The background stays empty; the rest of the page and the turn are built.
    EXPECT_TRUE(Form1->garde.fondtitre && Form1->garde.fondtitre->Picture()->Empty());
    EXPECT_TRUE(Form1->garde.dedicace && Form1->garde.titretxt);
    EXPECT_TRUE(Form1->coins.coindroit && Form1->coins.coingauche);
    Banc::Cliquer(Form1.get(), Centre(Form1->entete.boutonapropos.get()));
    EXPECT_TRUE(Form1->apropos.cadreapropos);
    // Opening the about panel afterwards adds no second error.
    EXPECT_EQ(banc.erreurs.size(), 1);
}

struct ImageDemarrage {
    const char* nom;
    bool corrompue;  // else missing
};
// Cuts the file name at its first dot, so {"fond.png", true} becomes "fond_corrompue". gtest
// allows only letters, digits and underscores in parameter names.
std::string NomImageDemarrage(const ImageDemarrage& i) {
    std::string nom = i.nom;
    nom = nom.substr(0, nom.find('.'));
    return nom + (i.corrompue ? "_corrompue" : "_absente");
}
// Lets gtest print a parameter by the same name in failure messages.
void PrintTo(const ImageDemarrage& i, std::ostream* os) {
    *os << NomImageDemarrage(i);
}

class ImagesDuDemarrage : public Livre, public ::testing::WithParamInterface<ImageDemarrage> {};

// A picture of the top strip that fails is shown once, and the rest of the
// start-up is built around it: the buttons, the cover and its corner.
TEST_P(ImagesDuDemarrage, UneErreurEtLaCouvertureAvecSonCoinQuandMeme) {
    const QString nom = QString::fromLatin1(GetParam().nom);
    if (GetParam().corrompue)
        banc.CorrompreImage(nom);
    else
        banc.RetirerImage(nom);
    banc.DemarrerLivre();
    // A missing and a corrupt file each give exactly one error, naming the picture's path. The
    // later turn adds none.
    ASSERT_EQ(banc.erreurs.size(), 1);
    EXPECT_TRUE(banc.erreurs.first().contains(banc.Dossier() + QStringLiteral("/images/") + nom));
    EXPECT_TRUE(Form1->entete.bandeau && Form1->entete.boutonaide && Form1->entete.boutonenseignant &&
                Form1->entete.boutonapropos);
    EXPECT_TRUE(Form1->garde.couverture && Form1->garde.grivoncouverture && Form1->garde.titretxt);
    ASSERT_TRUE(Form1->coins.coindroitcouv && Form1->coins.coindroitcouv->Visible());
    TournerAvant();
    EXPECT_EQ(etatlivre.numpage, 1);
    EXPECT_EQ(banc.erreurs.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Images, ImagesDuDemarrage,
                         ::testing::Values(ImageDemarrage{"fond.png", false}, ImageDemarrage{"fond.png", true},
                                           ImageDemarrage{"oeufinfo.bmp", false}, ImageDemarrage{"oeufinfo.bmp", true}),
                         [](const auto& essai) { return NomImageDemarrage(essai.param); });

TEST_F(Livre, LePanneauAProposSOuvreEtSeFermeParDessus) {
    Demarrer(0);
    // Each click on the about button opens a new panel over the last one. The first panel stays
    // alive under the second.
    Banc::Cliquer(Form1.get(), Centre(Form1->entete.boutonapropos.get()));
    ASSERT_TRUE(Form1->apropos.cadreapropos);
    TFrame* premier = Form1->apropos.cadreapropos.get();
    Banc::Cliquer(Form1.get(), Centre(Form1->entete.boutonapropos.get()));
    TFrame* second = Form1->apropos.cadreapropos.get();
    ASSERT_NE(premier, second);
    // The voice it credits is the one every cue is spoken in.
    EXPECT_TRUE(
        Form1->apropos.aproposvoix->Caption().contains(QStringLiteral("veu catalana sintètica «Ona» de Festival")));
    EXPECT_FALSE(Form1->apropos.aproposvoix->Caption().contains(QStringLiteral("veus dels nens")));
    EXPECT_TRUE(Form1->apropos.aproposvoix->Caption().contains(QStringLiteral("Marta Puig i d'en Jordi Serra")));
    // The QPointers turn null as each panel is freed. The return click closes the upper panel
    // first, then the lower one on the next click.
    QPointer<TFrame> gardePremier(premier), gardeSecond(second);
    Banc::Cliquer(Form1.get(), {160, 185});  // "Retorn al llibre" of the upper panel
    EXPECT_TRUE(gardeSecond.isNull());
    EXPECT_FALSE(gardePremier.isNull());
    Banc::Cliquer(Form1.get(), {160, 185});
    EXPECT_TRUE(gardePremier.isNull());
    EXPECT_TRUE(banc.erreurs.isEmpty());
}

TEST_F(Livre, LePanneauAProposResteAuDessusDesPagesSuivantes) {
    Demarrer(0);
    Banc::Cliquer(Form1.get(), Centre(Form1->entete.boutonapropos.get()));
    ASSERT_TRUE(AllerA(2));
    // The panel still lies over the pages built after it.
    for (QPoint p : {QPoint(30, 60), QPoint(300, 200), QPoint(20, 195)}) {
        // After turning to page 2, the widget at each point still belongs to the panel, so pages
        // built later lie under it.
        EXPECT_TRUE(Form1->apropos.cadreapropos->isAncestorOf(Form1->childAt(p))) << p.x() << "," << p.y();
    }
}

}  // namespace
