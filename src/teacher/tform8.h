// The children's help window: three pictures that explain the page corners,
// the hatching and the page numbers aloud, a printed "93", a hidden button
// over the "5" of the page number picture, and an exit picture. Its controls
// are built by code when it first becomes active.
#pragma once

#include "platform/formes.h"
#include "platform/graphiques.h"

class TForm8 : public TForm {
public:
    TForm8();

    void FormCreate(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void zonenbre();

    void coinOnclick(TObject* Sender);
    void ecloreOnclick(TObject* Sender);
    void numOnclick(TObject* Sender);
    void sortieOnclick(TObject* Sender);
    void dire93(TObject* Sender);
    void dire5(TObject* Sender);

    // The seven controls, in the order they are built (bottom to top).
    Ref<TImage> fond;
    Ref<TImage> aidecoin, aideeclore, aidenumpag;
    Ref<TImage> sortie;
    Ref<TLabel> label93;
    Ref<TSpeedButton> bouton5;

private:
    // The content is built once: the window becomes active again after an
    // error box that its own building raised.
    bool construit_ = false;
};

// The help window created last.
extern Ref<TForm8> Form8;
