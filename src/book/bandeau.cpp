// The top strip with its three buttons, and the about panel.
#include "imagespages.h"
#include "lanceurs.h"
#include "tform1.h"

#include "platform/chargeimage.h"
#include "platform/creation.h"
#include "platform/fenetrees.h"
#include "platform/graphiques.h"

namespace {

// Builds one flat button of the top strip, 28 pixels high at its top edge. The three callers
// differ only in left edge, width, caption, colour and font size.
TSpeedButton* boutonBandeau(TForm1* fenetre, int gauche, int largeur, const QString& titre, TColor couleur,
                            int taille) {
    auto* bouton = Nouveau<TSpeedButton>(fenetre, {gauche, 0, largeur, 28});
    bouton->SetCaption(titre);
    bouton->SetFlat(true);
    bouton->Font().SetColor(couleur);
    bouton->Font().SetSize(taille);
    return bouton;
}

// Builds a fixed-size label on the about panel. It wraps its words and is transparent, so the
// panel's background picture shows behind the text.
TLabel* labelApropos(TFrame* panneau, int gauche, int haut, int largeur, int hauteur, const QString& titre,
                     TColor couleur, int taille) {
    auto* label = Nouveau<TLabel>(panneau, {gauche, haut, largeur, hauteur}, TLabel::TailleFixe);
    label->SetWordWrap(true);
    label->SetTransparent(true);
    label->Font().SetName(QStringLiteral("Comic sans MS"));
    label->Font().SetColor(couleur);
    label->Font().SetSize(taille);
    label->SetCaption(titre);
    return label;
}

}  // namespace

void TForm1::fondfich() {
    // The strip spans the window's top 49 pixels, and stretch is off so its picture keeps its own
    // size.
    entete.bandeau = Nouveau<TImage>(this, {0, 0, 801, 49});
    entete.bandeau->SetStretch(false);
    const ImageALire bandeau = imagebandeau();
    // If the picture fails to load, the strip stays empty and the build goes on.
    ChargeImage(entete.bandeau->Picture(), bandeau.chemin, SiEchec::Continuer, bandeau.affichage);
}

void TForm1::Aide() {
    // The three strip buttons start at 402, 572 and 702. With widths 120, 120 and 80 they end at
    // 522, 692 and 782, so none overlaps the next and all end inside the 801-pixel strip.
    entete.boutonaide = boutonBandeau(this, 402, 120, QStringLiteral("Ajuda nens"), clPurple, 11);
    ChargeImage(entete.boutonaide->Glyph(), CheminImage("oeufinfo.bmp"), SiEchec::Continuer);
    entete.boutonaide->OnClick = Gestionnaire(this, &TForm1::afficheaide);
}

void TForm1::Apropos() {
    entete.boutonapropos = boutonBandeau(this, 702, 80, QStringLiteral("A propos"), clWhite, 10);
    entete.boutonapropos->OnClick = Gestionnaire(this, &TForm1::affichapropos);
}

void TForm1::enseignant() {
    entete.boutonenseignant = boutonBandeau(this, 572, 120, QStringLiteral("Menú docent"), clWhite, 10);
    entete.boutonenseignant->OnClick = Gestionnaire(this, &TForm1::evenementenseignant);
}

// Both handlers ignore their sender and pass one entry of lanceurs() to lance.
void TForm1::afficheaide(TObject*) {
    lance(lanceurs().fenetreaide);
}

void TForm1::evenementenseignant(TObject*) {
    lance(lanceurs().fenetreenseignant);
}

void TForm1::affichapropos(TObject*) {
    // The about panel is 328 by 210, the same size as its background picture. Its scroll bars are
    // hidden because nothing lies outside that area.
    auto* cadre = Nouveau<TFrame>(this, {0, 0, 328, 210});
    cadre->HorzScrollBarVisible = false;
    cadre->VertScrollBarVisible = false;
    cadre->Show();
    // The frame is stored before the builders below run, because each of them places its control
    // on apropos.cadreapropos.
    apropos.cadreapropos = cadre;
    affichfondapropos();
    version();
    auteur();
    email();
    boutonaproposretour();
    voix();
}

void TForm1::affichfondapropos() {
    auto* fond = Nouveau<TImage>(apropos.cadreapropos.get(), {0, 0, 328, 210});
    apropos.fondapropos = fond;
    ChargeImage(fond->Picture(), CheminImage("fond1.jpg"), SiEchec::Continuer);
}

void TForm1::version() {
    apropos.aproposversion = labelApropos(apropos.cadreapropos.get(), 20, 20, 312, 40,
                                          QStringLiteral("   Rero Bitxols, versió 1.0 !"), clPurple, 14);
}

void TForm1::auteur() {
    apropos.aproposauteur = labelApropos(apropos.cadreapropos.get(), 80, 75, 240, 23,
                                         QStringLiteral("Autor  : l'equip de Rero Bitxols"), clNavy, 9);
}

void TForm1::email() {
    apropos.aproposcontact = labelApropos(apropos.cadreapropos.get(), 50, 145, 240, 23,
                                          QStringLiteral("Contacte : a través de la vostra escola"), clBlack, 10);
}

void TForm1::boutonaproposretour() {
    // The button spans 110 to 210 across the 328-wide panel and 170 to 200 down its 210 height.
    auto* bouton = Nouveau<TSpeedButton>(apropos.cadreapropos.get(), {110, 170, 100, 30});
    bouton->SetCaption(QStringLiteral("Retorn al llibre"));
    bouton->SetFlat(false);
    // A click frees the whole panel: freeapropos reaches it as the button's parent.
    bouton->OnClick = Gestionnaire(this, &TForm1::freeapropos);
    apropos.boutonretour = bouton;
}

// Every cue is spoken at build time by Festival's Catalan voice, so that is
// the voice the panel credits; the two classes keep their thanks.
void TForm1::voix() {
    apropos.aproposvoix =
        labelApropos(apropos.cadreapropos.get(), 20, 90, 310, 50,
                     QStringLiteral("i la veu catalana sintètica «Ona» de Festival (projecte FestCat, UPC). Gràcies a "
                                    "les classes de la Marta Puig i d'en Jordi Serra, de l'escola Els Pins."),
                     clNavy, 9);
}

// A Sender that is not a control, including null, makes dynamic_cast yield null, so nothing is
// freed.
void TForm1::freeapropos(TObject* Sender) {
    // The panel that holds the button clicked, with all it holds.
    if (auto* bouton = dynamic_cast<TControl*>(Sender)) Liberer(bouton->Parent());
}
