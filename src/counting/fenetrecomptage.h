// The counting-window design: the answer strip, the judging and its hints,
// the workspace that a wrong answer brings into view (baskets with their
// number buttons, the page's big picture, 42 stickers, the eraser, the exit
// picture) and the closing. The five counting windows are members of it:
// they differ by a parameter struct and a few extras.
//
// Each window works on its own controls and on the answer of the page on
// which it was opened; the form variables only name the window created last.
#pragma once

#include "regles.h"

#include "platform/fenetrees.h"
#include "platform/formes.h"
#include "platform/graphiques.h"
#include "platform/saisies.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The size a counting window opens at (a member may set another width); an
// enlarged window shrinks back to that height.
inline constexpr int LARGEUR_OUVERTURE = 230;
inline constexpr int HAUTEUR_OUVERTURE = 70;

// What the big picture shows until the page's own is loaded, and the egg
// window's baskets until theirs are.
inline constexpr const char* PANIER_EN_ATTENTE = "panier12.jpg";

// What sets a member apart. The defaults are the most common values; each
// member writes its parameters as one literal naming only what differs.
struct ParametresComptage {
    QString titre;
    TColor couleur = clWhite;
    int largeurpetite = LARGEUR_OUVERTURE;
    int decalagehaut = 174;  // below the book window's top
    bool videicone = true;
    int largeurgrande = 640, hauteurgrande = 419;  // after a wrong answer
    int largeurretrecie = 0;                       // width after a shrink; 0: the window never shrinks
    QString masque = QStringLiteral("9;0;_");      // of the answer field
    TColor couleurchamp = clWindow;                // the field's ground, set off from the window's
    QString cueouverture;
    QStringList indices;           // hint after the 1st, 2nd ... wrong answer
    bool remetapresfaute = false;  // a wrong answer puts the stickers back
    QString fichiergomme;
    int gommegauche = 320;
    QString fichiersortie;
    QPoint placesortie{520, 2};
    bool gommettesdispersees = false;  // the all-chicks window's layout
    QRect placegrandeimage{393, 120, 241, 153};
    QPoint decalagegrandeimage{385, 115};  // drop offsets of the big picture
    int nbpaniers = 0;
};

// What a window takes from the book when it is created.
struct PageComptage {
    std::optional<QString> reponsejuste;  // none: outside the window's table
    // The baskets, in order. A picture that shows first stands in until the
    // page's own is loaded (empty: the page's own at once).
    QString premierfichierpanier;
    std::vector<QString> fichierspaniers;
    std::vector<int> nombrespaniers;
    QString fichiergrandeimage;  // empty: the big picture keeps PANIER_EN_ATTENTE
};

class TFenetreComptage : public TForm {
public:
    explicit TFenetreComptage(const ParametresComptage& parametres);

    void FormCreate(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormKeyPress(TObject* Sender, QChar& Key);
    void reponse(TObject* Sender);
    void affichefenetre();
    void reduitfenetre(TObject* Sender);
    void creationpastill();
    void creationimages();
    void zonenbre();
    void gommegomet();
    void sortie();
    void nettoiegommettes(TObject* Sender);
    void effacegommettes();
    void fin(TObject* Sender);
    void ImageOnDragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept);
    void ImageDragDrop(TObject* Sender, TObject* Source, int X, int Y);
    void ditnbp(int k);  // number button k (1..6): its basket's number aloud
    void FormClose(TObject* Sender, TCloseAction& Action);

    const ParametresComptage& parametres() const { return p_; }
    const QString& reponsejuste() const { return reponsejuste_; }
    int nbfautes() const { return nbfautes_; }
    // Sticker number (1..42) of a control, or 0.
    int numerogommette(const QObject* controle) const;

    // ---- Controls, each window its own ----
    Ref<TMaskEdit> editreponse;
    Ref<TButton> boutonreponse;
    std::array<Ref<TImage>, NB_GOMMETTES + 1> gommettes;  // 1..42
    std::vector<Ref<TImage>> paniers;                     // basket k at k - 1
    std::vector<int> nombrepanier;
    std::vector<Ref<TSpeedButton>> zonesnombre;
    Ref<TImage> grandeimage, gomme, imagesortie;

protected:
    // The member's reading of the book when the window is created.
    virtual PageComptage page() const = 0;
    // Extras of a member: what a drop does beyond moving the sticker, whether
    // a drop target takes a drag, what the eraser does beyond putting the
    // stickers back, what closing does beyond freeing the window.
    virtual bool accepte(TObject* /*cible*/, TObject* /*source*/) const { return true; }
    virtual void extrasdepot(TObject* /*cible*/, int /*gommette*/) {}
    virtual void extrasgomme() {}
    virtual void extrasfermeture() {}

    // Shrinks an enlarged window (members with a shrink width); true when it did.
    bool retrecit();
    void juger(bool vientderetrecir);
    bool fermee() const { return Freed(); }

    const ParametresComptage& p_;
    PageComptage page_;

private:
    bool construite_ = false;  // the first activation has run
    bool jugee_ = false;       // the field holds an answer that was judged
    QString reponsejuste_;
    int nbfautes_ = 0;
};
