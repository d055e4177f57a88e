#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string_view>

#include "content/CategoryKeys.h"
#include "content/CategoryReader.h"
#include "content/NumeralReader.h"

namespace numerale {
namespace {

struct Alternative {
    std::string_view category;
    std::string_view text;
};

// Alternatives as a recogniser gives them for items of every category, right and wrong, short and long, in
// every form the reader takes.
constexpr std::array<Alternative, 32> kAlternatives = {{
    {CategoryKeys::numere, "21"},
    {CategoryKeys::numere, "cred că e douăzeci și unu"},
    {CategoryKeys::numere, "nouă milioane nouă sute treizeci și două de mii două sute douăzeci și doi"},
    {CategoryKeys::numere, "9 932 222"},
    {CategoryKeys::numere, "1 milion 234 de mii 567"},
    {CategoryKeys::numere, "o sută 5"},
    {CategoryKeys::numere, "cinci virgulă cinci"},
    {CategoryKeys::numere, "una sută"},
    {CategoryKeys::romane, "nouăzeci și doi"},
    {CategoryKeys::ordinale, "al nouăzeci și nouă de mii nouă sute nouăzeci și nouălea"},
    {CategoryKeys::ordinale, "al 36.482-lea"},
    {CategoryKeys::ordinale, "a nouă milioane nouă sute nouăzeci și nouă de mii nouă sute nouăzeci și noua"},
    {CategoryKeys::ordinale, "a o mia"},
    {CategoryKeys::ordinale, "al II-lea"},
    {CategoryKeys::ore, "ora douăzeci și unu și unsprezece minute"},
    {CategoryKeys::ore, "10:09"},
    {CategoryKeys::ore, "ora 2 și 21 de minute"},
    {CategoryKeys::ore, "douăsprezece și jumătate noaptea"},
    {CategoryKeys::ore, "ora 2 după-amiaza"},
    {CategoryKeys::ore, "10h09"},
    {CategoryKeys::date, "doi octombrie o mie nouă sute șaizeci și șase"},
    {CategoryKeys::date, "2.10.1966"},
    {CategoryKeys::date, "întâiul mai 1990"},
    {CategoryKeys::bani, "patru sute optzeci și doi de lei și șaisprezece bani"},
    {CategoryKeys::bani, "482,16 RON"},
    {CategoryKeys::bani, "cinci lei cincizeci"},
    {CategoryKeys::bani, "un leu și jumătate"},
    {CategoryKeys::bani, "5 euro"},
    {CategoryKeys::fractii, "cincisprezece șaisprezecimi"},
    {CategoryKeys::fractii, "doi treimi"},
    {CategoryKeys::fractii, "21 sau 22"},
    {CategoryKeys::numere, "minus 5"},
}};

// One alternative per iteration, the next of the set each time.
void BM_ReaderOneAlternative(benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state) {
        const Alternative& alternative = kAlternatives[next];
        benchmark::DoNotOptimize(CategoryReader::heard(alternative.category, alternative.text));
        next = (next + 1) % kAlternatives.size();
    }
}
BENCHMARK(BM_ReaderOneAlternative);

}  // namespace
}  // namespace numerale
