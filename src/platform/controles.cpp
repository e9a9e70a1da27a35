/*
 * Implements the toolkit's font and picture holders, the base control with its graphic and
 * windowed kinds, automatic drag and drop, and a list of components that can own them. TFont and
 * TPicture report each change through OnChange, which the controls set so that they re-measure or
 * repaint. On SetParent, a control copies its parent's font while policeParent_ is set, and a
 * change to its own font clears that flag. Mouse events on a TControl become OnMouseDown, OnClick
 * and OnMouseUp calls passed through Dispatch. In automatic drag mode they drive instead the one
 * drag held in the file-wide glissement record, which Survoler and Lacher update. Free hides a
 * control, clears its handlers and defers its deletion.
 */
#include "controles.h"

#include "application.h"
#include "chemins.h"
#include "formes.h"
#include "images.h"
#include "polices.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

// ---- Font ------------------------------------------------------------------------

int TFont::Size() const {
    // Converts the stored pixel height to points at 96 pixels per inch, rounded: 16 pixels give 12
    // points, and 11 pixels give 8.25, read as 8.
    return static_cast<int>(std::lround(pixels_ * 72.0 / 96.0));
}

void TFont::SetName(const QString& nom) {
    nom_ = nom;
    Changer();
}

void TFont::SetSize(int points) {
    // The inverse conversion, rounded to whole pixels: 8 points give 10.67, stored as 11, which
    // Size reads back as 8.
    pixels_ = static_cast<int>(std::lround(points * 96.0 / 72.0));
    Changer();
}

void TFont::SetHeight(int hauteur) {
    // A negative height and a positive one give the same size, so -13 and 13 both store 13 pixels.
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
    QFont f(FamilleInstallee(nom_));
    // A stored size of 0 is raised to 1 pixel, since a pixel size must be positive.
    f.setPixelSize(std::max(1, pixels_));
    f.setBold(gras_);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// ---- Picture ---------------------------------------------------------------------

void TPicture::LoadFromFile(const QString& chemin) {
    const QString complet = CheminDonnees(chemin);
    QImage image = ChargerImage(complet);  // throws, leaving the picture as it was
    // Images with straight alpha are stored premultiplied, the format the colour cut works in;
    // other formats are kept as loaded.
    if (image.format() == QImage::Format_ARGB32) image.convertTo(QImage::Format_ARGB32_Premultiplied);
    // Only a .bmp extension, in any case, marks the picture as a bitmap, which decides whether a
    // control cuts a colour out of it.
    bitmap_ = complet.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive);
    image_ = std::move(image);
    if (OnChange) OnChange();
}

void TPicture::Assign(const QImage& image, bool bitmap) {
    image_ = image;
    bitmap_ = bitmap;
    if (OnChange) OnChange();
}

namespace {

// A bitmap drawn transparent: the colour of its lower-left pixel is cut out.
QImage SansCouleurTransparente(const QImage& source) {
    // A null image is returned before its lower-left pixel is read.
    if (source.isNull()) return source;
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The alpha bits are forced on for the key and for each pixel compared, so only the colour
    // decides a match.
    const QRgb cle = image.pixel(0, image.height() - 1) | 0xFF000000u;
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Zero is a fully transparent pixel in the premultiplied format.
            if ((ligne[x] | 0xFF000000u) == cle) ligne[x] = 0;
        }
    }
    return image;
}

TMouseButton VersBouton(Qt::MouseButton b) {
    switch (b) {
        case Qt::RightButton:
            return mbRight;
        case Qt::MiddleButton:
            return mbMiddle;
        // Any other button, the extra ones included, counts as the left one.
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
    // On a release, buttons() no longer holds the released button, so the event's own button is
    // added to report it.
    const auto b = e->buttons() | e->button();
    if (b & Qt::LeftButton) etat |= ssLeft;
    if (b & Qt::RightButton) etat |= ssRight;
    if (b & Qt::MiddleButton) etat |= ssMiddle;
    return etat;
}

void Relief(QPainter& p, const QRect& r, bool enfonce) {
    const QColor clair = VersQColor(clBtnHighlight), sombre = VersQColor(clBtnShadow);
    // Raised means light top and left edges with dark bottom and right edges; sunken swaps them.
    const QColor haut = enfonce ? sombre : clair, bas = enfonce ? clair : sombre;
    p.setPen(haut);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bas);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// The drag under way, if any (see the drag and drop below).
struct Glissement {
    // These QPointer fields become null when their control is destroyed.
    QPointer<TControl> source;
    QPointer<TControl> cible;
    bool accepte = false;
};
// A default Glissement means no drag is under way; only one drag exists at a time.
Glissement glissement;

}  // namespace

QCursor VersQCursor(TCursor curseur) {
    switch (curseur) {
        case crHandPoint:
            return QCursor(Qt::PointingHandCursor);
        case crDrag:
            return QCursor(Qt::DragMoveCursor);
        case crNoDrop:
            return QCursor(Qt::ForbiddenCursor);
        default:
            return QCursor(Qt::ArrowCursor);
    }
}

// ---- Control -----------------------------------------------------------------------

TControl::TControl(QWidget* AOwner) : QWidget(AOwner) {
    QWidget::hide();  // shown once it has a parent
    // Any later change of the control's own font stops it from following its parent's font.
    police_.OnChange = [this] {
        policeParent_ = false;
        PoliceChangee();
    };
    if (auto* forme = dynamic_cast<TForm*>(AOwner)) {
        // The form's font is copied with no handler set, so the copy neither clears policeParent_
        // nor calls PoliceChangee from the constructor.
        police_.OnChange = nullptr;
        police_.Assign(forme->Font());
        police_.OnChange = [this] {
            policeParent_ = false;
            PoliceChangee();
        };
    }
}

TControl::~TControl() = default;

void TControl::SetParent(QWidget* parent) {
    if (libere_) return;
    parent_ = parent;
    if (!parent) {
        QWidget::hide();
        return;
    }
    // The geometry is saved before the reparenting and set again after it.
    const QRect g = geometry();
    QWidget::setParent(parent);
    setGeometry(g);
    if (policeParent_) {
        const TFont* source = nullptr;
        if (auto* forme = dynamic_cast<TForm*>(parent))
            source = &forme->Font();
        else if (auto* ctl = dynamic_cast<TControl*>(parent))
            source = &ctl->Font();
        if (source) {
            // The handler is detached while the parent's font is copied, so policeParent_ stays
            // set; PoliceChangee is then called directly to re-measure and repaint.
            auto rappel = std::move(police_.OnChange);
            police_.OnChange = nullptr;
            police_.Assign(*source);
            police_.OnChange = std::move(rappel);
            PoliceChangee();
        }
    }
    // QWidget::setParent leaves the widget hidden, so the stored visibility is applied again after
    // stacking.
    Empiler();
    QWidget::setVisible(visible_);
}

void TControl::SetBounds(int gauche, int haut, int largeur, int hauteur) {
    // Negative sizes are clamped to 0; the position is used as given.
    setGeometry(gauche, haut, std::max(0, largeur), std::max(0, hauteur));
}

void TControl::SetVisible(bool visible) {
    // A visibility set before the control has a parent is kept, and SetParent applies it.
    visible_ = visible;
    if (parent_ && !libere_) QWidget::setVisible(visible);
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
    libere_ = true;
    // Freeing the drag's source ends the drag and restores the cursor that was set when it began.
    if (glissement.source == this) {
        glissement = Glissement{};
        QApplication::restoreOverrideCursor();
    }
    QWidget::hide();
    // Handlers are cleared, so events delivered before the deletion call nothing.
    OnClick = nullptr;
    OnMouseDown = nullptr;
    OnMouseUp = nullptr;
    OnMouseEnter = nullptr;
    OnMouseLeave = nullptr;
    OnDragOver = nullptr;
    OnDragDrop = nullptr;
    // Deletion waits for the event loop, so a Free called from one of the control's own handlers
    // leaves it valid until that handler returns.
    deleteLater();
}

void TControl::Click() {
    if (OnClick && !libere_) OnClick(this);
}

// ---- Automatic drag and drop -----------------------------------------------------------
// A drag starts when the left button goes down on a control in automatic drag
// mode; the control keeps the mouse until the button comes up. While it moves,
// the target is the uppermost visible, enabled control under the pointer in any
// window of the program that takes input; its OnDragOver says whether it
// accepts (no handler: refused). The release over an accepting target calls its
// OnDragDrop. The source moves only if a handler moves it.

namespace {

// The uppermost visible, enabled control at a point of a parent; a disabled
// control lets the one below it take the drop.
TControl* ControleSous(QWidget* parent, const QPoint& point) {
    const QObjectList& enfants = parent->children();
    // Children are walked from last to first, so the uppermost control at the point wins.
    for (auto it = enfants.rbegin(); it != enfants.rend(); ++it) {
        auto* controle = dynamic_cast<TControl*>(*it);
        if (!controle || controle->isWindow() || !controle->isVisible() || controle->Freed() || !controle->Enabled())
            continue;
        if (!controle->geometry().contains(point)) continue;
        // Inside a windowed control the search goes on among its children, in its coordinates; if
        // no child is there, the windowed control itself is the target. Graphic controls are not
        // searched inside.
        if (controle->Fenetree()) {
            if (TControl* dedans = ControleSous(controle, point - controle->pos())) return dedans;
        }
        return controle;
    }
    return nullptr;
}

TControl* CibleSous(const QPoint& global) {
    QWidget* fenetre = QApplication::topLevelAt(global);
    if (!fenetre) return nullptr;
    // While a modal window is open, a pointer over any other window finds no target.
    if (QWidget* modale = QApplication::activeModalWidget()) {
        if (fenetre != modale) return nullptr;  // a window the modal one blocks
    }
    return ControleSous(fenetre, fenetre->mapFromGlobal(global));
}

// Asks a target whether it takes the source at the pointer.
bool Accepte(TControl* cible, TControl* source, const QPoint& global, TDragState etat) {
    if (!cible->OnDragOver) return false;
    // Starts as accepted, so a handler that leaves the flag untouched accepts.
    bool accepte = true;
    const QPoint p = cible->mapFromGlobal(global);
    Dispatch([&] {
        if (cible->OnDragOver) cible->OnDragOver(cible, source, p.x(), p.y(), etat, accepte);
    });
    return accepte;
}

void Survoler(const QPoint& global) {
    TControl* source = glissement.source;
    if (!source) return;
    TControl* cible = CibleSous(global);
    // Moving from target A to target B sends dsDragLeave to A, then dsDragEnter to B; the next
    // move over B sends dsDragMove.
    if (glissement.cible && glissement.cible != cible) Accepte(glissement.cible, source, global, dsDragLeave);
    const TDragState etat = glissement.cible == cible ? dsDragMove : dsDragEnter;
    glissement.cible = cible;
    // With no target, over an empty spot or a blocked window, the drag is refused and the no-drop
    // cursor shows.
    glissement.accepte = cible && Accepte(cible, source, global, etat);
    QApplication::changeOverrideCursor(VersQCursor(glissement.accepte ? crDrag : crNoDrop));
}

void Lacher(const QPoint& global) {
    // The target and its answer are refreshed at the release point before they are used.
    Survoler(global);
    TControl* source = glissement.source;
    TControl* cible = glissement.accepte ? glissement.cible.data() : nullptr;
    // The drag is cleared and the cursor restored before OnDragDrop runs, so that handler can free
    // controls or start another drag.
    glissement = Glissement{};
    QApplication::restoreOverrideCursor();
    // Nothing is dropped if the target refused, was freed while it was asked, or has no
    // OnDragDrop.
    if (!source || !cible || cible->Freed() || !cible->OnDragDrop) return;
    const QPoint p = cible->mapFromGlobal(global);
    Dispatch([&] {
        if (cible->OnDragDrop) cible->OnDragDrop(cible, source, p.x(), p.y());
    });
}

}  // namespace

bool TControl::EnGlissement() const {
    return glissement.source == this;
}

void TControl::mousePressEvent(QMouseEvent* e) {
    if (RetenirEntree(this, e)) return;
    // Accepted, so the press does not pass on to the parent widget.
    e->accept();
    if (libere_ || !actif_) return;
    // A drag starts only on a left press in automatic mode when no drag is under way; that press
    // sends no OnMouseDown and does not set presse_.
    if (DragMode == dmAutomatic && e->button() == Qt::LeftButton && !glissement.source) {
        glissement = Glissement{this, nullptr, false};
        QApplication::setOverrideCursor(VersQCursor(crNoDrop));
        Survoler(e->globalPosition().toPoint());
        return;
    }
    const TMouseButton bouton = VersBouton(e->button());
    const TShiftState etat = VersEtat(e);
    const QPoint p = e->position().toPoint();
    // Only the left button marks the control as pressed, which the click test and the button paint
    // rely on.
    if (bouton == mbLeft) presse_ = true;
    update();
    if (OnMouseDown) {
        Dispatch([&] {
            if (OnMouseDown) OnMouseDown(this, bouton, etat, p.x(), p.y());
        });
    }
}

void TControl::mouseReleaseEvent(QMouseEvent* e) {
    if (RetenirEntree(this, e)) return;
    e->accept();
    // While this control is the drag's source, only a left release drops; other releases are
    // swallowed.
    if (EnGlissement()) {
        if (e->button() == Qt::LeftButton) Lacher(e->globalPosition().toPoint());
        return;
    }
    if (libere_) return;
    const TMouseButton bouton = VersBouton(e->button());
    const TShiftState etat = VersEtat(e);
    const QPoint p = e->position().toPoint();
    // A click needs a left release after a left press on this control, with the pointer still
    // inside and the control enabled, so a press that slides off and is released outside clicks
    // nothing.
    const bool clic = bouton == mbLeft && presse_ && rect().contains(p) && actif_;
    if (bouton == mbLeft) presse_ = false;
    update();
    // A disabled control always has clic false, so it stops here and sends no OnMouseUp.
    if (!actif_ && !clic) return;
    Dispatch([&] {
        if (clic) Click();
        // Click may free the control, and OnMouseUp is then skipped.
        if (!libere_ && OnMouseUp) OnMouseUp(this, bouton, etat, p.x(), p.y());
    });
}

void TControl::mouseMoveEvent(QMouseEvent* e) {
    if (RetenirEntree(this, e)) return;
    e->accept();
    if (EnGlissement())
        Survoler(e->globalPosition().toPoint());
    else if (presse_)
        update();
}

void TControl::mouseDoubleClickEvent(QMouseEvent* e) {
    // A second press in quick succession is a press like any other.
    mousePressEvent(e);
}

void TControl::enterEvent(QEnterEvent* e) {
    if (RetenirEntree(this, e)) return;
    // survole_ decides when a flat speed button shows its edge.
    survole_ = true;
    update();
    if (OnMouseEnter && !libere_)
        Dispatch([this] {
            if (OnMouseEnter) OnMouseEnter(this);
        });
}

void TControl::leaveEvent(QEvent* e) {
    if (RetenirEntree(this, e)) return;
    survole_ = false;
    update();
    if (OnMouseLeave && !libere_)
        Dispatch([this] {
            if (OnMouseLeave) OnMouseLeave(this);
        });
}

// ---- Picture control ------------------------------------------------------------

TImage::TImage(QWidget* AOwner) : TControl(AOwner) {
    setGeometry(0, 0, 105, 105);
    image_.OnChange = [this] {
        // A cut-out copy is made only for a transparent bitmap; otherwise masque_ is emptied and
        // paint draws the picture as loaded.
        masque_ = transparent_ && image_.EstBitmap() ? SansCouleurTransparente(image_.Graphic()) : QImage();
        update();
    };
}

void TImage::SetStretch(bool v) {
    etire_ = v;
    update();
}

void TImage::SetProportional(bool v) {
    proportionnel_ = v;
    update();
}

void TImage::SetTransparent(bool v) {
    transparent_ = v;
    // Running the change handler makes or drops the cut-out copy at once.
    image_.OnChange();
}

void TImage::paintEvent(QPaintEvent*) {
    const QImage& image = masque_.isNull() ? image_.Graphic() : masque_;
    if (image.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretch without proportion fills the control and may distort the picture. Proportional mode
    // scales to fit with the ratio kept when stretch is on or the picture is too big. Otherwise
    // the picture is drawn at its own size from the top-left corner, cropped.
    if (etire_ && !proportionnel_ && image.size() != size()) {
        p.drawImage(rect(), image);
    } else if (proportionnel_ && (etire_ || image.width() > width() || image.height() > height())) {
        // A 200 by 100 picture in a 100 by 100 control is drawn as 100 by 50.
        const QSize taille = image.size().scaled(size(), Qt::KeepAspectRatio);
        p.drawImage(QRect(QPoint(0, 0), taille), image);
    } else {
        p.drawImage(0, 0, image);
    }
}

// ---- Label ----------------------------------------------------------------------------

TLabel::TLabel(QWidget* AOwner) : TControl(AOwner) {
    setGeometry(0, 0, 65, 13);
    // A label placed on a form takes the form's colour as its background.
    if (auto* forme = dynamic_cast<TForm*>(AOwner)) couleur_ = forme->Color();
}

void TLabel::SetCaption(const QString& titre) {
    titre_ = titre;
    Ajuster();
    update();
}

void TLabel::SetAutoSize(bool v) {
    autoTaille_ = v;
    Ajuster();
}

void TLabel::SetWordWrap(bool v) {
    retour_ = v;
    Ajuster();
    update();
}

void TLabel::SetTransparent(bool v) {
    transparent_ = v;
    update();
}

void TLabel::PoliceChangee() {
    Ajuster();
    update();
}

void TLabel::Ajuster() {
    if (!autoTaille_) return;
    const QFontMetrics fm(police_.VersQFont());
    // An empty caption is measured as a space, so the label keeps one line's height.
    const QString texte = titre_.isEmpty() ? QStringLiteral(" ") : titre_;
    // Wrapping keeps the width, with at least 1 pixel for the measure, and fits the height to the
    // wrapped lines. Without wrapping, both sides fit the caption on one line, and INT_MAX / 2
    // acts as no limit.
    if (retour_) {
        const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, width()), INT_MAX / 2),
                                        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texte);
        resize(width(), r.height());
    } else {
        const QRect r = fm.boundingRect(QRect(0, 0, INT_MAX / 2, INT_MAX / 2), Qt::AlignLeft | Qt::AlignTop, texte);
        resize(r.width(), r.height());
    }
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // When transparent, the parent shows through wherever no text is drawn.
    if (!transparent_) p.fillRect(rect(), VersQColor(couleur_));
    p.setFont(police_.VersQFont());
    // Disabled text is drawn in the button shadow colour instead of the font colour.
    p.setPen(Enabled() ? VersQColor(police_.Color()) : VersQColor(clBtnShadow));
    const int drapeaux = Qt::AlignLeft | Qt::AlignTop | (retour_ ? Qt::TextWordWrap : 0);
    p.drawText(rect(), drapeaux, titre_);
}

// ---- Speed button ---------------------------------------------------------------------

TSpeedButton::TSpeedButton(QWidget* AOwner) : TControl(AOwner) {
    setGeometry(0, 0, 23, 22);
    glyphe_.OnChange = [this] {
        // The glyph always has its lower-left colour cut out; transparent_ only decides whether
        // the face is filled.
        glyphe_transparent_ = SansCouleurTransparente(glyphe_.Graphic());
        update();
    };
}

void TSpeedButton::SetCaption(const QString& titre) {
    titre_ = titre;
    update();
}

void TSpeedButton::SetFlat(bool v) {
    plat_ = v;
    update();
}

void TSpeedButton::SetTransparent(bool v) {
    transparent_ = v;
    update();
}

void TSpeedButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The button looks pressed only while the pointer is still inside, read from the cursor's
    // position at paint time.
    const bool enfonce = presse_ && rect().contains(mapFromGlobal(QCursor::pos()));
    if (!transparent_) p.fillRect(rect(), VersQColor(clBtnFace));
    const QRect cadre = rect().adjusted(0, 0, -1, -1);
    if (!plat_) {
        Relief(p, cadre, enfonce);
    } else if ((survole_ || enfonce) && Enabled()) {
        Relief(p, cadre, enfonce);
    }
    const QFont police = police_.VersQFont();
    const QFontMetrics fm(police);
    const QImage& glyphe = glyphe_transparent_;
    const int lg = glyphe.isNull() ? 0 : glyphe.width();
    const int lt = titre_.isEmpty() ? 0 : fm.horizontalAdvance(titre_);
    // A 4-pixel gap appears only when there are both a glyph and a caption, and the group is
    // centred. In a 23-pixel button, a 16-pixel glyph alone starts at (23 - 16) / 2 = 3, or at 4
    // while pressed.
    const int ecart = (lg > 0 && lt > 0) ? 4 : 0;
    const int total = lg + ecart + lt;
    const int decalage = enfonce ? 1 : 0;
    int x = (width() - total) / 2 + decalage;
    if (lg > 0) {
        QImage dessin = glyphe;
        if (!Enabled())
            dessin = dessin.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_ARGB32);
        p.drawImage(x, (height() - glyphe.height()) / 2 + decalage, dessin);
        x += lg + ecart;
    }
    if (lt > 0) {
        p.setFont(police);
        p.setPen(Enabled() ? VersQColor(police_.Color()) : VersQColor(clBtnShadow));
        p.drawText(QRect(x, decalage, lt + 2, height()), Qt::AlignLeft | Qt::AlignVCenter, titre_);
    }
}

// ---- Windowed controls ---------------------------------------------------------------------

TWinControl::TWinControl(QWidget* AOwner) : TControl(AOwner) {
    // Windowed controls paint their own background in paintEvent.
    setAutoFillBackground(false);
}

TFrame::TFrame(QWidget* AOwner) : TWinControl(AOwner) {
    setGeometry(0, 0, 320, 240);
}

void TFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), VersQColor(couleur_));
}

TPanel::TPanel(QWidget* AOwner) : TWinControl(AOwner) {
    setGeometry(0, 0, 185, 41);
}

void TPanel::SetCaption(const QString& titre) {
    titre_ = titre;
    update();
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), VersQColor(couleur_));
    // Shrunk by one pixel, so the right and bottom lines fall inside the control.
    QRect cadre = rect().adjusted(0, 0, -1, -1);
    if (BevelOuter != bvNone) {
        Relief(p, cadre, BevelOuter == bvLowered);
        // The inner bevel lies one pixel inside the outer one, or on the edge itself when there is
        // no outer bevel.
        cadre.adjust(1, 1, -1, -1);
    }
    if (BevelInner != bvNone) Relief(p, cadre, BevelInner == bvLowered);
    if (!titre_.isEmpty()) {
        p.setFont(police_.VersQFont());
        p.setPen(VersQColor(police_.Color()));
        // The caption is centred on the whole panel, bevels included.
        p.drawText(rect(), Qt::AlignCenter, titre_);
    }
}

TBitBtn::TBitBtn(QWidget* AOwner) : TWinControl(AOwner) {
    setGeometry(0, 0, 75, 25);
    glyphe_.OnChange = [this] { update(); };
}

void TBitBtn::SetCaption(const QString& titre) {
    titre_ = titre;
    update();
}

void TBitBtn::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool enfonce = presse_ && rect().contains(mapFromGlobal(QCursor::pos()));
    p.fillRect(rect(), VersQColor(clBtnFace));
    p.setPen(VersQColor(clBlack));
    // A black outline with a relief one pixel inside it; pressing shifts the caption one pixel
    // right and down.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    Relief(p, rect().adjusted(1, 1, -2, -2), enfonce);
    const int d = enfonce ? 1 : 0;
    p.setFont(police_.VersQFont());
    p.setPen(Enabled() ? VersQColor(police_.Color()) : VersQColor(clBtnShadow));
    p.drawText(rect().translated(d, d), Qt::AlignCenter, titre_);
}

// ---- Component list ----------------------------------------------------------------------

void Liberer(QObject* objet) {
    if (!objet) return;
    // Controls and forms go through their own Free, other objects are deleted later, and null is
    // ignored.
    if (auto* ctl = dynamic_cast<TControl*>(objet))
        ctl->Free();
    else if (auto* forme = dynamic_cast<TForm*>(objet))
        forme->Free();
    else
        objet->deleteLater();
}

TComponentList::~TComponentList() {
    // A list that does not own its objects frees nothing.
    if (!possede_) return;
    for (auto& objet : objets_) {
        if (objet) Liberer(objet.data());
    }
}

int TComponentList::Add(QObject* objet) {
    // Duplicates are added again; the index returned is the new last position.
    objets_.emplace_back(objet);
    return Count() - 1;
}

int TComponentList::IndexOf(QObject* objet) const {
    if (!objet) return -1;
    for (std::size_t i = 0; i < objets_.size(); ++i) {
        // The first match wins, so with duplicates the lowest index is returned.
        if (objets_[i].data() == objet) return static_cast<int>(i);
    }
    return -1;
}

int TComponentList::Remove(QObject* objet) {
    const int i = IndexOf(objet);
    if (i < 0) return -1;
    // Only the first occurrence is removed, and later entries move down one index.
    objets_.erase(objets_.begin() + i);
    // An owning list frees the removed object; the former index is returned, or -1 when the object
    // is absent.
    if (possede_) Liberer(objet);
    return i;
}
