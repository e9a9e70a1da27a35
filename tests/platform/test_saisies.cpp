// The push button, the masked edit field, the memo and the radio group: what
// the windows' key handlers and teachers' menus rely on.
#include "fenetre.h"

#include "platform/fenetrees.h"
#include "platform/saisies.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

namespace {

// ---- Push button ------------------------------------------------------------------

struct CasTouche {
    const char* nom;
    // Key sent to the window's handle while the button has focus.
    Qt::Key touche;
    // Number of OnClick calls the key must cause.
    int clics;
    // Characters the button's OnKeyPress must see; empty for keys that click.
    QString vuParOnKeyPress;
};

void PrintTo(const CasTouche& c, std::ostream* os) {
    *os << c.nom;
}

class ToucheSurLeBouton : public Fenetre, public ::testing::WithParamInterface<CasTouche> {};

// In every case vu never gains "fenetre", so the window's handler must not run while the button
// has focus. Return, keypad Enter and Space click once and reach no OnKeyPress; a digit or
// Backspace reaches only the button's handler as its character.
TEST_P(ToucheSurLeBouton, EntreeEtEspaceLeCliquentUneFois) {
    auto* bouton = Creer<TButton>(60, 10, 30, 20);
    bouton->SetCaption(QStringLiteral("Ok"));
    int nbClics = 0;
    QString vu;
    bouton->OnClick = [&](TObject*) { ++nbClics; };
    bouton->OnKeyPress = [&](TObject*, QChar& Key) { vu += Key; };
    fenetre->OnKeyPress = [&](TObject*, QChar&) { vu += QStringLiteral("fenetre"); };
    bouton->SetFocus();
    // Without focus the key would not reach the button, and the expected counts would test
    // nothing.
    ASSERT_TRUE(bouton->Focused());
    QTest::keyClick(fenetre->windowHandle(), GetParam().touche);
    Banc::Pomper();
    EXPECT_EQ(nbClics, GetParam().clics);
    EXPECT_EQ(vu, GetParam().vuParOnKeyPress);
}

INSTANTIATE_TEST_SUITE_P(Touches, ToucheSurLeBouton,
                         ::testing::Values(CasTouche{"Entree", Qt::Key_Return, 1, QString()},
                                           CasTouche{"EntreeDuPaveNumerique", Qt::Key_Enter, 1, QString()},
                                           CasTouche{"Espace", Qt::Key_Space, 1, QString()},
                                           CasTouche{"Chiffre", Qt::Key_7, 0, QStringLiteral("7")},
                                           CasTouche{"RetourArriere", Qt::Key_Backspace, 0, QStringLiteral("\b")}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

// A single click both gives the button focus and is recorded under its noted name "ok".
TEST_F(Fenetre, UnClicDonneLeFocusAuBouton) {
    auto* bouton = Noter(Creer<TButton>(60, 10, 30, 20), QStringLiteral("ok"));
    Banc::Cliquer(fenetre, {70, 15});
    EXPECT_TRUE(bouton->Focused());
    EXPECT_EQ(clics, QStringList({QStringLiteral("ok")}));
}

// ---- Masked edit ------------------------------------------------------------------

struct CasMasque {
    const char* nom;
    // Edit mask given to SetEditMask.
    const char* masque;
    // Text of a new or cleared field, one blank per mask position.
    const char* vide;
};

void PrintTo(const CasMasque& c, std::ostream* os) {
    *os << c.nom;
}

class Masque : public Fenetre, public ::testing::WithParamInterface<CasMasque> {};

// SetText bypasses the mask: "123" shows whole even with one position, and an empty text shows
// nothing. Only Clear brings the blanks back.
TEST_P(Masque, UnChampNeufOuEffaceMontreSesBlancs) {
    auto* champ = Creer<TMaskEdit>(10, 10, 30, 30);
    champ->SetEditMask(QString::fromLatin1(GetParam().masque));
    EXPECT_EQ(champ->Text(), QString::fromLatin1(GetParam().vide));
    champ->SetText(QStringLiteral("123"));  // shown whole, longer than the mask or not
    EXPECT_EQ(champ->Text(), QStringLiteral("123"));
    champ->SetText(QString());
    EXPECT_EQ(champ->Text(), QString());  // an empty text shows nothing
    champ->Clear();
    EXPECT_EQ(champ->Text(), QString::fromLatin1(GetParam().vide));
}

// "9;0;_" gives one blank "_", and "99;0;_" gives two, "__".
INSTANTIATE_TEST_SUITE_P(Masques, Masque,
                         ::testing::Values(CasMasque{"UnePosition", "9;0;_", "_"},
                                           CasMasque{"DeuxPositions", "99;0;_", "__"}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

// Every key, Return and Backspace included, reaches the field's OnKeyPress as "42\b\ra", and none
// reaches the window's, yet the text stays "__". OnEnter runs exactly once over the focus change
// and the five keys.
TEST_F(Fenetre, LeChampMasqueNeSEditeJamaisLuiMeme) {
    auto* champ = Creer<TMaskEdit>(10, 10, 30, 30);
    champ->SetEditMask(QStringLiteral("99;0;_"));
    QString touches;
    bool fenetreATouche = false;
    champ->OnKeyPress = [&](TObject*, QChar& Key) { touches += Key; };
    fenetre->OnKeyPress = [&](TObject*, QChar&) { fenetreATouche = true; };
    int entrees = 0;
    champ->OnEnter = [&](TObject*) { ++entrees; };
    champ->SetFocus();
    Banc::Pomper();
    for (Qt::Key t : {Qt::Key_4, Qt::Key_2, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_A})
        QTest::keyClick(fenetre->windowHandle(), t);
    Banc::Pomper();
    EXPECT_EQ(touches, QStringLiteral("42\b\ra"));
    EXPECT_EQ(champ->Text(), QStringLiteral("__"));
    EXPECT_FALSE(fenetreATouche);
    EXPECT_EQ(entrees, 1);
}

// With the window focused, the keys go to the window's OnKeyPress, which alone writes the field.
TEST_F(Fenetre, SansFocusLesTouchesVontALaFenetre) {
    auto* champ = Creer<TMaskEdit>(10, 10, 30, 30);
    champ->SetEditMask(QStringLiteral("9;0;_"));
    // The window's handler is the one that writes the field.
    fenetre->OnKeyPress = [&](TObject*, QChar& Key) {
        // Strips the blanks and appends the key: "_" becomes "1", then "1" becomes "10".
        champ->SetText(QString(champ->Text()).remove(QLatin1Char('_')) + Key);
    };
    fenetre->SetFocus();
    QTest::keyClick(fenetre->windowHandle(), Qt::Key_1);
    QTest::keyClick(fenetre->windowHandle(), Qt::Key_0);
    Banc::Pomper();
    EXPECT_EQ(champ->Text(), QStringLiteral("10"));
}

// ---- Memo -----------------------------------------------------------------------------

struct CasMemo {
    const char* nom;
    // Text given to SetText, which Text must return unchanged.
    QString texte;
    // Lines expected from Lines and, joined by "\n", from the view.
    QStringList lignes;
};

void PrintTo(const CasMemo& c, std::ostream* os) {
    *os << c.nom;
}

class Memo : public Fenetre, public ::testing::WithParamInterface<CasMemo> {};

// Text stays as given while Lines splits it. A trailing CR LF adds no empty line, a lone CR breaks
// a line, and an empty line between two breaks is kept.
TEST_P(Memo, MontreUneLigneParSautDeLigne) {
    auto* memo = Creer<TMemo>(0, 32, 409, 473);
    memo->SetText(GetParam().texte);
    EXPECT_EQ(memo->Text(), GetParam().texte);
    ASSERT_EQ(memo->Lines()->Count(), GetParam().lignes.size());
    for (int i = 0; i < memo->Lines()->Count(); ++i) EXPECT_EQ(memo->Lines()->Strings(i), GetParam().lignes[i]);
    EXPECT_EQ(memo->Vue()->toPlainText(), GetParam().lignes.join(QLatin1Char('\n')));
}

// In HuitBits each byte of the Latin-1 string becomes one character, so the accented letters come
// out as in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Textes, Memo,
    ::testing::Values(CasMemo{"Vide", QString(), {}},
                      CasMemo{"CrLf", QStringLiteral("Objectius\r\nEines\r\n"), {"Objectius", "Eines"}},
                      CasMemo{"LfSeuls", QStringLiteral("a\nb\n\nc"), {"a", "b", "", "c"}},
                      CasMemo{"CrSeuls", QStringLiteral("a\rb"), {"a", "b"}},
                      // Bytes of an 8-bit text, shown one character each.
                      CasMemo{"HuitBits",
                              QString::fromLatin1("Aplicaci\xf3 a l'escola\r\n\xe0\xe8\xed\xf2\xfa\xe7"),
                              {QString::fromUtf8("Aplicació a l'escola"), QString::fromUtf8("àèíòúç")}}),
    [](const auto& essai) { return std::string(essai.param.nom); });

// Text joins the lines with CR LF. Typing "hola" into the focused view leaves both lines
// unchanged, since it is read-only. Clearing Lines empties both Text and the view.
TEST_F(Fenetre, LeMemoEstEnLectureSeuleAvecRetourALaLigneEtAscenseur) {
    auto* memo = Creer<TMemo>(0, 0, 200, 80);
    memo->Lines()->Add(QStringLiteral("una"));
    // Replacing each "xxxx" with "xxx " turns 400 x's into 100 words, so the line has spaces to
    // wrap at, and in a memo 80 high the wrapped text needs the scroll bar.
    memo->Lines()->Add(QString(400, QLatin1Char('x')).replace(QStringLiteral("xxxx"), QStringLiteral("xxx ")));
    EXPECT_EQ(memo->Text(), memo->Lines()->Strings(0) + "\r\n" + memo->Lines()->Strings(1));
    Banc::Pomper();
    EXPECT_TRUE(memo->Vue()->isReadOnly());
    EXPECT_EQ(memo->Vue()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo->Vue()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_GT(memo->Vue()->verticalScrollBar()->maximum(), 0);  // the long line wraps beyond the height
    memo->Vue()->setFocus();
    QTest::keyClicks(memo->Vue(), QStringLiteral("hola"));
    EXPECT_EQ(memo->Lines()->Count(), 2);
    EXPECT_EQ(memo->Lines()->Strings(0), QStringLiteral("una"));
    memo->Lines()->Clear();
    EXPECT_EQ(memo->Text(), QString());
    EXPECT_EQ(memo->Vue()->toPlainText(), QString());
}

// ---- Radio group ----------------------------------------------------------------------------

TEST_F(Fenetre, LeGroupeRadioCommenceSansChoixEtPrendLeClic) {
    // Group at 16, 16 in the window with seven items, "5 bitxols" to "11 bitxols".
    auto* groupe = Creer<TRadioGroup>(16, 16, 260, 170);
    groupe->SetCaption(QStringLiteral("Tria de les pàgines del llibre"));
    for (int i = 0; i < 7; ++i) groupe->Items()->Add(QStringLiteral("%1 bitxols").arg(i + 5));
    // A new group has no choice: -1.
    EXPECT_EQ(groupe->ItemIndex(), -1);
    int clicsGroupe = 0;
    int indiceAuClic = -2;
    groupe->OnClick = [&](TObject*) {
        ++clicsGroupe;
        indiceAuClic = groupe->ItemIndex();
    };
    // One column: the items follow one another downwards.
    int precedent = -1;
    // Scans every row at x 60. The items never go back up, and the same row at x 200 gives the
    // same item, so they lie in one column; the last one found must be 6.
    for (int y = 0; y < groupe->Height(); ++y) {
        const int item = groupe->ItemA({60, y});
        if (item < 0) continue;
        EXPECT_GE(item, precedent);
        precedent = item;
        EXPECT_EQ(groupe->ItemA({200, y}), item);
    }
    EXPECT_EQ(precedent, 6);
    // Finds the first row of item 2, then clicks 2 rows lower, offset by the group's origin of 16,
    // 16 to give window coordinates.
    int y2 = 0;
    while (groupe->ItemA({60, y2}) != 2) ++y2;
    Banc::Cliquer(fenetre, {16 + 60, 16 + y2 + 2});
    EXPECT_EQ(groupe->ItemIndex(), 2);
    // OnClick sees the new index, so the choice is set before the handler runs.
    EXPECT_EQ(indiceAuClic, 2);
    EXPECT_EQ(clicsGroupe, 1);
    groupe->SetItemIndex(5);
    EXPECT_EQ(groupe->ItemIndex(), 5);
    // 9 lies beyond the seven items and leaves no choice, -1.
    groupe->SetItemIndex(9);
    EXPECT_EQ(groupe->ItemIndex(), -1);
}

}  // namespace
