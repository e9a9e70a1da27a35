// The child's last tap is her answer: taps given while a number button speaks
// and shows its bag. Among the number buttons only the last tap is replayed
// (the button that speaks included, when another was tapped after it), so a
// burst leaves one word and one bag at most once the child stops; the keypad
// and the basket keep every tap, in the order given.
#include "soutien/reponse.h"

#include "book/parole.h"
#include "platform/sons.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A tap: "2" .. "19" a number button, "p1" a keypad key, "g1" a panel chick,
// "ok" the OK button.
QPoint Lieu(const std::string& tape) {
    if (tape == "ok") return OK;
    if (tape[0] == 'p') return Touche(tape[1]);
    if (tape[0] == 'g') return GrivonPanneau(std::stoi(tape.substr(1)));
    return BoutonNombre(std::stoi(tape));
}

// The number words of the buttons with a bag.
bool MotAvecSac(const QString& cue) {
    for (int n = 1; n <= NB_SACS; ++n)
        if (cue == motnombre(n)) return true;
    return false;
}

struct CasChoix {
    const char* nom;
    std::vector<std::string> taps;  // given while the word of button 2 is said
    std::vector<const char*> cues;  // heard from button 2 on
    int page;
    int juge;  // the total judged, while the page stays
};

void PrintTo(const CasChoix& c, std::ostream* os) {
    *os << c.nom;
}

// The panel open on page 2, its cues heard.
class Panneau : public LivreReponse {
protected:
    void SetUp() override {
        LivreReponse::SetUp();
        Demarrer(0);
        OuvrirPanneau(2);  // selection 0: the first chick page shows 2 chicks
    }
    void TearDown() override {
        // The bench's own sink again: this test's dies with its body.
        SetSoundSink([this](const QString& fichier) { banc.cues << Banc::NomDeCue(fichier); });
        LivreReponse::TearDown();
    }
    // The cues heard; `pendant` runs as each one starts, while it plays.
    void Ecouter(std::function<void(const QString&)> pendant) {
        SetSoundSink([this, pendant = std::move(pendant)](const QString& fichier) {
            const QString cue = Banc::NomDeCue(fichier);
            entendues << cue;
            pendant(cue);
        });
    }
    // Taps that come while the book speaks: they reach the program during
    // the cue, as a child's do.
    static void PendantLaCue(const std::vector<std::string>& taps) {
        for (const std::string& t : taps) PosterClic(Lieu(t));
        Attente attente;
        QCoreApplication::processEvents();
    }
    QStringList entendues;
};

class DernierChoix : public Panneau, public ::testing::WithParamInterface<CasChoix> {};

TEST_P(DernierChoix, LaDerniereTapeEstLaReponse) {
    const CasChoix& c = GetParam();
    bool premier = true;
    Ecouter([&](const QString&) {
        if (std::exchange(premier, false)) PendantLaCue(c.taps);
    });
    Cliquer(BoutonNombre(2));
    Banc::Pomper();
    QStringList attendues;
    for (const char* cue : c.cues) attendues << QString::fromLatin1(cue);
    EXPECT_EQ(entendues, attendues);
    EXPECT_EQ(etatlivre.numpage, c.page);
    if (c.page == 2) {
        EXPECT_EQ(etatreponse.reptotale, c.juge);
    }
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

const CasChoix CHOIX[] = {
    // 2, 6, 9, 2 a quarter of a second apart, then "Ok": 2 is her answer.
    {"deux_six_neuf_deux_ok", {"6", "9", "2", "ok"}, {"deux", "deux", "bravo", "autant"}, 3, 0},
    {"deux_six_deux_ok", {"6", "2", "ok"}, {"deux", "deux", "bravo", "autant"}, 3, 0},
    {"deux_six_neuf_ok", {"6", "9", "ok"}, {"deux", "neuf", "bonrep"}, 2, 9},
    // The button that speaks, tapped again and nothing else: one answer.
    {"deux_deux_deux_ok", {"2", "2", "ok"}, {"deux", "bravo", "autant"}, 3, 0},
    // The keypad composes in the order given, whatever comes between.
    {"pave_un_deux_ok", {"p1", "p2", "ok"}, {"deux", "bonrep"}, 2, 12},
    {"six_pave_un_neuf_pave_trois_ok", {"6", "p1", "9", "p3", "ok"}, {"deux", "neuf", "bonrep"}, 2, 3},
    // Each chick put in the basket counts.
    {"trois_grivons_ok", {"g1", "g2", "g3", "ok"}, {"deux", "bonrep"}, 2, 3},
    {"six_deux_grivons_ok", {"6", "g1", "g2", "ok"}, {"deux", "six", "bravo", "autant"}, 3, 0},
};

INSTANTIATE_TEST_SUITE_P(Taps, DernierChoix, ::testing::ValuesIn(CHOIX),
                         [](const auto& essai) { return std::string(essai.param.nom); });

// Twenty taps on the number buttons, given while the words are said and the
// bags shown, among them the button that speaks: once the child stops, one
// more word and one more bag at most, not half a minute of them.
TEST_F(Panneau, UneRafaleSurLesNombresLaisseUnMotEtUnSacAuPlus) {
    const int cycle[] = {3, 8, 5, 11, 2, 9, 14};  // all with a bag
    int donnees = 0, mots = 0, sacs = 0;
    int enCours = -1;  // the word whose handler runs when the last tap is given
    bool sacMontre = false;
    auto taper = [&] {
        if (donnees == 20) return;
        PosterClic(BoutonNombre(cycle[donnees % 7]));
        if (++donnees == 20) enCours = mots;
    };
    Ecouter([&](const QString& cue) {
        if (!MotAvecSac(cue)) return;
        ++mots;
        sacMontre = false;
        for (int i = 0; i < 3; ++i) taper();
        Attente attente;
        QCoreApplication::processEvents();
    });
    // One tap at each round of a bag's two seconds.
    SetTickSource([&] {
        if (Form1->panneau.imagesac && Form1->panneau.imagesac->Visible() && !std::exchange(sacMontre, true)) ++sacs;
        taper();
        return tic += 450;
    });
    Cliquer(BoutonNombre(2));
    Banc::Pomper();
    ASSERT_EQ(donnees, 20) << "the burst ended early: " << entendues.join(' ').toStdString();
    ASSERT_GE(enCours, 1);
    EXPECT_LE(mots, enCours + 1) << entendues.join(' ').toStdString();
    EXPECT_EQ(sacs, mots);  // each word of 1 to 14 with its bag
    EXPECT_EQ(Form1->panneau.imagesac.get(), nullptr);
}

}  // namespace
