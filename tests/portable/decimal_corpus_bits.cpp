// Prints what the dialog's decimal text rules make of every file of the given folders (the fuzz
// targets' seeds), one line a file in name order: the name, the float's bits in hexadecimal and
// the integer. Built natively and for each Windows target; decimal_corpus.cmake requires the
// same lines from all, so that both targets convert every string as the native build does, which
// the fuzz targets check against their references.
// decimal_corpus_bits FOLDER...
#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dialog/decimal_text.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FOLDER...\n", argv[0]);
    return 2;
  }
  for (int i = 1; i < argc; ++i) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    if (files.empty()) {
      std::fprintf(stderr, "%s holds no files\n", argv[i]);
      return 1;
    }
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
      std::ifstream in(file, std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // The text ends at its first zero byte, as the dialog's buffer and the fuzz targets do.
      const std::string text(bytes.c_str());
      const float value = ReadDecimalFloat(text.c_str());
      uint32_t bits;
      std::memcpy(&bits, &value, sizeof bits);
      std::printf("%s %08" PRIx32 " %" PRId32 "\n", file.filename().string().c_str(), bits,
                  ReadDecimalInteger(text.c_str()));
    }
  }
  return 0;
}
