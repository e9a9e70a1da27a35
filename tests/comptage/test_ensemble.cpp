// The counting windows among the others: opened from the book's buttons, two
// of a kind at once, a window closed while one of its handlers waits, and a
// picture missing at the first activation. (Drags between the book and a
// window are tested with the book's real pages, in the integration tests.)
#include "aides.h"

#include "book/parole.h"

#include <QTimer>

namespace {

// The counting windows hooked to the book as the program hooks them (the
// bench puts the hooks back after the test).
class Ensemble : public Comptage {
protected:
    void SetUp() override {
        Comptage::SetUp();
        installecomptage();
    }
};

TEST_F(Ensemble, LesBoutonsDuLivreOuvrentUneNouvelleFenetreAChaqueClic) {
    Page(7, 2);
    Form1->envenementboutonpj(nullptr);
    Banc::Pomper();
    TForm5* premiere = Form5.get();
    ASSERT_TRUE(premiere);
    ouvertes.push_back(premiere);
    Form1->envenementboutonpj(nullptr);
    Banc::Pomper();
    ASSERT_TRUE(Form5);
    ouvertes.push_back(Form5.get());
    EXPECT_NE(Form5.get(), premiere) << "the form variable names the window created last";
    EXPECT_TRUE(premiere->isVisible());
    Form1->envenementboutonpb(nullptr);
    Form1->envenementboutonpr(nullptr);
    Form1->envenementboutonp(nullptr);
    Banc::Pomper();
    for (TForm* f :
         {static_cast<TForm*>(Form6.get()), static_cast<TForm*>(Form7.get()), static_cast<TForm*>(Form9.get())}) {
        ASSERT_TRUE(f);
        ouvertes.push_back(f);
        EXPECT_TRUE(f->isVisible());
    }
    EXPECT_EQ(Form7->reponsejuste(), "1");
    EXPECT_EQ(Form9->reponsejuste(), "4");
}

// The egg button: the two labels hidden, the window shown modally, the
// labels back when it closes.
TEST_F(Ensemble, LeBoutonOeufOuvreLaFenetreModaleEtRendLesLabels) {
    Page(2);
    Form1->affichepagoeufs(etatlivre.numnidoeufs);
    Banc::Pomper();
    ASSERT_TRUE(Form1->oeufs.txtcachecombien);
    bool cachesPendant = false, modale = false;
    QString juste;
    QTimer::singleShot(0, Form1.get(), [&] {
        TForm2* f = Form2.get();
        if (!f) return;
        modale = f->Modal();
        juste = f->reponsejuste();
        cachesPendant = !Form1->oeufs.txtcachecombien->Visible() && !Form1->oeufs.cherchesitxt->Visible();
        f->close();
    });
    Form1->cboeufs(nullptr);
    Banc::Pomper();
    EXPECT_TRUE(modale);
    EXPECT_EQ(juste, "12");
    EXPECT_TRUE(cachesPendant);
    EXPECT_TRUE(Form1->oeufs.txtcachecombien->Visible());
    EXPECT_TRUE(Form1->oeufs.cherchesitxt->Visible());
}

TEST_F(Ensemble, DeuxFenetresDUneSorteJugentChacuneSaPage) {
    for (bool premiereDAbord : {true, false}) {
        Page(5);
        QPointer<TForm9> cinq = Ouvrir(Form9);
        Page(11);
        QPointer<TForm9> onze = Ouvrir(Form9);
        ASSERT_TRUE(cinq && onze);
        EXPECT_EQ(Form9.get(), onze.data());
        QPointer<TForm9> a = premiereDAbord ? cinq : onze, b = premiereDAbord ? onze : cinq;
        const QString justeA = premiereDAbord ? "3" : "6", justeB = premiereDAbord ? "6" : "3";
        // A wrong answer in one leaves the other as it was.
        Taper(a, justeB + "\r");
        EXPECT_EQ(a->nbfautes(), 1);
        EXPECT_EQ(b->nbfautes(), 0);
        EXPECT_EQ(b->Height(), 70);
        Taper(a, "\b" + justeA + "\r");
        Banc::Pomper();
        EXPECT_FALSE(a);
        ASSERT_TRUE(b);
        banc.Vider();
        Taper(b, justeB + "\r");
        EXPECT_EQ(banc.cues, QStringList{"bravo"});
        Banc::Pomper();
        EXPECT_FALSE(b);
    }
}

TEST_F(Ensemble, LaFenetreGardeLaPageOuElleAEteOuverte) {
    Page(17, 3);
    TForm6* f = Ouvrir(Form6);
    ASSERT_TRUE(f);
    Page(19, 1);  // the book turns on
    Taper(f, "4\r");
    EXPECT_EQ(banc.cues.last(), "bravo");
}

// A window closed while its handler waits: the handler stops there and
// touches nothing of the freed window.
TEST_F(Ensemble, FermeePendantLAttenteDuneMauvaiseReponse) {
    Page(5);
    QPointer<TForm5> f = Ouvrir(Form5);
    ASSERT_TRUE(f);
    Taper(f, "8");
    banc.Vider();
    QTimer::singleShot(0, f.data(), [f] {
        if (f) f->close();
    });
    Taper(f, "\r");
    Banc::Pomper();
    EXPECT_FALSE(f);
    EXPECT_TRUE(banc.cues.isEmpty()) << "no cue after the window closed";
    EXPECT_TRUE(banc.erreurs.isEmpty());
}

// Enter or "Ok" pressed again while the window waits after a wrong answer
// is held until the judging is over, and then dropped: one fault, one hint.
TEST_F(Ensemble, UneDemandePendantLAttenteNeJugePasDeuxFois) {
    struct Cas {
        const char* nom;
        std::function<TFenetreComptage*()> ouvrir;
        int page;
        QStringList cues;
        std::function<void(TFenetreComptage*)> encore;
    };
    auto entree = [](TFenetreComptage* f) { QTest::keyClick(f->windowHandle(), Qt::Key_Return); };
    auto ok = [](TFenetreComptage* f) {
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, Centre(f->boutonreponse.get()));
    };
    const Cas cas[] = {
        {"red, Enter", [this] { return Ouvrir(Form7); }, 13, {"bonrep", "bonreppanier"}, entree},
        {"red, Ok", [this] { return Ouvrir(Form7); }, 13, {"bonrep", "bonreppanier"}, ok},
        {"all chicks, Enter", [this] { return Ouvrir(Form9); }, 13, {"bonrep", "gometoubligriv"}, entree},
        {"all chicks, Ok", [this] { return Ouvrir(Form9); }, 13, {"bonrep", "gometoubligriv"}, ok},
        {"eggs, Ok", [this] { return Ouvrir(Form2); }, 6, {"bonrep", "bonreppanier"}, ok},
    };
    for (const Cas& c : cas) {
        Page(c.page);
        QPointer<TFenetreComptage> f = c.ouvrir();
        ASSERT_TRUE(f) << c.nom;
        Taper(f, "5");
        banc.Vider();
        QTimer::singleShot(0, f.data(), [f, encore = c.encore] {
            if (f) encore(f);
        });
        // The key runs the judging at once; the timer fires in its wait.
        Taper(f, "\r");
        Banc::Pomper();
        ASSERT_TRUE(f) << c.nom;
        EXPECT_EQ(banc.cues, c.cues) << c.nom;
        EXPECT_EQ(f->nbfautes(), 1) << c.nom;
        // The next request is the child's own again.
        banc.Vider();
        Ok(f);
        EXPECT_EQ(f->nbfautes(), 2) << c.nom;
    }
}

TEST_F(Ensemble, FermeePendantLAttenteDeLOuverture) {
    Page(5);
    Application->CreateForm(Form7);
    QPointer<TForm7> f = Form7.get();
    ASSERT_TRUE(f);
    banc.Vider();
    QTimer::singleShot(0, f.data(), [f] {
        if (f) f->close();
    });
    f->Show();
    f->activateWindow();
    Banc::Pomper();
    EXPECT_FALSE(f);
    EXPECT_TRUE(banc.cues.isEmpty());
    EXPECT_TRUE(banc.erreurs.isEmpty());
}

TEST_F(Ensemble, UneImageManquanteDonneUneErreurEtLaFenetreSeFermeEncore) {
    struct Cas {
        const char* image;
        std::function<TFenetreComptage*()> ouvrir;
        int page;
    };
    const Cas cas[] = {
        {"panier12.jpg", [this] { return Ouvrir(Form2); }, 4},
        {"pastill3.png", [this] { return Ouvrir(Form9); }, 5},
        {"griv52.jpg", [this] { return Ouvrir(Form6); }, 9},
        {"icoextfr.jpg", [this] { return Ouvrir(Form7); }, 9},
    };
    for (const Cas& c : cas) {
        banc.RetirerImage(c.image);
        Page(c.page, 2);
        banc.Vider();
        QPointer<TFenetreComptage> f = c.ouvrir();
        ASSERT_TRUE(f) << c.image;
        ASSERT_EQ(banc.erreurs.size(), 1) << c.image;
        EXPECT_TRUE(banc.erreurs[0].contains(QLatin1String(c.image))) << banc.erreurs[0].toStdString();
        EXPECT_TRUE(banc.erreurs[0].contains(QStringLiteral("Impossible"))) << banc.erreurs[0].toStdString();
        // The window is built whole around the picture: the exit picture
        // shows, unless it is the missing one.
        ASSERT_TRUE(f->imagesortie) << c.image;
        EXPECT_EQ(f->imagesortie->Picture()->Empty(), QLatin1String(c.image) == QLatin1String("icoextfr.jpg"))
            << c.image;
        f->close();
        Banc::Pomper();
        EXPECT_FALSE(f) << c.image;
        banc.RestaurerImage(c.image);
    }
    // The book goes on.
    banc.Vider();
    dit(QStringLiteral("bravo"));
    EXPECT_EQ(banc.cues, QStringList{"bravo"});
    EXPECT_TRUE(Form1->isVisible());
}

TEST_F(Ensemble, LeNombreurParleSansFenetre) {
    ASSERT_FALSE(Form9);
    banc.Vider();
    for (std::uint32_t n : {0u, 7u, 16u, 17u, 0xFFFFFFFFu}) TForm9::direcomptine(n);
    EXPECT_EQ(banc.cues, QStringList({"zero", "sept", "seize"}));
}

}  // namespace
