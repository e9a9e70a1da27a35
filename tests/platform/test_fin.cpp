// The end of the program asked while a handler runs inside another one: a
// window's OnShow or OnCreate run as it is shown or created, a message box
// shown in the middle of a handler, a modal window's handler, two windows
// deep. The end passes every handler up to the outermost: no step of any of
// them runs after it, and nothing written for a file's fault takes it.
#include "fenetre.h"

#include "platform/erreurs.h"
#include "platform/graphiques.h"

#include <QApplication>
#include <QTimer>

#include <functional>
#include <ostream>
#include <string>

namespace {

// The end, asked by the system while the program waits (a signal's handler
// runs in the event loop).
void FinPendantLAttente() {
    QTimer::singleShot(0, [] { Application->Terminate(); });
}

// A window of the toolkit whose creation handler waits.
class FenetreLente : public TForm {
public:
    FenetreLente() {
        OnCreate = [this](TObject*) {
            FinPendantLAttente();
            Application->ProcessMessages(20);
            cree = true;
        };
    }
    bool cree = false;
};

// The journal of the steps that ran; `ouvrir` runs inside the outer handler
// and asks the end of the program somewhere within.
struct CasImbrique {
    const char* nom;
    std::function<void(QStringList& journal)> ouvrir;
};

void PrintTo(const CasImbrique& c, std::ostream* os) {
    *os << c.nom;
}

// A window shown whose OnShow waits.
TForm* FenetreQuiAttendAuMontrer(QStringList& journal) {
    auto* f = new TForm();
    f->SetClientSize(100, 100);
    f->OnShow = [&journal](TObject*) {
        FinPendantLAttente();
        Application->ProcessMessages(20);
        journal << QStringLiteral("OnShow après l'attente");
    };
    return f;
}

class Imbrique : public Fenetre, public ::testing::WithParamInterface<CasImbrique> {
protected:
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != fenetre && dynamic_cast<TForm*>(w)) delete w;
        Fenetre::TearDown();
    }
};

TEST_P(Imbrique, LaFinPasseChaqueGestionnaireJusquAuPlusExterieur) {
    QStringList journal;
    auto* ouvrir = Creer<TImage>(0, 0, 50, 50);
    ouvrir->OnClick = [&](TObject*) {
        journal << QStringLiteral("avant");
        GetParam().ouvrir(journal);
        journal << QStringLiteral("après");
    };
    Banc::Cliquer(fenetre, {10, 10});
    Banc::Pomper();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(journal, QStringList{QStringLiteral("avant")});
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Imbrique,
    ::testing::Values(CasImbrique{"UneFenetreDontLOnShowAttend",
                                  [](QStringList& journal) { FenetreQuiAttendAuMontrer(journal)->Show(); }},
                      CasImbrique{"UneFenetreDontLOnCreateAttend",
                                  [](QStringList& journal) {
                                      Ref<FenetreLente> lente;
                                      Application->CreateForm(lente);
                                      if (lente && lente->cree) journal << QStringLiteral("créée");
                                      if (lente) lente->Show();
                                  }},
                      CasImbrique{"DeuxFenetresLUneDansLAutre",
                                  [](QStringList& journal) {
                                      auto* premiere = new TForm();
                                      premiere->SetClientSize(100, 100);
                                      premiere->OnShow = [&journal](TObject*) {
                                          FenetreQuiAttendAuMontrer(journal)->Show();
                                          journal << QStringLiteral("OnShow de la première");
                                      };
                                      premiere->Show();
                                  }},
                      CasImbrique{"UneBoiteDErreurAuMilieuDuGestionnaire",
                                  [](QStringList&) {
                                      // The box is up when the end comes: it closes, and
                                      // the handler that showed it goes no further.
                                      SetErrorSink([](const QString&) { Application->Terminate(); });
                                      ShowException(QStringLiteral("Impossible d'ouvrir le fichier \"x.png\"."));
                                  }},
                      CasImbrique{"UneFenetreModaleDontUnGestionnaireAttend",
                                  [](QStringList& journal) {
                                      // The end asked in the modal window's own handler ends
                                      // that handler, then its loop, then ShowModal ends the
                                      // handler that opened the window; and this opener's
                                      // catch, written for a damaged window's files, cannot
                                      // take the end for a file's fault and go on.
                                      // Away from the click that opens it: no double-click.
                                      auto* modale = new TForm();
                                      modale->SetClientSize(100, 100);
                                      modale->SetLeft(400);
                                      auto* image = new TImage(modale);
                                      image->SetParent(modale);
                                      image->SetBounds(0, 0, 50, 50);
                                      image->OnClick = [&journal](TObject*) {
                                          FinPendantLAttente();
                                          Application->ProcessMessages(20);
                                          journal << QStringLiteral("gestionnaire modal après l'attente");
                                      };
                                      QTimer::singleShot(0, modale, [modale] { Banc::Cliquer(modale, {10, 10}); });
                                      try {
                                          modale->ShowModal();
                                      } catch (const Exception&) {
                                          journal << QStringLiteral("pris pour une erreur de fichier");
                                      }
                                  }},
                      CasImbrique{"UneAttenteSousUnCatchDErreurDeFichier",
                                  [](QStringList& journal) {
                                      // What is written for a damaged file cannot take the end.
                                      try {
                                          FinPendantLAttente();
                                          Application->ProcessMessages(20);
                                      } catch (const Exception&) {
                                          journal << QStringLiteral("pris pour une erreur de fichier");
                                      } catch (const std::exception&) {
                                          journal << QStringLiteral("pris pour une erreur de bibliothèque");
                                      }
                                  }}),
    [](const auto& essai) { return std::string(essai.param.nom); });

}  // namespace
