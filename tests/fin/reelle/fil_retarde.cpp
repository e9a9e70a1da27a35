// A busy machine at start-up: the program's interface thread, once it has
// started its first two threads (the picture worker and the fonts' thread,
// both started before the application is made), is held back 300 ms, so
// that the worker, decoding the cover's pictures, reaches Qt first. It notes
// in the file named by RERO_TEMOIN that it held the thread.
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

extern "C" __attribute__((visibility("default"))) int pthread_create(pthread_t* fil, const pthread_attr_t* attributs,
                                                                     void* (*debut)(void*), void* argument) {
    using Fonction = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto vraie = reinterpret_cast<Fonction>(::dlsym(RTLD_NEXT, "pthread_create"));
    static int lances = 0;
    const int resultat = vraie(fil, attributs, debut, argument);
    if (::getpid() == ::gettid() && ++lances == 2) {
        if (const char* temoin = std::getenv("RERO_TEMOIN")) {
            if (std::FILE* f = std::fopen(temoin, "w")) std::fclose(f);
        }
        ::usleep(300000);
    }
    return resultat;
}
