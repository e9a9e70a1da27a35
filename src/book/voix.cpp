// The book window's voice: its methods speak through the voice module.
#include "parole.h"
#include "tform1.h"

#include "zones/repliques.h"

void TForm1::dit(const QString& cue) {
    ::dit(cue);
}

void TForm1::ditb(TObject*) {
    ::dit(repliques::bonjour);
}
