// Writes a text file of the release from its template: UTF-8 with a byte-order mark and CR LF
// line ends, so that Notepad on any Windows shows it right. In the template, @VERSION@ stands for
// the project's version and @AUTHORSHIP@ for the authorship notice; a line that begins with
// @EACH_FAMILY@ is written once a curve family with {number}, {english} and {japanese} replaced
// by the family's list number and its list texts in the two editions.
// Usage: release-texts TEMPLATE OUTPUT
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "editions/release_texts.h"
#include "pelmora_version.h"
#include "tools/list_texts_utf8.h"

namespace {

void ReplaceAll(std::string* text, const std::string& from, const std::string& to) {
  for (size_t at = text->find(from); at != std::string::npos;
       at = text->find(from, at + to.size())) {
    text->replace(at, from.size(), to);
  }
}

// The template's lines with the placeholders filled in, each ended by CR LF; empty when a
// family's text does not convert.
std::string Expand(const std::string& source) {
  const std::string kEach = "@EACH_FAMILY@";
  std::string out;
  size_t start = 0;
  while (start < source.size()) {
    size_t end = source.find('\n', start);
    if (end == std::string::npos) end = source.size();
    std::string line = source.substr(start, end - start);
    start = end + 1;
    ReplaceAll(&line, "@VERSION@", PELMORA_VERSION_TEXT);
    ReplaceAll(&line, "@AUTHORSHIP@", PELMORA_AUTHORSHIP);
    if (line.compare(0, kEach.size(), kEach) != 0) {
      out += line + "\r\n";
      continue;
    }
    for (int index = 0; index < kCurveTypeCount; ++index) {
      const std::string english = ListTextUtf8(Edition::English, index);
      const std::string japanese = ListTextUtf8(Edition::Japanese, index);
      if (english.empty() || japanese.empty()) return "";
      std::string family = line.substr(kEach.size());
      ReplaceAll(&family, "{number}", (index < 10 ? " " : "") + std::to_string(index));
      ReplaceAll(&family, "{english}", english);
      ReplaceAll(&family, "{japanese}", japanese);
      out += family + "\r\n";
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: release-texts TEMPLATE OUTPUT\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in || source.empty() || source.find('\r') != std::string::npos) {
    std::fprintf(stderr, "release-texts: %s is unreadable, empty or has CR line ends\n", argv[1]);
    return 1;
  }
  const std::string text = Expand(source);
  if (text.empty()) {
    std::fprintf(stderr, "release-texts: a list text does not convert to UTF-8\n");
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << "\xEF\xBB\xBF" << text;
  out.close();
  if (!out) {
    std::fprintf(stderr, "release-texts: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
