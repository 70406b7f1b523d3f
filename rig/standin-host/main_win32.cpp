// standin-host.exe: plays the modeller for one plug-in DLL. It loads the DLL, starts it as the
// modeller does, runs its create command once while the dialog driver plays the user, and writes
// the new object as an OBJ file and the dialog as a PNG picture. It runs as a modeller's process
// does: with the common controls of version 6 (the manifest of standin_host.rc) and the x87
// control word Windows starts a process with.
//
//   standin-host PLUGIN.dll [--obj FILE] [--png FILE] [--host-version N] [ACTION...]
//
// The actions, played on the dialog in order (without any: ok); PrintUsage says the same:
//   family=K                          choose entry K of the curve list with the arrow keys
//   a=T b=T c=T rise=T turns=T divisions=T
//                                     type text T into that field, replacing what it holds; an
//                                     empty T empties the field
//   ok  cancel  close  enter  escape  click OK or Cancel, click the close box, press Enter or Esc
//   quit=N                            shut the host down: a WM_QUIT with exit code N (0 to 255)
//                                     for the thread in the dialog, as the modeller's
//                                     PostQuitMessage(N) would post it
// --png writes the dialog as it was just before the last action.
// The plug-in's 8-bit texts (its name and menu entries) and the fields' texts are shown decoded
// by the run's ANSI code page, as a modeller shows them: the Japanese edition's Shift-JIS reads
// as itself only on code page 932.
// The report ends with the plug-in's warning beeps: OK that left the dialog open with a beep was
// refused because the set cannot be built, without one it found no entry selected or a field
// empty. The fields are judged from the texts they held before the last action, read and checked
// by the plug-in's own rules. A "read as:" line quotes, as typed, each text that reads as another
// number than it spells, whether or not the set builds. After a beep a "refused:" line names the
// one cause and ends with what to type instead: divisions 0, more than kMaxSamples samples, or of
// the first point that is not finite (counted from 1, as the release notes count), the field
// whose text reads as infinite or the part of the point that is not finite, found by the
// generator's own per-sample arithmetic. A field is named by the English edition's label, as the
// report is in English.
// A run the host cannot make names its one cause on a line of its own: a wrong word of the
// command line (then the usage), or a DLL that is missing, of the other architecture, no DLL, or
// without one of the seven exports.
// Exit status: 0 when the command added an object, 1 when it returned 0, 2 when the host could not
// run it (usage, a DLL that does not load or refuses the host, a file not written) or the plug-in
// broke the host's rule that only a confirmed OK adds anything (it returned non-zero or added an
// object though no OK reached its dialog, or it took or added a WM_QUIT: after the command the
// host's queue must hold exactly the WM_QUIT of a quit action, with its exit code, and none
// without one).
#include <windows.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "dialog/parameter_fields.h"
#include "duredu/curve_formulas.h"
#include "duredu/duredu.h"
#include "editions/editions.h"
#include "editions/facts.h"
#include "editions/formula_texts.h"
#include "standin-host/dialog_driver.h"
#include "standin-host/gdi_accounting.h"
#include "standin-host/host_program.h"

namespace {

struct Options {
  const char* plugInPath = nullptr;
  const char* objPath = nullptr;
  const char* pngPath = nullptr;
  uint32_t hostVersion = kStandinHostVersion;
  DialogScript script;
};

void PrintUsage() {
  std::fprintf(
      stderr,
      "usage: standin-host PLUGIN.dll [--obj FILE] [--png FILE] [--host-version N] [ACTION...]\n"
      "  loads PLUGIN.dll, starts it and runs its create command; the actions are played on the\n"
      "  dialog in order, as a user would (without any: ok):\n"
      "    family=K       choose entry K of the curve list (0 to %d) with the arrow keys\n"
      "    a=T b=T c=T rise=T turns=T divisions=T\n"
      "                   type text T into that field, replacing what it holds (a=, with\n"
      "                   nothing after it, empties the field)\n"
      "    ok, cancel     click OK or Cancel\n"
      "    close          click the close box of the dialog's caption\n"
      "    enter, escape  press Enter or Esc where the focus is\n"
      "    quit=N         shut the host down: a WM_QUIT with exit code N (0 to 255) for the\n"
      "                   dialog's thread, as the modeller's PostQuitMessage(N) posts it\n"
      "  --obj FILE       write the new object as a Wavefront OBJ file\n"
      "  --png FILE       write the dialog, as it was just before the last action, as a PNG file\n"
      "  --host-version N announce host version N (default 0x%X)\n"
      "  The report decodes the plug-in's texts by this run's ANSI code page, as a modeller\n"
      "  does: the Japanese edition needs code page 932 (under Wine, LANG and LC_ALL\n"
      "  " PELMORA_JAPANESE_LOCALE
      ").\n"
      "exit status: 0 the command added an object, 1 it added none, 2 the host could not run it\n"
      "  or the plug-in broke the host's rules (the messages say which)\n",
      kCurveTypeCount - 1, static_cast<unsigned>(kStandinHostVersion));
}

// `text`, a decimal whole number with nothing after it, when it is from 0 to `limit` - 1; -1
// otherwise.
int32_t ReadWholeNumberBelow(const std::string& text, int32_t limit) {
  char* end = nullptr;
  const long number = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || number < 0 || number >= limit) return -1;
  return static_cast<int32_t>(number);
}

// One action word of the command line, `wideWord` the same word as UTF-16. Returns an empty text
// when it is one, else the line that says why not. A field's text is typed as the characters the
// user gave, so that the dialog's windows get them as they would from a keyboard.
std::string ParseAction(const std::string& word, const std::wstring& wideWord,
                        DialogScript* script) {
  const size_t equals = word.find('=');
  if (equals != std::string::npos) {
    const std::string name = word.substr(0, equals), value = word.substr(equals + 1);
    if (name == "family" || name == "quit") {
      const bool family = name == "family";
      const int32_t limit = family ? kCurveTypeCount : 256;
      const int32_t number = ReadWholeNumberBelow(value, limit);
      if (number < 0) {
        return name + "= takes " + (family ? "an entry of the curve list" : "an exit code") +
               ", a whole number from 0 to " + std::to_string(limit - 1) + ", not '" + value + "'";
      }
      script->actions.push_back(family ? ChooseEntry(number) : HostQuits(number));
      return "";
    }
    for (const ParameterField& field : kParameterFields) {
      if (name != field.name) continue;
      script->actions.push_back(
          TypeCharacters(field.control, wideWord.substr(wideWord.find(L'=') + 1)));
      // Typing nothing over the selected text leaves it; a person empties a field with Backspace.
      if (value.empty()) script->actions.push_back(PressKey(VK_BACK));
      return "";
    }
    return "not an action: " + word + " (the actions are below)";
  }
  if (word == "ok") {
    script->actions.push_back(Click(IDOK));
  } else if (word == "cancel") {
    script->actions.push_back(Click(IDCANCEL));
  } else if (word == "close") {
    script->actions.push_back(CloseBox());
  } else if (word == "enter" || word == "escape") {
    script->actions.push_back(PressKey(word == "enter" ? VK_RETURN : VK_ESCAPE));
  } else {
    return "not an action: " + word + " (the actions are below)";
  }
  return "";
}

// `text` as a host version: a whole number from 0 to 0xFFFFFFFF, decimal or hexadecimal after
// 0x, with nothing after it; false for any other text.
bool ReadHostVersion(const char* text, uint32_t* version) {
  if (!std::isdigit(static_cast<unsigned char>(text[0]))) return false;
  char* end = nullptr;
  errno = 0;
  const unsigned long long number = std::strtoull(text, &end, 0);
  if (*end != '\0' || errno == ERANGE || number > 0xFFFFFFFFull) return false;
  *version = static_cast<uint32_t>(number);
  return true;
}

// Reads the command line into `options`. Returns an empty text when it holds a run, else the
// line that names what is wrong with it.
std::string ParseOptions(int argc, char** argv, Options* options) {
  int wideCount = 0;
  wchar_t** wideArgv = CommandLineToArgvW(GetCommandLineW(), &wideCount);
  if (!wideArgv || wideCount != argc) return "the command line cannot be read as UTF-16";
  std::string wrong;
  for (int i = 1; i < argc && wrong.empty(); ++i) {
    const std::string word = argv[i];
    const bool hasValue = i + 1 < argc;
    if (word == "--obj" || word == "--png") {
      if (hasValue) {
        (word == "--obj" ? options->objPath : options->pngPath) = argv[++i];
      } else {
        wrong = word + " takes the name of the file to write, and none was given";
      }
    } else if (word == "--host-version") {
      if (!hasValue) {
        wrong = "--host-version takes a version number, and none was given";
      } else if (!ReadHostVersion(argv[++i], &options->hostVersion)) {
        wrong = std::string(
                    "--host-version takes a version number (decimal, or hexadecimal "
                    "after 0x, at most 0xFFFFFFFF), not '") +
                argv[i] + "'";
      }
    } else if (word.compare(0, 2, "--") == 0) {
      wrong = "unknown option '" + word + "'";
    } else if (!options->plugInPath) {
      options->plugInPath = argv[i];
    } else {
      wrong = ParseAction(word, wideArgv[i], &options->script);
    }
  }
  LocalFree(wideArgv);
  if (!wrong.empty()) return wrong;
  if (!options->plugInPath) return "no plug-in DLL was named";
  if (options->script.actions.empty()) ParseAction("ok", L"ok", &options->script);
  // The texts before the last action name the cause of a refusal; the picture goes to --png.
  options->script.observeBeforeLastAction = true;
  return "";
}

// The machine a Windows module file was built for (IMAGE_FILE_MACHINE_I386, _AMD64, ...), from
// its PE header; 0 when the file cannot be read or is no PE file.
uint16_t ModuleMachine(const char* path) {
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return 0;
  uint8_t dos[64] = {};
  uint8_t pe[6] = {};
  uint16_t machine = 0;
  if (std::fread(dos, 1, sizeof dos, file) == sizeof dos && dos[0] == 'M' && dos[1] == 'Z') {
    const uint32_t at =
        dos[60] | dos[61] << 8 | dos[62] << 16 | static_cast<uint32_t>(dos[63]) << 24;
    if (std::fseek(file, static_cast<long>(at), SEEK_SET) == 0 &&
        std::fread(pe, 1, sizeof pe, file) == sizeof pe && std::memcmp(pe, "PE\0\0", 4) == 0) {
      machine = static_cast<uint16_t>(pe[4] | pe[5] << 8);
    }
  }
  std::fclose(file);
  return machine;
}

// Why the DLL at `path` did not load as a plug-in, in one line with what to do; `missingExport`
// the export it lacks, null when it did not load at all, and `loadError` LoadLibrary's error then.
std::string LoadFailure(const char* path, const char* missingExport, DWORD loadError) {
  const std::string name = path;
  if (missingExport) {
    return name + " lacks the export " + missingExport +
           ", which every create plug-in has: it is no plug-in of this kind";
  }
  const DWORD attributes = GetFileAttributesA(path);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    char folder[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof folder, folder);
    return "there is no file " + name + " (looked for from the folder " + folder +
           "): name the plug-in DLL's file";
  }
  constexpr uint16_t kOwnMachine = sizeof(void*) == 8 ? 0x8664 : 0x014C;
  const uint16_t machine = ModuleMachine(path);
  if (machine == 0) return name + " is not a Windows DLL: name the plug-in DLL's file";
  if (machine != kOwnMachine && (machine == 0x8664 || machine == 0x014C)) {
    const bool dll64 = machine == 0x8664;
    return name + " is a " + (dll64 ? "64" : "32") + "-bit DLL; this is the " +
           (dll64 ? "32" : "64") + "-bit host: run build/" + (dll64 ? "win64" : "win32") +
           "'s standin-host.exe on it";
  }
  char text[256] = "";
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, loadError, 0,
                 text, sizeof text, nullptr);
  std::string reason = text;
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
  return name + " does not load (Windows error " + std::to_string(loadError) +
         (reason.empty() ? "" : ": " + reason) + "): a DLL it needs may be missing beside it";
}

// An 8-bit text as UTF-8, for the terminal, decoded by this run's ANSI code page as the window
// system decodes it for the dialog and the modeller for its menu: the user sees what this gives.
std::string Utf8Of(const char* text) {
  if (!text) return "(null)";
  const int wide = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  if (wide <= 0) return text;
  std::wstring buffer(static_cast<size_t>(wide), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text, -1, &buffer[0], wide);
  const int narrow =
      WideCharToMultiByte(CP_UTF8, 0, buffer.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(narrow), '\0');
  WideCharToMultiByte(CP_UTF8, 0, buffer.c_str(), -1, &utf8[0], narrow, nullptr, nullptr);
  utf8.resize(std::strlen(utf8.c_str()));
  return utf8;
}

// "1 vertex", "2 vertices".
std::string Counted(size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// A whole number with its thousands set apart by commas, as the dialog's notes write them.
std::string Grouped(int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  for (size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return (value < 0 ? "-" : "") + digits;
}

// A field as the report names it: Turns and Division by the English edition's labels, as the
// report is in English; a, b, c and rise by their names (the rise field's label is "y=").
std::string FieldLabel(const ParameterField& field) {
  if (field.control == kFieldTurns) return PELMORA_ENGLISH_DIALOG_TURNS_LABEL;
  if (field.control == kFieldDivisions) return PELMORA_ENGLISH_DIALOG_DIVISIONS_LABEL;
  return field.name;
}

// A field's text as OK read it, and what it read it as.
struct FieldReading {
  const ParameterField* field = nullptr;
  std::string text;        // what OK reads of the field's text, in the ANSI code page: its whole
                           // characters within the first kFieldTextBytes bytes
  size_t fullLength = 0;   // the bytes the field held
  double value = 0;        // the number OK stored, a float or a 32-bit whole number
  bool otherwise = false;  // the text spells another number than it reads as, or none
  std::string typed;       // UTF-8, what was typed when the field holds other characters
};

// `value` by the printf `format`, its exponent as people write it: "2e37", not "2e+37".
std::string NumberText(const char* format, double value) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, format, value);
  std::string text = buffer;
  const size_t e = text.find('e');
  if (e != std::string::npos) {
    size_t digits = e + 1;
    if (text[digits] == '+') text.erase(digits, 1);
    if (text[digits] == '-') ++digits;
    while (digits + 1 < text.size() && text[digits] == '0') text.erase(digits, 1);
  }
  return text;
}

// The largest float to two digits, "3.4e38": beyond about that a number is infinite.
std::string FloatLimit() { return NumberText("%.2g", std::numeric_limits<float>::max()); }

// A decimal number as the report writes it: "1.5", "2e37", "infinite".
std::string DecimalText(double value) {
  if (std::isinf(value)) return value > 0 ? "infinite" : "minus infinite";
  return NumberText("%g", value);
}

// Whether the decimal field's `text`, read as `value`, spells that number: it is a decimal number
// and nothing else (no space, no other character), within the float range, and not a non-zero
// number that rounds to 0. The characters are those of the field's grammar, with which the C
// library's reading of the whole text agrees.
bool SpellsDecimal(const std::string& text, float value) {
  if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
  char* end = nullptr;
  const double spelled = std::strtod(text.c_str(), &end);
  return *end == '\0' && end != text.c_str() && std::isfinite(value) &&
         (value != 0 || spelled == 0);
}

// What the user typed into field `control` last among the first `played` actions of `script`,
// as UTF-8; false when nothing was typed into it.
bool TypedText(const DialogScript& script, size_t played, int control, std::string* typed) {
  bool found = false;
  for (size_t i = 0; i < played && i < script.actions.size(); ++i) {
    const DialogAction& action = script.actions[i];
    if (action.kind != DialogActionKind::TypeCharacters || action.control != control) continue;
    const int size = WideCharToMultiByte(CP_UTF8, 0, action.characters.c_str(),
                                         static_cast<int>(action.characters.size()), nullptr, 0,
                                         nullptr, nullptr);
    typed->assign(static_cast<size_t>(size), '\0');
    if (size > 0) {
      WideCharToMultiByte(CP_UTF8, 0, action.characters.c_str(),
                          static_cast<int>(action.characters.size()), &(*typed)[0], size, nullptr,
                          nullptr);
    }
    found = true;
  }
  return found;
}

// The readings of the six fields from the texts the dialog held, by the plug-in's own rules,
// into `params` too. A field that holds other characters than were typed into it (a code page
// that has no full-width digits turns them into ASCII ones) reads otherwise than typed, and is
// quoted as typed; the texts typed are those of the script's first `played` actions.
std::vector<FieldReading> ReadFields(const DialogObservation& seen, const DialogScript& script,
                                     size_t played, DureduParams* params) {
  std::vector<FieldReading> readings;
  *params = DureduParams{};
  params->curveType = seen.listSelection;
  for (const ParameterField& field : kParameterFields) {
    const auto at = seen.fieldTexts.find(field.control);
    const std::string held = at == seen.fieldTexts.end() ? std::string() : at->second;
    FieldReading reading;
    reading.field = &field;
    reading.text = held.substr(0, kFieldTextBytes);
    reading.fullLength = held.size();
    // OK reads whole characters only: the first byte of a double-byte one cut in two goes.
    size_t whole = 0;
    while (whole < reading.text.size()) {
      const size_t next = whole + (IsDBCSLeadByte(static_cast<BYTE>(reading.text[whole])) ? 2 : 1);
      if (next > reading.text.size()) break;
      whole = next;
    }
    reading.text.resize(whole);
    StoreFieldText(field, reading.text.c_str(), params);
    if (field.number == FieldNumber::Decimal) {
      const float value = params->*field.decimal;
      reading.value = value;
      reading.otherwise = !SpellsDecimal(reading.text, value);
    } else {
      const int32_t value = params->*field.whole;
      reading.value = value;
      reading.otherwise = reading.text != std::to_string(value);
    }
    std::string typed;
    if (TypedText(script, played, field.control, &typed) && typed != Utf8Of(held.c_str())) {
      reading.typed = typed;
      reading.otherwise = true;
    }
    readings.push_back(reading);
  }
  return readings;
}

// A field's value for a line: "Division is 0" when its text is just the number it reads as,
// else the text as typed beside that number ("Division '０' reads as 0"); a text longer than OK
// reads is quoted as far as it reads it.
std::string Reading(const FieldReading& reading) {
  const std::string label = FieldLabel(*reading.field);
  const bool whole = reading.field->number == FieldNumber::Whole;
  const std::string value =
      whole ? Grouped(static_cast<int64_t>(reading.value)) : DecimalText(reading.value);
  if (!reading.otherwise) return label + " is " + value;
  std::string quoted = reading.typed.empty() ? Utf8Of(reading.text.c_str()) : reading.typed;
  // A long typed text quoted in full would fill the screen: as many bytes as OK reads, cut at the
  // start of a UTF-8 character. The field's own text is already cut where OK stops reading.
  if (!reading.typed.empty() && quoted.size() > size_t{kFieldTextBytes}) {
    size_t cut = kFieldTextBytes;
    while (cut > 0 && (static_cast<unsigned char>(quoted[cut]) & 0xC0) == 0x80) --cut;
    quoted = quoted.substr(0, cut) + "…";
  }
  std::string line = label + " '" + quoted + "'";
  if (reading.typed.empty() && reading.fullLength > reading.text.size()) {
    line += " (the first " + std::to_string(reading.text.size()) + " of its " +
            Grouped(static_cast<int64_t>(reading.fullLength)) + " bytes, all that OK reads)";
  }
  line += " reads as " + value;
  if (std::isinf(reading.value)) line += ": a number beyond about " + FloatLimit();
  return line;
}

// The readings of the fields whose texts read as another number than they spell, joined by
// "; "; empty when there are none.
std::string ReadOtherwise(const std::vector<FieldReading>& readings) {
  std::string line;
  for (const FieldReading& reading : readings) {
    if (reading.otherwise) line += (line.empty() ? "" : "; ") + Reading(reading);
  }
  return line;
}

// "1st", "2nd", "3rd", "4th", "11th", "21st": a point counted from 1, as the release notes count.
std::string Ordinal(int64_t number) {
  const int64_t lastTwo = number % 100, last = number % 10;
  const char* ending = "th";
  if (lastTwo < 11 || lastTwo > 13) {
    if (last == 1) ending = "st";
    if (last == 2) ending = "nd";
    if (last == 3) ending = "rd";
  }
  return std::to_string(number) + ending;
}

// What to type in place of a whole field's text of full-width digits on code page 932, where they
// are no digits: "type 16: ...", the same text with the ASCII digits; empty when it holds none or
// the code page reads them otherwise.
std::string FullWidthHint(const FieldReading& reading) {
  if (GetACP() != 932) return "";
  const int wide = MultiByteToWideChar(CP_ACP, 0, reading.text.c_str(), -1, nullptr, 0);
  if (wide <= 0) return "";
  std::wstring characters(static_cast<size_t>(wide), L'\0');
  MultiByteToWideChar(CP_ACP, 0, reading.text.c_str(), -1, &characters[0], wide);
  std::string ascii;
  bool any = false;
  for (const wchar_t character : characters) {
    if (character == L'\0') break;
    if (character >= 0xFF10 && character <= 0xFF19) {
      ascii += static_cast<char>('0' + (character - 0xFF10));
      any = true;
    } else if (character < 0x80) {
      ascii += static_cast<char>(character);
    } else {
      return "";
    }
  }
  if (!any) return "";
  return "type " + ascii + ": a full-width digit is not a digit on code page 932";
}

const FieldReading& ReadingOf(const std::vector<FieldReading>& readings, int control) {
  for (const FieldReading& reading : readings) {
    if (reading.field->control == control) return reading;
  }
  return readings.front();  // every control of the table has its reading
}

// An operand of a formula text (src/editions/formula_texts.h): the one that starts at byte `at`,
// or with `backwards` the one that ends there; a coefficient letter, θ, or a sum of those in
// parentheses ("(θ + b)"). Its text without the parentheses goes into `operand` and its value at
// angle `theta` into `value`. False for any other operand.
bool FormulaOperand(const std::string& formula, size_t at, bool backwards,
                    const DureduParams& params, double theta, std::string* operand, double* value) {
  static const std::string kTheta = "θ";
  size_t first = 0, last = 0;  // the operand's bytes [first, last)
  if (backwards && at > 0 && formula[at - 1] == ')') {
    const size_t open = formula.rfind('(', at - 1);
    if (open == std::string::npos) return false;
    first = open + 1;
    last = at - 1;
  } else if (backwards && at > 0) {
    first = at - 1;
    last = at;
  } else if (!backwards && at < formula.size() && formula[at] == '(') {
    const size_t close = formula.find(')', at);
    if (close == std::string::npos) return false;
    first = at + 1;
    last = close;
  } else if (!backwards && formula.compare(at, kTheta.size(), kTheta) == 0) {
    first = at;
    last = at + kTheta.size();
  } else if (!backwards && at < formula.size()) {
    first = at;
    last = at + 1;
  } else {
    return false;
  }
  *operand = formula.substr(first, last - first);
  *value = 0;
  for (size_t term = 0;;) {
    const size_t plus = operand->find(" + ", term);
    const std::string name =
        operand->substr(term, plus == std::string::npos ? std::string::npos : plus - term);
    if (name == kTheta) {
      *value += theta;
    } else if (name == "a" || name == "b" || name == "c") {
      *value += name == "a" ? params.a : name == "b" ? params.b : params.c;
    } else {
      return false;
    }
    if (plus == std::string::npos) return true;
    term = plus + 3;
  }
}

// "a = -1.5", "θ + b = -5": an operand with its value.
std::string OperandWithValue(const std::string& operand, double value) {
  return operand + " = " + DecimalText(value);
}

// What in `formula` at angle `theta` is no real number: a power of a negative number that is not
// a whole power, the square root or the logarithm of a negative number, the logarithm of 0; the
// family's name leads ("the Logarithmic Duredu raises a = -1.5 to the power θ + b = 1.2, which is
// not a whole number"). Empty when none of these is.
std::string NotRealCause(const std::string& familyName, const std::string& formula,
                         const DureduParams& params, double theta) {
  std::string base, exponent;
  double baseValue = 0, exponentValue = 0;
  for (size_t caret = formula.find('^'); caret != std::string::npos;
       caret = formula.find('^', caret + 1)) {
    if (FormulaOperand(formula, caret, true, params, theta, &base, &baseValue) &&
        FormulaOperand(formula, caret + 1, false, params, theta, &exponent, &exponentValue) &&
        baseValue < 0 && exponentValue != std::floor(exponentValue)) {
      return "the " + familyName + " raises " + OperandWithValue(base, baseValue) +
             " to the power " + OperandWithValue(exponent, exponentValue) +
             ", which is not a whole number";
    }
  }
  for (const char* function : {"√", "ln"}) {
    const std::string name = function;
    for (size_t at = formula.find(name); at != std::string::npos; at = formula.find(name, at + 1)) {
      std::string operand;
      double value = 0;
      if (!FormulaOperand(formula, at + name.size(), false, params, theta, &operand, &value)) {
        continue;
      }
      const bool root = name == "√";
      if (value < 0 || (!root && value == 0)) {
        return "the " + familyName + " takes " + (root ? "the square root" : "the logarithm ln") +
               " of " + OperandWithValue(operand, value) + ", which is " +
               (value < 0 ? "negative" : "0");
      }
    }
  }
  return "";
}

// Why the point of sample `sample` is at infinity or not a number, with what to type instead:
// the part of the point that is not (the height rise·θ or the radius r(θ)), found by the
// generator's own per-sample arithmetic, and the field that drives it.
std::string PointCause(const std::vector<FieldReading>& readings, const DureduParams& params,
                       Edition edition, int32_t sample) {
  const float theta = SampleAngle(sample, params.divisions);
  const DureduPoint point = PerSamplePoint(params, edition, sample);
  const std::string where = "the " + Ordinal(int64_t{sample} + 1) + " point";
  char angle[48];
  std::snprintf(angle, sizeof angle, "θ = %.4g", static_cast<double>(theta));
  if (!std::isfinite(point.y)) {
    const FieldReading& rise = ReadingOf(readings, kFieldRise);
    if (!std::isfinite(params.rise))
      return Reading(rise) + "; keep rise within about ±" + FloatLimit();
    // The last point climbs highest, its θ the largest; the most rise is given to two digits,
    // rounded towards 0 so that it builds.
    const double lastTheta = SampleAngle(params.turns * params.divisions, params.divisions);
    const double most = std::numeric_limits<float>::max() / std::fabs(lastTheta);
    const double unit = std::pow(10.0, std::floor(std::log10(most)) - 1);
    const std::string riseText =
        rise.otherwise ? Reading(rise) + "," : "rise " + Utf8Of(rise.text.c_str());
    return riseText + " puts " + where + ", at " + angle + ", beyond about " + FloatLimit() +
           "; keep rise within ±" + NumberText("%.2g", std::floor(most / unit) * unit) +
           " for these turns and divisions";
  }
  // The radius: a coefficient that reads as infinite drives it when the formula is finite
  // without it.
  DureduParams finite = params;
  std::string infinite, names;
  for (const FieldReading& reading : readings) {
    if (reading.field->number != FieldNumber::Decimal || reading.field->control == kFieldRise ||
        std::isfinite(reading.value)) {
      continue;
    }
    finite.*(reading.field->decimal) = 1;
    infinite += (infinite.empty() ? "" : " and ") + Reading(reading);
    names += (names.empty() ? "" : " and ") + FieldLabel(*reading.field);
  }
  if (!infinite.empty() &&
      std::isfinite(CurveRadius(finite.curveType, theta, finite.a, finite.b, finite.c, edition))) {
    return infinite + "; keep " + names + " within about ±" + FloatLimit();
  }
  const CurveType::Value family = FormulaFamilyOf(params.curveType);
  const float r = CurveRadius(params.curveType, theta, params.a, params.b, params.c, edition);
  const FormulaTexts& formula = kFormulaTexts[family];
  const std::string values = "a = " + DecimalText(params.a) + ", b = " + DecimalText(params.b) +
                             ", c = " + DecimalText(params.c);
  const std::string familyName = kEnglishEdition.listTexts[family];
  const std::string formulaText = edition == Edition::Japanese ? formula.japanese : formula.english;
  const std::string notReal = NotRealCause(familyName, formulaText, params, theta);
  std::string line = "the " + familyName + "'s radius r(θ) = " + formulaText + " is " +
                     (std::isnan(r) ? "not a number" : "infinite") + " at " + where + " (" + angle +
                     ", " + values + ")";
  if (!notReal.empty()) {
    line = "at " + where + " (" + angle + ") " + notReal + ": its radius r(θ) = " + formulaText +
           " is " + (std::isnan(r) ? "not a number" : "infinite");
  }
  // The coefficient that drives it: the one whose first text makes the whole set build.
  for (const FieldReading& reading : readings) {
    const ParameterField& field = *reading.field;
    if (field.number != FieldNumber::Decimal || field.control == kFieldRise) continue;
    DureduParams changed = params;
    StoreFieldText(field, field.firstText, &changed);
    if (JudgeDureduParams(changed, edition).refusal == DureduRefusal::None) {
      return line + "; give " + field.name + " its first text, " + field.firstText +
             ", and the set builds";
    }
  }
  return line + "; change a, b or c so that r(θ) is a finite number at every point";
}

// Why the plug-in refused the set of `params`, read from the fields as `readings`, with what to
// type instead: its own check, in the edition it was built for.
std::string RefusalCause(const std::vector<FieldReading>& readings, const DureduParams& params,
                         Edition edition) {
  const DureduVerdict verdict = JudgeDureduParams(params, edition);
  const FieldReading& turns = ReadingOf(readings, kFieldTurns);
  const FieldReading& divisions = ReadingOf(readings, kFieldDivisions);
  const std::string divisionsLabel = FieldLabel(*divisions.field);
  switch (verdict.refusal) {
    case DureduRefusal::DivisionsZero: {
      const std::string hint = FullWidthHint(divisions);
      return Reading(divisions) + "; " +
             (hint.empty() ? "give " + divisionsLabel + " a whole number other than 0" : hint);
    }
    case DureduRefusal::TooManySamples: {
      // The fields whose text reads as another number than it spells come first, so that the
      // product is seen to come from what was typed.
      std::string from;
      for (const FieldReading* reading : {&turns, &divisions}) {
        if (reading->otherwise) from += (from.empty() ? "" : " and ") + Reading(*reading);
      }
      return from + (from.empty() ? "" : ", so ") + "turns × divisions is " +
             Grouped(verdict.samples) + ", more than " + Grouped(kMaxSamples) +
             " samples; keep turns × divisions at most " + Grouped(kMaxSamples);
    }
    case DureduRefusal::PointNotFinite:
      return PointCause(readings, params, edition, verdict.sample);
    case DureduRefusal::None: break;
  }
  return "none found: these values build";
}

bool WriteNewObject(const char* path) {
  const StandinObject& object = *standinDocument.objects[standinDocument.currentObjectIndex];
  // Binary, so that the lines end in a line feed alone, as the native tools write them.
  std::FILE* file = std::fopen(path, "wb");
  if (!file) {
    std::perror(path);
    return false;
  }
  const int written = WriteStandinObjectObj(file, object);
  if (std::fclose(file) != 0 || !written) {
    std::fprintf(stderr, "standin-host: %s not written\n", path);
    return false;
  }
  std::printf("OBJ file:        %s (%s, %s)\n", path,
              Counted(object.vertices.size(), "vertex", "vertices").c_str(),
              Counted(object.faces.size(), "line face", "line faces").c_str());
  return true;
}

// The new object's counts and bounds, the bounds as "%f" gives them (as other programs that
// read the OBJ file print theirs).
void PrintNewObject() {
  const StandinObject& object = *standinDocument.objects[standinDocument.currentObjectIndex];
  std::printf("new object:      %s, %s\n",
              Counted(object.vertices.size(), "vertex", "vertices").c_str(),
              Counted(object.faces.size(), "face", "faces").c_str());
  if (object.vertices.empty()) return;
  HostPoint least = object.vertices[0], most = object.vertices[0];
  for (const HostPoint& vertex : object.vertices) {
    least = {std::fmin(least.x, vertex.x), std::fmin(least.y, vertex.y),
             std::fmin(least.z, vertex.z)};
    most = {std::fmax(most.x, vertex.x), std::fmax(most.y, vertex.y), std::fmax(most.z, vertex.z)};
  }
  std::printf("bounds:          (%f %f %f) to (%f %f %f)\n", least.x, least.y, least.z, most.x,
              most.y, most.z);
}

// The x87 control word a Windows process starts with: every exception masked, 53-bit precision,
// round to nearest. MinGW's start-up code leaves 0x037F (64-bit precision) instead; a modeller
// runs with Windows' word, so the plug-in meets that here too.
constexpr uint16_t kWindowsX87ControlWord = 0x027F;

void SetX87ControlWord(uint16_t word) { asm volatile("fldcw %0" : : "m"(word)); }

// The exit code of the first quit action among the `played` first actions of `script`; -1 when
// none was played.
int32_t PlayedQuitCode(const DialogScript& script, size_t played) {
  for (size_t i = 0; i < played && i < script.actions.size(); ++i) {
    if (script.actions[i].kind == DialogActionKind::HostQuits) return script.actions[i].value;
  }
  return -1;
}

uint16_t X87ControlWord() {
  uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

}  // namespace

int main(int argc, char** argv) {
  SetX87ControlWord(kWindowsX87ControlWord);
  Options options;
  const std::string wrong = ParseOptions(argc, argv, &options);
  if (!wrong.empty()) {
    std::fprintf(stderr, "standin-host: %s\n", wrong.c_str());
    PrintUsage();
    return 2;
  }
  StandinPlugIn plugIn;
  const char* missingExport = nullptr;
  if (!LoadStandinPlugIn(options.plugInPath, &plugIn, &missingExport)) {
    const DWORD loadError = GetLastError();
    std::fprintf(stderr, "standin-host: %s\n",
                 LoadFailure(options.plugInPath, missingExport, loadError).c_str());
    return 2;
  }
  std::printf("plug-in:         %s\n", options.plugInPath);
  // Counting the plug-in's MessageBeep calls tells an OK refused with the warning from one that
  // stopped silently; both leave the dialog open.
  CountStandinGdiCalls(plugIn.module);
  StandinPlugInIdentity identity;
  const int started = StartStandinPlugIn(plugIn, options.hostVersion, &identity);
  std::printf("host version:    0x%X, answered interface version 0x%X\n",
              static_cast<unsigned>(options.hostVersion),
              static_cast<unsigned>(identity.interfaceVersion));
  std::printf("MQInit:          %d\n", static_cast<int>(identity.initResult));
  std::printf("identifiers:     0x%08X 0x%08X\n", static_cast<unsigned>(identity.productId),
              static_cast<unsigned>(identity.plugInId));
  std::printf("ANSI code page:  %u, by which the plug-in's texts below are read\n",
              static_cast<unsigned>(GetACP()));
  std::printf("name:            %s\n", Utf8Of(identity.name).c_str());
  std::printf("type:            %d\n", static_cast<int>(identity.type));
  for (size_t i = 0; i < identity.menuTexts.size(); ++i) {
    std::printf("menu text %zu:     %s\n", i, Utf8Of(identity.menuTexts[i]).c_str());
  }
  if (!started) {
    if (identity.interfaceVersion == 0) {
      std::fprintf(stderr,
                   "standin-host: the plug-in refused host version 0x%X (MQCheckVersion answered "
                   "0): give a newer one with --host-version, or leave it out for 0x%X\n",
                   static_cast<unsigned>(options.hostVersion),
                   static_cast<unsigned>(kStandinHostVersion));
    } else {
      std::fprintf(stderr, "standin-host: the plug-in did not start: MQInit returned 0\n");
    }
    UnloadStandinPlugIn(&plugIn);
    return 2;
  }

  const size_t objectsBefore = standinDocument.objects.size();
  std::printf("x87 control:     0x%04X\n", static_cast<unsigned>(X87ControlWord()));
  const DialogRun run = RunDrivenDialog(
      options.script, [&] { return static_cast<intptr_t>(plugIn.create(0, &standinDocument)); });
  std::printf("MQCreate(0):     %d\n", static_cast<int>(run.result));
  std::printf("dialog:          %s, %zu of %zu actions played%s%s\n",
              run.found ? "opened" : "never opened", run.actionsPlayed,
              options.script.actions.size(), run.leftOpen ? ", left open and closed" : "",
              run.stuck ? ", stopped responding" : "");
  int status = run.result == 1 ? 0 : 1;
  if (run.stuck || !run.found) status = 2;
  const bool added = standinDocument.objects.size() > objectsBefore;
  // A real modeller takes MQCreate's 1 as a confirmed change of its document: only a dialog that
  // an OK reached may have given it.
  if (run.okCommands == 0 && (run.result != 0 || added)) {
    std::fprintf(stderr,
                 "standin-host: MQCreate returned %d and %s, though no OK reached its dialog\n",
                 static_cast<int>(run.result), added ? "added an object" : "added nothing");
    status = 2;
  }
  // The host's own WM_QUIT is its to read once the command returns: a plug-in that ate it, or
  // posted one of its own, would keep a modeller running or end it.
  uintptr_t quitCode = 0;
  const int32_t quits = TakeQuitMessages(&quitCode);
  const int32_t quitWanted = PlayedQuitCode(options.script, run.actionsPlayed);
  if (quits == 0) {
    std::printf("WM_QUIT after:   none\n");
  } else {
    std::printf("WM_QUIT after:   %d, exit code %u\n", static_cast<int>(quits),
                static_cast<unsigned>(quitCode));
  }
  if (quitWanted >= 0 && (quits != 1 || quitCode != static_cast<uintptr_t>(quitWanted))) {
    std::fprintf(stderr,
                 "standin-host: after the command the host's queue holds %d WM_QUIT(s), not "
                 "exactly its own with exit code %d\n",
                 static_cast<int>(quits), static_cast<int>(quitWanted));
    status = 2;
  } else if (quitWanted < 0 && quits != 0) {
    std::fprintf(stderr,
                 "standin-host: after the command the host's queue holds %d WM_QUIT(s), though "
                 "the host posted none\n",
                 static_cast<int>(quits));
    status = 2;
  }
  std::printf("document:        %zu object(s), %s\n", standinDocument.objects.size(),
              added ? "the new one current" : "nothing added");
  if (added) PrintNewObject();
  const int beeps = static_cast<int>(ReadStandinGdiCounts().warningBeeps);
  std::printf("warning beeps:   %d\n", beeps);
  if (run.beforeLastAction.open) {
    // The fields as they were before the last action, the texts typed by the actions before it.
    DureduParams params;
    const size_t typedActions = run.actionsPlayed > 0 ? run.actionsPlayed - 1 : 0;
    const std::vector<FieldReading> readings =
        ReadFields(run.beforeLastAction, options.script, typedActions, &params);
    const std::string otherwise = ReadOtherwise(readings);
    if (!otherwise.empty()) std::printf("read as:         %s\n", otherwise.c_str());
    if (beeps > 0 && run.leftOpen) {
      const Edition edition = identity.interfaceVersion == kJapaneseEdition.interfaceVersion
                                  ? Edition::Japanese
                                  : Edition::English;
      std::printf("refused:         %s\n", RefusalCause(readings, params, edition).c_str());
    }
  }
  if (options.objPath) {
    if (!added) {
      std::printf("OBJ file:        not written, no object was added\n");
    } else if (!WriteNewObject(options.objPath)) {
      status = 2;
    }
  }
  if (options.pngPath) {
    const DialogPicture& picture = run.beforeLastAction.client;
    if (!run.beforeLastAction.open) {
      std::printf("PNG file:        not written, the dialog was not open before the last action\n");
    } else if (!WriteDialogPicture(picture, options.pngPath)) {
      std::fprintf(stderr, "standin-host: %s not written\n", options.pngPath);
      status = 2;
    } else {
      std::printf("PNG file:        %s (%dx%d, the dialog before the last action)\n",
                  options.pngPath, static_cast<int>(picture.width),
                  static_cast<int>(picture.height));
    }
  }
  UnloadStandinPlugIn(&plugIn);
  return status;
}
