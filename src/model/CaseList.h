#pragma once

// An enumeration's cases are listed once, as X(modelName, ViewName): the model declares its
// enumeration from the first names, the views' Q_ENUM is declared from the second (QML wants
// capitals), so the two agree case for case and number for number.
#define OSTREL_MODEL_CASE(name, viewName) name,
#define OSTREL_VIEW_CASE(name, viewName) viewName,
