// The teacher window: teaching texts, pictures of children's work and the
// choice of the page selection the book follows. It is the one window laid
// out as a form resource: its controls are built in its constructor, in the
// resource's order, which is also their stacking order (bottom to top).
#pragma once

#include "platform/fenetrees.h"
#include "platform/formes.h"
#include "platform/graphiques.h"
#include "platform/images.h"
#include "platform/menus.h"
#include "platform/saisies.h"

#include <vector>

class TForm4 : public TForm {
public:
    TForm4();

    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    void Pdagogie1Click(TObject* Sender);
    void Objectifs1Click(TObject* Sender);
    void Structuredulivre1Click(TObject* Sender);
    void Miseenoeuvre1Click(TObject* Sender);
    void Outils1Click(TObject* Sender);
    void Productionsdenfants1Click(TObject* Sender);
    void Choixdulivre1Click(TObject* Sender);
    void finselecClick(TObject* Sender);
    void Retouraulivre1Click(TObject* Sender);

    // The designed controls.
    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* Choixdulivre1 = nullptr;
    TMenuItem* Retouraulivre1 = nullptr;
    Ref<TImage> Image1;
    Ref<TRadioGroup> choixlivre;
    Ref<TLabel> infononchoix;
    Ref<TButton> finselec;
    TMenuItem* Rsultats1 = nullptr;
    Ref<TMemo> Memo1;
    Ref<TLabel> Label1;
    Ref<TImage> Image2;
    Ref<TLabel> Label2;
    Ref<TImage> Image3;
    TMenuItem* MiseenoeuvreenGS1 = nullptr;

private:
    void construitmenu();
    void construitcontroles();
    // Shows a teaching text of documents/ in the memo.
    void affichetexte(const QString& fichier);
};

// The teacher window created last.
extern Ref<TForm4> Form4;

// The window's three pictures as it shows them (read ahead by the book).
std::vector<ImageALire> imagesenseignant();
