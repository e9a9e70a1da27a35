// The files the other windows read, missing, empty, cut short or replaced by
// random bytes, on a copy of the content: a teaching text gives the French
// I/O error or shows its bytes, and the teacher window goes on and closes; a
// counting window's picture gives one French error naming the file and the
// window still closes by its close box (built whole around it:
// test_comptage_abime.cpp); each picture of the help window and of the
// teacher window gives one French error naming the file, and the window is
// built whole around it, every other control showing and working, its exit
// picture (its "Retorn al llibre") closing it. The book turns on after each.
#include "abimees.h"
#include "soutien/menus.h"
#include "soutien/modale.h"

#include "counting/tform2.h"
#include "teacher/textes.h"

#include "platform/images.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>

// The teacher window's pictures compiled into the program, taken out and put
// back (outside any namespace, as Qt's macros ask).
void RetirerImagesEnseignant() {
    Q_CLEANUP_RESOURCE(images_enseignant);
}
void RemettreImagesEnseignant() {
    Q_INIT_RESOURCE(images_enseignant);
}

namespace {

// ---- A teaching text ---------------------------------------------------------------------

// Clicks item `texte` of the "Pedagogia" drop-down of the menu bar, or the
// item `haut` of the bar itself when `texte` is empty.
void Choisir(TForm4* f, const QString& haut, const QString& texte = {}) {
    QMenuBar* barre = f->MainMenu1->Barre();
    ASSERT_NE(barre, nullptr);
    QAction* action = ActionDe(barre, haut);
    ASSERT_NE(action, nullptr) << haut.toStdString();
    QPointer<QMenu> liste = action->menu();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(action).center());
    Banc::Pomper();
    if (texte.isEmpty()) return;
    ASSERT_TRUE(liste);
    QAction* item = ActionDe(liste, texte);
    ASSERT_NE(item, nullptr) << texte.toStdString();
    QTest::mouseClick(liste, Qt::LeftButton, {}, liste->actionGeometry(item).center());
    Banc::Pomper();
}

void ChoisirTexte(TForm4* f, const QString& texte) {
    Choisir(f, QStringLiteral("Pedagogia"), texte);
}

class TexteAbime : public FenetresAbimees, public ::testing::WithParamInterface<Abimage> {};

TEST_P(TexteAbime, LErreurOuLesOctetsEtLaFenetreContinue) {
    const Abimage a = GetParam();
    ASSERT_NO_FATAL_FAILURE(Demarrer());
    const QByteArray original = Abimer(QStringLiteral("documents/objectifs.txt"), a);
    Banc::Cliquer(Form1.get(), BOUTON_ENSEIGNANT);
    QPointer<TForm4> f = Form4.get();
    ASSERT_TRUE(f);
    ChoisirTexte(f, QStringLiteral("Objectius"));
    ASSERT_TRUE(f);
    if (a == Abimage::Absent) {
        EXPECT_EQ(banc.erreurs,
                  QStringList{QStringLiteral("Impossible de lire le fichier \"%1/documents/objectifs.txt\". "
                                             "Fichier introuvable.")
                                  .arg(banc.Dossier())});
        EXPECT_FALSE(f->Memo1->Visible());
    } else {
        EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join('\n').toStdString();
        EXPECT_TRUE(f->Memo1->Visible());
        EXPECT_EQ(f->Memo1->Text(), textememo(Octets(a, original)));
    }
    // Another text still shows, and the close box closes the window.
    ChoisirTexte(f, QStringLiteral("Eines"));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->Memo1->Visible());
    EXPECT_FALSE(f->Memo1->Text().isEmpty());
    f->close();
    Banc::Pomper();
    EXPECT_FALSE(Form4);
    banc.Vider();
    LeLivreContinue();
}

INSTANTIATE_TEST_SUITE_P(Objectius, TexteAbime, ::testing::ValuesIn(ABIMAGES),
                         [](const auto& essai) { return std::string(NomAbimage(essai.param)); });

// ---- A picture of a counting window or of the help window --------------------------------

// A control of the help window, through its member.
template <auto membre>
TControl* De(TForm8* aide) {
    return (aide->*membre).get();
}

// The controls of the help window, bottom to top, with the picture each
// shows, where a click reaches it and the cue it says; the exit picture,
// last, closes the window.
struct ControleAide {
    const char* nom;
    TControl* (*controle)(TForm8*);
    const char* chemin;  // its picture, in the data folder; none for the label and the button
    QPoint point;        // in the window; no cue: it takes no click
    const char* cue;
};

const ControleAide CONTROLES_AIDE[] = {
    {"Fond", De<&TForm8::fond>, "images/fondaide.png", {}, nullptr},
    {"Coin", De<&TForm8::aidecoin>, "images/icotournpag.png", {78, 98}, "coinenbas"},
    {"Eclore", De<&TForm8::aideeclore>, "images/eclore.png", {78, 285}, "eclore"},
    {"Numpag", De<&TForm8::aidenumpag>, "images/numpag.png", {40, 420}, "numpag"},
    {"Nombre93", De<&TForm8::label93>, nullptr, {195, 560}, "quatrvintreiz"},
    {"Bouton5", De<&TForm8::bouton5>, nullptr, {68, 538}, "cinq"},
    {"Sortie", De<&TForm8::sortie>, "images/icoext.png", {315, 32}, "aurevoir"},
};

std::vector<CasImage> CasImages() {
    return ChaqueAbimage({
        {"Gomme", "images/gomme.png", Abimage::Absent},
        {"Panier", "images/panier12.jpg", Abimage::Absent},
        {"Sortie", "images/icoext.png", Abimage::Absent},
    });
}

// Every picture of the help window.
std::vector<CasImage> CasImagesAide() {
    std::vector<CasImage> fichiers;
    for (const ControleAide& c : CONTROLES_AIDE)
        if (c.chemin) fichiers.push_back({std::string("Aide") + c.nom, c.chemin, Abimage::Absent});
    return ChaqueAbimage(fichiers);
}

class ImageAbimee : public FenetresAbimees, public ::testing::WithParamInterface<CasImage> {};

TEST_P(ImageAbimee, UneErreurLaCaseDeFermetureFermeEtLeLivreContinue) {
    const CasImage& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Demarrer());
    const QString relatif = QString::fromLatin1(c.chemin);
    Abimer(relatif, c.abimage);
    Application->CreateForm(Form2);
    QPointer<TForm2> f = Form2.get();
    ASSERT_TRUE(f);
    f->Show();
    f->activateWindow();
    Banc::Pomper();
    ASSERT_TRUE(f);
    f->close();  // the close box
    Banc::Pomper();
    EXPECT_TRUE(!f || f->Freed());
    EXPECT_FALSE(Form2);
    UneErreurSur(relatif);
    banc.Vider();
    LeLivreContinue();
}

// The help window is built whole around the damaged picture: that control is
// in its place, empty; every other control shows, each says its cue at a
// click, and the exit picture says goodbye and closes the window (its close
// box, when the exit picture is the damaged one).
class AideAbimee : public FenetresAbimees, public ::testing::WithParamInterface<CasImage> {};

TEST_P(AideAbimee, UneErreurEtLaFenetreEntiereAutourDeLImage) {
    const CasImage& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Demarrer(false));
    const QString relatif = QString::fromLatin1(c.chemin);
    Abimer(relatif, c.abimage);
    QStringList attendues;
    bool fermeeParLaSortie = false;
    const Modale m = DansLaModale<TForm8>(
        Form8, [] { Banc::Cliquer(Form1.get(), BOUTON_AIDE); },
        [&](TForm8* aide) {
            for (const ControleAide& controle : CONTROLES_AIDE) {
                const bool abimee = controle.chemin && relatif == QLatin1String(controle.chemin);
                TControl* t = controle.controle(aide);
                ASSERT_TRUE(t) << controle.nom << " is not built";
                EXPECT_TRUE(t->Visible()) << controle.nom;
                if (controle.chemin) {
                    auto* image = dynamic_cast<TImage*>(t);
                    ASSERT_TRUE(image) << controle.nom;
                    EXPECT_EQ(image->Picture()->Empty(), abimee) << controle.nom;
                }
                if (!controle.cue || abimee) continue;
                Banc::Cliquer(aide, controle.point);
                attendues << QString::fromLatin1(controle.cue);
            }
            fermeeParLaSortie = !Form8;
        });
    ASSERT_TRUE(m.atteinte) << "no help window opened";
    EXPECT_EQ(banc.cues, attendues);
    EXPECT_EQ(fermeeParLaSortie, relatif != QLatin1String("images/icoext.png"));
    EXPECT_FALSE(Form8);
    UneErreurSur(relatif);
    banc.Vider();
    LeLivreContinue();
}

INSTANTIATE_TEST_SUITE_P(Images, AideAbimee, ::testing::ValuesIn(CasImagesAide()),
                         [](const auto& essai) { return NomCas(essai.param); });

INSTANTIATE_TEST_SUITE_P(Images, ImageAbimee, ::testing::ValuesIn(CasImages()),
                         [](const auto& essai) { return NomCas(essai.param); });

// ---- A picture of the teacher window ----------------------------------------------------

// The pictures are compiled into the program: for a test, they are taken out
// and a resource file of the test's own, holding the damaged one (or not
// holding it, when it is missing) and the others as they are, stands in.
class RessourcesAbimees {
public:
    RessourcesAbimees(const QString& ressource, Abimage a) {
        QString qrc = QStringLiteral("<RCC><qresource prefix=\"/enseignant\">");
        for (const char* nom : {"fond.jpg", "pagelivre.jpg", "atelier.jpg"}) {
            const QString chemin = QStringLiteral(":/enseignant/") + QLatin1String(nom);
            QFile original(chemin);
            EXPECT_TRUE(original.open(QIODevice::ReadOnly)) << nom;
            QByteArray octets = original.readAll();
            if (chemin == ressource) {
                if (a == Abimage::Absent) continue;
                octets = Octets(a, octets);
            }
            QFile f(temp_.path() + QLatin1Char('/') + QLatin1String(nom));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(octets);
            qrc += QStringLiteral("<file>%1</file>").arg(QLatin1String(nom));
        }
        qrc += QStringLiteral("</qresource></RCC>");
        QFile f(temp_.path() + QStringLiteral("/abimees.qrc"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(qrc.toUtf8());
        f.close();
        rcc_ = temp_.path() + QStringLiteral("/abimees.rcc");
        QProcess rcc;
        rcc.setWorkingDirectory(temp_.path());
        rcc.start(QStringLiteral(RCC), {QStringLiteral("--binary"), QStringLiteral("--no-compress"),
                                        QStringLiteral("-o"), rcc_, QStringLiteral("abimees.qrc")});
        EXPECT_TRUE(rcc.waitForFinished() && rcc.exitCode() == 0) << rcc.readAllStandardError().toStdString();
        RetirerImagesEnseignant();
        // The prefix is in the file: mapped at the root.
        EXPECT_TRUE(QResource::registerResource(rcc_));
        OublierImages();
    }
    ~RessourcesAbimees() {
        QResource::unregisterResource(rcc_);
        RemettreImagesEnseignant();
        OublierImages();
    }

private:
    QTemporaryDir temp_;
    QString rcc_;
};

class EnseignantAbime : public FenetresAbimees, public ::testing::WithParamInterface<CasImage> {};

// The window opens whole around the damaged picture: every control is built,
// the pictures of children's work and their titles show at their menu item,
// the choice of the pages at its own, and "Retorn al llibre" closes it.
TEST_P(EnseignantAbime, UneErreurEtLaFenetreEntiereAutourDeLImage) {
    const CasImage& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Demarrer());
    const QString ressource = QString::fromLatin1(c.chemin);
    {
        RessourcesAbimees abimees(ressource, c.abimage);
        Banc::Cliquer(Form1.get(), BOUTON_ENSEIGNANT);
        QPointer<TForm4> f = Form4.get();
        ASSERT_TRUE(f) << "no teacher window opened";
        const struct {
            TImage* image;
            const char* ressource;
        } images[] = {{f->Image1.get(), ":/enseignant/fond.jpg"},
                      {f->Image2.get(), ":/enseignant/pagelivre.jpg"},
                      {f->Image3.get(), ":/enseignant/atelier.jpg"}};
        for (const auto& i : images) ASSERT_TRUE(i.image) << i.ressource << " is not built";
        for (TControl* t : {static_cast<TControl*>(f->Label1.get()), static_cast<TControl*>(f->Label2.get()),
                            static_cast<TControl*>(f->infononchoix.get()), static_cast<TControl*>(f->choixlivre.get()),
                            static_cast<TControl*>(f->Memo1.get()), static_cast<TControl*>(f->finselec.get())})
            ASSERT_TRUE(t) << "a control is not built";
        EXPECT_TRUE(f->Image1->Visible());

        Choisir(f, QStringLiteral("Pedagogia"), QStringLiteral("Produccions dels nens i nenes"));
        ASSERT_TRUE(f);
        for (TControl* t : {static_cast<TControl*>(f->Label1.get()), static_cast<TControl*>(f->Image2.get()),
                            static_cast<TControl*>(f->Label2.get()), static_cast<TControl*>(f->Image3.get())})
            EXPECT_TRUE(t->Visible());
        for (const auto& i : images)
            EXPECT_EQ(i.image->Picture()->Empty(), ressource == QLatin1String(i.ressource)) << i.ressource;

        Choisir(f, QStringLiteral("Tria del llibre"));
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->choixlivre->Visible() && f->infononchoix->Visible() && f->finselec->Visible());
        Choisir(f, QStringLiteral("Retorn al llibre"));
        EXPECT_FALSE(f) << "the window did not close";
        EXPECT_FALSE(Form4);
    }
    UneErreurSur(ressource);
    banc.Vider();
    LeLivreContinue();
}

INSTANTIATE_TEST_SUITE_P(Images, EnseignantAbime,
                         ::testing::ValuesIn(ChaqueAbimage({{"Fond", ":/enseignant/fond.jpg", {}},
                                                            {"PageLivre", ":/enseignant/pagelivre.jpg", {}},
                                                            {"Atelier", ":/enseignant/atelier.jpg", {}}})),
                         [](const auto& essai) { return NomCas(essai.param); });

// A logout while the teacher window, being made, shows the box of its
// damaged background: the box closes, and neither the window's making nor
// the button's handler goes on, so the window never shows.
TEST_F(FenetresAbimees, LaFinPendantLaBoiteDeLaFenetreEnseignanteNeLaMontrePas) {
    ASSERT_NO_FATAL_FAILURE(Demarrer(false));
    RessourcesAbimees abimees(QStringLiteral(":/enseignant/fond.jpg"), Abimage::Absent);
    SetErrorSink([this](const QString& message) {
        banc.erreurs << message;
        Application->Terminate();
    });
    Banc::Cliquer(Form1.get(), BOUTON_ENSEIGNANT);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(banc.erreurs.size(), 1) << banc.erreurs.join('\n').toStdString();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(dynamic_cast<TForm4*>(w) && w->isVisible()) << "the teacher window showed after the end";
}

}  // namespace
