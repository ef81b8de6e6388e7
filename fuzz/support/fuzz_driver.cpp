// Drives one harness (LLVMFuzzerTestOneInput) with inputs mutated from its
// seed files, deterministically, so that the harness runs as an ordinary test
// under the sanitizers.  Arguments: seed folder (or one file), number of
// inputs, and an optional dictionary of the format's markers (one token a
// line; \n, \r, \t, \\ and \xHH escapes).
//
// A fourth argument "markup" is for answers in XML or JSON: most inputs keep
// the seed's markup and change its values only (see NextKeepingMarkup).
//
// CI runs the fixed mutator seed.  For long runs (fuzz/long_run.sh) the
// environment chooses another: ZX_FUZZ_SEED=n, and ZX_FUZZ_KEEP=file, where
// every input is written before it is run, so that the one a crash stops at
// stays behind; `harness file 0` runs that file alone again.

#include <algorithm>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::size_t kMaxInput = 1 << 16;

Bytes ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Bytes Unescape(const std::string& line)
{
    Bytes out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\' || i + 1 == line.size()) {
            out.push_back(static_cast<std::uint8_t>(line[i]));
            continue;
        }
        const char c = line[++i];
        if (c == 'n') out.push_back('\n');
        else if (c == 'r') out.push_back('\r');
        else if (c == 't') out.push_back('\t');
        else if (c == 'x' && i + 2 < line.size() && HexDigit(line[i + 1]) >= 0 && HexDigit(line[i + 2]) >= 0) {
            out.push_back(static_cast<std::uint8_t>(HexDigit(line[i + 1]) * 16 + HexDigit(line[i + 2])));
            i += 2;
        } else out.push_back(static_cast<std::uint8_t>(c));
    }
    return out;
}

std::vector<Bytes> ReadDictionary(const char* path)
{
    std::vector<Bytes> tokens;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) tokens.push_back(Unescape(line));
    return tokens;
}

class Mutator {
public:
    Mutator(std::vector<Bytes> seeds, std::vector<Bytes> dictionary, std::uint64_t seed)
        : seeds_(std::move(seeds)), dictionary_(std::move(dictionary)), rng_(seed)
    {
    }

    Bytes Next()
    {
        Bytes input = seeds_[Below(seeds_.size())];
        const std::size_t steps = 1 + Below(4);
        for (std::size_t s = 0; s < steps; ++s) Mutate(input);
        if (input.size() > kMaxInput) input.resize(kMaxInput);
        return input;
    }

    // Mutations anywhere break most markup at once (a cut tag, a lost quote),
    // so the reader would meet little but the parser's refusal.  Three inputs
    // in four change only values: texts between tags, quoted strings, digits;
    // a marker goes only where it keeps the markup whole.  The fourth is
    // mutated freely, so that broken markup is met too.
    Bytes NextKeepingMarkup()
    {
        if (Below(4) == 0)
            return Next();
        Bytes input = seeds_[Below(seeds_.size())];
        const std::size_t steps = 1 + Below(3);
        for (std::size_t s = 0; s < steps; ++s) MutateValue(input);
        if (input.size() > kMaxInput) input.resize(kMaxInput);
        return input;
    }

private:
    struct ValuePosition {
        std::size_t at;
        bool text;  // between elements, where a whole element may go
    };

    // Plain ASCII only: a changed byte of a UTF-8 letter would break the encoding, not the markup.
    static bool IsValueByte(std::uint8_t c)
    {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' || c == '.' ||
               c == '-' || c == '_';
    }

    // Bytes of values: inside quotes, between tags (XML), digits outside quotes (JSON numbers).
    static std::vector<ValuePosition> ValuePositions(const Bytes& input)
    {
        std::vector<ValuePosition> positions;
        const bool xml = std::find(input.begin(), input.end(), '<') != input.end();
        bool inTag = false, inQuote = false;
        for (std::size_t i = 0; i < input.size(); ++i) {
            const std::uint8_t c = input[i];
            if (inQuote) {
                if (c == '"') inQuote = false;
                else if (IsValueByte(c)) positions.push_back({i, false});
            } else if (c == '"') {
                inQuote = true;
            } else if (c == '<') {
                inTag = true;
            } else if (c == '>') {
                inTag = false;
            } else if (!inTag && IsValueByte(c) && (xml || (c >= '0' && c <= '9'))) {
                positions.push_back({i, xml});
            }
        }
        return positions;
    }

    // A marker whole in itself: plain value bytes and UTF-8 letters, or (between elements) an element.
    static bool FitsAt(const Bytes& token, const ValuePosition& position)
    {
        if (token.empty()) return false;
        if (position.text && token.front() == '<' && token.back() == '>') return true;
        return std::all_of(token.begin(), token.end(), [](std::uint8_t c) { return c >= 0x80 || IsValueByte(c); });
    }

    void MutateValue(Bytes& input)
    {
        static const char kValueBytes[] = "0123456789azAZ .-_";
        const std::vector<ValuePosition> positions = ValuePositions(input);
        if (positions.empty()) return;
        const ValuePosition& p = positions[Below(positions.size())];
        switch (Below(5)) {
        case 0:  // another value byte
            input[p.at] = static_cast<std::uint8_t>(kValueBytes[Below(sizeof kValueBytes - 1)]);
            break;
        case 1:  // another digit
            input[p.at] = static_cast<std::uint8_t>('0' + Below(10));
            break;
        case 2: {  // a marker of the format where it fits
            if (dictionary_.empty()) break;
            const Bytes& token = dictionary_[Below(dictionary_.size())];
            if (FitsAt(token, p))
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(p.at), token.begin(), token.end());
            break;
        }
        case 3: {  // a value cut short
            std::size_t end = p.at;
            const std::size_t most = p.at + 1 + Below(64);
            while (end < input.size() && end < most && IsValueByte(input[end])) ++end;
            input.erase(input.begin() + static_cast<std::ptrdiff_t>(p.at), input.begin() + static_cast<std::ptrdiff_t>(end));
            break;
        }
        default: {  // a value repeated
            std::size_t end = p.at;
            while (end < input.size() && end < p.at + 256 && IsValueByte(input[end])) ++end;
            const Bytes chunk(input.begin() + static_cast<std::ptrdiff_t>(p.at), input.begin() + static_cast<std::ptrdiff_t>(end));
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(p.at), chunk.begin(), chunk.end());
            break;
        }
        }
    }

    std::size_t Below(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

    void Mutate(Bytes& input)
    {
        static const std::uint8_t kInteresting[] = {0, 1, 0x7F, 0x80, 0xFF, '\n', '\r', '"', ';', ',', '.', '-', '<', '>', '9'};
        switch (Below(9)) {
        case 0:  // flip a bit
            if (!input.empty()) input[Below(input.size())] ^= static_cast<std::uint8_t>(1u << Below(8));
            break;
        case 1:  // an interesting byte
            if (!input.empty()) input[Below(input.size())] = kInteresting[Below(std::size(kInteresting))];
            break;
        case 2: {  // cut a range
            if (input.empty()) break;
            const std::size_t from = Below(input.size());
            const std::size_t length = 1 + Below(std::min<std::size_t>(input.size() - from, 64));
            input.erase(input.begin() + static_cast<std::ptrdiff_t>(from), input.begin() + static_cast<std::ptrdiff_t>(from + length));
            break;
        }
        case 3:  // truncate
            input.resize(Below(input.size() + 1));
            break;
        case 4: {  // a marker of the format
            if (dictionary_.empty()) break;
            const Bytes& token = dictionary_[Below(dictionary_.size())];
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(Below(input.size() + 1)), token.begin(), token.end());
            break;
        }
        case 5: {  // a marker of the format over the bytes there, the size kept (binary records)
            if (dictionary_.empty() || input.empty()) break;
            const Bytes& token = dictionary_[Below(dictionary_.size())];
            const std::size_t at = Below(input.size());
            for (std::size_t i = 0; i < token.size() && at + i < input.size(); ++i) input[at + i] = token[i];
            break;
        }
        case 6: {  // repeat a chunk
            if (input.empty()) break;
            const std::size_t from = Below(input.size());
            const std::size_t length = 1 + Below(std::min<std::size_t>(input.size() - from, 256));
            const Bytes chunk(input.begin() + static_cast<std::ptrdiff_t>(from), input.begin() + static_cast<std::ptrdiff_t>(from + length));
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(Below(input.size() + 1)), chunk.begin(), chunk.end());
            break;
        }
        case 7: {  // splice with another seed
            const Bytes& other = seeds_[Below(seeds_.size())];
            const std::size_t keep = Below(input.size() + 1);
            const std::size_t from = Below(other.size() + 1);
            input.resize(keep);
            input.insert(input.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
            break;
        }
        default:  // a digit changed, so numbers go out of range
            if (!input.empty()) input[Below(input.size())] = static_cast<std::uint8_t>('0' + Below(10));
            break;
        }
    }

    std::vector<Bytes> seeds_;
    std::vector<Bytes> dictionary_;
    std::mt19937_64 rng_;
};

constexpr std::uint64_t kCiSeed = 20261212;

// Runs one input, first written to keep (when given) so that a crash leaves it there.
void Run(const Bytes& input, const char* keep)
{
    if (keep) {
        std::ofstream out(keep, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
    }
    LLVMFuzzerTestOneInput(input.data(), input.size());
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SEED_DIR RUNS [DICTIONARY [markup]]\n", argv[0]);
        return 2;
    }
    // The readers run under the environment's locale, as on a Czech desktop
    // (ctest sets cs_CZ.UTF-8), and with its decimal comma in force: they must
    // not follow it.  A locale the machine lacks stops the run instead of
    // falling back to "C" unseen.
    if (!std::setlocale(LC_ALL, "")) {
        std::fprintf(stderr, "the locale the environment names is not installed (tools/setup)\n");
        return 2;
    }
    std::vector<Bytes> seeds;
    if (std::filesystem::is_regular_file(argv[1])) {
        seeds.push_back(ReadFile(argv[1]));
    } else if (std::filesystem::is_directory(argv[1])) {
        std::vector<std::filesystem::path> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[1]))
            if (entry.is_regular_file()) paths.push_back(entry.path());
        std::sort(paths.begin(), paths.end());  // the same order on every machine
        for (const auto& path : paths) seeds.push_back(ReadFile(path));
    }
    if (seeds.empty()) seeds.emplace_back();
    const long runs = std::strtol(argv[2], nullptr, 10);
    std::vector<Bytes> dictionary = argc > 3 ? ReadDictionary(argv[3]) : std::vector<Bytes>{};

    const char* seedText = std::getenv("ZX_FUZZ_SEED");
    const std::uint64_t seed = seedText ? std::strtoull(seedText, nullptr, 10) : kCiSeed;
    const char* keep = std::getenv("ZX_FUZZ_KEEP");

    for (const Bytes& input : seeds) Run(input, keep);
    Mutator mutator(seeds, std::move(dictionary), seed);
    const bool markup = argc > 4 && std::string(argv[4]) == "markup";
    for (long i = 0; i < runs; ++i) Run(markup ? mutator.NextKeepingMarkup() : mutator.Next(), keep);
    if (keep) std::remove(keep);
    std::printf("%zu seeds, %ld mutated inputs (mutator seed %llu), no fault\n", seeds.size(), runs,
                static_cast<unsigned long long>(seed));
    return 0;
}
