/*
 * Parses a portable shortcut string and prints it in platform notation.
 */
#include "ShortcutText.h"

#include <QKeySequence>

namespace ostrel {

QString ShortcutText::native(const QString& portable)
{
    return QKeySequence(portable, QKeySequence::PortableText).toString(QKeySequence::NativeText);
}

} // namespace ostrel
