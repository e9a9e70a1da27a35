// The five counting windows answered as a child answers them: the right
// answer of the page (and chick-nest variant) closes the window with
// "bravo"; wrong answers walk through the hints to the last one, which
// repeats; the window grows, and shrinks back where it does.
#include "aides.h"

#include "platform/images.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Fenetres = Comptage;

QStringList Ouverture(const char* cue) {
    return {QString::fromLatin1(cue), QStringLiteral("ecris")};
}

// Each window judges the page (and chick-nest variant) it was opened on: one
// page each, where the right answer differs from that of the other variants
// and of the other windows, so that a window reading the wrong page, variant
// or colour fails. The answers of every page are tested with the rules.
TEST_F(Fenetres, LaBonneReponseDeLaPageFermeLaFenetre) {
    struct Cas {
        const char* nom;
        std::function<TFenetreComptage*()> ouvrir;
        int page, variante;
        const char* cue;  // said at the opening, before "ecris"
        QString juste;
    };
    const Cas cas[] = {
        {"eggs", [this] { return Ouvrir(Form2); }, 14, 1, "comboeufsnid", "5"},
        {"all chicks", [this] { return Ouvrir(Form9); }, 17, 3, "combgriv", "9"},
        {"yellow", [this] { return Ouvrir(Form5); }, 17, 3, "combgrivjau", "3"},
        {"blue", [this] { return Ouvrir(Form6); }, 19, 1, "combgrivbleu", "3"},
        {"red", [this] { return Ouvrir(Form7); }, 7, 1, "combgrivrou", "1"},
    };
    for (const Cas& c : cas) {
        Page(c.page, c.variante);
        banc.Vider();
        QPointer<TFenetreComptage> f = c.ouvrir();
        ASSERT_TRUE(f) << c.nom;
        EXPECT_EQ(banc.cues, Ouverture(c.cue)) << c.nom;
        banc.Vider();
        Taper(f, c.juste + "\r");
        EXPECT_EQ(banc.cues, QStringList{"bravo"}) << c.nom;
        EXPECT_TRUE(!f || f->Freed()) << c.nom << ": the window closes";
    }
}

// Wrong answers given with the OK button, one after another: "bonrep" and
// the hint of the new count each time; past the last hint, the last again.
TEST_F(Fenetres, LesMauvaisesReponsesParcourentLesIndicesJusquAuDernier) {
    struct Cas {
        const char* nom;
        std::function<TFenetreComptage*()> ouvrir;
        int page;
        QStringList indices;  // for the 1st, 2nd ... wrong answer
    };
    const QStringList couleurs = {"bonreppanier", "deplacsurgriv", "pspaniernid", "markgrivgom", "recom2", "recom2"};
    const Cas cas[] = {
        {"eggs",
         [this] { return Ouvrir(Form2); },
         4,
         {"bonreppanier", "rdplacsuroe", "oepaniernid", "markoegom", "gometoublioe", "recom2", "recom2"}},
        {"all chicks",
         [this] { return Ouvrir(Form9); },
         5,
         {"gometoubligriv", "deplacsurgriv", "markgrivgom", "markgrivgom"}},
        {"yellow", [this] { return Ouvrir(Form5); }, 5, couleurs},
        {"blue", [this] { return Ouvrir(Form6); }, 5, couleurs},
        {"red", [this] { return Ouvrir(Form7); }, 5, couleurs},
    };
    for (const Cas& c : cas) {
        Page(c.page);
        QPointer<TFenetreComptage> f = c.ouvrir();
        ASSERT_TRUE(f) << c.nom;
        // "05" is not "5", and three digits are never right.
        Taper(f, QStringLiteral("9"));
        for (int n = 1; n <= c.indices.size(); ++n) {
            banc.Vider();
            Ok(f);
            ASSERT_TRUE(f) << c.nom;
            EXPECT_EQ(banc.cues, QStringList({"bonrep", c.indices.at(n - 1)})) << c.nom << ", wrong answer " << n;
            EXPECT_EQ(f->nbfautes(), n) << c.nom;
        }
    }
}

TEST_F(Fenetres, LaFenetreSOuvrePetiteGranditEtSeRetrecit) {
    struct Cas {
        const char* nom;
        std::function<TFenetreComptage*()> ouvrir;
        int page;
        QSize petite, grande, retrecie;  // retrecie: after the next key
        TColor couleur;
    };
    const Cas cas[] = {
        {"eggs", [this] { return Ouvrir(Form2); }, 6, {200, 70}, {640, 320}, {200, 70}, clWhite},
        {"all chicks", [this] { return Ouvrir(Form9); }, 7, {220, 70}, {490, 250}, {490, 250}, 15269353},
        // The yellow and blue windows come back to their opening width, as red does.
        {"yellow", [this] { return Ouvrir(Form5); }, 7, {230, 70}, {640, 419}, {230, 70}, 15138815},
        {"blue", [this] { return Ouvrir(Form6); }, 7, {230, 70}, {640, 419}, {230, 70}, 16377567},
        {"red", [this] { return Ouvrir(Form7); }, 7, {230, 70}, {640, 419}, {230, 70}, 15264511},
    };
    for (const Cas& c : cas) {
        Page(c.page);
        TFenetreComptage* f = c.ouvrir();
        ASSERT_TRUE(f) << c.nom;
        EXPECT_EQ(QSize(f->Width(), f->Height()), c.petite) << c.nom;
        EXPECT_EQ(f->Left(), Form1->Left() + 25) << c.nom;
        EXPECT_EQ(f->Top(), Form1->Top() + (c.petite.width() == 200 ? 180 : 174)) << c.nom;
        EXPECT_EQ(f->Color(), c.couleur) << c.nom;
        EXPECT_EQ(f->BorderStyle(), bsDialog) << c.nom;
        Taper(f, QStringLiteral("8\r"));
        EXPECT_EQ(QSize(f->Width(), f->Height()), c.grande) << c.nom;
        // The next digit shrinks the windows that shrink, into an emptied
        // field; in every window it starts a new answer.
        Taper(f, QStringLiteral("3"));
        EXPECT_EQ(QSize(f->Width(), f->Height()), c.retrecie) << c.nom;
        EXPECT_EQ(sansblancs(f->editreponse->Text()), "3") << c.nom;
    }
}

// The answer field shows as a field on every window: its ground differs
// from the window's, and its edge is drawn dark on all four sides.
TEST_F(Fenetres, ElCampEsVeuComUnCamp) {
    const std::pair<const char*, std::function<TFenetreComptage*()>> cas[] = {
        {"eggs", [this] { return Ouvrir(Form2); }},   {"all chicks", [this] { return Ouvrir(Form9); }},
        {"yellow", [this] { return Ouvrir(Form5); }}, {"blue", [this] { return Ouvrir(Form6); }},
        {"red", [this] { return Ouvrir(Form7); }},
    };
    auto ecart = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    };
    for (const auto& [nom, ouvrir] : cas) {
        Page(nom == std::string("eggs") ? 6 : 7);
        TFenetreComptage* f = ouvrir();
        ASSERT_TRUE(f && f->editreponse) << nom;
        const QRgb fenetre = VersQColor(f->Color()).rgb();
        const QImage champ = f->editreponse->grab().toImage();
        const int l = champ.width(), h = champ.height();
        EXPECT_GT(ecart(champ.pixel(l / 2, h / 2), fenetre), 20) << nom << ": the ground";
        for (QPoint bord : {QPoint(0, h / 2), QPoint(l - 1, h / 2), QPoint(l / 2, 0), QPoint(l / 2, h - 1)})
            EXPECT_GT(ecart(champ.pixel(bord), fenetre), 150) << nom << ": the edge at " << bord.x() << "," << bord.y();
    }
}

TEST_F(Fenetres, LeChampSuitLesTouches) {
    Page(21);
    TForm9* f = Ouvrir(Form9);
    ASSERT_TRUE(f);
    const std::vector<std::pair<QString, QString>> pas = {
        {"1", "1"}, {"2", "12"}, {"3", "123"}, {"4", "4"}, {"\b", ""}, {"\b", ""}, {"a", ""}, {"1", "1"},
    };
    for (const auto& [touche, texte] : pas) {
        Taper(f, touche);
        EXPECT_EQ(sansblancs(f->editreponse->Text()), texte) << "after " << touche.toStdString();
    }
    banc.Vider();
    Taper(f, "1\r");
    EXPECT_EQ(banc.cues, QStringList{"bravo"});
}

// After a wrong answer, Enter in the shrinking windows empties the field as
// it shrinks them: it asks again instead of counting a fault.
TEST_F(Fenetres, EntreeSurLeChampVideParLeRetrecissementRedemande) {
    Page(9, 2);
    TForm6* f = Ouvrir(Form6);
    ASSERT_TRUE(f);
    Taper(f, "5\r");
    ASSERT_EQ(f->nbfautes(), 1);
    banc.Vider();
    Taper(f, "\r");
    EXPECT_EQ(banc.cues, QStringList{"ecris"});
    EXPECT_EQ(f->nbfautes(), 1);
    EXPECT_EQ(f->Height(), 70);
    // An empty answer is never right, even where the right answer is empty.
    banc.Vider();
    Taper(f, "\r");
    EXPECT_EQ(banc.cues, QStringList({"bonrep", "deplacsurgriv"}));
}

TEST_F(Fenetres, EntreeSurOkQuiALeFocusJugeUneFois) {
    Page(5);
    TForm9* f = Ouvrir(Form9);
    ASSERT_TRUE(f);
    Taper(f, "4");
    f->boutonreponse->setFocus();
    banc.Vider();
    QTest::keyClick(f->windowHandle(), Qt::Key_Return);
    Banc::Pomper();
    EXPECT_EQ(banc.cues, QStringList({"bonrep", "gometoubligriv"}));
    EXPECT_EQ(f->nbfautes(), 1);
}

TEST_F(Fenetres, RevenirDansLaFenetreNeReconstruitRien) {
    Page(5);
    TForm5* f = Ouvrir(Form5);
    ASSERT_TRUE(f);
    TImage* premiere = f->gommettes[1].get();
    banc.Vider();
    Form1->activateWindow();
    Banc::Pomper();
    f->activateWindow();
    Banc::Pomper();
    EXPECT_TRUE(banc.cues.isEmpty());
    EXPECT_EQ(f->gommettes[1].get(), premiere);
}

TEST_F(Fenetres, LesNombresDesPaniersSontDits) {
    struct Cas {
        const char* nom;
        std::function<TFenetreComptage*()> ouvrir;
        int page;
        QStringList mots;
    };
    const Cas cas[] = {
        {"eggs", [this] { return Ouvrir(Form2); }, 2, {"douze", "treize", "quinze", "dix"}},
        {"eggs", [this] { return Ouvrir(Form2); }, 22, {"cinq", "un", "deux", "trois"}},
        {"yellow", [this] { return Ouvrir(Form5); }, 3, {"six", "quatre", "sept", "cinq", "deux", "trois"}},
        {"blue", [this] { return Ouvrir(Form6); }, 3, {"quatre", "un", "zero", "cinq", "deux", "trois"}},
        {"red", [this] { return Ouvrir(Form7); }, 3, {"quatre", "un", "zero", "cinq", "deux", "trois"}},
    };
    for (const Cas& c : cas) {
        Page(c.page);
        TFenetreComptage* f = c.ouvrir();
        ASSERT_TRUE(f);
        Taper(f, "9\r");  // the workspace in view
        ASSERT_EQ(f->zonesnombre.size(), static_cast<std::size_t>(c.mots.size())) << c.nom;
        banc.Vider();
        for (const Ref<TSpeedButton>& z : f->zonesnombre) Banc::Cliquer(f, Centre(z.get()));
        EXPECT_EQ(banc.cues, c.mots) << c.nom << " page " << c.page;
    }
}

bool MemeImage(const Ref<TImage>& controle, const QString& fichier) {
    const QImage attendue = ChargerImage(QStringLiteral(DOSSIER_PROGRAMME "/images/") + fichier);
    return controle->Picture()->Graphic().convertToFormat(QImage::Format_RGB32) ==
           attendue.convertToFormat(QImage::Format_RGB32);
}

TEST_F(Fenetres, LesImagesDeLaPage) {
    Page(4, 1, 3);
    TForm2* oeufs = Ouvrir(Form2);
    ASSERT_TRUE(oeufs);
    EXPECT_TRUE(MemeImage(oeufs->grandeimage, "oeufs103.jpg"));
    EXPECT_TRUE(MemeImage(oeufs->paniers[1], "panier10.jpg"));
    // On page 2 the nest is the book's own, not always number 120.
    Page(2, 1, 7);
    TForm2* premiere = Ouvrir(Form2);
    ASSERT_TRUE(premiere);
    EXPECT_TRUE(MemeImage(premiere->grandeimage, "oeufs127.jpg"));

    Page(9, 2);
    TForm7* rouge = Ouvrir(Form7);
    ASSERT_TRUE(rouge);
    EXPECT_TRUE(MemeImage(rouge->grandeimage, "griv52.jpg"));
    EXPECT_TRUE(MemeImage(rouge->paniers[0], "panier4rou.jpg"));
    Page(21, 3);
    TForm9* tous = Ouvrir(Form9);
    ASSERT_TRUE(tous);
    EXPECT_TRUE(MemeImage(tous->grandeimage, "griv113.jpg"));
    EXPECT_TRUE(MemeImage(tous->gomme, "gommefv.jpg"));
    EXPECT_TRUE(MemeImage(tous->imagesortie, "icoextfv.jpg"));
}

}  // namespace

namespace {

// After a judged answer the next digit starts a new answer: "3" wrong, then
// "2" is judged "2", not "32".
TEST_F(Fenetres, LePremierChiffreApresUnJugementCommenceUneNouvelleReponse) {
    Page(3);  // two chicks
    QPointer<TForm9> f = Ouvrir(Form9);
    ASSERT_TRUE(f);
    Taper(f, QStringLiteral("3\r"));
    ASSERT_EQ(f->nbfautes(), 1);
    banc.Vider();
    Taper(f, QStringLiteral("2"));
    EXPECT_EQ(sansblancs(f->editreponse->Text()), "2");
    Taper(f, QStringLiteral("\r"));
    EXPECT_EQ(banc.cues, QStringList{"bravo"});
    EXPECT_TRUE(!f || f->Freed());
}

}  // namespace
