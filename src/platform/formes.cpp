#include "formes.h"

#include "application.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>

#include <vector>

namespace {

// Every window alive, in creation order. A window variable holds only the
// latest window of its kind, so this list is what frees the others at the end.
std::vector<TForm*>& fenetres() {
    static std::vector<TForm*> liste;
    return liste;
}

}  // namespace

void LibererFenetres() {
    while (!fenetres().empty()) delete fenetres().back();
}

TForm::TForm() : QWidget(nullptr) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    police_.OnChange = [this] { update(); };
    Placer();
    fenetres().push_back(this);
}

TForm::~TForm() {
    std::erase(fenetres(), this);
    // Its controls are deleted after this, and each one hidden on the way
    // may bring the pointer onto another: none of them answers any more.
    Demonter();
}

void TForm::Demonter() {
    // (dynamic_cast: the menu bar is a child widget that is no control.)
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* controle = dynamic_cast<TControl*>(w)) controle->MarquerLibere();
}

void TForm::SetCaption(const QString& titre) {
    titre_ = titre;
    setWindowTitle(titre);
}

void TForm::SetLeft(int v) {
    gauche_ = v;
    Placer();
}

void TForm::SetTop(int v) {
    haut_ = v;
    Placer();
}

void TForm::SetBounds(int gauche, int haut, int largeur, int hauteur) {
    gauche_ = gauche;
    haut_ = haut;
    largeurClient_ = largeur - LargeurCadre;
    hauteurClient_ = hauteur - HauteurCadre();
    Placer();
}

void TForm::SetClientSize(int largeur, int hauteur) {
    largeurClient_ = largeur;
    hauteurClient_ = hauteur;
    Placer();
}

void TForm::SetMenu(TMainMenu* menu) {
    if (menu == menu_) return;
    const int hauteur = Height();
    const int avant = HauteurMenu();
    menu_ = menu;
    // The controls keep their places in the client area, which moves.
    const int decalage = HauteurMenu() - avant;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* controle = dynamic_cast<TControl*>(w)) controle->move(controle->x(), controle->y() + decalage);
    if (menu_ && !barreMenu_) {
        barreMenu_ = new QMenuBar(this);
        barreMenu_->setNativeMenuBar(false);
    }
    if (barreMenu_) barreMenu_->setVisible(menu_ != nullptr);
    if (menu_) menu_->Montrer(barreMenu_);
    hauteurClient_ = hauteur - HauteurCadre();
    Placer();
}

void TForm::Placer() {
    move(gauche_, haut_);
    if (barreMenu_) barreMenu_->setGeometry(0, 0, std::max(0, largeurClient_), HauteurBarreMenu);
    // The widget holds the menu bar above the client area.
    const QSize taille(std::max(0, largeurClient_), std::max(0, hauteurClient_) + HauteurMenu());
    if (bord_ == bsDialog || bord_ == bsSingle || bord_ == bsToolWindow) {
        setFixedSize(taille);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(taille);
    }
}

void TForm::SetColor(TColor couleur) {
    couleur_ = couleur;
    update();
}

void TForm::SetBorderStyle(TBorderStyle bord) {
    bord_ = bord;
    if (bord == bsDialog) {
        // A fixed frame with a title and a close button only.
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    }
    Placer();
}

void TForm::SetIcon(const QImage& icone) {
    setWindowIcon(QIcon(QPixmap::fromImage(icone)));
}

void TForm::SetCursor(TCursor curseur) {
    curseur_ = curseur;
    setCursor(VersQCursor(curseur));
}

void TForm::Show() {
    if (libere_) return;
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        raise();
        activateWindow();
    }
    if (OnShow)
        Dispatch([this] {
            if (OnShow) OnShow(this);
        });
    InterrompreSiFinDemandee();
}

int TForm::ShowModal() {
    InterrompreSiFinDemandee();
    if (FinDemandee() || libere_ || boucleModale_) return mrCancel;
    ModalResult = mrNone;
    setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop boucle;
    boucleModale_ = &boucle;
    {
        NiveauModal niveau;
        if (isVisible() && !libere_) boucle.exec();
    }
    boucleModale_ = nullptr;
    setWindowModality(Qt::NonModal);
    const int resultat = ModalResult == mrNone ? mrCancel : ModalResult;
    if (libere_) {
        // Freed while it was shown: delete it now that its loop is over.
        hide();
        deleteLater();
    }
    // Its loop ended by the end of the program: the handler that opened it
    // ends as well.
    InterrompreSiFinDemandee();
    return resultat;
}

bool TForm::FermerAvecAction() {
    TCloseAction action = caHide;
    if (OnClose) OnClose(this, action);
    if (action == caNone) return false;
    hide();
    if (boucleModale_) boucleModale_->exit(0);
    if (action == caFree) Free();
    if (Application->MainForm() == this) Application->Terminate();
    return true;
}

void TForm::Close() {
    if (libere_ || fermeture_) return;
    fermeture_ = true;
    FermerAvecAction();
    fermeture_ = false;
}

void TForm::SetFocus() {
    activateWindow();
    setFocus();
    InterrompreSiFinDemandee();
}

void TForm::Free() {
    if (libere_) return;
    libere_ = true;
    // Its controls read as freed at once: a handler that goes on after its
    // window was closed touches none of them.
    Demonter();
    hide();
    if (boucleModale_) {
        // ShowModal deletes it once its loop has ended.
        boucleModale_->exit(0);
        return;
    }
    deleteLater();
}

void TForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), VersQColor(couleur_));
}

void TForm::closeEvent(QCloseEvent* e) {
    if (libere_ || fermeture_) {
        e->accept();
        return;
    }
    e->ignore();  // hidden or freed by FermerAvecAction itself
    Dispatch([this] { Close(); });
}

void TForm::keyPressEvent(QKeyEvent* e) {
    if (!OnKeyPress) return;
    QChar touche = CaractereDeTouche(e);
    if (touche.isNull()) return;
    const GesteEnCours geste(this, e);
    Dispatch([this, &touche] {
        if (OnKeyPress) OnKeyPress(this, touche);
    });
}

bool TForm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && OnActivate && !libere_) {
        Dispatch([this] {
            if (OnActivate) OnActivate(this);
        });
    }
    return QWidget::event(e);
}
