// A small stand-in for libFuzzer: feeds every seed of a corpus folder, then a fixed number
// of deterministic mutations of them (bit flips, byte changes, splices, truncations,
// insertions of syntax characters, a piece repeated up to a length of FUZZ_MAX_LEN), to
// the target. A crash or sanitizer report fails.
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

#ifndef FUZZ_MAX_LEN
#define FUZZ_MAX_LEN (1 << 20)
#endif

namespace {

constexpr size_t kMaxLen = FUZZ_MAX_LEN;

// The input being tried, written to "fuzz-crash-input" if the target dies on it.
const std::string* gCurrent = nullptr;

void OnFault(int sig) {
  if (gCurrent) {
    if (FILE* f = std::fopen("fuzz-crash-input", "wb")) {
      std::fwrite(gCurrent->data(), 1, gCurrent->size(), f);
      std::fclose(f);
    }
    std::fprintf(stderr, "fault on an input of %zu bytes, written to fuzz-crash-input\n", gCurrent->size());
  }
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

uint64_t Next(uint64_t& s) {
  s ^= s << 13;
  s ^= s >> 7;
  s ^= s << 17;
  return s;
}

std::string Mutate(const std::vector<std::string>& seeds, uint64_t& rng) {
  std::string s = seeds[Next(rng) % seeds.size()];
  static const char kSyntax[] = "{}[]\":,.-+0123456789eE<>=/#\\ \n\tnulltruefalse";
  const int edits = 1 + int(Next(rng) % 6);
  for (int k = 0; k < edits; ++k) {
    const size_t pos = s.empty() ? 0 : Next(rng) % (s.size() + 1);
    switch (Next(rng) % 7) {
      case 0:
        if (!s.empty() && pos < s.size()) s[pos] = char(s[pos] ^ (1 << (Next(rng) % 8)));
        break;
      case 1:
        if (!s.empty() && pos < s.size()) s[pos] = char(Next(rng) & 0xFF);
        break;
      case 2: s.insert(pos, 1, kSyntax[Next(rng) % (sizeof kSyntax - 1)]); break;
      case 3:
        if (pos < s.size()) s.erase(pos, 1 + Next(rng) % 8);
        break;
      case 4: {
        const std::string& other = seeds[Next(rng) % seeds.size()];
        if (!other.empty()) {
          const size_t from = Next(rng) % other.size();
          s.insert(pos, other.substr(from, 1 + Next(rng) % 16));
        }
        break;
      }
      case 5: s.resize(pos); break;
      case 6: {
        // A piece repeated 2 to 65536 times: what a deeply nested or very long text is made of.
        if (pos >= s.size()) break;
        const std::string piece = s.substr(pos, 1 + Next(rng) % 16);
        const size_t times = size_t(2) << (Next(rng) % 16);
        const size_t room = kMaxLen > s.size() ? (kMaxLen - s.size()) / piece.size() : 0;
        std::string repeated;
        for (size_t r = 0; r < std::min(times, room); ++r) repeated += piece;
        s.insert(pos, repeated);
        break;
      }
    }
  }
  if (s.size() > kMaxLen) s.resize(kMaxLen);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s CORPUS_DIR [ITERATIONS]\n", argv[0]);
    return 2;
  }
  const long iterations = argc > 2 ? std::atol(argv[2]) : 10000;
  std::vector<std::string> seeds;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(argv[1], ec)) {
    std::ifstream in(entry.path(), std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (seeds.empty()) seeds.emplace_back();
  for (int sig : {SIGILL, SIGSEGV, SIGABRT, SIGFPE}) std::signal(sig, OnFault);
  for (const std::string& s : seeds) {
    gCurrent = &s;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
  }
  uint64_t rng = 0x9E3779B97F4A7C15ull;
  for (long i = 0; i < iterations; ++i) {
    const std::string input = Mutate(seeds, rng);
    gCurrent = &input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
  }
  std::printf("%zu seeds, %ld mutations: no fault\n", seeds.size(), iterations);
  return 0;
}
