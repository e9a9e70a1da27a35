// Plays the steps of a judging on the book window: waits, cues, the bar
// chicks and the page turn.
#include "etapes.h"

#include "tform1.h"

void joue(TForm1* livre, const Script& script) {
    for (const Etape& e : script) {
        switch (e.genre) {
            case Etape::Genre::Attente:
                Application->ProcessMessages(e.rondes);
                break;
            case Etape::Genre::Dire:
                livre->dit(QString::fromStdString(e.cue));
                break;
            case Etape::Genre::GrivonsBarre:
                livre->affichegrivbar();
                break;
            case Etape::Genre::Tourner:
                livre->Evenementcoindroit(livre);
                break;
        }
    }
}
