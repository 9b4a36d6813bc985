#pragma once

// Marks a text in the layers without Qt for translation: it stays the English text here, and the
// Qt side shows it through QCoreApplication::translate(context, text). lupdate reads this macro as
// QT_TRANSLATE_NOOP.
#define OSTREL_TRANSLATE_NOOP(context, text) text
