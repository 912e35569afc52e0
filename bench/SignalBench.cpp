// Cost of one dispatch of a bus signal to many listeners, the budget being
// 5 ns per listener on one core.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/core/EventBus.h"

namespace {

// A typical observer: a bound member function that touches its own state.
class InventoryWatcher {
public:
    void OnInventoryChanged() { ++changes; }
    std::int64_t changes = 0;
};

void BM_InventoryChangedSignalDispatch(benchmark::State& state) {
    const auto listenerCount = static_cast<std::size_t>(state.range(0));
    std::vector<InventoryWatcher> watchers(listenerCount);
    auto& signal = canopy::EventBus::InventoryChangedSignal;
    for (InventoryWatcher& watcher : watchers) {
        signal.AddListener(&watcher, &InventoryWatcher::OnInventoryChanged);
    }

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        signal.Dispatch();
    }
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    canopy::EventBus::ResetAllSignals();

    benchmark::DoNotOptimize(watchers.front().changes);
    const double listenerCalls = static_cast<double>(state.iterations()) * static_cast<double>(listenerCount);
    const double nsPerListener = elapsed.count() / listenerCalls;
    state.SetItemsProcessed(static_cast<std::int64_t>(listenerCalls));
    state.counters["ns_per_listener"] = nsPerListener;
    char label[96];
    std::snprintf(label, sizeof(label), "%zu listeners: %.2f ns per listener (budget 5)", listenerCount, nsPerListener);
    state.SetLabel(label);
}
BENCHMARK(BM_InventoryChangedSignalDispatch)->Arg(1000);

}  // namespace
