// The teacher window, opened from the book's "Menú docent" and driven through
// its menu bar: which groups each action shows and hides, the teaching texts
// read whole, a missing text, the choice of page selection, several windows
// at once, and the book following a new selection.
#include "soutien/banc.h"
#include "soutien/chemins.h"
#include "soutien/livre.h"
#include "soutien/menus.h"

#include "book/etat.h"
#include "book/tform1.h"
#include "platform/application.h"
#include "platform/chemins.h"
#include "platform/images.h"
#include "teacher/installation.h"
#include "teacher/textes.h"
#include "teacher/tform4.h"
#include "zones/pages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <set>
#include <vector>

namespace {

// ---- Driving the window ------------------------------------------------------------------

enum class Action { Pedagogia, Objectius, Estructura, Aplicacio, Eines, Produccions, Tria, Retorn };

QString titre(Action a) {
    switch (a) {
        case Action::Pedagogia:
            return QStringLiteral("Pedagogia");
        case Action::Objectius:
            return QStringLiteral("Objectius");
        case Action::Estructura:
            return QStringLiteral("Estructura del llibre");
        case Action::Aplicacio:
            return QStringLiteral("Aplicació en oeuvre en GS");
        case Action::Eines:
            return QStringLiteral("Eines");
        case Action::Produccions:
            return QStringLiteral("Produccions dels nens i nenes");
        case Action::Tria:
            return QStringLiteral("Tria del llibre");
        case Action::Retorn:
            return QStringLiteral("Retorn al llibre");
    }
    return {};
}

// Clicks an item of the menu bar as the teacher does. An item of the
// "Pedagogia" drop-down is reached by opening it first, then clicking in it.
void Choisir(TForm4* f, Action a) {
    QMenuBar* barre = f->MainMenu1->Barre();
    ASSERT_NE(barre, nullptr);
    const bool dansListe = a != Action::Pedagogia && a != Action::Tria && a != Action::Retorn;
    QAction* haut = ActionDe(barre, titre(dansListe ? Action::Pedagogia : a));
    ASSERT_NE(haut, nullptr) << titre(a).toStdString();
    // The window (and its menu) may be gone once the click is handled.
    QPointer<QMenu> liste = haut->menu();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(haut).center());
    Banc::Pomper();
    if (liste) {
        if (dansListe) {
            QAction* item = ActionDe(liste, titre(a));
            ASSERT_NE(item, nullptr) << titre(a).toStdString();
            QTest::mouseClick(liste, Qt::LeftButton, {}, liste->actionGeometry(item).center());
        } else {
            liste->hide();  // opened and closed without choosing
        }
    }
    Banc::Pomper();
}

// Ticks an item of the choice by a click on it.
void Cocher(TForm4* f, int item) {
    TRadioGroup* groupe = f->choixlivre.get();
    ASSERT_NE(groupe, nullptr);
    int y = 0;
    while (y < groupe->height() && groupe->ItemA(QPoint(30, y)) != item) ++y;
    ASSERT_LT(y, groupe->height()) << "item " << item << " not found";
    QTest::mouseClick(groupe, Qt::LeftButton, {}, QPoint(30, y + 2));
    Banc::Pomper();
    ASSERT_EQ(groupe->ItemIndex(), item);
}

TForm4* OuvrirEnseignant() {
    TForm4* avant = Form4.get();
    Banc::Cliquer(Form1.get(), BOUTON_ENSEIGNANT);
    return Form4.get() != avant ? Form4.get() : nullptr;
}

class Enseignant : public ::testing::Test {
protected:
    void SetUp() override {
        banc.DemarrerLivre();
        installeenseignant();
        banc.Vider();
    }

    // The teacher windows a test leaves open go with it.
    void TearDown() override {
        QList<QPointer<TForm4>> ouvertes;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TForm4*>(w)) ouvertes << f;
        for (const QPointer<TForm4>& f : ouvertes) delete f.data();
        Banc::Pomper();
    }

    // A documents/ folder of this test's own, with the texts given.
    void Documents(const std::vector<std::pair<QString, QByteArray>>& textes) {
        const QString dossier = banc.Dossier() + QStringLiteral("/documents");
        QFile::remove(dossier);  // the link to the build's texts
        QDir().mkpath(dossier);
        for (const auto& [nom, octets] : textes) {
            QFile f(dossier + QLatin1Char('/') + nom);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(octets);
        }
    }

    Banc banc;
};

// ---- Which groups each action shows ---------------------------------------------------------

struct Groupes {
    bool texte, travaux, choix;
    bool operator==(const Groupes&) const = default;
};

Groupes Visibles(TForm4* f) {
    const bool travaux = f->Label1->Visible();
    EXPECT_EQ(f->Image2->Visible(), travaux);
    EXPECT_EQ(f->Label2->Visible(), travaux);
    EXPECT_EQ(f->Image3->Visible(), travaux);
    const bool choix = f->choixlivre->Visible();
    EXPECT_EQ(f->infononchoix->Visible(), choix);
    EXPECT_EQ(f->finselec->Visible(), choix);
    EXPECT_TRUE(f->Image1->Visible());
    return {f->Memo1->Visible(), travaux, choix};
}

std::ostream& operator<<(std::ostream& os, const Groupes& g) {
    return os << "texte " << g.texte << ", travaux " << g.travaux << ", choix " << g.choix;
}

struct Sequence {
    const char* nom;
    std::vector<Action> actions;
    Groupes attendu;
};

void PrintTo(const Sequence& s, std::ostream* os) {
    *os << s.nom;
}

class Etats : public Enseignant, public ::testing::WithParamInterface<Sequence> {};

TEST_P(Etats, ChaqueActionMontreEtCacheSesGroupes) {
    TForm4* f = OuvrirEnseignant();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Visibles(f), (Groupes{false, false, false}));
    for (Action a : GetParam().actions) Choisir(f, a);
    EXPECT_EQ(Visibles(f), GetParam().attendu);
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

using A = Action;
INSTANTIATE_TEST_SUITE_P(
    Menu, Etats,
    ::testing::Values(
        Sequence{"pedagogia_sans_choisir", {A::Pedagogia}, {false, false, false}},
        Sequence{"objectius", {A::Objectius}, {true, false, false}},
        Sequence{"eines", {A::Eines}, {true, false, false}},
        Sequence{"produccions", {A::Produccions}, {false, true, false}},
        Sequence{"tria", {A::Tria}, {false, false, true}},
        Sequence{"produccions_puis_tria", {A::Produccions, A::Tria}, {false, true, true}},
        Sequence{"tria_puis_texte", {A::Tria, A::Estructura}, {true, false, true}},
        Sequence{"texte_puis_tria", {A::Aplicacio, A::Tria}, {false, false, true}},
        Sequence{"texte_puis_produccions", {A::Objectius, A::Produccions}, {false, true, false}},
        Sequence{"produccions_puis_texte", {A::Produccions, A::Eines}, {true, false, false}},
        Sequence{"tria_puis_pedagogia", {A::Tria, A::Pedagogia}, {false, false, true}},
        Sequence{"tout_puis_pedagogia", {A::Produccions, A::Objectius, A::Tria, A::Pedagogia}, {false, false, true}}),
    [](const auto& essai) { return std::string(essai.param.nom); });

// Decoded at a smaller scale, the pictures of children's work look as the
// whole pictures drawn at the same place would.
TEST_F(Enseignant, LesTravauxDEnfantsSeVoientCommeEnTailleReelle) {
    TForm4* f = OuvrirEnseignant();
    ASSERT_NE(f, nullptr);
    Choisir(f, Action::Produccions);
    struct Cas {
        TImage* image;
        const char* ressource;
        QSize dessinee;
    };
    for (const Cas& c : {Cas{f->Image2.get(), ":/enseignant/pagelivre.jpg", QSize(312, 209)},
                         Cas{f->Image3.get(), ":/enseignant/atelier.jpg", QSize(236, 177)}}) {
        ASSERT_TRUE(c.image && c.image->Visible());
        const QImage vue = c.image->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage attendue(c.image->size(), QImage::Format_RGB32);
        attendue.fill(Qt::black);
        {
            QPainter p(&attendue);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRect(QPoint(0, 0), c.dessinee), ChargerImage(QLatin1String(c.ressource)));
        }
        double ecart = 0;
        for (int y = 0; y < c.dessinee.height(); ++y)
            for (int x = 0; x < c.dessinee.width(); ++x) {
                const QRgb a = vue.pixel(x, y), b = attendue.pixel(x, y);
                ecart += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            }
        EXPECT_LT(ecart / (3.0 * c.dessinee.width() * c.dessinee.height()), 4.0) << c.ressource;
    }
}

TEST_F(Enseignant, LaFenetreTelleQueDessinee) {
    TForm4* f = OuvrirEnseignant();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), QStringLiteral(" Menú docent"));
    EXPECT_EQ(f->Left(), Form1->Left() + 5);
    EXPECT_EQ(f->Top(), Form1->Top() + 25);
    EXPECT_EQ(f->Width(), 419);
    EXPECT_EQ(f->Height(), 563);
    EXPECT_EQ(f->ClientHeight(), 563 - 25 - 19) << "the menu bar takes 19 pixels";
    EXPECT_EQ(f->BorderStyle(), bsSizeable);

    QStringList titres;
    for (QAction* a : f->MainMenu1->Barre()->actions()) titres << a->text().remove(u'&');
    EXPECT_EQ(titres, (QStringList{QStringLiteral("Pedagogia"), QStringLiteral("Tria del llibre"),
                                   QStringLiteral("Résultats"), QStringLiteral("Retorn al llibre")}));
    EXPECT_TRUE(f->Choixdulivre1->Default());
    EXPECT_FALSE(f->Rsultats1->Enabled());
    EXPECT_EQ(f->MiseenoeuvreenGS1->Caption(), QStringLiteral("Aplicació en oeuvre en GS"));

    // The three pictures come with the program, decoded no larger than they
    // show: the background (964 x 730) as far as its place reaches (the crop
    // keeps whole blocks), the pictures of children's work (1884 x 1260 and
    // 1600 x 1200) at a scale still as large as they are drawn.
    const QSize fond = f->Image1->Picture()->Graphic().size();
    EXPECT_TRUE(fond.width() >= 500 && fond.width() < 520 && fond.height() == 541)
        << fond.width() << "x" << fond.height();
    EXPECT_EQ(f->Image2->Picture()->Graphic().size(), QSize(471, 315));
    EXPECT_EQ(f->Image3->Picture()->Graphic().size(), QSize(400, 300));
    EXPECT_TRUE(f->Image2->Proportional() && f->Image3->Proportional());
    EXPECT_TRUE(f->Label1->Caption().startsWith(QStringLiteral("Une page du livre de ")));
    EXPECT_EQ(f->choixlivre->Items()->Count(), 7);
    EXPECT_EQ(f->choixlivre->ItemIndex(), -1);

    // The default item is drawn bold in the bar: more ink than when it is not.
    auto encre = [f] {
        QMenuBar* barre = f->MainMenu1->Barre();
        const QImage im =
            barre->grab(barre->actionGeometry(ActionDe(barre, QStringLiteral("Tria del llibre")))).toImage();
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) n += qGray(im.pixel(x, y)) < 100;
        return n;
    };
    const int gras = encre();
    f->Choixdulivre1->SetDefault(false);
    Banc::Pomper();
    EXPECT_GT(gras, encre() * 11 / 10);
    f->Choixdulivre1->SetDefault(true);

    // "Résultats" is greyed and inert.
    QAction* resultats = ActionDe(f->MainMenu1->Barre(), QStringLiteral("Résultats"));
    ASSERT_NE(resultats, nullptr);
    EXPECT_FALSE(resultats->isEnabled());
    QTest::mouseClick(f->MainMenu1->Barre(), Qt::LeftButton, {},
                      f->MainMenu1->Barre()->actionGeometry(resultats).center());
    Banc::Pomper();
    EXPECT_EQ(Visibles(f), (Groupes{false, false, false}));
    EXPECT_TRUE(banc.erreurs.isEmpty());
}

// ---- Teaching texts ---------------------------------------------------------------------------

struct CasLecture {
    const char* nom;
    Action action;
    const char* fichier;
};

void PrintTo(const CasLecture& c, std::ostream* os) {
    *os << c.nom;
}

class TextesLivres : public Enseignant, public ::testing::WithParamInterface<CasLecture> {};

// The build's texts, each longer than one block of 1024 bytes, show whole.
TEST_P(TextesLivres, ChaqueTexteSeLitEnEntier) {
    const CasLecture cas = GetParam();
    QFile f(QStringLiteral(DOSSIER_PROGRAMME "/documents/") + QLatin1String(cas.fichier));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    ASSERT_GT(octets.size(), 1024);
    TForm4* fenetre = OuvrirEnseignant();
    ASSERT_NE(fenetre, nullptr);
    Choisir(fenetre, cas.action);
    EXPECT_TRUE(fenetre->Memo1->Visible());
    EXPECT_EQ(fenetre->Memo1->Text(), textememo(octets));
    EXPECT_TRUE(fenetre->Memo1->Vue()->toPlainText().endsWith(textememo(octets.right(40)).trimmed()));
}

INSTANTIATE_TEST_SUITE_P(Fichiers, TextesLivres,
                         ::testing::Values(CasLecture{"objectius", A::Objectius, "objectifs.txt"},
                                           CasLecture{"estructura", A::Estructura, "pedago.txt"},
                                           CasLecture{"aplicacio", A::Aplicacio, "sequenceHB.txt"},
                                           CasLecture{"eines", A::Eines, "outils.txt"}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

QByteArray Octets(int n) {
    QByteArray b(n, 'x');
    for (int i = 0; i < n; ++i) b[i] = (i % 64 == 63) ? '\n' : char('a' + i % 26);
    return b;
}

struct CasTexte {
    const char* nom;
    QByteArray octets;
    QStringList lignes;  // what the memo shows, line by line
};

void PrintTo(const CasTexte& c, std::ostream* os) {
    *os << c.nom;
}

class TextesParticuliers : public Enseignant, public ::testing::WithParamInterface<CasTexte> {};

TEST_P(TextesParticuliers, SeMontrentTelsQuels) {
    const CasTexte& cas = GetParam();
    Documents({{QStringLiteral("objectifs.txt"), cas.octets}, {QStringLiteral("outils.txt"), cas.octets}});
    TForm4* f = OuvrirEnseignant();
    ASSERT_NE(f, nullptr);
    for (Action a : {A::Objectius, A::Eines, A::Eines}) {  // the same text twice shows once
        Choisir(f, a);
        EXPECT_TRUE(f->Memo1->Visible());
        EXPECT_EQ(f->Memo1->Text(), textememo(cas.octets));
        if (!cas.lignes.isEmpty()) {
            QStringList lignes;
            for (int i = 0; i < f->Memo1->Lines()->Count(); ++i) lignes << f->Memo1->Lines()->Strings(i);
            EXPECT_EQ(lignes, cas.lignes);
        }
    }
    EXPECT_TRUE(banc.erreurs.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Octets, TextesParticuliers,
    ::testing::Values(CasTexte{"vide", QByteArray(), {}}, CasTexte{"un_bloc", Octets(1024), {}},
                      CasTexte{"deux_blocs", Octets(2048), {}},
                      CasTexte{"fins_LF",
                               QByteArray("un\ndos\n\ntres"),
                               {QStringLiteral("un"), QStringLiteral("dos"), QString(), QStringLiteral("tres")}},
                      CasTexte{"fins_CR",
                               QByteArray("un\rdos\r\rtres"),
                               {QStringLiteral("un"), QStringLiteral("dos"), QString(), QStringLiteral("tres")}},
                      CasTexte{"lletres", QByteArray("pe\xE7 \xE0 l\xB7l \xA4"), {QStringLiteral("peç à l·l €")}}),
    [](const auto& essai) { return std::string(essai.param.nom); });

// A missing text: the platform's input/output error, the memo emptied and
// hidden; the window goes on working.
TEST_F(Enseignant, UnTexteManquantDonneLErreurEtLaFenetreContinue) {
    Documents({{QStringLiteral("pedago.txt"), QByteArray("estructura")}});
    TForm4* f = OuvrirEnseignant();
    ASSERT_NE(f, nullptr);
    Choisir(f, A::Estructura);
    ASSERT_TRUE(f->Memo1->Visible());
    Choisir(f, A::Objectius);
    // Named, of the four texts, so the teacher knows which one to put back.
    EXPECT_EQ(banc.erreurs, QStringList{QStringLiteral("Impossible de lire le fichier \"%1/documents/objectifs.txt\". "
                                                       "Fichier introuvable.")
                                            .arg(banc.Dossier())});
    EXPECT_FALSE(f->Memo1->Visible());
    EXPECT_TRUE(f->Memo1->Text().isEmpty());
    Choisir(f, A::Estructura);
    EXPECT_TRUE(f->Memo1->Visible());
    EXPECT_EQ(f->Memo1->Text(), QStringLiteral("estructura"));
}

// ---- The choice of page selection -------------------------------------------------------------

class ChoixConfirme : public Enseignant, public ::testing::WithParamInterface<int> {};

TEST_P(ChoixConfirme, LItemCocheDevientLaSelection) {
    etatlivre.livrechoisi = GetParam() == 3 ? 4 : 3;
    TForm4* f = OuvrirEnseignant();
    ASSERT_NE(f, nullptr);
    Choisir(f, A::Tria);
    Cocher(f, GetParam());
    Banc::Cliquer(f, f->finselec->geometry().center());
    EXPECT_EQ(etatlivre.livrechoisi, GetParam());
    EXPECT_FALSE(Form4) << "confirming closes the window";
}

INSTANTIATE_TEST_SUITE_P(Items, ChoixConfirme, ::testing::Range(0, 7));

// The choice by keyboard: Tab reaches the radio group, the arrow keys move
// the tick round the seven items, Tab goes on to the confirm button and
// Enter there confirms.
TEST_F(Enseignant, LaTriaEsFaAmbElTeclat) {
    etatlivre.livrechoisi = 3;
    TForm4* f = OuvrirEnseignant();
    ASSERT_NE(f, nullptr);
    Choisir(f, A::Tria);
    f->activateWindow();
    QApplication::setActiveWindow(f);
    f->setFocus();
    Banc::Pomper();
    TRadioGroup* groupe = f->choixlivre.get();
    for (int i = 0; i < 4 && !groupe->hasFocus(); ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f, Qt::Key_Tab);
        Banc::Pomper();
    }
    ASSERT_TRUE(groupe->hasFocus()) << "Tab does not reach the choice";
    const std::vector<std::pair<Qt::Key, int>> touches = {
        {Qt::Key_Down, 0}, {Qt::Key_Down, 1}, {Qt::Key_Right, 2}, {Qt::Key_Up, 1},
        {Qt::Key_Left, 0}, {Qt::Key_Up, 6},   {Qt::Key_Down, 0},  {Qt::Key_Down, 1},
    };
    for (const auto& [touche, attendu] : touches) {
        QTest::keyClick(groupe, touche);
        Banc::Pomper();
        EXPECT_EQ(groupe->ItemIndex(), attendu) << "key " << touche;
    }
    QTest::keyClick(groupe, Qt::Key_Tab);
    Banc::Pomper();
    ASSERT_TRUE(f->finselec->hasFocus());
    QTest::keyClick(f->finselec.get(), Qt::Key_Return);
    Banc::Pomper();
    EXPECT_EQ(etatlivre.livrechoisi, 1);
    EXPECT_FALSE(Form4);
}

// Each item of the choice lists the chick counts the book shows, in order,
// when that selection is read from the cover to the last page.
TEST_F(Enseignant, CadaOpcioLlistaElsBitxolsQueMostraElLlibre) {
    TForm4* f = OuvrirEnseignant();
    ASSERT_NE(f, nullptr);
    QStringList items;
    for (int i = 0; i < f->choixlivre->Items()->Count(); ++i) items << f->choixlivre->Items()->Strings(i);
    Choisir(f, A::Retorn);
    // The item of each selection, and the chick pages the book shows on it
    // (chick page p shows (p + 1) / 2 chicks).
    const struct {
        const char* item;
        std::vector<int> pagesgrivons;
    } attendus[] = {
        {"2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 bitxols", {3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23}},
        {"2, 4, 5, 6, 8, 10, 11, 12 bitxols", {3, 7, 9, 11, 15, 19, 21, 23}},
        {"2, 5, 6, 7, 9, 11, 12 bitxols", {3, 9, 11, 13, 17, 21, 23}},
        {"3, 5, 7, 9, 11, 12 bitxols", {5, 9, 13, 17, 21, 23}},
        {"5, 7, 9, 10, 12 bitxols", {9, 13, 17, 19, 23}},
        {"4, 5, 7, 8, 9, 10, 11, 12 bitxols", {7, 9, 13, 15, 17, 19, 21, 23}},
        {"5, 6, 7, 9, 12 bitxols", {9, 11, 13, 17, 23}},
    };
    ASSERT_EQ(items.size(), 7);
    for (int s = 0; s < 7; ++s) {
        banc.ArreterLivre();
        banc.DemarrerLivre();
        etatlivre.livrechoisi = s;
        std::vector<int> pagesgrivons;
        for (int i = 0; i < 30 && etatlivre.numpage < 24; ++i) {
            Banc::Cliquer(Form1.get(), COIN_DROIT);
            if (grivonsdelapage(etatlivre.numpage) > 0 && Form1->grivons.nidgrivons)
                pagesgrivons.push_back(etatlivre.numpage);
        }
        EXPECT_EQ(items[s], QLatin1String(attendus[s].item)) << "selection " << s;
        EXPECT_EQ(pagesgrivons, attendus[s].pagesgrivons) << "selection " << s;
    }
}

TEST_F(Enseignant, SansItemCocheLaSelectionEstTireeEntre0Et6) {
    std::set<int> vus;
    for (int essai = 0; essai < 10; ++essai) {
        SetRandSeed(static_cast<std::uint32_t>(essai * 7919 + 1));
        etatlivre.livrechoisi = -1;
        TForm4* f = OuvrirEnseignant();
        ASSERT_NE(f, nullptr);
        Choisir(f, A::Tria);
        Banc::Cliquer(f, f->finselec->geometry().center());
        ASSERT_GE(etatlivre.livrechoisi, 0);
        ASSERT_LE(etatlivre.livrechoisi, 6);
        vus.insert(etatlivre.livrechoisi);
        Banc::Pomper();
    }
    EXPECT_GE(vus.size(), 3u) << "the draw is not spread over the seven";
}

// Ticking an item then closing by "Retorn al llibre" or the close box leaves
// the selection as it was.
TEST_F(Enseignant, FermerSansConfirmerNeChangeRien) {
    for (bool parLeMenu : {true, false}) {
        etatlivre.livrechoisi = 2;
        TForm4* f = OuvrirEnseignant();
        ASSERT_NE(f, nullptr);
        Choisir(f, A::Tria);
        f->choixlivre->SetItemIndex(5);
        if (parLeMenu)
            Choisir(f, A::Retorn);
        else
            f->close();
        Banc::Pomper();
        EXPECT_FALSE(Form4);
        EXPECT_EQ(etatlivre.livrechoisi, 2);
    }
}

// "Tria del llibre" deletes the saved nests at once, and with them the eggs'
// hatched flags and the found count, so that the nests and the flags agree.
TEST_F(Enseignant, TriaEsborraElsNiusDesatsIElsOusOberts) {
    // The saved nests, and the hidden file of a save cut short.
    for (const char* nom : {"oeufs120.jpg", "oeufs85.jpg", ".oeufs85.jpg.a1B2c3.tmp"}) {
        QFile f(banc.Nids() + QLatin1Char('/') + QLatin1String(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("jpeg");
    }
    etatlivre.oeufeclos[3] = etatlivre.oeufeclos[7] = 1;
    etatlivre.nbrtrouves = 2;
    TForm4* f = OuvrirEnseignant();
    ASSERT_NE(f, nullptr);
    Choisir(f, A::Tria);
    EXPECT_TRUE(QDir(banc.Nids())
                    .entryList({QStringLiteral("*.jpg"), QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden)
                    .isEmpty());
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(etatlivre.oeufeclos[n], 0) << "egg " << n;
    EXPECT_EQ(etatlivre.nbrtrouves, 0);
    Choisir(f, A::Retorn);
}

// Each window works on its own controls; closing one leaves the other.
TEST_F(Enseignant, DeuxFenetresChacuneLaSeva) {
    TForm4* premiere = OuvrirEnseignant();
    TForm4* seconde = OuvrirEnseignant();
    ASSERT_TRUE(premiere && seconde);
    ASSERT_NE(premiere, seconde);
    Choisir(premiere, A::Objectius);
    Choisir(seconde, A::Tria);
    EXPECT_EQ(Visibles(premiere), (Groupes{true, false, false}));
    EXPECT_EQ(Visibles(seconde), (Groupes{false, false, true}));
    Choisir(premiere, A::Retorn);
    EXPECT_EQ(Form4.get(), seconde);
    EXPECT_TRUE(seconde->isVisible());
    Choisir(seconde, A::Produccions);
    EXPECT_EQ(Visibles(seconde), (Groupes{false, true, true}));

    TForm4* troisieme = OuvrirEnseignant();
    ASSERT_NE(troisieme, nullptr);
    Choisir(seconde, A::Tria);
    seconde->choixlivre->SetItemIndex(6);
    Banc::Cliquer(seconde, seconde->finselec->geometry().center());
    EXPECT_EQ(etatlivre.livrechoisi, 6);
    EXPECT_EQ(Form4.get(), troisieme);
    EXPECT_TRUE(troisieme->isVisible());
    Choisir(troisieme, A::Eines);
    EXPECT_TRUE(troisieme->Memo1->Visible());
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

// After a new selection the book turns along its path, from the title page
// and from the first egg page, which every path shares; the egg page on
// screen first turns as it was built, under the selection before.
class NouveauChemin : public Enseignant, public ::testing::WithParamInterface<Chemin> {};

TEST_P(NouveauChemin, LeLivreSuitLaSelectionChoisie) {
    const Chemin& chemin = GetParam();
    for (int depart : {1, 2}) {
        banc.ArreterLivre();
        banc.DemarrerLivre();
        etatlivre.livrechoisi = (chemin.selection + 3) % 7;
        for (int i = 0; i < depart; ++i) Banc::Cliquer(Form1.get(), COIN_DROIT);
        ASSERT_EQ(etatlivre.numpage, depart);

        TForm4* f = OuvrirEnseignant();
        ASSERT_NE(f, nullptr);
        Choisir(f, A::Tria);
        Cocher(f, chemin.selection);
        Banc::Cliquer(f, f->finselec->geometry().center());
        ASSERT_EQ(etatlivre.livrechoisi, chemin.selection);

        std::vector<int> vues{etatlivre.numpage};
        for (int i = 0; i < 30 && etatlivre.numpage < 24; ++i) {
            Banc::Cliquer(Form1.get(), COIN_DROIT);
            vues.push_back(etatlivre.numpage);
        }
        std::vector<int> attendu(chemin.pages.begin() + depart, chemin.pages.end() - 1);
        if (depart == 2) {
            // Page 2 goes on to the chick page of the first stop of the
            // selection before, then to the egg page of the same count,
            // whose turn joins the new path.
            const int avant = CHEMINS[static_cast<std::size_t>((chemin.selection + 3) % 7)].pages[3];
            ASSERT_GE(vues.size(), 4u);
            EXPECT_EQ(vues[1], avant);
            EXPECT_EQ(vues[2], avant + 1);
            const auto rejoint = std::find(attendu.begin(), attendu.end(), vues[3]);
            ASSERT_NE(rejoint, attendu.end()) << "page " << vues[3] << " is not on the new path";
            attendu.erase(attendu.begin() + 1, rejoint);
            attendu.insert(attendu.begin() + 1, {vues[1], vues[2]});
        }
        EXPECT_EQ(vues, attendu) << "from page " << depart;
    }
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Selections, NouveauChemin, ::testing::ValuesIn(CHEMINS),
                         [](const auto& essai) { return NomChemin(essai.param); });

}  // namespace
