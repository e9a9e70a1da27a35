// The pictures of the answer (the answer panel's chicks, its basket and its
// keypad; the answer chicks and bar chicks of the chick page), missing,
// empty, cut short or random: one French error naming the file, and the
// panel or the page is built whole around it, every other control shown and
// working: the panel still says how to answer, its chicks go into the basket,
// its keypad writes, its number buttons answer and "Ok" judges; the answer
// chicks are counted on the nest.
#include "abimees.h"
#include "soutien/reponse.h"

#include "book/imagespages.h"
#include "zones/placesreponse.h"
#include "zones/repliques.h"

namespace {

const QPoint NID_(NID_GRIVONS.gauche, NID_GRIVONS.haut);

class ReponseAbimee : public LivreReponse, public ::testing::WithParamInterface<CasImage> {
protected:
    QString Relatif() const { return QString::fromLatin1(GetParam().chemin); }
    bool Abimee(const char* nom) const { return Relatif() == QStringLiteral("images/") + QLatin1String(nom); }
};

// ---- The answer panel -------------------------------------------------------------------

class PanneauAbime : public ReponseAbimee {};

TEST_P(PanneauAbime, UneErreurEtLePanneauEntierAutourDeLImage) {
    Demarrer(0);
    ASSERT_TRUE(AllerA(2));
    Eclore();
    Abimer(banc, Relatif(), GetParam().abimage);
    banc.Vider();
    Cliquer(QUESTION);
    ASSERT_TRUE(Form1->reponse.panneaureponse);
    // The first panel of the run says how to answer, after it is built.
    EXPECT_EQ(banc.cues, QStringList({QLatin1String(repliques::clicbd), QLatin1String(repliques::panier),
                                      QLatin1String(repliques::clavier)}));

    const bool grivon = Abimee(imagespages::GRIVON_PANNEAU);
    for (int k = 1; k <= NB_CASES_GRIVONS; ++k) {
        TImage* g = Form1->panneau.grivonspanneau[k].get();
        ASSERT_TRUE(g) << "panel chick " << k << " is not built";
        EXPECT_TRUE(g->Visible()) << k;
        EXPECT_EQ(g->Picture()->Empty(), grivon) << k;
        ASSERT_TRUE(Form1->panneau.grivonspanier[k]) << "basket chick " << k << " is not built";
        EXPECT_FALSE(Form1->panneau.grivonspanier[k]->Visible()) << k;
    }
    for (auto [image, nom] : {std::pair{Form1->panneau.imagepanier.get(), imagespages::PANIER},
                              std::pair{Form1->panneau.imageclavier.get(), imagespages::CLAVIER}}) {
        ASSERT_TRUE(image) << nom << " is not built";
        EXPECT_TRUE(image->Visible()) << nom;
        EXPECT_EQ(image->Picture()->Empty(), Abimee(nom)) << nom;
    }
    ASSERT_TRUE(Form1->panneau.saisie);
    EXPECT_TRUE(Form1->panneau.saisie->Visible());
    for (std::size_t i = 0; i < touchesclavier.size(); ++i) {
        ASSERT_TRUE(Form1->panneau.touches[i]) << "key " << i << " is not built";
        EXPECT_TRUE(Form1->panneau.touches[i]->Visible()) << i;
    }
    for (int n = 1; n <= NB_BOUTONS_NOMBRE; ++n) {
        ASSERT_TRUE(Form1->panneau.boutonsnombre[n]) << "number button " << n << " is not built";
        EXPECT_TRUE(Form1->panneau.boutonsnombre[n]->Visible()) << n;
    }
    ASSERT_TRUE(Form1->reponse.boutonok);
    EXPECT_TRUE(Form1->reponse.boutonok->Visible());

    // A chick goes into the basket, a key writes, a number button answers,
    // and "Ok" judges the answer.
    Cliquer(GrivonPanneau(1));
    EXPECT_TRUE(Form1->panneau.grivonspanier[1]->Visible());
    EXPECT_EQ(etatreponse.saisie.reppanier, 1);
    Cliquer(Touche('5'));
    EXPECT_EQ(Form1->panneau.saisie->Text(), QStringLiteral("5"));
    EXPECT_EQ(etatreponse.saisie.repclavier, 5);
    banc.cues.clear();
    Cliquer(BoutonNombre(2));
    EXPECT_EQ(etatreponse.saisie.repbouton, 2);
    Cliquer(OK);
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("deux"), QStringLiteral("bravo"), QStringLiteral("autant")}));
    UneErreurSur(banc, Relatif());
}

std::vector<CasImage> CasPanneau() {
    return ChaqueAbimage({{"Grivon", "images/grivon.png", {}},
                          {"Panier", "images/panier.png", {}},
                          {"Clavier", "images/claviers.jpg", {}}});
}

INSTANTIATE_TEST_SUITE_P(Images, PanneauAbime, ::testing::ValuesIn(CasPanneau()),
                         [](const auto& essai) { return NomCas(essai.param); });

// ---- The answer chicks and the bar chicks of the chick page --------------------------------

class GrivonsReponseAbimes : public ReponseAbimee {};

// Two chicks answered on page 4, too few: the chick page shows the two answer
// chicks (one of each picture) and the twelve bar chicks.
TEST_P(GrivonsReponseAbimes, UneErreurEtLaPageEntiereAutourDeLImage) {
    Demarrer(0);
    OuvrirPanneau(4);
    Repondre(Moyen::Bouton, 2);
    Abimer(banc, Relatif(), GetParam().abimage);
    banc.Vider();
    for (int i = 0; i < 3 && etatlivre.numpage == 4; ++i) Cliquer(OK);
    ASSERT_EQ(etatlivre.numpage, 5);

    for (int k = 1; k <= NB_CASES_GRIVONS; ++k) {
        TImage* g = Form1->reponse.grivonsreponse[k].get();
        ASSERT_TRUE(g) << "answer chick " << k << " is not built";
        EXPECT_EQ(g->Visible(), k <= 2) << k;
        if (k > 2) continue;  // hidden: never decoded
        const bool grivon2 = placesgrivonsreponse[static_cast<std::size_t>(k)].grivon2;
        EXPECT_EQ(g->Picture()->Empty(),
                  Abimee(grivon2 ? imagespages::GRIVON_REPONSE_2 : imagespages::GRIVON_REPONSE_3))
            << k;
    }
    EXPECT_EQ(BarreVisible(), NB_OEUFS) << "the bar chicks of a too small answer";
    for (int k = 1; k <= NB_OEUFS; ++k)
        EXPECT_EQ(Form1->reponse.grivonsbarre[k]->Picture()->Empty(), Abimee(imagespages::GRIVON_BARRE)) << k;
    EXPECT_EQ(etatreponse.nbreponse, 0) << "the answer was not done with";

    // An answer chick dropped on the nest is counted.
    banc.cues.clear();
    Glisser(Form1->reponse.grivonsreponse[1], NID_ + QPoint(100, 60));
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("un")}));
    UneErreurSur(banc, Relatif());
}

std::vector<CasImage> CasGrivons() {
    return ChaqueAbimage({{"Grivon2", "images/grivon2.png", {}},
                          {"Grivon3", "images/grivon3.png", {}},
                          {"Barre", "images/grivonbar.png", {}}});
}

INSTANTIATE_TEST_SUITE_P(Images, GrivonsReponseAbimes, ::testing::ValuesIn(CasGrivons()),
                         [](const auto& essai) { return NomCas(essai.param); });

}  // namespace
