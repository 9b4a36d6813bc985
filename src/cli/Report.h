#pragma once

#include "model/CompressionItem.h"

#include <string>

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

// One finished (or, after an interrupt, unfinished) file.
std::string plainLine(const CompressionItem& item);
std::string jsonLine(const CompressionItem& item);

std::string plainSummary(const RunTotals& totals);
std::string jsonSummary(const RunTotals& totals);

// The live line shown on a terminal: files done of total, percent, current saving.
std::string progressLine(int done, int total, double progress, std::int64_t savedBytes);

} // namespace ostrel::cli
