#pragma once

#include "model/CompressionItem.h"

#include <string>
#include <string_view>

namespace ostrel::cli {

// Totals of one run, as the window's summary shows them.
struct RunTotals {
    int compressed = 0;
    int skipped = 0;
    int failed = 0;
    std::int64_t originalBytes = 0;
    std::int64_t compressedBytes = 0;
    std::int64_t savedBytes = 0;
    double savedPercentage = 0;
};

// A JSON string that keeps every byte: well-formed UTF-8 as it is, any other byte of a file name as
// the escaped lone surrogate U+DC80–U+DCFF (Python reads it back with os.fsencode).
std::string jsonString(std::string_view bytes);

// One finished (or, after an interrupt, unfinished) file.
std::string plainLine(const CompressionItem& item);
std::string jsonLine(const CompressionItem& item);

// A file the journal shows finished by an earlier run with the same options.
std::string finishedEarlierLine(const CompressionItem& item, bool json);

std::string plainSummary(const RunTotals& totals);
std::string jsonSummary(const RunTotals& totals);

// The live line shown on a terminal: files done of total, percent, current saving.
std::string progressLine(int done, int total, double progress, std::int64_t savedBytes);

} // namespace ostrel::cli
