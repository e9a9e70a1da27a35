// Every text of fixed size fits its box in the font it is drawn with: the
// labels that do not size themselves, the captions of buttons, panels and
// the radio group, and the radio group's items, in every window of the
// program and on every kind of page.
#include "aides.h"

#include <QFontMetrics>

#include <cmath>

namespace {

// What a text needs and what its box gives, in pixels.
struct Mesure {
    QString texte;
    int largeur, largeurDispo;
    int hauteur, hauteurDispo;
};

// A wrapped label fits when no line is wider than the box and the baseline
// of its last line lies inside the box: only the tails of letters such as
// "p" may touch its lower edge. A label on one line is the case of one line.
Mesure MesureLabel(TLabel* l) {
    const QFontMetrics fm(l->Font().VersQFont());
    const int drapeaux = Qt::AlignLeft | Qt::AlignTop | (l->WordWrap() ? Qt::TextWordWrap : 0);
    const QRect r = fm.boundingRect(QRect(0, 0, l->width(), 100000), drapeaux, l->Caption());
    const int lignes = std::max(1, static_cast<int>(std::lround(double(r.height()) / fm.lineSpacing())));
    return {l->Caption(), r.width(), l->width(), lignes * fm.lineSpacing() - fm.descent(), l->height()};
}

// The texts of a control that draws one, with their boxes (none for a
// control that sizes itself or draws no text).
std::vector<Mesure> Mesures(QWidget* w) {
    auto police = [](QWidget* c) { return QFontMetrics(static_cast<TControl*>(c)->Font().VersQFont()); };
    if (auto* l = dynamic_cast<TLabel*>(w)) {
        if (l->AutoSize() || l->Caption().isEmpty()) return {};
        return {MesureLabel(l)};
    }
    if (auto* b = dynamic_cast<TSpeedButton*>(w)) {
        if (b->Caption().isEmpty()) return {};
        const QFontMetrics fm = police(w);
        const int glyphe = b->Glyph()->Graphic().isNull() ? 0 : b->Glyph()->Graphic().width() + 4;
        return {{b->Caption(), glyphe + fm.horizontalAdvance(b->Caption()), b->width(), fm.height(), b->height()}};
    }
    // Push buttons: a frame and a relief of two pixels on each side.
    auto bouton = [&](const QString& titre) -> std::vector<Mesure> {
        if (titre.isEmpty()) return {};
        const QFontMetrics fm = police(w);
        return {{titre, fm.horizontalAdvance(titre), w->width() - 8, fm.height(), w->height() - 4}};
    };
    if (auto* b = dynamic_cast<TButton*>(w)) return bouton(b->Caption());
    if (auto* b = dynamic_cast<TBitBtn*>(w)) return bouton(b->Caption());
    if (auto* p = dynamic_cast<TPanel*>(w)) return bouton(p->Caption());
    if (auto* g = dynamic_cast<TRadioGroup*>(w)) {
        const QFontMetrics fm = police(w);
        std::vector<Mesure> m;
        // The caption breaks the frame 8 pixels from its left, with 2 pixels
        // of margin on each side, and must end before the frame's corner.
        if (!g->Caption().isEmpty())
            m.push_back({g->Caption(), 8 + 2 + fm.horizontalAdvance(g->Caption()) + 2, g->width() - 4, fm.height(),
                         g->height()});
        // Each item: the round tick (13) and 4 pixels, in a row 8 pixels in
        // from each side, its height shared below the caption.
        const int n = g->Items()->Count();
        for (int i = 0; i < n; ++i) {
            const QString& item = g->Items()->Strings(i);
            m.push_back({item, 8 + 13 + 4 + fm.horizontalAdvance(item), g->width() - 8, fm.height(),
                         (g->height() - fm.height() - 4) / n});
        }
        return m;
    }
    return {};
}

// Checks every control of a window, shown or hidden. A window that builds
// its controls on its first activation is activated first.
void ToutCabe(QWidget* fenetre, const std::string& ou) {
    ASSERT_TRUE(fenetre) << ou;
    QApplication::setActiveWindow(fenetre);
    Banc::Pomper();
    int vus = 0;
    for (QWidget* w : fenetre->findChildren<QWidget*>()) {
        for (const Mesure& m : Mesures(w)) {
            ++vus;
            EXPECT_LE(m.largeur, m.largeurDispo) << ou << ": \"" << m.texte.toStdString() << "\" is too wide";
            EXPECT_LE(m.hauteur, m.hauteurDispo) << ou << ": \"" << m.texte.toStdString() << "\" is too high";
        }
    }
    EXPECT_GT(vus, 0) << ou << ": no text of fixed size";
}

using Cabuda = Integration;

TEST_F(Cabuda, ElLlibreIElsSeusPanells) {
    Demarrer(0);
    ToutCabe(Form1.get(), "cover");
    TournerAvant();
    ToutCabe(Form1.get(), "title page");
    OuvrirPanneau(2);
    ToutCabe(Form1.get(), "egg page with its answer panel");
    ASSERT_TRUE(AllerA(3));
    Cliquer(BOUTON_APROPOS);
    ToutCabe(Form1.get(), "chick page with the about panel");
    Cliquer(RETOUR_APROPOS);
    ASSERT_TRUE(AllerA(24));
    ToutCabe(Form1.get(), "farewell page");
}

TEST_F(Cabuda, LesFinestresDelDocentIDAjuda) {
    Demarrer(0);
    TForm4* docent = OuvrirPar(BOUTON_ENSEIGNANT, Form4);
    ToutCabe(docent, "teacher window");
    const bool aide = DansLaModale<TForm8>(
        Form8, [] { Cliquer(BOUTON_AIDE); }, [](TForm8* f) { ToutCabe(f, "help window"); });
    EXPECT_TRUE(aide);
}

// The counting windows as they open and grown after a wrong answer.
TEST_F(Cabuda, LesFinestresPerComptar) {
    Demarrer(0);
    ASSERT_TRUE(AllerA(2));
    const bool oeufs = DansLaModale<TForm2>(
        Form2, [] { Cliquer(BOUTON_OEUFS); },
        [&](TForm2* f) {
            ToutCabe(f, "egg window");
            Taper(f, QStringLiteral("3\r"));  // twelve eggs on page 2
            ToutCabe(f, "egg window, grown");
        });
    EXPECT_TRUE(oeufs);
    ASSERT_TRUE(AllerA(3));
    for (QPoint bouton : {BOUTON_JAUNE, BOUTON_BLEU, BOUTON_ROUGE, BOUTON_TOUS}) {
        const QWidgetList avant = QApplication::topLevelWidgets();
        Cliquer(bouton);
        TFenetreComptage* f = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* c = dynamic_cast<TFenetreComptage*>(w); c && c->isVisible() && !avant.contains(w)) f = c;
        ASSERT_TRUE(f) << "no window from the button at " << bouton.x();
        const std::string ou = f->windowTitle().toStdString();
        ToutCabe(f, ou);
        Taper(f, QStringLiteral("9\r"));  // two chicks on page 3
        ToutCabe(f, ou + ", grown");
        f->Close();
        Banc::Pomper();
    }
}

}  // namespace
