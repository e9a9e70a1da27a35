#include "lanceurs.h"

// One shared Lanceurs, built on the first call and kept for the run.
Lanceurs& lanceurs() {
    static Lanceurs instance;
    return instance;
}
