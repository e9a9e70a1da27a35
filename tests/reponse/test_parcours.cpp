// Every egg page of every page selection answered, right, too small or too
// big, by each of the four ways in turn: the book judges, turns, shows and
// says what the answer deserves, and never reports an error.
#include "soutien/reponse.h"

#include <cstddef>
#include <vector>

namespace {

enum class Genre { Juste, PasAssez, Trop };

class Parcours : public LivreReponse, public ::testing::WithParamInterface<int> {};

// Each question on the way of each selection, in order: its egg page, the
// right answer (the chicks of the chick page that follows) and the hint a
// second wrong answer earns. The hint names the printed number of the left
// page of the double page before the egg page, the chick page the child has
// just seen: "look how many chicks page n had, and add the ones hatched
// now". Page 2 prints 1 and 2 and every turn moves on one double page, so on
// every path the egg pages print 1, 5, 9, ... and the hints run -1 (no page
// before: "count the eggs that opened"), 3, 7, ... four apart.
struct Question {
    int page;
    int reponse;
    const char* indice;
};

const std::vector<Question> QUESTIONS[] = {
    // selection 0
    {{2, 2, "combni-1"},
     {4, 3, "combni3"},
     {6, 4, "combni7"},
     {8, 5, "combni11"},
     {10, 6, "combni15"},
     {12, 7, "combni19"},
     {14, 8, "combni23"},
     {16, 9, "combni27"},
     {18, 10, "combni31"},
     {20, 11, "combni35"},
     {22, 12, "combni39"}},
    // selection 1
    {{2, 2, "combni-1"},
     {4, 4, "combni3"},
     {8, 5, "combni7"},
     {10, 6, "combni11"},
     {12, 8, "combni15"},
     {16, 10, "combni19"},
     {20, 11, "combni23"},
     {22, 12, "combni27"}},
    // selection 2
    {{2, 2, "combni-1"},
     {4, 5, "combni3"},
     {10, 6, "combni7"},
     {12, 7, "combni11"},
     {14, 9, "combni15"},
     {18, 11, "combni19"},
     {22, 12, "combni23"}},
    // selection 3
    {{2, 3, "combni-1"},
     {6, 5, "combni3"},
     {10, 7, "combni7"},
     {14, 9, "combni11"},
     {18, 11, "combni15"},
     {22, 12, "combni19"}},
    // selection 4
    {{2, 5, "combni-1"}, {10, 7, "combni3"}, {14, 9, "combni7"}, {18, 10, "combni11"}, {20, 12, "combni15"}},
    // selection 5
    {{2, 4, "combni-1"},
     {8, 5, "combni3"},
     {10, 7, "combni7"},
     {14, 8, "combni11"},
     {16, 9, "combni15"},
     {18, 10, "combni19"},
     {20, 11, "combni23"},
     {22, 12, "combni27"}},
    // selection 6
    {{2, 5, "combni-1"}, {10, 6, "combni3"}, {12, 7, "combni7"}, {14, 9, "combni11"}, {18, 12, "combni15"}},
};

TEST_P(Parcours, ChaqueQuestionDuLivreSeRepondEtSeJuge) {
    const int selection = GetParam();
    const std::vector<Question>& questionsduchemin = QUESTIONS[selection];
    Demarrer(selection);
    ASSERT_TRUE(AllerA(2));
    int questions = 0;
    while (etatlivre.numpage < 23) {
        const int page = etatlivre.numpage;
        ASSERT_EQ(page % 2, 0) << "page " << page;
        ASSERT_LT(static_cast<std::size_t>(questions), questionsduchemin.size()) << "page " << page;
        const Question& question = questionsduchemin[static_cast<std::size_t>(questions)];
        ASSERT_EQ(page, question.page);
        const int attendu = question.reponse;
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
            attendues << QStringLiteral("bonrep") << QStringLiteral("bonrep") << QString::fromLatin1(question.indice);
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
    EXPECT_EQ(static_cast<std::size_t>(questions), questionsduchemin.size());
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Selections, Parcours, ::testing::Range(0, 7),
                         [](const auto& essai) { return "selection" + std::to_string(essai.param); });

}  // namespace
