// The voice-cue player: every spoken message of the system is a WAV file of
// the folder "sons", played to its end before the caller goes on.
#include "tform1.h"

#include "platform/sons.h"

void TForm1::dit(const QString& cue) {
    PlaySound(QStringLiteral("sons\\") + cue + QStringLiteral(".wav"));
}

void TForm1::ditb(TObject*) {
    PlaySound(QStringLiteral("sons\\bonjour.wav"));
}
