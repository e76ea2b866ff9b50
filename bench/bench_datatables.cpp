// Data tables: a generated 50,000-row x 20-column table (integers, floats, 64-byte texts) read by
// TextTableReader from a plain file and from the container, against a plain baseline loader that
// reads the file with one read, converts it whole with iconv and splits it into std::string cells.
// Targets: the reader at least 2x the baseline's rate; the container adds at most 10% to a plain load
// (taken from the paired run: separate processes and runs differ by a third on memory placement alone).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "NLib/NNCRFile.h"
#include "NLib/NTextTable.h"
#include "platform/CodePage.h"
#include "bench/BenchSmoke.h"

namespace {

constexpr int kRows = 50000;
constexpr int kInts = 8, kFloats = 6, kTexts = 6;  // 20 columns
constexpr size_t kTextSize = 64;

std::string g_dir;
std::string g_plain, g_container;

struct Row {
    SI32 ints[kInts];
    float floats[kFloats];
    char texts[kTexts][kTextSize];
};

void MakeFiles() {
    g_dir = (std::filesystem::temp_directory_path() / ("vardun-bench-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()))).string();
    std::filesystem::create_directories(g_dir);
    g_plain = g_dir + "/Table.txt";
    g_container = g_dir + "/TableNCR.txt";
    std::u16string text = u"Generated benchmark table\r\n<data>\r\n";
    for (int c = 0; c < kInts + kFloats + kTexts; ++c) text += (c ? u"\tcol" : u"col") + std::u16string(1, u'A' + c);
    text += u"\r\n";
    unsigned seed = 12345;
    auto next = [&] { seed = seed * 1103515245u + 12345u; return (seed >> 8) & 0xFFFFFF; };
    char cell[80];
    for (int r = 0; r < kRows; ++r) {
        std::string line;
        for (int c = 0; c < kInts; ++c) {
            std::snprintf(cell, sizeof cell, "%d", static_cast<int>(next() % 2000000) - 1000000);
            line += cell;
            line += '\t';
        }
        for (int c = 0; c < kFloats; ++c) {
            std::snprintf(cell, sizeof cell, "%.3f", (static_cast<int>(next()) - 8388608) / 997.0);
            line += cell;
            line += '\t';
        }
        for (int c = 0; c < kTexts; ++c) {
            int len = 20 + static_cast<int>(next() % 40);
            for (int i = 0; i < len; ++i) line += static_cast<char>('a' + next() % 26);
            line += c + 1 < kTexts ? '\t' : '\r';
        }
        line += '\n';
        text.append(line.begin(), line.end());
    }
    text += u"<end>\r\n";
    const size_t bytes = text.size() * sizeof(char16_t);
    if (!WriteWholeFile(g_plain.c_str(), text.data(), bytes) || !WriteNCRFile(g_container.c_str(), text.data(), bytes)) {
        std::fprintf(stderr, "cannot write the benchmark tables under %s\n", g_dir.c_str());
        std::exit(1);
    }
}

TextTableColumn* Bindings(Row& row) {
    static TextTableColumn cols[kInts + kFloats + kTexts + 1];
    int n = 0;
    for (int c = 0; c < kInts; ++c) cols[n++] = {TEXTTABLE_INT32, &row.ints[c], 4};
    for (int c = 0; c < kFloats; ++c) cols[n++] = {TEXTTABLE_FLOAT, &row.floats[c], 4};
    for (int c = 0; c < kTexts; ++c) cols[n++] = {TEXTTABLE_TEXT, row.texts[c], static_cast<SI32>(kTextSize)};
    cols[n] = {TEXTTABLE_END, nullptr, 0};
    return cols;
}

// Keeps every row's values alive for the optimiser.
inline void Consume(const Row& row, SI64& sum) {
    for (SI32 v : row.ints) sum += v;
    for (float f : row.floats) sum += static_cast<SI64>(f);
    for (const auto& t : row.texts) sum += t[0];
}

// One whole load: file, bindings, every row. False when the table did not come out whole.
bool LoadOnce(bool container, Row& row) {
    TextTableReader reader;
    bool ok = container ? reader.LoadNCRFile(g_container.c_str()) : reader.LoadFile(g_plain.c_str());
    if (!ok) return false;
    reader.SetColumns(Bindings(row));
    SI64 sum = 0;
    int rows = 0;
    while (!reader.IsEnd())
        if (reader.ReadRow()) {
            Consume(row, sum);
            ++rows;
        }
    benchmark::DoNotOptimize(sum);
    return rows == kRows;
}

void LoadWithReader(benchmark::State& state, bool container) {
    Row row;
    for (auto _ : state)
        if (!LoadOnce(container, row)) {
            state.SkipWithError("load failed");
            return;
        }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// Plain and container loads back to back, in alternating order, timed apart: what the machine does
// meanwhile touches both alike, so their ratio holds still where separate runs drift.
double g_pairedRatio = 0;
void BM_ContainerOverPlain_Paired(benchmark::State& state) {
    Row row;
    double plain = 0, box = 0;
    bool flip = false;
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            bool container = (k == 0) == flip;
            auto t = std::chrono::steady_clock::now();
            if (!LoadOnce(container, row)) {
                state.SkipWithError("load failed");
                return;
            }
            double d = std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
            (container ? box : plain) += d;
        }
        flip = !flip;
    }
    g_pairedRatio = plain > 0 ? box / plain : 0;
    state.counters["container/plain"] = g_pairedRatio;
}

void BM_TextTableReader_Plain(benchmark::State& state) { LoadWithReader(state, false); }
void BM_TextTableReader_Container(benchmark::State& state) { LoadWithReader(state, true); }

// The plain way: read the file with one read, convert it whole with iconv (through the platform layer, to the code
// page, which for this text is byte for byte UTF-8), split lines and cells into std::string, and
// convert with std::stol / std::stod.
void BM_Baseline_Plain(benchmark::State& state) {
    Row row;
    for (auto _ : state) {
        // one plain read of the whole file straight into the wide text
        std::FILE* f = std::fopen(g_plain.c_str(), "rb");
        if (!f) {
            state.SkipWithError("cannot open the table");
            return;
        }
        std::fseek(f, 0, SEEK_END);
        const long size = std::ftell(f);
        std::fseek(f, 0, SEEK_SET);
        std::u16string wide(size > 0 ? static_cast<size_t>(size) / 2 : 0, u'\0');
        const bool read = std::fread(wide.data(), 2, wide.size(), f) == wide.size();
        std::fclose(f);
        if (!read) {
            state.SkipWithError("cannot read the table");
            return;
        }
        std::string text = platform::Utf16ToAnsi(wide);

        SI64 sum = 0;
        int rows = 0;
        bool data = false, title = false;
        std::vector<std::string> cells;
        size_t pos = 0;
        while (pos < text.size()) {
            size_t eol = text.find("\r\n", pos);
            if (eol == std::string::npos) eol = text.size();
            std::string line = text.substr(pos, eol - pos);
            pos = eol + 2;
            if (!data) {
                data = line.rfind("<data>", 0) == 0;
                title = data;
                continue;
            }
            if (title) {
                title = false;
                continue;
            }
            if (line.rfind("<end>", 0) == 0) break;
            cells.clear();
            size_t start = 0;
            for (;;) {
                size_t tab = line.find('\t', start);
                cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
                if (tab == std::string::npos) break;
                start = tab + 1;
            }
            size_t c = 0;
            for (int i = 0; i < kInts; ++i, ++c) row.ints[i] = c < cells.size() ? static_cast<SI32>(std::stol(cells[c])) : 0;
            for (int i = 0; i < kFloats; ++i, ++c) row.floats[i] = c < cells.size() ? static_cast<float>(std::stod(cells[c])) : 0;
            for (int i = 0; i < kTexts; ++i, ++c) {
                std::strncpy(row.texts[i], c < cells.size() ? cells[c].c_str() : "", kTextSize - 1);
                row.texts[i][kTextSize - 1] = 0;
            }
            Consume(row, sum);
            ++rows;
        }
        if (rows != kRows) state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// Repetitions run interleaved in random order and the ratios use their medians: a load of this size
// is dominated by memory and page faults, which drift with whatever else the machine does.
BENCHMARK(BM_Baseline_Plain)->Unit(benchmark::kMillisecond)->Repetitions(BenchCount(9, 1));
BENCHMARK(BM_TextTableReader_Plain)->Unit(benchmark::kMillisecond)->Repetitions(BenchCount(9, 1));
BENCHMARK(BM_TextTableReader_Container)->Unit(benchmark::kMillisecond)->Repetitions(BenchCount(9, 1));
BENCHMARK(BM_ContainerOverPlain_Paired)->Unit(benchmark::kMillisecond)->MinTime(BenchCount(4.0, 0.01));

// Prints the ratios the targets are stated in, from the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median" && !r.error_occurred)
                m_time[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        double base = m_time["BM_Baseline_Plain"], plain = m_time["BM_TextTableReader_Plain"],
               box = m_time["BM_TextTableReader_Container"];
        if (base > 0 && plain > 0 && box > 0) {
            std::printf("medians of interleaved repetitions:\n");
            std::printf("  reader vs baseline: %.2fx faster (target >= 2x) %s\n", base / plain,
                        base / plain >= 2 ? "ok" : "MISSED");
        }
        if (g_pairedRatio > 0 && !BenchSmoke())
            std::printf("paired loads: container over plain %+.1f%% (target <= +10%%) %s\n", (g_pairedRatio - 1) * 100,
                        g_pairedRatio <= 1.10 ? "ok" : "MISSED");
    }

private:
    std::map<std::string, double> m_time;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);  // flags given on the command line come later and win
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    MakeFiles();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(g_dir, ec);
    return 0;
}
