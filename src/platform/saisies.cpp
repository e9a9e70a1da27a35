// Text fields: the masked edit field and the read-only memo.
#include "saisies.h"

#include "application.h"
#include "dessin.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

// The positions of a mask's first section that take a character.
int Positions(const QString& masque) {
    const QString section = masque.section(QLatin1Char(';'), 0, 0);
    int n = 0;
    for (const QChar c : section) {
        if (QStringLiteral("09#LlAaCc").contains(c)) ++n;
    }
    return n;
}

QChar Blanc(const QString& masque) {
    const QString section = masque.section(QLatin1Char(';'), 2, 2);
    return section.isEmpty() ? QLatin1Char('_') : section.at(0);
}

}  // namespace

// ---- Masked edit ----------------------------------------------------------------

TMaskEdit::TMaskEdit(QWidget* AOwner) : TWinControl(AOwner) {
    setGeometry(0, 0, 121, 21);
    setFocusPolicy(Qt::TabFocus);  // a click focuses it when it is delivered
    couleur_ = clWindow;
    setCursor(Qt::IBeamCursor);
}

void TMaskEdit::SetEditMask(const QString& masque) {
    masque_ = masque;
    Clear();
}

void TMaskEdit::SetText(const QString& texte) {
    texte_ = texte;
    update();
}

void TMaskEdit::Clear() {
    SetText(QString(Positions(masque_), Blanc(masque_)));
}

void TMaskEdit::SetFocus() {
    if (!Freed() && Enabled()) setFocus(Qt::OtherFocusReason);
    // Its OnEnter ran inside the caller.
    InterrompreSiFinDemandee();
}

void TMaskEdit::keyPressEvent(QKeyEvent* e) {
    e->accept();  // the window does not see it again
    if (Freed() || !Enabled()) return;
    QChar touche = CaractereDeTouche(e);
    if (touche.isNull() || !OnKeyPress) return;
    const GesteEnCours geste(this, e);
    Dispatch([this, &touche] {
        if (OnKeyPress && !Freed()) OnKeyPress(this, touche);
    });
}

void TMaskEdit::focusInEvent(QFocusEvent* e) {
    TWinControl::focusInEvent(e);
    update();
    // The focus comes back with its window, or from a closed drop-down list:
    // it has not entered the field from elsewhere in the window.
    const bool retour = e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
    if (OnEnter && !Freed() && !retour)
        Dispatch([this] {
            if (OnEnter && !Freed()) OnEnter(this);
        });
}

void TMaskEdit::focusOutEvent(QFocusEvent* e) {
    TWinControl::focusOutEvent(e);
    update();
}

void TMaskEdit::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), VersQColor(couleur_));
    // A sunken edge of two pixels, dark all round, so that the field shows
    // on a window of any colour (white included).
    const QRect bord = rect().adjusted(0, 0, -1, -1);
    p.setPen(VersQColor(clBtnShadow));
    p.drawRect(bord);
    p.setPen(VersQColor(clBlack));
    p.drawLine(bord.topLeft() + QPoint(1, 1), bord.topRight() + QPoint(-1, 1));
    p.drawLine(bord.topLeft() + QPoint(1, 1), bord.bottomLeft() + QPoint(1, -1));
    const QRect zone = rect().adjusted(3, 2, -3, -2);
    const QFont police = police_.VersQFont();
    p.setFont(police);
    p.setPen(Enabled() ? VersQColor(police_.Color()) : VersQColor(clBtnShadow));
    p.drawText(zone, Qt::AlignLeft | Qt::AlignVCenter, texte_);
    if (hasFocus()) {
        const QFontMetrics fm(police);
        const int x = zone.left() + fm.horizontalAdvance(texte_);
        const int h = fm.height();
        p.drawLine(x, zone.center().y() - h / 2, x, zone.center().y() + h / 2);
    }
}

// ---- Memo ---------------------------------------------------------------------------

TMemo::TMemo(QWidget* AOwner) : TWinControl(AOwner), vue_(new QPlainTextEdit(this)) {
    setGeometry(0, 0, 185, 89);
    vue_->setReadOnly(true);
    vue_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    vue_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    vue_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    vue_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vue_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    vue_->setGeometry(rect());
    vue_->setFont(police_.VersQFont());
    lignes_.OnChange = [this] {
        if (ecriture_) return;
        texte_ = lignes_.Text();
        texte_.chop(lignes_.Count() > 0 ? 2 : 0);  // no break after the last line
        Afficher();
    };
}

void TMemo::SetText(const QString& texte) {
    texte_ = texte;
    ecriture_ = true;
    lignes_.SetText(texte);
    ecriture_ = false;
    Afficher();
}

void TMemo::Afficher() {
    // One paragraph per line, whatever the line breaks.
    vue_->setPlainText(DecouperLignes(texte_).join(QLatin1Char('\n')));
}

void TMemo::PoliceChangee() {
    vue_->setFont(police_.VersQFont());
    QPalette palette = vue_->palette();
    palette.setColor(QPalette::Text, VersQColor(police_.Color()));
    vue_->setPalette(palette);
}

void TMemo::resizeEvent(QResizeEvent* e) {
    TWinControl::resizeEvent(e);
    vue_->setGeometry(rect());
}
