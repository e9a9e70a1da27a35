// The rules of the counting windows, without a window: the answer field's key
// rules, the judging of an answer, the right answers of each window, the hint
// cue of a wrong answer and the places of the stickers.
#pragma once

#include "zones/couvees.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

// ---- Answer field -------------------------------------------------------------
// The field's text without its blanks, by the book's rule (chiffressaisie):
// the first "_" and then the first "_" of the rest go (a field shows at most
// two).
QString sansblancs(const QString& texte);

// What a key does to the answer field.
struct EffetChamp {
    bool change = false;  // the field's text becomes `texte`
    QString texte;
    bool juge = false;  // the answer is judged (Enter)
};

// A digit: appended to a text of one or two characters, else alone ("1",
// "12", "123", then "4"). Backspace: the last character goes. Enter: the text
// without its blanks is written back and judged. Any other key does nothing.
EffetChamp touchechamp(const QString& champ, QChar touche);

// ---- Judging --------------------------------------------------------------------
enum class Verdict {
    Juste,      // "bravo", the window closes
    Faux,       // one more wrong answer: enlarge, "bonrep", the hint
    Redemander  // nothing judged: "ecris" again
};

// Answers are compared as text ("05" is not "5"); an empty answer is never
// right. An empty answer given with the key that just shrank the window (the
// field was emptied under the child's finger) is not a wrong answer: the
// window asks again.
Verdict juge(const QString& reponse, const QString& juste, bool vientderetrecir);

// The hint after the n-th wrong answer (n >= 1); past the last hint, the last
// one again.
QString indice(const QStringList& indices, int nbfautes);

// ---- Right answers, by the page the window was opened on ----------------------------
// Nothing on a page outside the window's table: the window keeps the answer
// it had.
std::optional<QString> reponseoeufs(int page);                             // eggs left in the nest
std::optional<QString> reponsetous(int page);                              // all the chicks
std::optional<QString> reponsecouleur(int page, int variante, Couleur c);  // chicks of one colour

// ---- Stickers ---------------------------------------------------------------------
inline constexpr int NB_GOMMETTES = 42;

// The picture of sticker k (1..42): "images\pastill<c>.png", c by groups of
// six 1, 2, 3, 4, 3, 2, 1, so stickers k and 43 - k look alike.
int couleurgommette(int k);
// The partner of sticker k: the one that looks alike.
inline constexpr int partenaire(int k) {
    return 43 - k;
}
// Start place of sticker k (Left, Top): two rows of groups of three columns.
QPoint placegommette(int k);
// Start place of sticker k in the all-chicks window: scattered on the left.
QPoint placegommettetous(int k);
// Frame slot k along the edges of the egg window's nest picture.
QPoint cadrenid(int k);
