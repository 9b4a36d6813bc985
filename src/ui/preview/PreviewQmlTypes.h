#pragma once

#include "preview/DisplayBitmap.h"
#include "preview/PreviewViewModel.h"

#include <QtQml/qqml.h>

namespace ostrel {

// The preview library has no QtQml, so its types are declared to QML here. Each sheet makes its
// own model.
struct PreviewViewModelForeign {
    Q_GADGET
    QML_FOREIGN(ostrel::PreviewViewModel)
    QML_NAMED_ELEMENT(PreviewViewModel)
};

struct DisplayBitmapForeign {
    Q_GADGET
    QML_FOREIGN(ostrel::DisplayBitmap)
    QML_ANONYMOUS
};

} // namespace ostrel
