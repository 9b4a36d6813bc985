#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;

namespace ostrel::test {

// Drives Qt's file dialog, the file chooser without a portal, the way a person would.

// The shown file dialog with that object name, once it is shown; null if it never is.
QFileDialog* waitForFileDialog(const QString& objectName);
// Clicks the first name in the dialog's file view and Ctrl-clicks the others, once they are listed.
bool selectEntries(QFileDialog& dialog, const QStringList& names);
void clickAcceptButton(QFileDialog& dialog);

} // namespace ostrel::test
