/*
 * The one instance of each book-state struct, starting value-initialised.
 */
#include "etat.h"

EtatLivre etatlivre;
EtatReponse etatreponse;
EtatComptine etatcomptine;
