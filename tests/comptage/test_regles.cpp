// The counting windows' rules without a window: keys in the answer field,
// judging, the right answers of the five windows, the hints and the stickers.
#include "counting/regles.h"
#include "zones/touches.h"

#include <gtest/gtest.h>

#include <QString>

#include <set>
#include <vector>

namespace {

// Backspace and enter as QChars built from their key codes, so the cases can pass them to
// touchechamp like any typed character.
const QChar RETOUR(CODE_RETOUR_ARRIERE), ENTREE(CODE_ENTREE);

TEST(Champ, LesTouchesEcriventCommeLeDitLaRegle) {
    struct Cas {
        const char* nom;
        QString champ;
        QChar touche;
        EffetChamp effet;
    };
    // In a field, "_" marks an empty place. A digit fills a new field from the left ("__" then '1'
    // gives "1"), and a digit after three starts over ("123" then '4' gives "4"). Enter alone sets
    // juge and returns the text without its blanks.
    const Cas cas[] = {
        {"first digit in a new two-place field", "__", '1', {true, "1", false}},
        {"second digit", "1", '2', {true, "12", false}},
        {"third digit", "12", '3', {true, "123", false}},
        {"a fourth starts again", "123", '4', {true, "4", false}},
        {"one blank of a one-place field", "_", '7', {true, "7", false}},
        {"after a wrong answer kept", "5", '7', {true, "57", false}},
        {"backspace", "12", RETOUR, {true, "1", false}},
        {"backspace on empty stays empty", "", RETOUR, {true, "", false}},
        {"backspace on blanks", "__", RETOUR, {true, "", false}},
        {"enter writes back the text without blanks", "_5", ENTREE, {true, "5", true}},
        {"enter on an empty field", "__", ENTREE, {true, "", true}},
        {"a letter does nothing", "1", 'a', {false, "", false}},
        {"a space does nothing", "1", ' ', {false, "", false}},
    };
    for (const Cas& c : cas) {
        const EffetChamp e = touchechamp(c.champ, c.touche);
        EXPECT_EQ(e.change, c.effet.change) << c.nom;
        EXPECT_EQ(e.juge, c.effet.juge) << c.nom;
        // The text is checked only when the key changes the field; the cases for a letter or a
        // space give an empty text that touchechamp need not return.
        if (c.effet.change) {
            EXPECT_EQ(e.texte, c.effet.texte) << c.nom;
        }
    }
}

// At most two blanks are dropped: "___" keeps one "_", and a field with no blank comes back
// unchanged.
TEST(Champ, SansBlancsNOteQueDeuxBlancs) {
    EXPECT_EQ(sansblancs("__"), "");
    EXPECT_EQ(sansblancs("1_"), "1");
    EXPECT_EQ(sansblancs("___"), "_");
    EXPECT_EQ(sansblancs("12"), "12");
}

// juge compares text, not numbers, so "05" is wrong for "5" and "123" is wrong for "12". retreci
// only matters for an empty answer, which then gives Redemander instead of Faux.
TEST(Verdict, LesReponsesSeComparentCommeDuTexte) {
    struct Cas {
        const char* reponse;
        const char* juste;
        bool retreci;
        Verdict attendu;
    };
    const Cas cas[] = {
        {"5", "5", false, Verdict::Juste},
        {"05", "5", false, Verdict::Faux},
        {"123", "12", false, Verdict::Faux},
        {"0", "0", false, Verdict::Juste},
        {"", "0", false, Verdict::Faux},
        // An empty right answer (a page outside the tables) is never matched.
        {"", "", false, Verdict::Faux},
        // The key that shrank the window emptied the field: asked again.
        {"", "12", true, Verdict::Redemander},
        {"7", "12", true, Verdict::Faux},
        {"12", "12", true, Verdict::Juste},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(juge(c.reponse, c.juste, c.retreci), c.attendu)
            << '"' << c.reponse << "\" for \"" << c.juste << "\", shrunk " << c.retreci;
}

// Hint n is the n-th of the list, counting from 1. Any n past the six given, such as 7 or 40,
// returns the last one.
TEST(Indices, LeDernierSeRepete) {
    const QStringList oeufs = {"bonreppanier", "rdplacsuroe", "oepaniernid", "markoegom", "gometoublioe", "recom2"};
    const std::vector<std::pair<int, QString>> cas = {{1, "bonreppanier"}, {2, "rdplacsuroe"}, {5, "gometoublioe"},
                                                      {6, "recom2"},       {7, "recom2"},      {40, "recom2"}};
    for (const auto& [n, cue] : cas) EXPECT_EQ(indice(oeufs, n), cue) << n;
}

// Only even pages 2 to 24 have an answer, falling by one each double page: page 2 gives "12", page
// 12 gives "6" and page 24 gives "0".
TEST(Reponses, FenetreDesOeufsParPage) {
    const std::vector<std::pair<int, QString>> cas = {{2, "12"}, {4, "10"}, {6, "9"},  {8, "8"},  {10, "7"}, {12, "6"},
                                                      {14, "5"}, {16, "4"}, {18, "3"}, {20, "2"}, {22, "1"}, {24, "0"}};
    for (const auto& [page, juste] : cas) EXPECT_EQ(reponseoeufs(page), juste) << page;
    for (int hors : {0, 1, 3, 25, 26}) EXPECT_FALSE(reponseoeufs(hors).has_value()) << hors;
}

// Odd pages 3 to 23 answer (page + 1) / 2: page 3 gives "2", page 13 gives "7" and page 23 gives
// "12". Even pages and pages outside that range give no value.
TEST(Reponses, FenetreDeTousLesGrivonsParPage) {
    const std::vector<std::pair<int, QString>> cas = {{3, "2"},   {5, "3"},   {7, "4"},  {9, "5"},
                                                      {11, "6"},  {13, "7"},  {15, "8"}, {17, "9"},
                                                      {19, "10"}, {21, "11"}, {23, "12"}};
    for (const auto& [page, juste] : cas) EXPECT_EQ(reponsetous(page), juste) << page;
    for (int hors : {0, 1, 2, 22, 24, 25}) EXPECT_FALSE(reponsetous(hors).has_value()) << hors;
}

TEST(Reponses, FenetresDeCouleurParPageEtVariante) {
    // page, variant: yellow, blue, red.
    struct Cas {
        int page, v;
        const char *jaune, *bleu, *rouge;
    };
    // Every page with chicks, in the three variants.
    const Cas cas[] = {
        {3, 1, "2", "0", "0"},  {3, 2, "2", "0", "0"},  {3, 3, "2", "0", "0"},  {5, 1, "3", "0", "0"},
        {5, 2, "2", "0", "1"},  {5, 3, "2", "0", "1"},  {7, 1, "3", "0", "1"},  {7, 2, "3", "0", "1"},
        {7, 3, "2", "0", "2"},  {9, 1, "3", "0", "2"},  {9, 2, "3", "0", "2"},  {9, 3, "3", "0", "2"},
        {11, 1, "3", "1", "2"}, {11, 2, "3", "1", "2"}, {11, 3, "3", "1", "2"}, {13, 1, "3", "2", "2"},
        {13, 2, "3", "2", "2"}, {13, 3, "3", "2", "2"}, {15, 1, "3", "3", "2"}, {15, 2, "3", "3", "2"},
        {15, 3, "3", "3", "2"}, {17, 1, "4", "3", "2"}, {17, 2, "4", "3", "2"}, {17, 3, "3", "4", "2"},
        {19, 1, "5", "3", "2"}, {19, 2, "4", "4", "2"}, {19, 3, "4", "4", "2"}, {21, 1, "5", "4", "2"},
        {21, 2, "5", "4", "2"}, {21, 3, "5", "4", "2"}, {23, 1, "5", "4", "3"}, {23, 2, "5", "4", "3"},
        {23, 3, "5", "4", "3"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(reponsecouleur(c.page, c.v, Couleur::Jaune), c.jaune) << c.page << "/" << c.v;
        EXPECT_EQ(reponsecouleur(c.page, c.v, Couleur::Bleu), c.bleu) << c.page << "/" << c.v;
        EXPECT_EQ(reponsecouleur(c.page, c.v, Couleur::Rouge), c.rouge) << c.page << "/" << c.v;
    }
    // The three colours of every page and variant make the all-chicks answer.
    for (int page = 3; page <= 23; page += 2)
        for (int v = 1; v <= 3; ++v) {
            int somme = 0;
            for (Couleur c : {Couleur::Jaune, Couleur::Bleu, Couleur::Rouge})
                somme += reponsecouleur(page, v, c)->toInt();
            EXPECT_EQ(QString::number(somme), *reponsetous(page)) << page << "/" << v;
        }
    // An even page has no chicks, and variant 0 is outside 1 to 3, so neither has an answer.
    EXPECT_FALSE(reponsecouleur(4, 1, Couleur::Jaune).has_value());
    EXPECT_FALSE(reponsecouleur(9, 0, Couleur::Bleu).has_value());
}

// In the cases, stickers 1 and 4 share x = 10 on the rows y = 50 and y = 75, sticker 6 sits 60 to
// the right of sticker 4, and sticker 7 starts at x = 100.
TEST(PlacesDesGommettes, ParGroupesEtPartenaires) {
    EXPECT_EQ(placegommette(1), QPoint(10, 50));
    EXPECT_EQ(placegommette(4), QPoint(10, 75));
    EXPECT_EQ(placegommette(6), QPoint(70, 75));
    EXPECT_EQ(placegommette(7), QPoint(100, 50));
    EXPECT_EQ(placegommette(42), QPoint(610, 75));
    // Each sticker is checked against its partner's colour, over all NB_GOMMETTES stickers.
    for (int k = 1; k <= NB_GOMMETTES; ++k)
        EXPECT_EQ(couleurgommette(k), couleurgommette(partenaire(k))) << "sticker " << k << " and its partner";
    EXPECT_EQ(couleurgommette(19), 4);
    EXPECT_EQ(couleurgommette(25), 3);

    // insert's second member is false when a point is already in the set, which shows that two
    // stickers share one place in the all-chicks window.
    std::set<std::pair<int, int>> vues;
    for (int k = 1; k <= NB_GOMMETTES; ++k) {
        const QPoint p = placegommettetous(k);
        EXPECT_TRUE(vues.insert({p.x(), p.y()}).second) << "two stickers at one place, " << k;
        EXPECT_TRUE(p.x() >= 9 && p.x() <= 241 && p.y() >= 48 && p.y() <= 185) << k;
    }
    EXPECT_EQ(placegommettetous(1), QPoint(175, 185));
    EXPECT_EQ(placegommettetous(42), QPoint(169, 136));

    // Fixed points of the nest frame for a few stickers. Stickers 21 and 22 differ by 16 in x on
    // the same row.
    EXPECT_EQ(cadrenid(1), QPoint(393, 121));
    EXPECT_EQ(cadrenid(42), QPoint(603, 242));
    EXPECT_EQ(cadrenid(21), QPoint(505, 257));
    EXPECT_EQ(cadrenid(22), QPoint(521, 257));
    EXPECT_EQ(cadrenid(27), QPoint(397, 137));
}

}  // namespace
