// Rero Bitxols: an interactive picture book about eggs that hatch into chicks.
#include "book/tform1.h"
#include "counting/installation.h"
#include "platform/bussession.h"
#include "platform/dossiercopie.h"
#include "platform/finbornee.h"
#include "platform/polices.h"
#include "platform/signaux.h"
#include "teacher/installation.h"

#include <QApplication>

#include <chrono>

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
    // Once its end is asked, the copy is gone within 2 s, its folder removed,
    // whatever a library does as the program tears down.
    BornerLaFin(std::chrono::milliseconds(1200));
    Application->Initialize();
    Application->SetTitle(QStringLiteral("Rero Bitxols"));
    installecomptage();
    installeenseignant();
    Application->CreateForm(Form1);
    Application->Run();
    // Nothing is saved after the end: the folder goes before the libraries
    // tear down.
    FermerDossierCopie();
    return 0;
}
