// The book window: one instance for the run, held in Form1. Every control of
// the book is created at run time, placed with absolute pixel coordinates and
// kept in a module-level reference (below).
#pragma once

#include "etat.h"
#include "platform/application.h"
#include "platform/controles.h"
#include "platform/formes.h"

class TForm1 : public TForm {
public:
    TForm1();

    // Start-up.
    void FormCreate(TObject* Sender);

    // Book structure.
    int pagsuiv(std::int32_t page);
    int pagpreced(std::int32_t page);
    int nbrgrivpagsuiv(std::int32_t page);

    // Page turning.
    void Evenementcoindroit(TObject* Sender);
    void Evenementcoingauche(TObject* Sender);
    void affichecoindroit();
    void affichecoingauche();
    void affichecoindroitcouv();
    void videpageoeufs();
    void videpagegrivons();
    void affichaurevoir();
    void OnclickAurevoir(TObject* Sender);

    // Page numbers.
    void affichenumpagegauche();
    void affichenumpagedroite();
    void affichepagenum(std::int32_t c);
    void direnumpageg(TObject* Sender);
    void direnumpaged(TObject* Sender);
    void direpage(std::int32_t n);

    // Voice cues.
    void dit(const QString& cue);
    void ditb(TObject* Sender);

    // Cover, title page and back cover.
    void couvertur();
    void affichepagetitre();
    void fondtitr();
    void hms();
    void titre();
    void fondlivr1();
    void couverturdos();
    void direcuic(TObject* Sender);
    void evenementcouv(TObject* Sender);
    void couvertureMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void fondtitreMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void titretxtMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void fondlivre1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    // Top strip, about panel and window launchers.
    void fondfich();
    void Aide();
    void Apropos();
    void enseignant();
    void afficheaide(TObject* Sender);
    void evenementenseignant(TObject* Sender);
    void affichapropos(TObject* Sender);
    void affichfondapropos();
    void version();
    void auteur();
    void email();
    void boutonaproposretour();
    void voix();
    void freeapropos(TObject* Sender);

    // Egg page and the question.
    void affichepagoeufs(std::int32_t n);
    void affichecachecombien();
    void affichetxtcachecombien();
    void boutonoeuf();
    void cherchesi();
    void direpastrouv(TObject* Sender);
    void direcombienps(TObject* Sender);
    void direcherchesi(TObject* Sender);
    void chgtcurseur(TObject* Sender);
    void effacecherchesi();
    void cboeufs(TObject* Sender);

    // Nest pictures and holes.
    void affichenid(std::int32_t n);
    void gestionzone(std::uint32_t n);
    void affichetrou(int x, int y, const QString& nom);
    void sauvetrous(std::int32_t n, int x, int y, int k);
    void videfichierstmp();

    // The release on the nest picture: the egg-click hit test.
    void nidoeufsMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    // Chick page, answer panel and answer chicks.
    void affichepaggrivons(std::int32_t n);
    void affichemaison();
    void affichenidgrivs(std::int32_t n);
    void afficherep();
    void combiengrivpgsuiv();

    // ---- The answer loop ----

    // Chick page: the chick-colour buttons, the drops on the nest and the house.
    void boutongrivonjaune();
    void boutongrivonbleu();
    void boutongrivonrouge();
    void boutongrivonblanc();
    void nidgrivonsDragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept);
    void nidgrivonsDragDrop(TObject* Sender, TObject* Source, int X, int Y);
    void maisonDragDrop(TObject* Sender, TObject* Source, int X, int Y);

    // Answer chicks and bar chicks.
    void affichegrivbar();

    // Answer panel and its basket.
    void remplissage(TPanel* panel);
    void grivverspani(TObject* Sender);
    void paniversgriv(TObject* Sender);
    void rangegrivons();

    // Answer entry: number buttons and their bags, keypad, keyboard.
    void direcomptine(TObject* Sender);
    void affichsac(const QString& n);
    void pause();
    void saisieclavier(TObject* Sender);
    void FormKeyPress(TObject* Sender, QChar& Key);

    // Judging.
    void validation(TObject* Sender);

    // What the answer panel holds; all of it is freed with the panel.
    struct ContenuPanneau {
        Ref<TImage> grivonspanneau[15];  // slots 1..14: a click puts the chick into the basket
        Ref<TImage> imagepanier;
        Ref<TImage> grivonspanier[15];  // slots 1..14, shown while their panel chick is not
        Ref<TImage> imageclavier;
        Ref<TSpeedButton> touches[11];   // in the order of touchesclavier
        Ref<TBitBtn> boutonsnombre[20];  // 1..19
        Ref<TImage> imagesac;            // only while a number button shows its bag
    } panneau;

    // The answer field's digits (its text less the blanks of its mask).
    QString chiffreschamp() const;

private:
    // Writes the answer field; a field that is gone is not written.
    void ecrischamp(const QString& chiffres);
    QString champ_;
};

extern Ref<TForm1> Form1;

// The transient control list: hole pictures, answer panel, OK button.
extern TComponentList* transitoires;

// Control references of the book window.
extern Ref<TImage> coindroitcouv, coindroit, coingauche;
extern Ref<TImage> couverture, grivoncouverture, fondtitre, fondlivre1, couverturedos;
extern Ref<TLabel> titretxt, dedicace;
extern Ref<TLabel> aurevoirtxt, numpagegauche, numpagedroite;
extern Ref<TImage> bandeau;
extern Ref<TSpeedButton> boutonaide, boutonenseignant, boutonapropos;
extern Ref<TFrame> cadreapropos;
extern Ref<TImage> fondapropos;
extern Ref<TLabel> aproposversion, aproposauteur, aproposcontact, aproposvoix;
extern Ref<TSpeedButton> boutonretour;
extern Ref<TSpeedButton> boutonjaune, boutonbleu, boutonrouge, boutonblanc;
extern Ref<TImage> nidoeufs, cachecombien;
extern Ref<TLabel> txtcachecombien, cherchesitxt;
extern Ref<TSpeedButton> boutoncboeufs;
extern Ref<TImage> maison, nidgrivons;
extern Ref<TPanel> panneaureponse;
extern Ref<TBitBtn> boutonok;
extern Ref<TImage> grivonsreponse[15];  // slots 1..14
extern Ref<TImage> grivonsbarre[13];    // slots 1..12
