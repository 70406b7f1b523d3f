// The stand-in host's document: the one document that the host functions work on, and the log of
// every host call with its arguments, in order. The stand-in host is a Windows program, 32-bit or
// 64-bit as its build tree, that plays the modeller for the plug-in; this part is portable.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "plugin/host_abi.h"

struct StandinObject {
  std::vector<HostPoint> vertices;
  std::vector<std::vector<int32_t>> faces;
};

struct StandinDocument {
  std::deque<StandinObject> created;    // every object MQ_CreateObject handed out
  std::vector<StandinObject*> objects;  // the document's objects, in order
  int32_t currentObjectIndex = -1;
};

// The host's one document; its address is the document handle.
extern StandinDocument standinDocument;

// Every host call since the last ResetStandinHost, one line each: the name, then the arguments
// (handles as their object's number, points as their three floats, faces as their indices).
extern std::vector<std::string> standinCallLog;

// When set, MQ_CreateObject hands out no object, as a host out of memory would.
extern bool standinRefusesObjects;

// When cleared, calls are not logged: a very large spiral would otherwise log millions of lines.
extern bool standinLogsCalls;

// Empties the document and the log and restores the defaults of the two switches above.
void ResetStandinHost();

// Appends one line to the call log when logging is on.
void LogStandinCall(const std::string& line);

// The object's number in the log: its position in creation order, from 0; -1 for a handle the
// host never gave out.
int StandinObjectNumber(const void* object);
