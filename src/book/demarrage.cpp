// Start-up: the book window, its creation handler and the draw of a run.
#include "tform1.h"

#include "platform/application.h"
#include "platform/chemins.h"
#include "platform/creation.h"
#include "platform/dossiercopie.h"
#include "platform/polices.h"

#include <QDir>

Ref<TForm1> Form1;

namespace {

// Two font files of the same bytes; a file that cannot be read as a font
// file (missing, too large, no regular file) is like no other.
bool memeContenu(const QString& a, const QString& b) {
    QByteArray ca, cb;
    return LireFichier(a, TAILLE_MAX_POLICE, ca) == 0 && LireFichier(b, TAILLE_MAX_POLICE, cb) == 0 && ca == cb;
}

}  // namespace

TForm1::TForm1() {
    // What the window's form resource holds: no controls, a fixed dialog
    // frame around an 800 x 581 client area at 0,0.
    SetBorderStyle(bsDialog);
    SetClientSize(800, 581);
    SetLeft(0);
    SetTop(0);
    SetCaption(QStringLiteral(" Rero, bitxols !"));
    SetColor(clScrollBar);
    Font().SetName(QStringLiteral("MS Sans Serif"));
    Font().SetHeight(-11);
    OnCreate = Gestionnaire(this, &TForm1::FormCreate);
}

void TForm1::FormCreate(TObject*) {
    // The strip's and the cover's pictures are decoded on the worker while
    // this thread checks the font and builds the strip (the program asks for
    // them at its very start; asking again keeps what is done).
    LireDAvance(imagesdudemarrage());

    // The handwriting font goes into the user's font folder when missing
    // there, or when the copy there is not the program's own (damaged). A
    // user without a home folder has no font folder: no copy.
    const QString dossierPolices = DossierPolicesUtilisateur();
    const QString police = dossierPolices + QStringLiteral("/vazivo.ttf");
    if (!dossierPolices.isEmpty() && !memeContenu(police, CheminDonnees(QStringLiteral("outils\\vazivo.ttf")))) {
        QDir().mkpath(dossierPolices);
        CopyFile(QStringLiteral("outils\\vazivo.ttf"), police, TAILLE_MAX_POLICE);
    }

    // A run starts on the cover, no egg hatched, no question asked.
    etatlivre = {};

    // The page selection and the two layout variants.
    Randomize();
    tirelivre();

    DoubleBuffered = true;
    transitoires = std::make_unique<TComponentList>(true);

    // The top strip and the cover.
    fondfich();
    Aide();
    Apropos();
    enseignant();
    couvertur();

    // Nest pictures saved by an earlier run: those of copies that have
    // stopped, never those of another copy still running from this folder.
    NettoyerCopiesArretees();
    videfichierstmp();
    // A scratch folder that cannot take this copy's folder is said once,
    // here; the nests are then kept in memory and no hatch reports it again.
    if (const QString probleme = ProblemeDossierCopie(); !probleme.isEmpty()) ShowException(probleme);

    litdavance();
    // Then the fonts of the pages, while the child looks at the cover.
    PreparerTextesApresAffichage(textesdespages());
}

void tirelivre() {
    etatlivre.variantecouvee = 1 + Random(3);
    etatlivre.livrechoisi = Random(7);
    etatlivre.varianteoeufs = Random(10);
}
