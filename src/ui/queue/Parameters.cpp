/*
 * Turns entries of the range table into the types QML reads.
 */
#include "Parameters.h"

#include <QCoreApplication>

namespace ostrel {

Parameter::Parameter(const ParameterRange& range, QObject* parent) : QObject(parent), range_(range) {}

QList<int> Parameter::quickPicks() const
{
    return QList<int>(range_.quickPicks.begin(), range_.quickPicks.end());
}

QString Parameter::label() const
{
    // Looked up at each call, under the context "Parameter".
    return QCoreApplication::translate("Parameter", range_.label);
}

Parameters::Parameters(QObject* parent) : QObject(parent) {}

} // namespace ostrel
