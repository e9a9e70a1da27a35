// A picture of a page that cannot be loaded: the page is still built whole
// around an empty control, the error is shown once, and the book goes on
// turning its pages; a damaged saved nest, cover or back cover; a damaged
// handwriting font.
#include "nid.h"

#include "platform/application.h"
#include "platform/chemins.h"
#include "platform/images.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QPointer>

#include <string>

namespace {

class PagesAbimees : public ::testing::Test {
protected:
    // Selection 0, egg layout 0: page 2 shows nest 120 and hatches eggs 9 and 11.
    void Demarrer() {
        banc.DemarrerLivre();
        ASSERT_TRUE(Form1);
        etatlivre.livrechoisi = 0;
        etatlivre.varianteoeufs = 0;
    }
    void Ecrire(const QString& chemin, const QByteArray& octets) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    // Every error shown names the file that was damaged: none comes from a
    // control that a stopped builder left unbuilt.
    void ErreursSeulementSur(const QString& nom) {
        for (const QString& e : banc.erreurs) EXPECT_TRUE(e.contains(nom)) << e.toStdString();
    }
    // The egg page shown is whole, with its printed numbers, and nothing of
    // the title page lies under it.
    void PageOeufsEntiere() {
        EXPECT_TRUE(Form1->oeufs.nidoeufs && Form1->oeufs.nidoeufs->Visible());
        EXPECT_TRUE(Form1->oeufs.cachecombien && Form1->oeufs.txtcachecombien && Form1->oeufs.boutoncboeufs &&
                    Form1->oeufs.cherchesitxt);
        ASSERT_TRUE(Form1->numeros.numpagegauche && Form1->numeros.numpagedroite);
        EXPECT_EQ(Form1->numeros.numpagedroite->Caption().toInt(), 2 * etatlivre.numdouble - 2);
        EXPECT_FALSE(Form1->garde.dedicace);
        EXPECT_FALSE(Form1->garde.titretxt);
    }
    Banc banc;
};

struct ImagePage {
    const char* nom;
};
std::string NomImage(const char* nom) {
    std::string s = nom;
    for (char& c : s)
        if (c == '.') c = '_';
    return s;
}
void PrintTo(const ImagePage& i, std::ostream* os) {
    *os << i.nom;
}

class ImageDeLaPageDOeufs : public PagesAbimees, public ::testing::WithParamInterface<ImagePage> {};

TEST_P(ImageDeLaPageDOeufs, LaPageSeConstruitQuandMemeEtLesPagesSuivantesAussi) {
    const QString nom = QString::fromLatin1(GetParam().nom);
    banc.CorrompreImage(nom);
    Demarrer();
    banc.Vider();
    ASSERT_TRUE(AllerA(2));
    ASSERT_EQ(banc.erreurs.size(), 1);
    EXPECT_TRUE(banc.erreurs.first().contains(banc.Dossier() + QStringLiteral("/images/") + nom))
        << banc.erreurs.first().toStdString();
    PageOeufsEntiere();
    EXPECT_EQ(Form1->numeros.numpagegauche->Caption(), QStringLiteral("1"));
    // Its eggs hatch and its question opens.
    Eclore(9);
    Eclore(11);
    EXPECT_EQ(etatlivre.oeufeclos[9] + etatlivre.oeufeclos[11], 2);
    Banc::Cliquer(Form1.get(), {600, 400});
    EXPECT_EQ(etatlivre.etatquestion, 1);
    // To the farewell page and back to the title page: every page is built.
    ASSERT_TRUE(AllerA(24));
    EXPECT_EQ(Form1->numeros.numpagedroite->Caption(), QStringLiteral("46"));
    ASSERT_TRUE(AllerA(4));
    PageOeufsEntiere();
    ASSERT_TRUE(AllerA(1));
    EXPECT_TRUE(Form1->garde.dedicace && Form1->coins.coindroit);
    ErreursSeulementSur(nom);
}

INSTANTIATE_TEST_SUITE_P(Images, ImageDeLaPageDOeufs,
                         ::testing::Values(ImagePage{"combiengriv.png"}, ImagePage{"oeuficon.bmp"},
                                           ImagePage{"oeufs120.png"}, ImagePage{"coindroit.png"},
                                           ImagePage{"blivr3.png"}),
                         [](const auto& essai) { return NomImage(essai.param.nom); });

TEST_F(PagesAbimees, UnNidSauveAbimeEstMisDeCoteEtSesOeufsEclosentEncore) {
    Demarrer();
    ASSERT_TRUE(AllerA(2));
    Eclore(9);
    ASSERT_EQ(etatlivre.oeufeclos[9], 1);
    const QString sauve = banc.Nids() + QStringLiteral("/oeufs120.jpg");
    ASSERT_TRUE(QFile::exists(sauve));
    ASSERT_TRUE(AllerA(3));
    Ecrire(sauve, QByteArray("\xFF\xD8\xFF\xE0 abime", 10));
    banc.Vider();
    TournerArriere();
    ASSERT_EQ(etatlivre.numpage, 2);
    ASSERT_EQ(banc.erreurs.size(), 1);
    EXPECT_TRUE(banc.erreurs.first().contains(sauve)) << banc.erreurs.first().toStdString();
    PageOeufsEntiere();
    // The nest's own picture stands in; the damaged file is out of the way.
    EXPECT_EQ(Form1->oeufs.nidoeufs->Picture()->Graphic(),
              ChargerImageAffichable(banc.Dossier() + QStringLiteral("/images/oeufs120.png")));
    EXPECT_FALSE(QFile::exists(sauve));
    // The nest shows egg 9 whole again: it is to find again, with the egg
    // left; they hatch into a new saved nest, and the question opens.
    EXPECT_EQ(etatlivre.oeufeclos[9], 0);
    banc.Vider();
    Eclore(9);
    Eclore(11);
    EXPECT_EQ(etatlivre.oeufeclos[9], 1);
    EXPECT_EQ(etatlivre.oeufeclos[11], 1);
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join('\n').toStdString();
    EXPECT_FALSE(ChargerImage(sauve).isNull());
    Banc::Cliquer(Form1.get(), {600, 400});
    EXPECT_EQ(etatlivre.etatquestion, 1);
}

TEST_F(PagesAbimees, UnNidSauveAbimeApresSonAffichageRecoitQuandMemeLeTrou) {
    Demarrer();
    ASSERT_TRUE(AllerA(2));
    Eclore(9);
    const QString sauve = banc.Nids() + QStringLiteral("/oeufs120.jpg");
    Ecrire(sauve, QByteArray(100, 'x'));
    banc.Vider();
    Eclore(11);
    EXPECT_EQ(banc.erreurs.size(), 1);
    EXPECT_EQ(etatlivre.oeufeclos[11], 1);
    EXPECT_FALSE(ChargerImage(sauve).isNull());
}

TEST_F(PagesAbimees, UneCouvertureAbimeeGardeSonCoin) {
    banc.CorrompreImage(QStringLiteral("couvertursanstitre.png"));
    Demarrer();
    ASSERT_EQ(banc.erreurs.size(), 1);
    EXPECT_TRUE(banc.erreurs.first().contains(QStringLiteral("couvertursanstitre.png")));
    ASSERT_TRUE(Form1->coins.coindroitcouv && Form1->coins.coindroitcouv->Visible());
    EXPECT_TRUE(Form1->garde.grivoncouverture && Form1->garde.titretxt);
    TournerAvant();
    EXPECT_EQ(etatlivre.numpage, 1);
    TournerArriere();
    EXPECT_EQ(etatlivre.numpage, 0);
    EXPECT_TRUE(Form1->coins.coindroitcouv && Form1->coins.coindroitcouv->Visible());
    ErreursSeulementSur(QStringLiteral("couvertursanstitre.png"));
}

TEST_F(PagesAbimees, UneQuatriemeDeCouvertureAbimeeFinitQuandMemeLeProgramme) {
    banc.CorrompreImage(QStringLiteral("couvdos.png"));
    Demarrer();
    ASSERT_TRUE(AllerA(24));
    banc.Vider();
    TournerAvant();
    EXPECT_EQ(etatlivre.numpage, 25);
    ASSERT_EQ(banc.erreurs.size(), 1);
    EXPECT_TRUE(banc.erreurs.first().contains(QStringLiteral("couvdos.png")));
    EXPECT_TRUE(Application->Terminated());
}

// The about panel over a damaged background is still built whole: its texts
// and its "Retorn al llibre" button are there, and the button closes it.
TEST_F(PagesAbimees, UnPanneauAProposSansFondSeFermeQuandMeme) {
    banc.CorrompreImage(QStringLiteral("fond1.jpg"));
    Demarrer();
    banc.Vider();
    Banc::Cliquer(Form1.get(), Centre(Form1->entete.boutonapropos.get()));
    ASSERT_TRUE(Form1->apropos.cadreapropos);
    ASSERT_EQ(banc.erreurs.size(), 1);
    ErreursSeulementSur(QStringLiteral("fond1.jpg"));
    EXPECT_TRUE(Form1->apropos.aproposversion && Form1->apropos.aproposvoix);
    ASSERT_TRUE(Form1->apropos.boutonretour && Form1->apropos.boutonretour->Visible());
    QPointer<TFrame> panneau(Form1->apropos.cadreapropos.get());
    Banc::Cliquer(Form1.get(), {160, 185});  // "Retorn al llibre"
    EXPECT_TRUE(panneau.isNull());
}

struct PoliceAbimee {
    const char* nom;
    int octetsGardes;  // of the good font; -1: other bytes altogether
};
void PrintTo(const PoliceAbimee& p, std::ostream* os) {
    *os << p.nom;
}

class Police : public PagesAbimees, public ::testing::WithParamInterface<PoliceAbimee> {};

TEST_P(Police, UnePoliceAbimeeEstRemplaceeAuDemarrageSuivant) {
    const QString bonne = QStringLiteral(DOSSIER_PROGRAMME "/outils/vazivo.ttf");
    QFile source(bonne);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray attendu = source.readAll();
    const QString dossier = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/fonts");
    ASSERT_TRUE(QDir().mkpath(dossier));
    const QString police = dossier + QStringLiteral("/vazivo.ttf");
    const int gardes = GetParam().octetsGardes;
    QByteArray abimee = gardes < 0 ? QByteArray(attendu.size(), 'x') : attendu.left(gardes);
    if (gardes >= attendu.size()) abimee[attendu.size() / 2] = char(~abimee[attendu.size() / 2]);
    Ecrire(police, abimee);
    Demarrer();
    QFile copie(police);
    ASSERT_TRUE(copie.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copie.readAll() == attendu);
}

INSTANTIATE_TEST_SUITE_P(Abimees, Police,
                         ::testing::Values(PoliceAbimee{"Vide", 0}, PoliceAbimee{"Tronquee", 4000},
                                           PoliceAbimee{"AutresOctetsMemeTaille", -1},
                                           PoliceAbimee{"UnOctetChange", 1 << 30}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

}  // namespace
