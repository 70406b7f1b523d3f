// The stand-in host's document and call log, free of Windows code.
#include "standin-host/document.h"

// Keeps the document, the call log and the switches as plain globals shared by the host functions,
// with a reset that restores all four.
StandinDocument standinDocument;
std::vector<std::string> standinCallLog;
bool standinRefusesObjects = false;
bool standinLogsCalls = true;

void ResetStandinHost() {
  standinDocument = StandinDocument();
  standinCallLog.clear();
  standinRefusesObjects = false;
  standinLogsCalls = true;
}

void LogStandinCall(const std::string& line) {
  if (standinLogsCalls) standinCallLog.push_back(line);
}

int StandinObjectNumber(const void* object) {
  int number = 0;
  for (const StandinObject& candidate : standinDocument.created) {
    // Only addresses are compared, so a foreign or null handle is never dereferenced.
    if (&candidate == object) return number;
    ++number;
  }
  return -1;
}
