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
// empty. After a beep it names the cause, judged from the texts the fields held before the last
// action, read and checked by the plug-in's own rules: divisions 0, more than kMaxSamples
// samples, or the first sample whose point is not finite. A field is named by the English
// edition's label, as the report is in English, and one whose text is not just the number it
// reads as is quoted beside that number.
// Exit status: 0 when the command added an object, 1 when it returned 0, 2 when the host could not
// run it (usage, a DLL that does not load or refuses the host, a file not written) or the plug-in
// broke the host's rule that only a confirmed OK adds anything (it returned non-zero or added an
// object though no OK reached its dialog, or it took or added a WM_QUIT: after the command the
// host's queue must hold exactly the WM_QUIT of a quit action, with its exit code, and none
// without one).
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dialog/parameter_fields.h"
#include "duredu/curve_formulas.h"
#include "duredu/duredu.h"
#include "editions/editions.h"
#include "editions/facts.h"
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
      "    family=K       choose entry K of the curve list (0 first) with the arrow keys\n"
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
      "  ja_JP.UTF-8).\n"
      "exit status: 0 the command added an object, 1 it added none, 2 the host could not run it\n"
      "  or the plug-in broke the host's rules (the messages say which)\n",
      static_cast<unsigned>(kStandinHostVersion));
}

// `text`, a decimal whole number with nothing after it, when it is from 0 to `limit` - 1; -1
// otherwise.
int32_t ReadWholeNumberBelow(const std::string& text, int32_t limit) {
  char* end = nullptr;
  const long number = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || number < 0 || number >= limit) return -1;
  return static_cast<int32_t>(number);
}

// One action word of the command line, `wideWord` the same word as UTF-16; false when it is not
// one. A field's text is typed as the characters the user gave, so that the dialog's windows get
// them as they would from a keyboard.
bool ParseAction(const std::string& word, const std::wstring& wideWord, DialogScript* script) {
  const size_t equals = word.find('=');
  if (equals != std::string::npos) {
    const std::string name = word.substr(0, equals), value = word.substr(equals + 1);
    if (name == "family" || name == "quit") {
      const int32_t number = ReadWholeNumberBelow(value, name == "family" ? kCurveTypeCount : 256);
      if (number < 0) return false;
      script->actions.push_back(name == "family" ? ChooseEntry(number) : HostQuits(number));
      return true;
    }
    for (const ParameterField& field : kParameterFields) {
      if (name != field.name) continue;
      script->actions.push_back(
          TypeCharacters(field.control, wideWord.substr(wideWord.find(L'=') + 1)));
      // Typing nothing over the selected text leaves it; a person empties a field with Backspace.
      if (value.empty()) script->actions.push_back(PressKey(VK_BACK));
      return true;
    }
    return false;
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
    return false;
  }
  return true;
}

bool ParseOptions(int argc, char** argv, Options* options) {
  int wideCount = 0;
  wchar_t** wideArgv = CommandLineToArgvW(GetCommandLineW(), &wideCount);
  if (!wideArgv || wideCount != argc) return false;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    const bool hasValue = i + 1 < argc;
    if (word == "--obj" && hasValue) {
      options->objPath = argv[++i];
    } else if (word == "--png" && hasValue) {
      options->pngPath = argv[++i];
    } else if (word == "--host-version" && hasValue) {
      options->hostVersion = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 0));
    } else if (word.compare(0, 2, "--") == 0) {
      return false;
    } else if (!options->plugInPath) {
      options->plugInPath = argv[i];
    } else if (!ParseAction(word, wideArgv[i], &options->script)) {
      std::fprintf(stderr, "standin-host: not an action: %s\n", argv[i]);
      return false;
    }
  }
  LocalFree(wideArgv);
  if (options->script.actions.empty()) ParseAction("ok", L"ok", &options->script);
  // The texts before the last action name the cause of a refusal; the picture goes to --png.
  options->script.observeBeforeLastAction = true;
  return options->plugInPath != nullptr;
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

// A field's reading for a refusal, by its English label: "Division is 0" when its text is just
// the number it reads as, else the text as typed beside that number ("Division '0.9' reads as 0").
std::string FieldReading(const char* label, const std::string& text, int32_t value) {
  if (text == std::to_string(value)) return std::string(label) + " is " + Grouped(value);
  return std::string(label) + " '" + Utf8Of(text.c_str()) + "' reads as " + Grouped(value);
}

// Why the plug-in refused the set the dialog held before the last action: its own conversion of
// the field texts and its own check, in the edition it was built for. The texts are those the
// dialog's fields held, in the ANSI code page.
std::string RefusalCause(const DialogObservation& seen, Edition edition) {
  const auto text = [&](int32_t field) {
    const auto at = seen.fieldTexts.find(field);
    return at == seen.fieldTexts.end() ? std::string() : at->second;
  };
  DureduParams params{};
  params.curveType = seen.listSelection;
  for (const ParameterField& field : kParameterFields) {
    StoreFieldText(field, text(field.control).c_str(), &params);
  }
  const DureduVerdict verdict = JudgeDureduParams(params, edition);
  const std::string turnsText = text(kFieldTurns), divisionsText = text(kFieldDivisions);
  char line[200];
  switch (verdict.refusal) {
    case DureduRefusal::DivisionsZero:
      return FieldReading(PELMORA_ENGLISH_DIALOG_DIVISIONS_LABEL, divisionsText, params.divisions);
    case DureduRefusal::TooManySamples: {
      // The fields whose text reads as another number than it spells come first, so that the
      // product is seen to come from what was typed.
      std::string readings;
      if (turnsText != std::to_string(params.turns)) {
        readings = FieldReading(PELMORA_ENGLISH_DIALOG_TURNS_LABEL, turnsText, params.turns);
      }
      if (divisionsText != std::to_string(params.divisions)) {
        readings +=
            (readings.empty() ? "" : " and ") +
            FieldReading(PELMORA_ENGLISH_DIALOG_DIVISIONS_LABEL, divisionsText, params.divisions);
      }
      return readings + (readings.empty() ? "" : ", so ") + "turns × divisions is " +
             Grouped(verdict.samples) + ", more than " + Grouped(kMaxSamples) + " samples";
    }
    case DureduRefusal::PointNotFinite:
      std::snprintf(line, sizeof line,
                    "the point of sample %d (θ = %g) is at infinity or not a number",
                    static_cast<int>(verdict.sample),
                    static_cast<double>(SampleAngle(verdict.sample, params.divisions)));
      return line;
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
  if (!ParseOptions(argc, argv, &options)) {
    PrintUsage();
    return 2;
  }
  StandinPlugIn plugIn;
  if (!LoadStandinPlugIn(options.plugInPath, &plugIn)) {
    std::fprintf(stderr, "standin-host: %s does not load or lacks one of the seven exports\n",
                 options.plugInPath);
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
    std::fprintf(stderr, "standin-host: the plug-in refused this host\n");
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
  if (beeps > 0 && run.leftOpen && run.beforeLastAction.open) {
    const Edition edition = identity.interfaceVersion == kJapaneseEdition.interfaceVersion
                                ? Edition::Japanese
                                : Edition::English;
    std::printf("refused:         %s\n", RefusalCause(run.beforeLastAction, edition).c_str());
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
