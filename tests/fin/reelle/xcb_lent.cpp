// A teardown that blocks: libxcb's xcb_disconnect, loaded first, sleeps 30 s
// before it does its work. It notes in the file named by RERO_TEMOIN that
// the teardown reached it.
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <unistd.h>

struct xcb_connection_t;

extern "C" __attribute__((visibility("default"))) void xcb_disconnect(xcb_connection_t* connexion) {
    if (const char* temoin = std::getenv("RERO_TEMOIN")) {
        if (std::FILE* f = std::fopen(temoin, "w")) std::fclose(f);
    }
    for (unsigned reste = 30; reste > 0;) reste = ::sleep(reste);
    using Fonction = void (*)(xcb_connection_t*);
    if (auto vraie = reinterpret_cast<Fonction>(::dlsym(RTLD_NEXT, "xcb_disconnect"))) vraie(connexion);
}
