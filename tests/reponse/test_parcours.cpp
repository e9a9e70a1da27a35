// Every egg page of every page selection answered, right, too small or too
// big, by each of the four ways in turn: the book judges, turns, shows and
// says what the answer deserves, and never reports an error.
#include "soutien/reponse.h"

#include <cstddef>
#include <vector>

namespace {

enum class Genre { Juste, PasAssez, Trop };

class Parcours : public LivreReponse, public ::testing::WithParamInterface<int> {};

// The right answer of each question on the way of each selection, in order:
// the chicks of the chick page that follows.
const std::vector<int> REPONSES[] = {
    {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
    {2, 4, 5, 6, 8, 10, 11, 12},
    {2, 5, 6, 7, 9, 11, 12},
    {3, 5, 7, 9, 11, 12},
    {5, 7, 9, 10, 12},
    {4, 5, 7, 8, 9, 10, 11, 12},
    {5, 6, 7, 9, 12},
};

TEST_P(Parcours, ChaqueQuestionDuLivreSeRepondEtSeJuge) {
    const int selection = GetParam();
    const std::vector<int>& reponses = REPONSES[selection];
    Demarrer(selection);
    ASSERT_TRUE(AllerA(2));
    int questions = 0;
    while (etatlivre.numpage < 23) {
        const int page = etatlivre.numpage;
        ASSERT_EQ(page % 2, 0) << "page " << page;
        ASSERT_LT(static_cast<std::size_t>(questions), reponses.size()) << "page " << page;
        const int attendu = reponses[static_cast<std::size_t>(questions)];
        const Genre genre = static_cast<Genre>(questions % 3);
        const Moyen moyen = static_cast<Moyen>(questions % 4);
        const int n = genre == Genre::Juste ? attendu : genre == Genre::PasAssez ? attendu - 1 : attendu + 2;
        ++questions;

        Eclore();
        Cliquer(QUESTION);
        ASSERT_TRUE(Form1->reponse.panneaureponse) << "page " << page;
        Repondre(moyen, n);
        banc.Vider();
        for (int essai = 0; essai < 3 && etatlivre.numpage == page; ++essai) Cliquer(OK);
        const int arrivee = etatlivre.numpage;
        ASSERT_GT(arrivee, page) << "page " << page;

        QStringList attendues;
        if (genre == Genre::Juste) {
            attendues << QStringLiteral("bravo");
        } else {
            attendues << QStringLiteral("bonrep") << QStringLiteral("bonrep")
                      << QStringLiteral("combni%1").arg(2 * etatlivre.numdouble - 7);
        }
        if (arrivee <= 21) {
            if (genre == Genre::Juste)
                attendues << QStringLiteral("autant");
            else
                attendues << QStringLiteral("repons")
                          << (genre == Genre::PasAssez ? QStringLiteral("pasac") : QStringLiteral("troppan"))
                          << QStringLiteral("deplacgriv");
            if (genre == Genre::PasAssez) attendues << QStringLiteral("grivbar");
            EXPECT_EQ(GrivonsVisibles(), std::min(n, 14)) << "page " << page;
            EXPECT_EQ(BarreVisible(), genre == Genre::PasAssez ? 12 : 0) << "page " << page;
        } else {
            EXPECT_EQ(GrivonsVisibles(), 0);
        }
        EXPECT_EQ(banc.cues, attendues) << "page " << page;
        EXPECT_FALSE(Form1->reponse.panneaureponse);
        if (arrivee < 23) TournerAvant();
    }
    EXPECT_EQ(static_cast<std::size_t>(questions), reponses.size());
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Selections, Parcours, ::testing::Range(0, 7),
                         [](const auto& essai) { return "selection" + std::to_string(essai.param); });

}  // namespace
