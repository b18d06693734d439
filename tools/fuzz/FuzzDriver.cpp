// Replays inputs through a fuzz target's entry point: each argument is a file whose bytes are one input.
// Under clang with -fsanitize=fuzzer the fuzzer's own main is used instead of this one.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

#ifndef VD_LIBFUZZER
int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  // Background work started by an input (a store's deferred write) may still be running: end the process
  // without tearing down the libraries' static objects under it, as a fuzzer's own runner does.
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(0);
}
#endif
