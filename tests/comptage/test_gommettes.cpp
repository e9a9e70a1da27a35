// The workspace after a wrong answer: stickers dropped on the pictures go
// where the child let them go, with each window's extras (the egg baskets'
// pinning, the all-chicks counting aloud, the colour windows' silence); the
// eraser puts them back; the exit picture and the close box close the window.
#include "aides.h"

namespace {

class Gommettes : public Comptage {
protected:
    // A window with its workspace in view after one wrong answer.
    template <class T>
    T* Espace(Ref<T>& variable, int page) {
        Page(page);
        T* f = Ouvrir(variable);
        if (f) Taper(f, "9\r");
        banc.Vider();
        return f;
    }
};

TEST_F(Gommettes, CouleursLesDepotsSuiventLesDecalagesEnSilence) {
    TForm5* f = Espace(Form5, 7);
    ASSERT_TRUE(f);
    struct Cas {
        int gommette;
        QWidget* cible;
        QPoint lache, place;
    };
    const Cas cas[] = {
        {1, f->paniers[5].get(), {10, 20}, {205, 311}},
        {2, f->grandeimage.get(), {100, 50}, {485, 165}},
        {3, f->paniers[0].get(), {30, 40}, {33, 139}},
        {2, f->paniers[3].get(), {50, 30}, {245, 225}},  // moved again, anywhere
    };
    for (const Cas& c : cas) {
        Deposer(f, c.gommette, c.cible, c.lache);
        EXPECT_EQ(Place(f->gommettes[static_cast<std::size_t>(c.gommette)]), c.place) << "sticker " << c.gommette;
    }
    EXPECT_TRUE(banc.cues.isEmpty());
    EXPECT_EQ(f->gommettes[1]->DragMode, dmAutomatic);
    // The eraser puts them back and leaves the field and the size alone.
    Banc::Cliquer(f, Centre(f->gomme.get()));
    EXPECT_EQ(Place(f->gommettes[1]), QPoint(10, 50));
    EXPECT_EQ(Place(f->gommettes[2]), QPoint(40, 50));
    EXPECT_EQ(sansblancs(f->editreponse->Text()), "9");
    EXPECT_EQ(f->Height(), 419);
    EXPECT_TRUE(banc.cues.isEmpty());
}

TEST_F(Gommettes, TousCompteAVoixHauteLePremierDepotDeChaqueGommette) {
    TForm9* f = Espace(Form9, 13);
    ASSERT_TRUE(f);
    QWidget* image = f->grandeimage.get();
    Deposer(f, 1, image, {40, 40});
    Deposer(f, 2, image, {60, 40});
    Deposer(f, 3, image, {80, 40});
    EXPECT_EQ(banc.cues, QStringList({"un", "deux", "trois"}));
    banc.Vider();
    Deposer(f, 1, image, {100, 60});
    EXPECT_TRUE(banc.cues.isEmpty()) << "a sticker dropped again moves in silence";
    EXPECT_EQ(Place(f->gommettes[1]), QPoint(280 + 100 - 11, 56 + 60 - 8));
    Deposer(f, 7, image, {120, 60});
    EXPECT_EQ(banc.cues, QStringList{"quatre"});
    // 3 pixels from the picture's left edge the sticker sticks out.
    Deposer(f, 8, image, {3, 20});
    EXPECT_EQ(Place(f->gommettes[8]).x(), 272);
    EXPECT_EQ(f->nbgommettescomptees(), 5);
    // Beside the picture, or on another sticker: refused, nothing moves.
    const QPoint avant = Place(f->gommettes[9]);
    Banc::Glisser(f, Centre(f->gommettes[9].get()), f, {260, 220});
    Banc::Glisser(f, Centre(f->gommettes[9].get()), f, Centre(f->gommettes[10].get()));
    EXPECT_EQ(Place(f->gommettes[9]), avant);
    // The eraser: every sticker back at its start, the counting from "un".
    banc.Vider();
    Banc::Cliquer(f, Centre(f->gomme.get()));
    EXPECT_EQ(Place(f->gommettes[1]), QPoint(175, 185));
    EXPECT_EQ(f->nbgommettescomptees(), 0);
    Deposer(f, 5, image, {40, 40});
    EXPECT_EQ(banc.cues, QStringList{"un"});
}

TEST_F(Gommettes, TousAuDelaDeSeizeLeCompteContinueEnSilence) {
    TForm9* f = Espace(Form9, 23);
    ASSERT_TRUE(f);
    for (int k = 1; k <= 18; ++k) Deposer(f, k, f->grandeimage.get(), {8 + 10 * k, 60});
    EXPECT_EQ(banc.cues.size(), 16);
    EXPECT_EQ(banc.cues.last(), "seize");
    EXPECT_EQ(f->nbgommettescomptees(), 18);
    // A wrong answer puts the stickers back and starts the counting again.
    banc.Vider();
    Taper(f, "\b\b9\r");
    EXPECT_EQ(f->nbgommettescomptees(), 0);
    EXPECT_EQ(Place(f->gommettes[18]), QPoint(65, 88));
}

TEST_F(Gommettes, OeufsUnSeulPanierEpingleEtEnvoieLePartenaireAuCadre) {
    TForm2* f = Espace(Form2, 8);
    ASSERT_TRUE(f);
    // Sticker 1 into basket 2: pinned there, sticker 42 to frame slot 1.
    Deposer(f, 1, f->paniers[1].get(), {50, 50});
    EXPECT_EQ(Place(f->gommettes[1]), QPoint(200 + 50 - 5, 104 + 50 - 5));
    EXPECT_EQ(Place(f->gommettes[42]), QPoint(393, 121));
    EXPECT_EQ(f->gommettes[1]->DragMode, dmManual);
    EXPECT_TRUE(f->epinglee(1));
    // The other baskets refuse from now on; basket 2 and the nest still take.
    const QPoint avant = Place(f->gommettes[2]);
    Deposer(f, 2, f->paniers[0].get(), {50, 50});
    Deposer(f, 2, f->paniers[3].get(), {50, 50});
    EXPECT_EQ(Place(f->gommettes[2]), avant);
    Deposer(f, 21, f->paniers[1].get(), {80, 50});
    EXPECT_EQ(Place(f->gommettes[22]), QPoint(505, 257));
    Deposer(f, 3, f->grandeimage.get(), {100, 50});
    EXPECT_EQ(Place(f->gommettes[3]), QPoint(485, 165));
    EXPECT_FALSE(f->epinglee(3));
    // A pinned sticker cannot be picked up again.
    Banc::Glisser(f, Centre(f->gommettes[1].get()), f->grandeimage.get(), {20, 20});
    EXPECT_EQ(Place(f->gommettes[1]), QPoint(245, 149));
    // Its partner, out in the frame, is not taken into the basket: it would
    // pull sticker 1 out of the basket unseen.
    Deposer(f, 42, f->paniers[1].get(), {120, 60});
    EXPECT_EQ(Place(f->gommettes[42]), QPoint(393, 121));
    EXPECT_EQ(Place(f->gommettes[1]), QPoint(245, 149));
    EXPECT_TRUE(banc.cues.isEmpty());

    // The eraser: new stickers at their start places, all four baskets open.
    Banc::Cliquer(f, Centre(f->gomme.get()));
    EXPECT_EQ(Place(f->gommettes[1]), QPoint(10, 50));
    EXPECT_EQ(Place(f->gommettes[42]), QPoint(610, 75));
    EXPECT_FALSE(f->epinglee(1));
    Deposer(f, 5, f->paniers[2].get(), {20, 30});
    EXPECT_EQ(Place(f->gommettes[5]), QPoint(8 + 20 - 5, 200 + 30 - 5));
    // The eraser leaves the field, the faults and the size alone.
    EXPECT_EQ(f->nbfautes(), 1);
    EXPECT_EQ(f->Height(), 320);
}

TEST_F(Gommettes, OeufsLeRetrecissementRouvreLesPaniers) {
    TForm2* f = Espace(Form2, 10);
    ASSERT_TRUE(f);
    Deposer(f, 40, f->paniers[0].get(), {50, 50});
    ASSERT_TRUE(f->epinglee(40));
    Taper(f, "7");
    EXPECT_EQ(f->Height(), 70);
    EXPECT_FALSE(f->epinglee(40));
    Taper(f, "\r");  // 7 is right on page 10
    EXPECT_EQ(banc.cues.last(), "bravo");
}

TEST_F(Gommettes, LaSortieDitAuRevoirEtFerme) {
    struct Cas {
        const char* nom;
        std::function<TFenetreComptage*()> ouvrir;
    };
    const Cas cas[] = {
        {"eggs", [this] { return Espace(Form2, 4); }},   {"all", [this] { return Espace(Form9, 5); }},
        {"yellow", [this] { return Espace(Form5, 5); }}, {"blue", [this] { return Espace(Form6, 5); }},
        {"red", [this] { return Espace(Form7, 5); }},
    };
    for (const Cas& c : cas) {
        QPointer<TFenetreComptage> f = c.ouvrir();
        ASSERT_TRUE(f) << c.nom;
        Banc::Cliquer(f, Centre(f->imagesortie.get()));
        EXPECT_EQ(banc.cues, QStringList{"aurevoir"}) << c.nom;
        EXPECT_TRUE(!f || f->Freed()) << c.nom;
        Banc::Pomper();
        EXPECT_FALSE(f) << c.nom << ": freed with its controls";
    }
}

TEST_F(Gommettes, LaCaseDeFermetureFermeSansRienDire) {
    Page(11);
    QPointer<TForm6> f = Ouvrir(Form6);
    ASSERT_TRUE(f);
    banc.Vider();
    f->close();
    Banc::Pomper();
    EXPECT_FALSE(f);
    EXPECT_TRUE(banc.cues.isEmpty());
    EXPECT_TRUE(banc.erreurs.isEmpty());
}

}  // namespace
