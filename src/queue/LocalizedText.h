#pragma once

#include "model/CompressionItem.h"
#include "model/Reason.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace ostrel {

// The model's texts in the user's language and number format, for the window and the command line's
// report to a person. Under an English or the C locale each is exactly the model's English text.

// The sentence translated in the "Reason" context, its arguments put in as they are: UTF-8 bytes, where
// an argument's bytes that are not UTF-8 (a file name) stay as they were.
std::string translatedBytes(const Reason& reason);
QString translated(const Reason& reason);
// Empty for none.
QString translated(const std::optional<Reason>& reason);

// "12 KB", "3.4 MB" (or "3,4 MB"), "1 byte".
QString byteSizeText(std::int64_t bytes);
// The result's size, or a dash while there is none.
QString compressedSizeText(const CompressionItem& item);
// A saving in percent as a decrease: "-87.3%" (or "−87,3 %").
QString savedPercentText(double percentage);
// A saving as a row or the preview shows it (see CompressionItem::shownSavingsPercentage):
// savedPercentText, "0%" for 0, a dash for none.
QString savingsText(std::optional<double> shownPercentage);

// Everything the row notes beside its status (lossless pass, result note), and the help text for it.
QString rowNote(const CompressionItem& item);
QString rowNoteDescription(const CompressionItem& item);

} // namespace ostrel
