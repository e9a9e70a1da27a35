// The zone test over every pixel of the nest picture, for the twelve eggs.
#include "zones/tablesoeufs.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

void BM_ZonesSurToutLeNid(benchmark::State& state) {
    for (auto _ : state) {
        int dedans = 0;
        for (std::uint32_t n = 1; n <= NB_OEUFS; ++n) {
            for (std::int32_t Y = 0; Y < HAUTEUR_NID; ++Y) {
                for (std::int32_t X = 0; X < LARGEUR_NID; ++X) {
                    dedans += danszoneoeuf(n, X, Y) ? 1 : 0;
                }
            }
        }
        benchmark::DoNotOptimize(dedans);
    }
    state.SetItemsProcessed(state.iterations() * NB_OEUFS * LARGEUR_NID * HAUTEUR_NID);
}
BENCHMARK(BM_ZonesSurToutLeNid)->Unit(benchmark::kMicrosecond);

// One egg at a time: the zones differ in pieces and tests.
void BM_ZoneDUnOeuf(benchmark::State& state) {
    const auto n = static_cast<std::uint32_t>(state.range(0));
    for (auto _ : state) {
        int dedans = 0;
        for (std::int32_t Y = 0; Y < HAUTEUR_NID; ++Y) {
            for (std::int32_t X = 0; X < LARGEUR_NID; ++X) {
                dedans += danszoneoeuf(n, X, Y) ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(dedans);
    }
    state.SetItemsProcessed(state.iterations() * LARGEUR_NID * HAUTEUR_NID);
}
BENCHMARK(BM_ZoneDUnOeuf)->DenseRange(1, NB_OEUFS)->Unit(benchmark::kMicrosecond);

}  // namespace
