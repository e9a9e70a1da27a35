// The base of every control: font, picture, mouse input, stacking, freeing.
#include "controle.h"

#include "attentes.h"

#include "application.h"
#include "chemins.h"
#include "formes.h"
#include "glissement.h"
#include "images.h"
#include "polices.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

// ---- Font ------------------------------------------------------------------------

int TFont::Size() const {
    return static_cast<int>(std::lround(pixels_ * 72.0 / 96.0));
}

void TFont::SetName(const QString& nom) {
    nom_ = nom;
    Changer();
}

void TFont::SetSize(int points) {
    pixels_ = static_cast<int>(std::lround(points * 96.0 / 72.0));
    Changer();
}

void TFont::SetHeight(int hauteur) {
    pixels_ = std::abs(hauteur);
    Changer();
}

void TFont::SetColor(TColor couleur) {
    couleur_ = couleur;
    Changer();
}

void TFont::SetBold(bool gras) {
    gras_ = gras;
    Changer();
}

void TFont::Assign(const TFont& autre) {
    nom_ = autre.nom_;
    pixels_ = autre.pixels_;
    couleur_ = autre.couleur_;
    gras_ = autre.gras_;
    Changer();
}

void TFont::Changer() {
    if (OnChange) OnChange();
}

QFont TFont::VersQFont() const {
    return PoliceInstallee(nom_, pixels_, gras_);
}

// ---- Picture ---------------------------------------------------------------------

void TPicture::LoadFromFile(const QString& chemin) {
    LoadFromFile(chemin, Affichage{});
}

void TPicture::LoadFromFile(const QString& chemin, const Affichage& affichage) {
    const QString complet = CheminDonnees(chemin);
    if (Differer && Differer()) {
        // Already decoded (read ahead, or shown elsewhere): taken at once.
        if (QImage image = ImageMemorisee(complet, affichage); !image.isNull()) {
            attente_.reset();
            Prendre(std::move(image), complet);
            return;
        }
        VerifierImage(complet);  // throws, leaving the picture as it was
        attente_ = Attente{complet, affichage};
        return;
    }
    QImage image = ChargerImageAffichable(complet, affichage);  // throws, leaving the picture as it was
    attente_.reset();
    Prendre(std::move(image), complet);
}

void TPicture::Decoder() const {
    if (!attente_) return;
    // Tried once: a failure is reported by this call only, and the picture
    // then stays as it was, as after a failed load.
    const Attente a = std::move(*attente_);
    attente_.reset();
    Prendre(ChargerImageAffichable(a.chemin, a.affichage), a.chemin);
}

const QImage& TPicture::Graphic() const {
    Decoder();
    return image_;
}

void TPicture::Prendre(QImage image, const QString& complet) const {
    bitmap_ = complet.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive);
    image_ = std::move(image);
    if (OnChange) OnChange();
}

void TPicture::Assign(const QImage& image, bool bitmap) {
    attente_.reset();
    image_ = image;
    bitmap_ = bitmap;
    if (OnChange) OnChange();
}

namespace {

TMouseButton VersBouton(Qt::MouseButton b) {
    switch (b) {
        case Qt::RightButton:
            return mbRight;
        case Qt::MiddleButton:
            return mbMiddle;
        default:
            return mbLeft;
    }
}

TShiftState VersEtat(const QMouseEvent* e) {
    TShiftState etat = 0;
    const auto m = e->modifiers();
    if (m & Qt::ShiftModifier) etat |= ssShift;
    if (m & Qt::AltModifier) etat |= ssAlt;
    if (m & Qt::ControlModifier) etat |= ssCtrl;
    const auto b = e->buttons() | e->button();
    if (b & Qt::LeftButton) etat |= ssLeft;
    if (b & Qt::RightButton) etat |= ssRight;
    if (b & Qt::MiddleButton) etat |= ssMiddle;
    return etat;
}

}  // namespace

QCursor VersQCursor(TCursor curseur) {
    switch (curseur) {
        case crHandPoint:
            return QCursor(Qt::PointingHandCursor);
        case crDrag:
            return QCursor(Qt::DragMoveCursor);
        case crNoDrop:
            return QCursor(Qt::ForbiddenCursor);
        case crHelp:
            return QCursor(Qt::WhatsThisCursor);
        default:
            return QCursor(Qt::ArrowCursor);
    }
}

// ---- Control -----------------------------------------------------------------------

namespace {

// A widget that is never shown: holding the mouse for it reaches no server.
QWidget* leurre() {
    static QCoreApplication* application = nullptr;
    static QWidget* widget = nullptr;
    if (application != QCoreApplication::instance()) {
        application = QCoreApplication::instance();
        widget = new QWidget;  // kept until the process ends, as the application is
    }
    return widget;
}

// Showing or hiding a control inside a window under the pointer makes the
// toolkit ask the display server where the pointer is, a round trip for each
// control, to send the crossings at once. A page turn shows and hides a dozen
// controls: their crossings come with the pointer's next motion instead. The
// toolkit sends none while a widget holds the mouse; the stand-in holds it
// only while the control changes, and no input is read meanwhile.
// Leans on Qt internals: docs/contournements.md, item 1.
void ChangerVisibilite(QWidget* w, bool visible) {
#ifdef SANS_CONTOURNEMENT_LEURRE
    w->QWidget::setVisible(visible);
    return;
#endif
    if (w->isVisible() == visible || QWidget::mouseGrabber() || !w->window()->isVisible()) {
        w->QWidget::setVisible(visible);
        return;
    }
    QWidget* tenant = leurre();
    tenant->grabMouse();
    w->QWidget::setVisible(visible);
    if (QWidget::mouseGrabber() == tenant) tenant->releaseMouse();
}

}  // namespace

TControl::TControl(QWidget* AOwner) : QWidget(AOwner) {
    QWidget::hide();  // shown once it has a parent
    police_.OnChange = [this] {
        policeParent_ = false;
        PoliceChangee();
    };
    if (auto* forme = dynamic_cast<TForm*>(AOwner)) {
        police_.OnChange = nullptr;
        police_.Assign(forme->Font());
        police_.OnChange = [this] {
            policeParent_ = false;
            PoliceChangee();
        };
    }
}

TControl::~TControl() {
    // Deleted by any path (its parent's deletion included), it drags no more.
    AbandonnerGlissement(this);
}

void TControl::SetParent(QWidget* parent) {
    if (libere_) return;
    parent_ = parent;
    if (!parent) {
        QWidget::hide();
        return;
    }
    const QRect g(Left(), Top(), width(), height());
    QWidget::setParent(parent);
    SetBounds(g.x(), g.y(), g.width(), g.height());
    if (policeParent_) {
        const TFont* source = nullptr;
        if (auto* forme = dynamic_cast<TForm*>(parent))
            source = &forme->Font();
        else if (auto* ctl = dynamic_cast<TControl*>(parent))
            source = &ctl->Font();
        if (source) {
            auto rappel = std::move(police_.OnChange);
            police_.OnChange = nullptr;
            police_.Assign(*source);
            police_.OnChange = std::move(rappel);
            PoliceChangee();
        }
    }
    Empiler();
    ChangerVisibilite(this, visible_);
}

void TControl::SetBounds(int gauche, int haut, int largeur, int hauteur) {
    setGeometry(gauche, haut + DecalageClient(), std::max(0, largeur), std::max(0, hauteur));
}

int TControl::DecalageClient() const {
    auto* forme = dynamic_cast<const TForm*>(parentWidget());
    return forme ? forme->HauteurMenu() : 0;
}

void TControl::SetVisible(bool visible) {
    const bool montre = visible && !visible_;
    visible_ = visible;
    if (!visible) {
        // The window system gives a hidden control no release: a press it
        // took, or that is held for it, ends here without a click.
        AnnulerPression();
        OublierPressionRetenue(this);
    }
    if (parent_ && !libere_) ChangerVisibilite(this, visible);
    if (montre && !libere_) Montre();
}

void TControl::SetEnabled(bool actif) {
    actif_ = actif;
    update();
}

void TControl::SetCursor(TCursor curseur) {
    curseur_ = curseur;
    setCursor(VersQCursor(curseur));
}

void TControl::SetColor(TColor couleur) {
    couleur_ = couleur;
    update();
}

void TControl::Empiler() {
    QWidget* parent = parentWidget();
    if (!parent) return;
    if (!Fenetree()) {
        // Graphic controls stay under every windowed control of their parent.
        for (QObject* enfant : parent->children()) {
            auto* ctl = dynamic_cast<TControl*>(enfant);
            if (ctl && ctl != this && ctl->Fenetree() && !ctl->libere_) {
                stackUnder(ctl);
                return;
            }
        }
    }
    raise();
}

void TControl::BringToFront() {
    if (!libere_) Empiler();
}

void TControl::Free() {
    if (libere_) return;
    MarquerLibere();
    ChangerVisibilite(this, false);
    // The handlers stay until the deletion: one of them may be running now,
    // and the freed flag already keeps every later event from them.
    deleteLater();
}

void TControl::MarquerLibere() {
    libere_ = true;
    AbandonnerGlissement(this);
    // Its controls go with it: their references read empty from now on.
    // (TControl has no meta-object of its own, so findChildren<TControl*>
    // would also return the plain Qt widgets inside a memo or a menu bar.)
    for (QWidget* w : findChildren<QWidget*>()) {
        if (auto* enfant = dynamic_cast<TControl*>(w)) {
            enfant->libere_ = true;
            AbandonnerGlissement(enfant);
        }
    }
}

void TControl::Click() {
    if (OnClick && !libere_) OnClick(this);
}

void TControl::AnnulerPression() {
    if (!presse_) return;
    presse_ = false;
    pressionDouble_ = false;
    if (DessineEtat()) update();
}

bool TControl::EnGlissement() const {
    return ::EnGlissement(this);
}

void TControl::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton) pressionDouble_ = false;  // a double-click says so after this
    if (libere_ || !actif_) return;
    // A control that the Tab key reaches takes the focus when a click on it is
    // delivered, not when the click arrives: a click held during a wait
    // moves the focus only once the wait is over.
    if (e->button() == Qt::LeftButton && (focusPolicy() & Qt::TabFocus) && !hasFocus()) setFocus(Qt::MouseFocusReason);
    if (libere_ || !actif_) return;
    if (DragMode == dmAutomatic && e->button() == Qt::LeftButton && !GlissementEnCours()) {
        CommencerGlissement(this, e->globalPosition().toPoint());
        return;
    }
    const TMouseButton bouton = VersBouton(e->button());
    const TShiftState etat = VersEtat(e);
    const QPoint p = e->position().toPoint();
    if (bouton == mbLeft) presse_ = true;
    if (DessineEtat()) update();
    if (OnMouseDown) {
        const GesteEnCours geste(this, e);
        Dispatch([&] {
            if (OnMouseDown) OnMouseDown(this, bouton, etat, p.x(), p.y());
        });
    }
}

void TControl::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    const GesteEnCours geste(this, e);  // a drop as well as a click
    if (EnGlissement()) {
        if (e->button() == Qt::LeftButton) LacherGlissement(e->globalPosition().toPoint());
        return;
    }
    if (libere_) return;
    const TMouseButton bouton = VersBouton(e->button());
    const TShiftState etat = VersEtat(e);
    const QPoint p = e->position().toPoint();
    const bool clic = bouton == mbLeft && presse_ && !pressionDouble_ && rect().contains(p) && actif_;
    if (bouton == mbLeft) {
        presse_ = false;
        pressionDouble_ = false;
    }
    if (DessineEtat()) update();
    if (!actif_ && !clic) return;
    Dispatch([&] {
        if (clic) Click();
        if (!libere_ && OnMouseUp) OnMouseUp(this, bouton, etat, p.x(), p.y());
    });
}

void TControl::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    if (EnGlissement())
        SurvolerGlissement(e->globalPosition().toPoint());
    else if (presse_ && DessineEtat())
        update();
}

void TControl::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double-click: a press whose release clicks not.
    mousePressEvent(e);
    if (e->button() == Qt::LeftButton && !Compose) pressionDouble_ = true;
}

void TControl::enterEvent(QEnterEvent*) {
    survole_ = true;
    if (DessineEtat()) update();
    if (OnMouseEnter && !libere_ && !EnGestion())
        Dispatch([this] {
            if (OnMouseEnter) OnMouseEnter(this);
        });
}

void TControl::leaveEvent(QEvent*) {
    survole_ = false;
    if (DessineEtat()) update();
    if (OnMouseLeave && !libere_ && !EnGestion())
        Dispatch([this] {
            if (OnMouseLeave) OnMouseLeave(this);
        });
}

int NouveauGroupeChoix() {
    static int dernier = 0;
    return ++dernier;
}

void Liberer(QObject* objet) {
    if (!objet) return;
    if (auto* ctl = dynamic_cast<TControl*>(objet))
        ctl->Free();
    else if (auto* forme = dynamic_cast<TForm*>(objet))
        forme->Free();
    else
        objet->deleteLater();
}

QChar CaractereDeTouche(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Backspace:
            return QChar(8);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QChar(13);
        case Qt::Key_Escape:
            return QChar(27);
        default:
            return e->text().isEmpty() ? QChar() : e->text().at(0);
    }
}
