#pragma once

#include "readingreport.h"

#include <string>

// The messages of a run about how a text was read, from the engine's texts.

// What -v says of every text: the encoding, and what was replaced.
std::string ReadingLine(const ReadingReport &report);

// The front a warning's remedy is offered on.
enum class ReadingFront { CommandLine, Window };

// The warning of a text whose page may be wrong (ReadingReport::Warns()),
// with the remedy on that front; empty if there is none.
std::string ReadingWarning(const ReadingReport &report, ReadingFront front);
