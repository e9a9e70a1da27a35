// The book window: one instance for the run, held in Form1. Every control of
// the book is created at run time, placed with absolute pixel coordinates and
// kept in a guarded member reference, grouped by the page or panel it belongs
// to; a reference reads empty once its control is freed.
#pragma once

#include "etat.h"
#include "platform/application.h"
#include "platform/fenetrees.h"
#include "platform/formes.h"
#include "platform/graphiques.h"
#include "platform/images.h"
#include "platform/listes.h"
#include "platform/polices.h"
#include "platform/saisies.h"
#include "zones/pages.h"
#include "zones/placesreponse.h"

#include <memory>

// The saved copy of nest picture n, in this copy's own scratch folder.
QString nidSauve(std::int32_t n);
// Deletes the saved nests of this copy, but that of nest picture `garde`,
// and with them the hidden temporary files of saves cut short.
void effacenidssauves(std::int32_t garde = -1);
// The holes held by the saved copy of the nest shown now; none for a number
// that is no nest picture.
std::uint16_t* trousdunidaffiche();

// The paper of the open book's picture (red 255, green 248, blue 230). The
// labels that write on the pages in a box of their own are filled with it, so
// that their boxes are the page itself.
inline constexpr TColor clPapier = 0xE6F8FF;

class TForm1 : public TForm {
public:
    TForm1();
    // The controls take no input from here on, while the window's lists free
    // them: a control hidden on the way moves no pointer onto a handler.
    ~TForm1() override { Demonter(); }

    // Start-up.
    void FormCreate(TObject* Sender);

    // Book structure.
    int pagsuiv(std::int32_t page);
    int pagpreced(std::int32_t page);
    int nbrgrivpagsuiv(std::int32_t page);

    // ---- What the other windows ask of the book ----

    // The egg counting window has closed: the egg page's two labels, hidden
    // while it was open, show again.
    void finfenetreoeufs();
    // A mouse-down on the book or on a counting window's eraser: the book
    // keeps the point of the last one.
    static void notesouris(int x, int y);

    // The teacher's change of page selection (selection.cpp).
    // The new choice, for the turns to come.
    static void choisitlivre(std::int32_t selection);
    // A new choice of pages: the saved nests of every page but the egg page
    // on screen are deleted and the eggs whose holes they held are closed
    // again, so that each nest and its eggs' flags agree. The page on screen
    // keeps its holes, its found eggs and its question until it is left.
    void oublienidsdautrespages();
    // A turn leaves the page on screen: an egg page built under a selection
    // the teacher has since changed loses its saved nest, its found eggs and
    // its question, as the other pages did at the change.
    void oubliepagequittee();

    // ---- Event handlers ----

    // Page turning.
    void Evenementcoindroit(TObject* Sender);
    void Evenementcoingauche(TObject* Sender);
    void OnclickAurevoir(TObject* Sender);

    // Page numbers.
    void direnumpageg(TObject* Sender);
    void direnumpaged(TObject* Sender);
    void direpage(std::int32_t n);

    // Voice cues.
    void dit(const QString& cue);
    void ditb(TObject* Sender);

    // Cover, title page and back cover.
    void direcuic(TObject* Sender);
    void evenementcouv(TObject* Sender);
    void couvertureMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void fondtitreMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void titretxtMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void fondlivre1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    // Top strip and about panel.
    void afficheaide(TObject* Sender);
    void evenementenseignant(TObject* Sender);
    void affichapropos(TObject* Sender);
    void freeapropos(TObject* Sender);

    // Egg page and the question.
    void direpastrouv(TObject* Sender);
    void direcombienps(TObject* Sender);
    void direcherchesi(TObject* Sender);
    void chgtcurseur(TObject* Sender);
    void cboeufs(TObject* Sender);

    // Nest pictures and holes: the release on the nest picture is the
    // egg-click hit test; a hatching egg shows and saves its hole.
    void nidoeufsMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void gestionzone(std::uint32_t n);
    void videfichierstmp();

    // The chick-colour buttons: yellow, blue, red, all chicks.
    void envenementboutonpj(TObject* Sender);
    void envenementboutonpb(TObject* Sender);
    void envenementboutonpr(TObject* Sender);
    void envenementboutonp(TObject* Sender);

    // Chick page: the drops on the nest and the house.
    void nidgrivonsDragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept);
    void nidgrivonsDragDrop(TObject* Sender, TObject* Source, int X, int Y);
    void maisonDragDrop(TObject* Sender, TObject* Source, int X, int Y);

    // Answer panel: its basket, the number buttons, keypad, keyboard, and
    // judging.
    void grivverspani(TObject* Sender);
    void paniversgriv(TObject* Sender);
    void direcomptine(TObject* Sender);
    void saisieclavier(TObject* Sender);
    void FormKeyPress(TObject* Sender, QChar& Key);
    void validation(TObject* Sender);

    // ---- Builders that others call too ----

    // The egg page, the chick page and the answer panel (the tests and the
    // bench build pages with them), the answer chicks and the bar chicks
    // (the judging's steps bring them).
    void affichepagoeufs(std::int32_t n);
    void affichepaggrivons(std::int32_t n);
    void combiengrivpgsuiv();
    void afficherep();
    void affichegrivbar();

    // ---- Controls, by the page or panel they belong to ----

    // The page corners: the cover's own, and the pair of the inner pages.
    struct Coins {
        Ref<TImage> coindroitcouv, coindroit, coingauche;
    } coins;

    // The pages without eggs: cover, title page, farewell and back cover.
    struct Garde {
        Ref<TImage> couverture, grivoncouverture, fondtitre, fondlivre1, couverturedos;
        Ref<TLabel> titretxt, dedicace, aurevoirtxt;
    } garde;

    // The printed page numbers.
    struct Numeros {
        Ref<TLabel> numpagegauche, numpagedroite;
    } numeros;

    // The top strip and its three buttons.
    struct Entete {
        Ref<TImage> bandeau;
        Ref<TSpeedButton> boutonaide, boutonenseignant, boutonapropos;
    } entete;

    // The about panel (the latest one when several are open).
    struct PanneauApropos {
        Ref<TFrame> cadreapropos;
        Ref<TImage> fondapropos;
        Ref<TLabel> aproposversion, aproposauteur, aproposcontact, aproposvoix;
        Ref<TSpeedButton> boutonretour;
    } apropos;

    // The egg page.
    struct PageOeufs {
        Ref<TImage> nidoeufs, cachecombien;
        Ref<TLabel> txtcachecombien, cherchesitxt;
        Ref<TSpeedButton> boutoncboeufs;
    } oeufs;

    // The chick page and its four chick-colour buttons.
    struct PageGrivons {
        Ref<TImage> maison, nidgrivons;
        Ref<TSpeedButton> boutonjaune, boutonbleu, boutonrouge, boutonblanc;
    } grivons;

    // The answer panel and the answer chicks.
    struct Reponse {
        Ref<TPanel> panneaureponse;
        Ref<TBitBtn> boutonok;
        Ref<TImage> grivonsreponse[NB_CASES_GRIVONS + 1];  // slots 1..14
        Ref<TImage> grivonsbarre[NB_OEUFS + 1];            // slots 1..12
    } reponse;

    // What the answer panel holds; all of it is freed with the panel.
    struct ContenuPanneau {
        Ref<TImage> grivonspanneau[NB_CASES_GRIVONS + 1];  // slots 1..14: a click puts the chick into the basket
        Ref<TImage> imagepanier;
        Ref<TImage> grivonspanier[NB_CASES_GRIVONS + 1];  // slots 1..14, shown while their panel chick is not
        Ref<TMaskEdit> saisie;                            // the answer field: two digits at most
        Ref<TImage> imageclavier;
        Ref<TSpeedButton> touches[11];   // in the order of touchesclavier
        Ref<TBitBtn> boutonsnombre[20];  // 1..19
        Ref<TImage> imagesac;            // only while a number button shows its bag
    } panneau;

    // Controls that come and go with a page: hole pictures, the answer panel,
    // the OK button. The list owns them; FormCreate starts a new one.
    std::unique_ptr<TComponentList> transitoires;

private:
    // ---- The builders of the pages and panels ----

    // Page turning.
    void affichecoindroit();
    void affichecoingauche();
    void affichecoindroitcouv();
    void videpageoeufs();
    void videpagegrivons();
    void affichaurevoir();
    // Reads ahead the pictures of the pages one turn away.
    void litdavance();

    // Page numbers.
    void affichenumpagegauche();
    void affichenumpagedroite();
    void affichepagenum(std::int32_t c);

    // Cover, title page and back cover.
    void couvertur();
    void affichepagetitre();
    void fondtitr();
    void hms();
    void titre();
    void fondlivr1();
    void couverturdos();

    // Top strip, about panel and window launchers.
    void fondfich();
    void Aide();
    void Apropos();
    void enseignant();
    void affichfondapropos();
    void version();
    void auteur();
    void email();
    void boutonaproposretour();
    void voix();

    // Egg page.
    void affichecachecombien();
    void affichetxtcachecombien();
    void boutonoeuf();
    void cherchesi();
    void effacecherchesi();

    // Nest pictures and holes.
    // Builds the nest picture n; true when it shows the saved copy, holes
    // and all.
    bool affichenid(std::int32_t n);
    // The hatched flags of the egg page just built, from what it shows.
    void eclosdelapage(bool nidsauve);
    // A hatch: the hole picture <nom>.png read into its control, still
    // hidden, at Left x, Top y - 20 (the control freed when the file cannot
    // be read); then shown over the egg, with its wait; and nest n, its new
    // hole drawn in, saved.
    TImage* chargetrou(int x, int y, const QString& nom);
    void affichetrou(TImage* image);
    void sauvetrous(std::int32_t n, const QImage& nid);

    // Chick page and its four chick-colour buttons.
    void affichemaison();
    void affichenidgrivs(std::int32_t n);
    void boutongrivonjaune();
    void boutongrivonbleu();
    void boutongrivonrouge();
    void boutongrivonblanc();

    // Answer panel: its content, the chicks back out of the basket, a number
    // button's bag and its two-second pause.
    void remplissage(TPanel* panel);
    void rangegrivons();
    void affichsac(const QString& n);
    void pause();

    // The answer field's digits (its text less the blanks of its mask), and
    // writing them; a field that is gone reads empty and is not written.
    QString chiffreschamp() const;
    void ecrischamp(const QString& chiffres);
};

extern Ref<TForm1> Form1;

// The page selection that rules page p: for the egg page on screen, the one
// it was built under (a new choice of the teacher waits for the next page);
// for any other page, the selection in force.
std::int32_t selectiondepage(std::int32_t page);

// Draws the page selection and the two layout variants of a run from the
// platform's random numbers; FormCreate seeds them from the clock first.
void tirelivre();

// The pictures that page p shows when a turn builds it (with the answer
// panel of an egg page and the answer chicks of a chick page), as the book's
// state now names them.
std::vector<ImageALire> imagesdepage(int page);
// The top strip's picture, as the strip shows it.
ImageALire imagebandeau();
// The pictures of the first screen: the strip's, then the cover's.
std::vector<ImageALire> imagesdudemarrage();
// The texts that the pages write, in their fonts (the cover's and the strip's
// are written as the book opens).
std::vector<TexteAPreparer> textesdespages();
