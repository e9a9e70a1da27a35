#include "teacher/tform4.h"

#include "book/etat.h"
#include "book/tform1.h"
#include "platform/application.h"
#include "platform/chargeimage.h"
#include "platform/creation.h"
#include "teacher/choix.h"
#include "teacher/textes.h"

Ref<TForm4> Form4;

namespace {

// Navy, 15 pixels: the titles, the note and the choice.
void policemarine(TFont& police) {
    police.SetName(QStringLiteral("MS Sans Serif"));
    police.SetHeight(-15);
    police.SetColor(clNavy);
}

// The pictures are compiled into the program (teacher library's
// resources): no file beside it is needed. The background shows from its
// corner; the two pictures of children's work are fitted into their places.
struct ImageEnseignant {
    const char* ressource;
    int gauche, haut, largeur, hauteur;
    bool reduite;
    Affichage affichage() const {
        const QSize cadre(largeur, hauteur);
        return reduite ? Affichage::reduite(cadre) : Affichage::coin(cadre);
    }
};
constexpr ImageEnseignant FOND{":/enseignant/fond.jpg", 0, 0, 500, 541, false};
constexpr ImageEnseignant PAGELIVRE{":/enseignant/pagelivre.jpg", 16, 80, 385, 209, true};
constexpr ImageEnseignant ATELIER{":/enseignant/atelier.jpg", 8, 328, 289, 177, true};

}  // namespace

std::vector<ImageALire> imagesenseignant() {
    // The pictures of children's work are hidden until the teacher asks for
    // them, and decoded then.
    return {{QLatin1String(FOND.ressource), FOND.affichage()}};
}

TForm4::TForm4() {
    SetBorderStyle(bsSizeable);
    SetCaption(QStringLiteral(" Menú docent"));
    SetColor(clBtnFace);
    Font().SetName(QStringLiteral("MS Sans Serif"));
    Font().SetHeight(-11);
    construitmenu();
    SetBounds(0, 0, 419, 563);
    construitcontroles();
    OnCreate = Gestionnaire(this, &TForm4::FormCreate);
    OnClose = Gestionnaire(this, &TForm4::FormClose);
}

void TForm4::construitmenu() {
    MainMenu1 = new TMainMenu(this);
    auto item = [this](const QString& titre, TNotifyEvent clic) {
        auto* i = new TMenuItem(this);
        i->SetCaption(titre);
        i->OnClick = std::move(clic);
        return i;
    };
    // "Pedagogia" runs its handler each time its drop-down opens.
    auto* Pdagogie1 = item(QStringLiteral("Pedagogia"), Gestionnaire(this, &TForm4::Pdagogie1Click));
    Pdagogie1->Add(item(QStringLiteral("Objectius"), Gestionnaire(this, &TForm4::Objectifs1Click)));
    Pdagogie1->Add(item(QStringLiteral("Estructura del llibre"), Gestionnaire(this, &TForm4::Structuredulivre1Click)));
    MiseenoeuvreenGS1 =
        item(QStringLiteral("Aplicació en oeuvre en GS"), Gestionnaire(this, &TForm4::Miseenoeuvre1Click));
    Pdagogie1->Add(MiseenoeuvreenGS1);
    Pdagogie1->Add(item(QStringLiteral("Eines"), Gestionnaire(this, &TForm4::Outils1Click)));
    Pdagogie1->Add(
        item(QStringLiteral("Produccions dels nens i nenes"), Gestionnaire(this, &TForm4::Productionsdenfants1Click)));
    Choixdulivre1 = item(QStringLiteral("Tria del llibre"), Gestionnaire(this, &TForm4::Choixdulivre1Click));
    Choixdulivre1->SetDefault(true);
    Rsultats1 = item(QStringLiteral("Résultats"), {});
    Rsultats1->SetEnabled(false);
    Retouraulivre1 = item(QStringLiteral("Retorn al llibre"), Gestionnaire(this, &TForm4::Retouraulivre1Click));
    for (TMenuItem* i : {Pdagogie1, Choixdulivre1, Rsultats1, Retouraulivre1}) MainMenu1->Items()->Add(i);
    SetMenu(MainMenu1);
}

void TForm4::construitcontroles() {
    // A picture hidden at first is decoded when it is first shown.
    auto image = [this](const ImageEnseignant& e, bool cachee) {
        auto* i = Nouveau<TImage>(this, {e.gauche, e.haut, e.largeur, e.hauteur});
        i->SetProportional(e.reduite);
        if (cachee) i->Hide();
        ChargeImage(i->Picture(), QLatin1String(e.ressource), SiEchec::Continuer, e.affichage());
        return i;
    };
    auto titre = [this](int gauche, int haut, const QString& texte) {
        auto* l = Nouveau<TLabel>(this, {gauche, haut, 0, 0});
        policemarine(l->Font());
        l->SetTransparent(true);
        l->SetCaption(texte);
        l->Hide();
        return l;
    };

    Image1 = image(FOND, false);
    Label1 = titre(16, 56, QStringLiteral("Une page du livre de Laia et Biel"));
    Image2 = image(PAGELIVRE, true);
    Label2 = titre(8, 304, QStringLiteral("Travail en atelier"));
    Image3 = image(ATELIER, true);

    infononchoix = Nouveau<TLabel>(this, {16, 408, 389, 33}, TLabel::TailleFixe);
    policemarine(infononchoix->Font());
    // Opaque, in the colour of the choice above it: laid over the children's
    // work, the note stays readable.
    infononchoix->SetTransparent(false);
    infononchoix->SetColor(clBtnFace);
    infononchoix->SetWordWrap(true);
    infononchoix->SetCaption(
        QStringLiteral("Si no se selecciona cap opció, el programa escull una de les possibilitats a l'atzar"));
    infononchoix->Hide();

    choixlivre = Nouveau<TRadioGroup>(this, {16, 16, 385, 377});
    policemarine(choixlivre->Font());
    choixlivre->SetCaption(QStringLiteral("Tria de les pàgines del llibre, per fer obrir successivament :"));
    for (const char* i : ITEMS_CHOIX) choixlivre->Items()->Add(QString::fromUtf8(i));
    choixlivre->Hide();

    Memo1 = Nouveau<TMemo>(this, {0, 32, 409, 473});
    Memo1->Hide();

    finselec = Nouveau<TButton>(this, {16, 448, 385, 41});
    finselec->Font().SetName(QStringLiteral("MS Sans Serif"));
    finselec->Font().SetHeight(-15);
    finselec->Font().SetBold(true);
    finselec->Font().SetColor(clRed);
    finselec->SetCaption(QStringLiteral("Clica aquí un cop feta la selecció."));
    finselec->OnClick = Gestionnaire(this, &TForm4::finselecClick);
    finselec->Hide();

    // Tab order: the choice, its button, then the memo.
    setTabOrder(choixlivre.get(), finselec.get());
    setTabOrder(finselec.get(), Memo1.get());
}

void TForm4::FormCreate(TObject*) {
    SetLeft(Form1->Left() + 5);
    SetTop(Form1->Top() + 25);
}

void TForm4::FormClose(TObject*, TCloseAction& Action) {
    Action = caFree;
}

void TForm4::Pdagogie1Click(TObject*) {
    Label1.Hide();
    Image2.Hide();
    Label2.Hide();
    Image3.Hide();
    Memo1.Hide();
}

void TForm4::affichetexte(const QString& fichier) {
    Memo1->SetText(QString());
    // Read whole, however long; a text that cannot be read raises the
    // platform's input/output error and the memo stays hidden.
    Memo1->SetText(textememo(littexte(QStringLiteral("documents\\") + fichier)));
    Memo1->Show();
}

void TForm4::Objectifs1Click(TObject*) {
    affichetexte(QStringLiteral("objectifs.txt"));
}

void TForm4::Structuredulivre1Click(TObject*) {
    affichetexte(QStringLiteral("pedago.txt"));
}

void TForm4::Miseenoeuvre1Click(TObject*) {
    affichetexte(QStringLiteral("sequenceHB.txt"));
}

void TForm4::Outils1Click(TObject*) {
    affichetexte(QStringLiteral("outils.txt"));
}

void TForm4::Productionsdenfants1Click(TObject*) {
    Label1.Show();
    Image2.Show();
    Label2.Show();
    Image3.Show();
}

void TForm4::Choixdulivre1Click(TObject*) {
    // The nests start afresh, all but the one of the page the child is on.
    Form1->oublienidsdautrespages();
    choixlivre.Show();
    infononchoix.Show();
    finselec.Show();
    Memo1.Hide();
}

void TForm4::finselecClick(TObject*) {
    TForm1::choisitlivre(livredechoix(choixlivre->ItemIndex(), [](int n) { return Random(n); }));
    choixlivre.Hide();
    infononchoix.Hide();
    finselec.Hide();
    Close();
}

void TForm4::Retouraulivre1Click(TObject*) {
    Close();
}
