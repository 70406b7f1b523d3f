// Writes a text file of the release from its template: UTF-8 with a byte-order mark and CR LF
// line ends, so that Notepad on any Windows shows it right. In the template, @VERSION@ stands for
// the project's version, @FILE_VERSION@ for the four numbers of the DLLs' fixed file version as
// Explorer shows them, @AUTHORSHIP@ for the authorship notice, and @ENGLISH_...@ and
// @JAPANESE_...@ for what each edition shows (..._ON_1252@: the Japanese edition's texts as a
// Western Windows shows them), @FIRST_...@ for the texts the dialog's fields first hold
// (Placeholders below lists them), in UTF-8.
// A template names the dialog's labels through their placeholders only, so that a renamed label
// changes the texts with it: one that spells a label itself (LabelsTheTemplateSpells below) is
// refused.
// A run of lines that begin with @EACH_FAMILY@ is written once a curve family, with {number},
// {english} and {japanese} replaced by the family's list number and its list texts in the two
// editions, and {japanese_formula} and {english_formula} by the radius each edition computes
// (src/editions/formula_texts.h); such a line that goes on with [same] is written only for a family
// whose two formulas read the same, one that goes on with [differs] only for the others.
// Usage: release-texts TEMPLATE OUTPUT
#include <iconv.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editions/editions.h"
#include "editions/facts.h"
#include "editions/formula_texts.h"
#include "editions/release_texts.h"
#include "pelmora_version.h"
#include "shipped-bytes/list_texts_utf8.h"

namespace {

void ReplaceAll(std::string* text, const std::string& from, const std::string& to) {
  for (size_t at = text->find(from); at != std::string::npos;
       at = text->find(from, at + to.size())) {
    text->replace(at, from.size(), to);
  }
}

// The version resource's fixed file version, the project's three numbers and a 0 (as
// src/plugin/version.rc builds it), written as Explorer's Details tab writes it.
std::string FileVersionText() {
  return std::to_string(PELMORA_VERSION_MAJOR) + "." + std::to_string(PELMORA_VERSION_MINOR) + "." +
         std::to_string(PELMORA_VERSION_PATCH) + ".0";
}

// The Japanese edition's Shift-JIS `text` as Windows shows it where the code page for non-Unicode
// programs is 1252 (Western), in UTF-8: each byte a character of that code page. The five bytes
// it leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become control characters that show
// nothing, so they are left out. Empty when the C library has no code page 1252.
std::string AsWesternWindowsShows(const char* text) {
  iconv_t converter = iconv_open("UTF-8", "CP1252");
  if (converter == reinterpret_cast<iconv_t>(-1)) return "";
  std::string shown;
  for (const char* at = text; *at != '\0'; ++at) {
    char byte = *at;
    char character[4];
    char* from = &byte;
    char* to = character;
    size_t left = 1, room = sizeof character;
    if (iconv(converter, &from, &left, &to, &room) != static_cast<size_t>(-1)) {
      shown.append(character, to);
    }
  }
  iconv_close(converter);
  return shown;
}

struct Placeholder {
  std::string name;
  std::string text;  // UTF-8; empty when an edition's text does not convert
};

// What the texts may name of the plug-in: the names in the modeller's plug-in list, the menu
// entries, the dialog's caption, group titles and labels of each edition, and the texts its
// fields first hold (the same in both editions).
std::vector<Placeholder> Placeholders() {
  return {
      {"@VERSION@", PELMORA_VERSION_TEXT},
      {"@FILE_VERSION@", FileVersionText()},
      {"@AUTHORSHIP@", PELMORA_AUTHORSHIP},
      {"@ENGLISH_PLUGIN_NAME@", EditionTextUtf8(Edition::English, kEnglishEdition.plugInName)},
      {"@JAPANESE_PLUGIN_NAME@", EditionTextUtf8(Edition::Japanese, kJapaneseEdition.plugInName)},
      {"@ENGLISH_MENU_TEXT@", EditionTextUtf8(Edition::English, kEnglishEdition.menuText)},
      {"@JAPANESE_MENU_TEXT@", EditionTextUtf8(Edition::Japanese, kJapaneseEdition.menuText)},
      {"@JAPANESE_PLUGIN_NAME_ON_1252@", AsWesternWindowsShows(kJapaneseEdition.plugInName)},
      {"@JAPANESE_MENU_TEXT_ON_1252@", AsWesternWindowsShows(kJapaneseEdition.menuText)},
      {"@ENGLISH_CAPTION@", PELMORA_ENGLISH_DIALOG_CAPTION},
      {"@JAPANESE_CAPTION@", PELMORA_JAPANESE_DIALOG_CAPTION},
      {"@ENGLISH_TYPE_GROUP@", PELMORA_ENGLISH_DIALOG_TYPE_GROUP},
      {"@JAPANESE_TYPE_GROUP@", PELMORA_JAPANESE_DIALOG_TYPE_GROUP},
      {"@ENGLISH_PARAMETER_GROUP@", PELMORA_ENGLISH_DIALOG_PARAMETER_GROUP},
      {"@JAPANESE_PARAMETER_GROUP@", PELMORA_JAPANESE_DIALOG_PARAMETER_GROUP},
      {"@ENGLISH_TURNS@", PELMORA_ENGLISH_DIALOG_TURNS_LABEL},
      {"@JAPANESE_TURNS@", PELMORA_JAPANESE_DIALOG_TURNS_LABEL},
      {"@ENGLISH_DIVISIONS@", PELMORA_ENGLISH_DIALOG_DIVISIONS_LABEL},
      {"@JAPANESE_DIVISIONS@", PELMORA_JAPANESE_DIALOG_DIVISIONS_LABEL},
      {"@ENGLISH_CANCEL@", PELMORA_ENGLISH_DIALOG_CANCEL_TEXT},
      {"@RISE_LABEL@", PELMORA_DIALOG_RISE_LABEL},
      {"@THETA_LABEL@", PELMORA_DIALOG_THETA_LABEL},
      {"@JAPANESE_CANCEL@", PELMORA_JAPANESE_DIALOG_CANCEL_TEXT},
      {"@FIRST_A@", PELMORA_FIRST_A},
      {"@FIRST_B@", PELMORA_FIRST_B},
      {"@FIRST_C@", PELMORA_FIRST_C},
      {"@FIRST_RISE@", PELMORA_FIRST_RISE},
      {"@FIRST_TURNS@", PELMORA_FIRST_TURNS},
      {"@FIRST_DIVISIONS@", PELMORA_FIRST_DIVISIONS},
  };
}

bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The dialog labels that `source` spells itself, one a line. The English labels count as whole
// words only ("Turns", not "turns" nor "Returns"), the Japanese ones wherever they stand. Not
// looked for: OK, a, b, c, y= and θ, which prose uses as letters and symbols, the captions,
// which are the plug-in's own words, and 種類, which is also the common word for "kind".
std::string LabelsTheTemplateSpells(const std::string& source) {
  const char* const kEnglishLabels[] = {
      PELMORA_ENGLISH_DIALOG_TURNS_LABEL, PELMORA_ENGLISH_DIALOG_DIVISIONS_LABEL,
      PELMORA_ENGLISH_DIALOG_CANCEL_TEXT, PELMORA_ENGLISH_DIALOG_PARAMETER_GROUP,
      PELMORA_ENGLISH_DIALOG_TYPE_GROUP};
  const char* const kJapaneseLabels[] = {
      PELMORA_JAPANESE_DIALOG_TURNS_LABEL, PELMORA_JAPANESE_DIALOG_DIVISIONS_LABEL,
      PELMORA_JAPANESE_DIALOG_CANCEL_TEXT, PELMORA_JAPANESE_DIALOG_PARAMETER_GROUP};
  std::string found;
  for (const std::string label : kEnglishLabels) {
    for (size_t at = source.find(label); at != std::string::npos; at = source.find(label, at + 1)) {
      const size_t end = at + label.size();
      if ((at == 0 || !IsAsciiLetterOrDigit(source[at - 1])) &&
          (end == source.size() || !IsAsciiLetterOrDigit(source[end]))) {
        found += "  " + label + "\n";
        break;
      }
    }
  }
  for (const std::string label : kJapaneseLabels) {
    if (source.find(label) != std::string::npos) found += "  " + label + "\n";
  }
  return found;
}

// Appends the lines of one family's block to `out`, each ended by CR LF; false when a list text
// does not convert.
bool ExpandFamily(const std::vector<std::string>& block, int index, std::string* out) {
  const std::string english = ListTextUtf8(Edition::English, index);
  const std::string japanese = ListTextUtf8(Edition::Japanese, index);
  if (english.empty() || japanese.empty()) return false;
  const FormulaTexts& formulas = kFormulaTexts[index];
  const bool same = std::string(formulas.japanese) == formulas.english;
  for (std::string line : block) {
    const std::string kSame = "[same]", kDiffers = "[differs]";
    if (line.compare(0, kSame.size(), kSame) == 0) {
      if (!same) continue;
      line.erase(0, kSame.size());
    } else if (line.compare(0, kDiffers.size(), kDiffers) == 0) {
      if (same) continue;
      line.erase(0, kDiffers.size());
    }
    ReplaceAll(&line, "{number}", (index < 10 ? " " : "") + std::to_string(index));
    ReplaceAll(&line, "{english}", english);
    ReplaceAll(&line, "{japanese}", japanese);
    ReplaceAll(&line, "{japanese_formula}", formulas.japanese);
    ReplaceAll(&line, "{english_formula}", formulas.english);
    *out += line + "\r\n";
  }
  return true;
}

// The template's lines with the placeholders filled in, each ended by CR LF; empty when an
// edition's text does not convert.
std::string Expand(const std::string& source) {
  const std::string kEach = "@EACH_FAMILY@";
  const std::vector<Placeholder> placeholders = Placeholders();
  for (const Placeholder& placeholder : placeholders) {
    if (placeholder.text.empty()) return "";
  }
  std::string out;
  std::vector<std::string> block;  // the family lines read so far, without their mark
  size_t start = 0;
  while (start < source.size()) {
    size_t end = source.find('\n', start);
    if (end == std::string::npos) end = source.size();
    std::string line = source.substr(start, end - start);
    start = end + 1;
    for (const Placeholder& placeholder : placeholders) {
      ReplaceAll(&line, placeholder.name, placeholder.text);
    }
    const bool family = line.compare(0, kEach.size(), kEach) == 0;
    if (family) block.push_back(line.substr(kEach.size()));
    // The block ends at the first other line, or at the end of the template.
    if (!block.empty() && (!family || start >= source.size())) {
      for (int index = 0; index < kCurveTypeCount; ++index) {
        if (!ExpandFamily(block, index, &out)) return "";
      }
      block.clear();
    }
    if (!family) out += line + "\r\n";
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
  const std::string spelt = LabelsTheTemplateSpells(source);
  if (!spelt.empty()) {
    std::fprintf(stderr,
                 "release-texts: %s spells these dialog labels itself; name each through its "
                 "placeholder (@ENGLISH_TURNS@ and so on):\n%s",
                 argv[1], spelt.c_str());
    return 1;
  }
  const std::string text = Expand(source);
  if (text.empty()) {
    std::fprintf(stderr, "release-texts: an edition's text does not convert to UTF-8\n");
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
