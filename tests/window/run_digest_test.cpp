// Whole sessions at several forces, sizes and settings end exactly as they always have: the
// record file, every record of the store, the generator, the controls and the last redraw,
// folded into one digest each. The expected digests were taken from the straightforward code
// (a fresh weight sum, ln Q and two logarithms for the single-place check in every repetition,
// a full copy of the shown records in every redraw); any faster path must give the same bytes.
#include <cstdint>
#include <cstring>
#include <exception>
#include <ostream>
#include <string>
#include <string_view>

#include "support/scratch.h"
#include "support/scripted_dialogs.h"
#include "window/ga_unit1.h"

namespace gasort {
namespace {

class Digest {
public:
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001B3u;
    }
    void add(std::string_view text) {
        add(text.data(), text.size());
        add(std::uint64_t{text.size()});
    }
    void add(std::uint64_t value) { add(&value, sizeof value); }
    void add(std::int32_t value) { add(&value, sizeof value); }
    void add(const T_SET& record) { add(&record, sizeof record); }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325u;
};

struct DigestedSession {
    const char* name;
    std::int32_t size;       // "New" with this many
    bool elitism;            // "Elitismus" ticked after "New"
    const char* force;       // typed into "priority"
    std::int32_t intensity;  // the lower track bar (ticks "Mut.," from 20)
    std::int32_t cycles;     // "repeat ... x" of the roulette run
    std::int32_t repeat;     // "repeat:" of the "Crossover" click after the run
    const char* laterForce;  // "priority" for that click
    std::uint64_t expected;
};

// One session: "New", the settings, a roulette run with a record file open, a "Crossover"
// click at another force without erasing, "do_T" with its defaults. An error that escapes a click
// is noted and the session goes on, as it does after OK in the window's error box. With
// `staleRedraws`, every redraw is compared with a fresh copy of what the store shows then.
std::uint64_t runSession(const DigestedSession& s, const std::string& recordPath,
                         int* staleRedraws = nullptr) {
    TForm1 form;
    test::ScriptedDialogs dialogs;
    form.setDialogs(&dialogs);
    if (staleRedraws != nullptr) {
        form.onRedraw = [&form, staleRedraws] {
            if (!form.view.sameAsCaptureOf(form.store)) ++*staleRedraws;
        };
    }
    Digest digest;
    const auto click = [&](auto handler) {
        try {
            handler();
        } catch (const std::exception& e) {
            digest.add(std::string_view(e.what()));
            digest.add(form.random.outputs());
        }
    };
    form.SpinEdit1.setValue(s.size);
    click([&] { form.Button1Click(); });
    if (s.elitism) click([&] { form.CheckBox3.setChecked(true); });
    form.FloatSpinEdit1.userType(s.force, '.');
    click([&] { form.TrackBar2.userMove(s.intensity); });
    form.SpinEdit6.setValue(s.cycles);
    dialogs.answers.push_back(recordPath);
    click([&] { form.BitBtn1Click(); });
    click([&] { form.Button8Click(); });
    form.SpinEdit2.setValue(s.repeat);
    form.FloatSpinEdit1.userType(s.laterForce, '.');
    click([&] { form.CheckBox2.setChecked(false); });
    click([&] { form.Button4Click(); });
    click([&] { form.Button2Click(); });
    click([&] { form.BitBtn1Click(); });

    digest.add(test::readFile(recordPath));
    for (int i = 0; i < kStoreSize; ++i) digest.add(*form.store.A[i]);
    digest.add(form.store.POCET);
    digest.add(std::int32_t{form.store.ELITISM});
    digest.add(form.random.outputs());
    digest.add(form.random.longDraws());
    for (const SpinEdit* box : {&form.SpinEdit2, &form.SpinEdit4, &form.SpinEdit5}) {
        digest.add(box->Value());
        digest.add(box->MinValue());
        digest.add(box->MaxValue());
    }
    digest.add(form.Label6.Caption());
    digest.add(form.Label7.Caption());
    digest.add(std::int32_t{form.CheckBox1.Checked()});
    digest.add(std::int32_t{form.CheckBox2.Checked()});
    digest.add(std::int32_t{form.CheckBox3.Checked()});
    digest.add(form.view.redraws());
    for (const auto& column : form.view.columns()) {
        digest.add(column.KAM);
        digest.add(column.CO);
    }
    return digest.value();
}

// Forces from the lowest to where the weight sum of the growing population no longer fits
// 64 bits (the run then stops with the floating-point error), sizes from below four to the
// full store.
const DigestedSession kSessions[] = {
    {"DefaultsShortRun", 20, false, "1.10", 100, 11, 5, "1.10", 0xb9013739da23363u},
    {"Roulette120AtIntensity100", 120, false, "1.10", 100, 99, 5, "1.11", 0x181752606dd750acu},
    {"Roulette120LowestForce", 120, false, "1.01", 60, 40, 60, "1.01", 0x6dd8b9c79f3c9dau},
    {"Roulette120ForceOverflows", 120, true, "1.20", 100, 20, 5, "1.20", 0x1702ade4cdb82802u},
    {"Elitism60Force1_05", 60, true, "1.05", 150, 30, 20, "1.30", 0xf2971e66f0e21a99u},
    {"Small20Force2_5", 20, false, "2.50", 10, 50, 8, "1.50", 0xc2ed41801b5e1156u},
    {"Small10Force7", 10, true, "7.00", 200, 30, 3, "4.00", 0xa8fa8cd00226dc36u},
    {"Tiny6HighestForce", 6, false, "10.00", 0, 20, 2, "9.99", 0x803e832f2afc0d2bu},
    {"Tiny4SinglePlace", 4, false, "1.01", 100, 10, 2, "1.02", 0x8dfa3d5b87759215u},
    {"Full120ToStoreLimit", 120, true, "1.02", 30, 60, 100, "1.10", 0xa79da347c61c2ca9u},
};

void PrintTo(const DigestedSession& s, std::ostream* out) { *out << s.name; }

class RunDigest : public testing::TestWithParam<DigestedSession> {};

TEST_P(RunDigest, SessionEndsAsItAlwaysHas) {
    test::ScratchDir scratch;
    const DigestedSession& s = GetParam();
    EXPECT_EQ(runSession(s, (scratch.path / "run.csv").string()), s.expected)
        << std::hex << "0x" << runSession(s, (scratch.path / "again.csv").string());
}

// The mutation phase copies only the mutated record at its redraws; each redraw must still
// keep exactly what a full copy would.
TEST_P(RunDigest, EveryRedrawKeepsWhatTheStoreShowsThen) {
    test::ScratchDir scratch;
    int staleRedraws = 0;
    EXPECT_EQ(runSession(GetParam(), (scratch.path / "run.csv").string(), &staleRedraws),
              GetParam().expected);
    EXPECT_EQ(staleRedraws, 0);
}

INSTANTIATE_TEST_SUITE_P(Sessions, RunDigest, testing::ValuesIn(kSessions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gasort
