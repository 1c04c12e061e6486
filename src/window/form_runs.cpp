// The two automatic runs and the record file they write.
#include <algorithm>
#include <string>

#include "evolution/roulette.h"
#include "record/record_line.h"
#include "record/statistics.h"
#include "runtime/errors.h"
#include "window/ga_unit1.h"

namespace gasort {

namespace {

static_assert(kStoreSize <= Penalties::kCapacity);

// The penalties of A[1]..A[POCET], as one cycle's statistics see them.
Penalties penaltiesOf(const Store& store) {
    Penalties penalties;
    for (std::int32_t I = 1; I <= store.POCET; ++I) penalties.push_back(store.A[I]->E);
    return penalties;
}

}  // namespace

void TForm1::writeRecord(std::string_view text) {
    if (record.DO_CSV) record.CSV.write(text);
}

void TForm1::writeStatistics(const Penalties& penalties, const CycleStatistics& statistics,
                             std::int32_t K) {
    if (record.DO_CSV) {
        record.CSV.write(recordLineRest(statistics, penalties.all(), K, decimalSeparator_));
    }
}

// The lines of a run reach the system when the run ends, so that a program killed later loses
// none of them. After a run that failed the hand-over is best effort: the run's own error is
// the one the user sees.
template <typename Run>
void TForm1::handingOverRecord(Run run) {
    try {
        run();
    } catch (...) {
        try {
            if (record.DO_CSV) record.CSV.flush();
        } catch (const InOutError&) {
        }
        throw;
    }
    if (record.DO_CSV) record.CSV.flush();
}

void TForm1::Button8Click() {
    handingOverRecord([this] { rouletteRun(); });
}

void TForm1::rouletteRun() {
    const std::int32_t cycles = SpinEdit6.Value();
    for (std::int32_t cycle = 1; cycle <= cycles; ++cycle) {
        Button3Click();
        // An empty population has no statistics: the run ends before a line is begun.
        if (store.POCET <= 0) return;
        writeRecord(recordLineBest(store.ELITISM ? store.A[kEliteSlot]->E : store.A[1]->E));
        const Penalties penalties = penaltiesOf(store);
        const CycleStatistics statistics = cycleStatistics(penalties.all());
        const std::int32_t K = countEqual(penalties.all(), store.A[1]->E);
        writeStatistics(penalties, statistics, K);
        if (CheckBox1.Checked()) mutationPhase(K);
        SpinEdit2.setValue(crossoverPairs(store.POCET));
        CheckBox2.setChecked(true);
        Button4Click();
    }
}

void TForm1::mutationPhase(std::int32_t K) {
    const std::int32_t P = TrackBar2.Position();
    const std::int64_t KK = mutationCount(P, K);
    // Between two of the phase's redraws only the mutated record changes, so once the first
    // has copied the store the others copy that record alone.
    mutationPhase_ = MutationPhase::Started;
    struct Ended {
        MutationPhase& phase;
        ~Ended() { phase = MutationPhase::Off; }
    } ended{mutationPhase_};
    for (std::int64_t repeat = 0; repeat < KK; ++repeat) {
        // The bound leaves out both the best individual and the last one.
        SpinEdit4.setValue(random.Random(store.POCET - 2) + 2);
        mutateChosen(P);
    }
}

void TForm1::Button2Click() {
    handingOverRecord([this] { tournamentRun(); });
}

void TForm1::tournamentRun() {
    STOP_ELITISM();
    const std::int32_t cycles = SpinEdit8.Value();
    for (std::int32_t cycle = 1; cycle <= cycles; ++cycle) {
        for (std::int32_t step = SpinEdit3.Value(); step > 0; --step) Button10Click();
        for (std::int32_t step = SpinEdit7.Value(); step > 0; --step) Button12Click();
        // The tournaments never change the count, so an empty population stays empty.
        if (store.POCET <= 0) return;
        const Penalties penalties = penaltiesOf(store);
        const std::int32_t MIN = *std::min_element(penalties.all().begin(), penalties.all().end());
        const CycleStatistics statistics = cycleStatistics(penalties.all());
        const std::int32_t K = countEqual(penalties.all(), MIN);
        writeRecord(recordLineBest(MIN));
        writeStatistics(penalties, statistics, K);
        if (cycle == cycles) Label7.setCaption(std::to_string(MIN));
    }
}

}  // namespace gasort
