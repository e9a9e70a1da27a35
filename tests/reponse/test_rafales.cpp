// A child's bursts of clicks while the book speaks or waits: on "Ok", the
// question, a number button or the page corner, twice, three or five times,
// during the instructions, a bag, a hint, the praise or the chick page's
// cues. A burst counts as one click at most: the cues heard, the verdicts
// counted and the page reached are those of one click, or of none when the
// click was for an answer being judged or for a page that has turned since.
#include "soutien/reponse.h"

#include "platform/sons.h"

#include <QFileInfo>

#include <algorithm>

#include <string>

namespace {

// The wait the burst comes in.
enum class Pendant {
    Consignes,  // the instructions of the first answer panel
    Sac,        // the two seconds of the bag of number 7
    Indice,     // the hint after a second wrong answer
    Bravo,      // the praise, before the turn to the chick page
    Grivons,    // the chick page's cues after a third wrong answer
    PasTrouves  // "not found yet", the question's own cue
};

struct CasRafale {
    const char* nom;
    Pendant pendant;
    QPoint point;
    std::vector<const char*> cues;  // heard from the gesture that starts the wait on
    int erreurs;                    // the most wrong answers counted at once
    int page;
    int repbouton;  // the number button's answer in the end (a chick page starts none)
};

class Rafale : public LivreReponse, public ::testing::WithParamInterface<std::tuple<CasRafale, int>> {
protected:
    // Clicks posted to arrive during the wait; a cue lasts one round.
    static void Rafaler(QPoint p, int clics) {
        for (int i = 0; i < clics; ++i) PosterClic(p);
    }
    // Answer n on page 2, after `erreurs` wrong answers, "Ok" still to click.
    void Juger(int n, int erreurs) {
        OuvrirPanneau(2);
        Repondre(Moyen::Bouton, n);
        etatreponse.nberreurs = erreurs;
    }
};

void PrintTo(const CasRafale& c, std::ostream* os) {
    *os << c.nom;
}

QStringList Liste(const std::vector<const char*>& noms) {
    QStringList l;
    for (const char* n : noms) l << QString::fromLatin1(n);
    return l;
}

TEST_P(Rafale, CompteCommeUnSeulClicAuPlus) {
    const auto& [c, clics] = GetParam();
    Demarrer(0);
    // The gesture that starts the wait, and the cue the burst comes with.
    QString declencheur;
    std::function<void()> geste;
    switch (c.pendant) {
        case Pendant::Consignes:
            ASSERT_TRUE(AllerA(2));
            Eclore();
            declencheur = QStringLiteral("clicbd");
            geste = [] { Cliquer(QUESTION); };
            break;
        case Pendant::PasTrouves:
            ASSERT_TRUE(AllerA(2));
            declencheur = QStringLiteral("patrouv");
            geste = [] { Cliquer(QUESTION); };
            break;
        case Pendant::Sac:
            OuvrirPanneau(2);
            pendantPause = [p = c.point, n = clics] { Rafaler(p, n); };
            geste = [] { Cliquer(BoutonNombre(7)); };
            break;
        case Pendant::Indice:  // the second wrong answer
            Juger(6, 1);
            declencheur = QStringLiteral("bonrep");
            geste = [] { Cliquer(OK); };
            break;
        case Pendant::Bravo:
            Juger(2, 0);
            declencheur = QStringLiteral("bravo");
            geste = [] { Cliquer(OK); };
            break;
        case Pendant::Grivons:  // the third wrong answer
            Juger(6, 2);
            declencheur = QStringLiteral("repons");
            geste = [] { Cliquer(OK); };
            break;
    }
    banc.Vider();
    QStringList entendues;
    // The chick page forgets the answer once it has shown it.
    int erreurs = 0;
    SetSoundSink([&](const QString& fichier) {
        const QString cue = QFileInfo(QString(fichier).replace(QLatin1Char('\\'), QLatin1Char('/'))).baseName();
        entendues << cue;
        erreurs = std::max(erreurs, etatreponse.nberreurs);
        if (cue != declencheur) return;
        declencheur.clear();
        Rafaler(c.point, clics);
        // The cue plays: the burst arrives meanwhile.
        Attente attente;
        QCoreApplication::processEvents();
    });
    geste();
    Banc::Pomper();
    EXPECT_EQ(entendues, Liste(c.cues));
    EXPECT_EQ(std::max(erreurs, etatreponse.nberreurs), c.erreurs);
    EXPECT_EQ(etatlivre.numpage, c.page);
    EXPECT_EQ(etatreponse.saisie.repbouton, c.repbouton);
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

const QPoint NOMBRE = BoutonNombre(5);
// What the chick page says of a wrong answer of 6 where 2 was right, and
// the hint of page 2.
const char* const REPONS = "repons";
const char* const INDICE = "combni-1";
const char* const TROPPAN = "troppan";
const char* const DEPLACGRIV = "deplacgriv";

const CasRafale RAFALES[] = {
    // Given to the panel being opened: one click, once it has spoken.
    {"nombre_pendant_les_consignes", Pendant::Consignes, NOMBRE, {"clicbd", "panier", "clavier", "cinq"}, 0, 2, 5},
    {"coin_pendant_les_consignes", Pendant::Consignes, COIN_DROIT, {"clicbd", "panier", "clavier"}, 0, 3, 0},
    // The question they answer is hidden by then: its place takes nothing.
    {"question_pendant_les_consignes", Pendant::Consignes, QUESTION, {"clicbd", "panier", "clavier"}, 0, 2, 0},
    // The question's own cue: said once; the corner turns once.
    {"question_pendant_sa_cue", Pendant::PasTrouves, QUESTION, {"patrouv"}, 0, 2, 0},
    {"coin_pendant_la_cue_de_la_question", Pendant::PasTrouves, COIN_DROIT, {"patrouv"}, 0, 3, 0},
    // The bag: its own button and the greyed ones take nothing, "Ok" judges
    // the answer once, the corner turns once.
    {"nombre_pendant_le_sac", Pendant::Sac, NOMBRE, {"sept"}, 0, 2, 7},
    {"son_bouton_pendant_le_sac", Pendant::Sac, BoutonNombre(7), {"sept"}, 0, 2, 7},
    {"ok_pendant_le_sac", Pendant::Sac, OK, {"sept", "bonrep"}, 1, 2, 7},
    {"coin_pendant_le_sac", Pendant::Sac, COIN_DROIT, {"sept"}, 0, 3, 7},
    // The hint: "Ok" is the answer being judged; the others come after it.
    {"ok_pendant_l_indice", Pendant::Indice, OK, {"bonrep", INDICE}, 2, 2, 6},
    {"nombre_pendant_l_indice", Pendant::Indice, NOMBRE, {"bonrep", INDICE, "cinq"}, 2, 2, 5},
    {"coin_pendant_l_indice", Pendant::Indice, COIN_DROIT, {"bonrep", INDICE, REPONS, TROPPAN, DEPLACGRIV}, 2, 3, 0},
    // The praise turns the page: what was clicked meanwhile is forgotten.
    {"ok_pendant_bravo", Pendant::Bravo, OK, {"bravo", "autant"}, 0, 3, 0},
    {"nombre_pendant_bravo", Pendant::Bravo, NOMBRE, {"bravo", "autant"}, 0, 3, 0},
    {"coin_pendant_bravo", Pendant::Bravo, COIN_DROIT, {"bravo", "autant"}, 0, 3, 0},
    // So does the third wrong answer, before the chick page speaks.
    {"ok_pendant_les_cues_des_grivons", Pendant::Grivons, OK, {REPONS, TROPPAN, DEPLACGRIV}, 3, 3, 0},
    {"coin_pendant_les_cues_des_grivons", Pendant::Grivons, COIN_DROIT, {REPONS, TROPPAN, DEPLACGRIV}, 3, 3, 0},
};

INSTANTIATE_TEST_SUITE_P(Rafales, Rafale, ::testing::Combine(::testing::ValuesIn(RAFALES), ::testing::Values(2, 3, 5)),
                         [](const auto& essai) {
                             return std::string(std::get<0>(essai.param).nom) + "_" +
                                    std::to_string(std::get<1>(essai.param));
                         });

}  // namespace
