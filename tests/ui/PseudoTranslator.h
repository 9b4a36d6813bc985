#pragma once

#include <QTranslator>

namespace ostrel::test {

// A pseudo-language for layout checks: every text comes back about 40 % longer, its letters
// accented and a run of padding after each line, with placeholders (%1, %n, %L1) and markup left
// intact so the text still works where it is used.
class PseudoTranslator : public QTranslator {
public:
    static QString lengthened(const QString& text);

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

} // namespace ostrel::test
