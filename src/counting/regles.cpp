/*
 * Holds the counting windows' rules as plain functions with no widget. touchechamp works out what
 * each key does to the answer field, juge rates an answer on Enter, and indice picks the hint
 * after a wrong one. The answer functions read the page tables and return nothing for a page
 * outside them. The sticker functions map a sticker number 1..42 to its picture, its start place
 * and its slot in the egg window's frame.
 */
#include "regles.h"

#include "zones/pages.h"
#include "zones/saisie.h"

#include <algorithm>
#include <array>

// Goes through std::string so the book's own chiffressaisie rule is reused.
QString sansblancs(const QString& texte) {
    return QString::fromStdString(chiffressaisie(texte.toStdString()));
}

EffetChamp touchechamp(const QString& champ, QChar touche) {
    const QString s = sansblancs(champ);
    if (touche >= QLatin1Char('0') && touche <= QLatin1Char('9')) {
        // The length test runs on the text without blanks, so "12" plus "3" gives "123", while
        // "123" plus "4" starts over with "4".
        const QString texte = (s.isEmpty() || s.size() > 2) ? QString(touche) : s + touche;
        return {true, texte, false};
    }
    // The max keeps an empty text empty instead of asking for a negative length.
    if (touche.unicode() == CODE_RETOUR_ARRIERE) return {true, s.left(std::max<qsizetype>(0, s.size() - 1)), false};
    if (touche.unicode() == CODE_ENTREE) return {true, s, true};
    // Any other key returns the default effect: nothing changes and nothing is judged.
    return {};
}

Verdict juge(const QString& reponse, const QString& juste, bool vientderetrecir) {
    if (reponse.isEmpty()) return vientderetrecir ? Verdict::Redemander : Verdict::Faux;
    return reponse == juste ? Verdict::Juste : Verdict::Faux;
}

// With three hints, the first wrong answer gives hint 0 and the fifth gives hint 2; a count below
// 1 gives an empty string.
QString indice(const QStringList& indices, int nbfautes) {
    if (indices.isEmpty() || nbfautes < 1) return {};
    return indices.at(std::min<qsizetype>(nbfautes, indices.size()) - 1);
}

std::optional<QString> reponseoeufs(int page) {
    const int oeufs = oeufsrestants(page);
    // A negative egg count marks a page outside the egg table.
    if (oeufs < 0) return std::nullopt;
    return QString::number(oeufs);
}

std::optional<QString> reponsetous(int page) {
    const int grivons = grivonsdelapage(page);
    if (grivons == 0) return std::nullopt;
    return QString::number(grivons);
}

std::optional<QString> reponsecouleur(int page, int variante, Couleur c) {
    const int numero = numerocouvee(page, variante);
    // Hatch number 0 means the page has no hatch.
    if (numero == 0) return std::nullopt;
    return QString::number(couvee(numero).de(c));
}

int couleurgommette(int k) {
    static constexpr std::array<int, 7> groupes = {1, 2, 3, 4, 3, 2, 1};
    // The clamp keeps k in 1..42, and (k-1)/6 gives the group 0..6. For example, k=8 falls in
    // group 1 (colour 2), and its partner 35 falls in group 5, also colour 2.
    return groupes[static_cast<std::size_t>(std::clamp(k, 1, NB_GOMMETTES) - 1) / 6];
}

QPoint placegommette(int k) {
    const int g = (k - 1) / 6, j = (k - 1) % 6;
    // For k=8, g=1 and j=1, which gives (130, 50); k=11 has j=4 and lands just below it at (130,
    // 75).
    return {10 + 30 * (3 * g + j % 3), j < 3 ? 50 : 75};
}

QPoint placegommettetous(int k) {
    static constexpr std::array<std::array<int, 2>, NB_GOMMETTES> places = {{
        {175, 185}, {90, 160},  {41, 160},  {217, 176}, {9, 168},   {241, 168}, {9, 56},    {233, 136}, {121, 56},
        {233, 56},  {241, 88},  {177, 152}, {57, 48},   {145, 128}, {89, 56},   {105, 128}, {153, 152}, {65, 88},
        {185, 80},  {25, 128},  {137, 176}, {217, 152}, {9, 80},    {217, 72},  {217, 120}, {33, 72},   {193, 104},
        {137, 72},  {161, 64},  {185, 48},  {161, 96},  {41, 88},   {49, 64},   {73, 128},  {113, 80},  {129, 104},
        {17, 104},  {121, 152}, {105, 176}, {49, 136},  {9, 144},   {169, 136},
    }};
    // The clamp gives an out-of-range k the first or the last place.
    const auto& p = places[static_cast<std::size_t>(std::clamp(k, 1, NB_GOMMETTES) - 1)];
    return {p[0], p[1]};
}

// Slots 1..13 run along the top row and 14..26 along the bottom row, 16 pixels apart; 27..34 run
// down the left column and the rest down the right, 15 apart. For example, k=30 gives (397, 182).
QPoint cadrenid(int k) {
    if (k <= 13) return {393 + 16 * (k - 1), 121};
    if (k <= 26) return {393 + 16 * (k - 14), 257};
    if (k <= 34) return {397, 137 + 15 * (k - 27)};
    return {603, 137 + 15 * (k - 35)};
}
