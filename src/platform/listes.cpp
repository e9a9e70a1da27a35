// Lists of the toolkit.
#include "listes.h"

#include "controle.h"
#include "erreurs.h"

// Only an owning list frees its objects; an entry whose object was already deleted elsewhere reads
// as null and is skipped, so it is not freed a second time.
TComponentList::~TComponentList() {
    if (!possede_) return;
    for (auto& objet : objets_) {
        if (objet) Liberer(objet.data());
    }
}

int TComponentList::Add(QObject* objet) {
    objets_.emplace_back(objet);
    // The same pointer may be added twice and gets two entries; IndexOf and Remove then find only
    // the first.
    return Count() - 1;
}

int TComponentList::IndexOf(QObject* objet) const {
    if (!objet) return -1;
    for (std::size_t i = 0; i < objets_.size(); ++i) {
        if (objets_[i].data() == objet) return static_cast<int>(i);
    }
    return -1;
}

int TComponentList::Remove(QObject* objet) {
    const int i = IndexOf(objet);
    if (i < 0) return -1;
    objets_.erase(objets_.begin() + i);
    if (possede_) Liberer(objet);
    return i;
}

QObject* TComponentList::Items(int i) const {
    if (i < 0 || i >= Count()) throw EListError(MessageIndiceHorsLimites(i));
    return objets_[static_cast<std::size_t>(i)].data();
}

// ---- Lines of text -----------------------------------------------------------------

QStringList DecouperLignes(const QString& texte) {
    QStringList lignes;
    QString ligne;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lignes << ligne;
            ligne.clear();
            // A CR directly followed by LF is one break: "a\r\nb" gives "a" and "b", with no empty
            // line between.
            if (c == QLatin1Char('\r') && i + 1 < texte.size() && texte.at(i + 1) == QLatin1Char('\n')) ++i;
        } else {
            ligne += c;
        }
    }
    // A break at the end opens no line: "a\n" gives ["a"], "a\n\n" gives ["a", ""], and "" gives
    // no lines.
    if (!ligne.isEmpty()) lignes << ligne;
    return lignes;
}

const QString& TStrings::Strings(int i) const {
    if (i < 0 || i >= Count()) throw EListError(MessageIndiceHorsLimites(i));
    return lignes_[i];
}

int TStrings::Add(const QString& ligne) {
    lignes_ << ligne;
    Changer();
    return Count() - 1;
}

void TStrings::Clear() {
    lignes_.clear();
    Changer();
}

QString TStrings::Text() const {
    QString texte;
    for (const QString& ligne : lignes_) texte += ligne + QStringLiteral("\r\n");
    return texte;
}

void TStrings::SetText(const QString& texte) {
    lignes_ = DecouperLignes(texte);
    Changer();
}

// Add, Clear and SetText each call this, so OnChange fires even when nothing changed, such as
// Clear on an empty list.
void TStrings::Changer() {
    if (OnChange) OnChange();
}
