// Rero Bitxols: an interactive picture book about eggs that hatch into chicks.
#include "book/tform1.h"
#include "counting/installation.h"
#include "platform/bussession.h"
#include "platform/polices.h"
#include "platform/signaux.h"
#include "teacher/installation.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Leans on library internals: docs/contournements.md, item 4.
    PreparerBusSession();
    // The first screen's pictures are decoded, and the system's fonts
    // listed, while the program reaches the window system.
    LireDAvance(imagesdudemarrage());
    PreparerPolices();  // docs/contournements.md, item 3
    QApplication app(argc, argv);
    // A logout or a shutdown ends the copy as its close box does.
    TerminerAuxSignaux();
    Application->Initialize();
    Application->SetTitle(QStringLiteral("Rero Bitxols"));
    installecomptage();
    installeenseignant();
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
