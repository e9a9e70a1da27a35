// Lists of the toolkit.
#include "listes.h"

#include "controle.h"
#include "erreurs.h"

TComponentList::~TComponentList() {
    if (!possede_) return;
    for (auto& objet : objets_) {
        if (objet) Liberer(objet.data());
    }
}

int TComponentList::Add(QObject* objet) {
    objets_.emplace_back(objet);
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
